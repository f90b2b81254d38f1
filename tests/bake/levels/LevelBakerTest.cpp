/*
 * The tests hand short level sources to the baker and check what comes back. Those about messages
 * and shapes call bakeSource and look at the error or at the baked records. The others call
 * openSource, which gives them a running world, then step it and measure cars, coins or the ground
 * with rays. track() supplies the lines that a source needs around its pieces, so most tests state
 * only the piece in question. In the measurements y grows downwards, so a ray along {0, 1} falls
 * to the ground.
 */
#include "bake/levels/LevelBaker.h"

#include <gmock/gmock.h>

#include "engine/app/AppFolder.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "game/race/RaceValues.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "interfaces/IActivatable.h"
#include "support/RaceWorldTest.h"

namespace {

class LevelBaker : public RaceWorldTest {
protected:
    static std::string track(const std::string& pieces, const std::string& setup = "") {
        return "theme west\n" + setup + "\nstart\n" + pieces + "\nfinish";
    }

    /// A button, and 1834 into the piece the foot of a drawbridge 230 above the ground.
    static std::string drawbridge(int button) {
        // The button's place decides whether the bridge has time to fall. At 700 it is 1134 before
        // the foot and the message says 1209, so the switch fires 75 before the button's own
        // place. At 560 that gives 1349, just over the 1335 that a car needs.
        return "flat 4000\n button b at=" + std::to_string(button) +
               "\n upper from=2500 to=3500 above=230\n drawbridge switch=b";
    }
};

TEST_F(LevelBaker, AMistakeIsReportedWithItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {track("hils 900"), R"(test.level:4: hils: "hils" is none of: arc)"},
        {track("flat"), ":4: flat: the length is missing"},
        {track("flat -5"), ":4: flat: the length must be above 0"},
        {track("flat 9 9"), R"(:4: flat: "9" means nothing here)"},
        {track("flat 900\n\n coins hight=3"), R"(:6: coins: "hight=" means nothing here)"},
        {track("flat 900\n coins 3 at=town+5"), R"(:5: coins: "town" is none of: finish start)"},
        {track("flat 900\n prop snowman"), R"(:5: prop: "snowman" is none of)"},
        {track("gap 300"), ":4: gap: this depth needs a width of"},
        {track("hills 900 height=200\n upper above=250"), ":5: upper: no car fits under it"},
        {track(drawbridge(700)),
         ":7: drawbridge: its switch fires 1209 before its foot, and a car "
         "needs 1335"},
        {track("hint jump", "set brake=false"), ":4: hint: the level does not offer"},
        {track("bots 2"), ":4: bots: the bots come before the start"},
        {track("", "bots 2 16"), ":2: bots: there is no car 16"},
        {"theme moon", ":1: theme: there is no"},
        {"flat 100", ":1: flat: a track begins with"},
        {"start", "test.level: the track has no finish"},
    };
    for (const auto& [source, reason] : cases) {
        // The baking runs inside a lambda because the matcher has to make the call itself to catch
        // what it throws.
        EXPECT_THAT([&source = source] { bakeSource(source); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
}

TEST_F(LevelBaker, TheMissionRecordAgreesWithTheLevel) {
    const Value record = Amf3::read(AppFolder::read("maps/1.mis"), "1.mis");
    const Value settings = Json::parse(AppFolder::readText("maps/1.vkx"), "1.vkx")["settings"];
    // Only the record's own keys are compared below, so the size is checked first: a record that
    // came out empty would otherwise agree with anything.
    EXPECT_EQ(record.size(), 8u);
    for (const auto& [key, value] : record.members()) EXPECT_EQ(value, settings[key]) << key;
}

TEST_F(LevelBaker, ABotIsItsCarAtAnotherSpeedAndStrength) {
    const Value car = Value::object({{"maxSpeed", 1000},
                                     {"torque", 100},
                                     {"transSpeeds", "400,800"},
                                     {"transTorques", "30,20"}});
    CarParams bot;
    bot.setData(bake::bakeBot(car, {.speed = 500, .strength = 1.1}));
    // The strength multiplies the speed too: 500 * 1.1 = 550. That is 0.55 of the car's 1000, so
    // the gear speeds 400 and 800 become 220 and 440. The torques grow by the strength alone: 100
    // to 110, and 30 and 20 to 33 and 22.
    EXPECT_EQ(std::tuple(bot.maxSpeed, bot.torque, bot.transSpeeds, bot.transTorques),
              std::tuple(550, 110, "220,440", "33,22"));
}

TEST_F(LevelBaker, PiecesJoinWithoutACornerInAHollow) {
    const LevelData level = bakeSource(track(
        "up 900 200\nup 400 40\nhills 1500 height=60,130 fall=200\ndown 700 300\njump\ndips 900"));
    const auto& line = level.all<GroundRecord>().at(0)->vertices;
    for (std::size_t i = 2; i < line.size(); ++i) {
        // The change of direction at the middle one of three neighbouring points. With y
        // downwards, a line that runs to the right turns negatively in a hollow and positively
        // over a crest, so the lower bound limits only the hollows.
        const double turn = (line[i] - line[i - 1]).angle() - (line[i - 1] - line[i - 2]).angle();
        // The first and last 800 are left out, so that only the joins between the pieces are
        // judged.
        const bool onTheTrack = line[i].x > 800 && line[i].x < line.back().x - 800;
        if (onTheTrack) {
            EXPECT_GT(turn, toRadians(-3.5)) << line[i].x;
        }
    }
}

TEST_F(LevelBaker, AJumpGivesItsAirAndItsArcIsCollectedAtThePace) {
    // The same pace goes into the level and into the car's top speed, so the jump is built for the
    // speed at which it is taken.
    for (const int pace : {700, 1000, 1400}) {
        CarParams car = RaceWorld::readCar(15);
        car.maxSpeed = pace;
        openSource(track("flat 2500\njump air=2\n arc count=8", "pace " + std::to_string(pace)),
                   car);
        ASSERT_TRUE(world.runUntil([&] { return world.car().finished; }, 30));
        // With the 0.25 added, the longest flight may be from 1.45 to 2.05 seconds for the 2 that
        // were asked for.
        EXPECT_NEAR(world.car().stats->airTimeMax + 0.25, 2, 0.3) << pace;
        EXPECT_GE(RaceValues::currentCoin, 6) << pace;
    }
}

TEST_F(LevelBaker, ADrawbridgeIsDownBeforeTheQuickestCarGetsThereThoughSomethingLiesUnderIt) {
    openSource(track(drawbridge(560)));
    const auto planks = world.level().all<PlankRecord>();
    // Of all the planks, the bridge is the one that is simulated and not static.
    const PlankRecord& plank =
        **std::ranges::find_if(planks, [](auto p) { return p->physic && !p->isStatic; });
    // The bridge starts level, with its free end at the foot and its hinge 620 further on at the
    // same height.
    const Vec2 foot = plank.position() + plank.vertices.front();
    const Vec2 hinge = foot + Vec2{620, 0};
    const auto heightAt = [](double x, double y) {
        return RacePhysics::currentSpace().rayCast({{x, y}, {0, 1}, 900}, Filters::RAY)->point.y;
    };
    // The ray starts 50 below the foot, so it passes under the raised bridge and meets the ground.
    const double drop = heightAt(foot.x, foot.y + 50) - foot.y;
    // The free end swings on a circle of 620 around the hinge, and this is where it meets the
    // ground. For a drop of 230 the root is about 576, so it lands some 44 beyond the foot.
    const double landing = hinge.x - std::sqrt(620 * 620 - drop * drop);
    const double probes[] = {landing + 40, landing + 300};
    std::map<double, double> ground;
    // The ground has to be measured before the bridge falls, because afterwards the rays from
    // above meet the bridge first.
    for (const double x : probes) ground[x] = heightAt(x, foot.y + 50);

    // A fragment of a broken prop that a quick car has thrown far ahead.
    constexpr double RADIUS = 22, THICKNESS = 5;
    // Its centre is one radius above the ground, so it lies there without sinking in. It is 44
    // high, while the lowered bridge 40 past its landing is only about 16 above the ground, so it
    // lies right in the bridge's way.
    const auto loose =
        physics::Body::create(physics::BodyType::Dynamic, {probes[0], ground[probes[0]] - RADIUS});
    loose->addCircle(RADIUS, {Materials::DEFAULT, Filters::WITH_EARTH_ONLY, false, {}});
    loose->setSpace(&RacePhysics::currentSpace());
    world.run(0.5);

    const auto toggles = world.level().all<ToggleRecord>();
    const ToggleRecord& button =
        **std::ranges::find_if(toggles, [](auto toggle) { return toggle->height == 110; });
    // The targets are set off directly, without a car on the button, so the time below is the only
    // thing that counts.
    for (const auto& target : RaceValues::activatablesOf(button.id)) target->activate();
    // The time that a car at top speed needs from the near edge of the button to the foot. The
    // bridge must be down by then.
    world.run((foot.x - button.x + button.width / 2) / bake::TOP_SPEED);
    for (const double x : probes) {
        // The lowered bridge rises evenly from nothing at its landing to the full drop at the
        // hinge, and the ray meets its upper side, a thickness higher. For a drop of 230, the
        // probe at 300 expects about 120 + 5.
        const double lowered = drop * (x - landing) / (hinge.x - landing) + THICKNESS;
        EXPECT_NEAR(ground[x] - heightAt(x, foot.y - 100), lowered, 6) << x - landing;
    }
}

TEST_F(LevelBaker, ScatteredDecorStandsOnTheGroundAndClearOfProps) {
    openSource(
        track("hills 9000 count=9 height=90\n scatter wild_hoodoo wild_rocks spacing=60\n"
              " prop saloon"));
    const double saloonX = world.level().all<ShopRecord>().at(0)->x;
    int count = 0;
    for (const DecorRecord* decor : world.level().all<DecorRecord>()) {
        if (!decor->name.starts_with("wild_")) continue;
        const auto hit =
            RacePhysics::currentSpace().rayCast({{decor->x, -500}, {0, 1}, 900}, Filters::RAY);
        // The decor's foot may be from 0.5 above the ground to 12.5 below it, so it may sink in a
        // little but not float.
        EXPECT_NEAR(decor->y - hit->point.y, 6, 6.5) << decor->name << " at " << decor->x;
        EXPECT_GT(std::abs(decor->x - saloonX), 110);
        ++count;
    }
    // Without a least number the test would pass when nothing was scattered at all.
    EXPECT_GT(count, 40);
}

TEST_F(LevelBaker, NoCarGetsPastTheWallsOrTheLid) {
    openSource(track("flat 500", "set unlimBoost=true boostMult=8\nceiling 900"));
    // Up to the left, up to the right and straight up, which tries both walls and the lid.
    for (const Vec2 velocity : {Vec2{-3000, -1500}, {3000, -1500}, {0, -3000}}) {
        world.restart();
        // The box starts at the car's own x, so that only places where it has been widen it
        // sideways.
        Rect reached{world.car().chassis()->position().x, 0, 0, 0};
        for (int frame = 0; frame < 200; ++frame, world.step()) {
            // The velocity is set again before every step, so a car that a wall has stopped pushes
            // against it anew for all 200 frames.
            world.car().chassis()->setVelocity(velocity);
            reached = reached.united({world.car().x, world.car().y, 0, 0});
        }
        EXPECT_GT(reached.x, 6300);
        EXPECT_LT(reached.right(), 10400);
        EXPECT_GT(reached.y, -900);
    }
}

TEST_F(LevelBaker, ACarThatStandsOnItsTailAgainstTheFrontOfAFloatingRouteDoesNotHangThere) {
    // Where the front wheel was, from the top of the front end, and how the car stood, when a car
    // that had fallen short of the deck stood against its rounded front, one wheel over and one
    // under it.
    struct Pose {
        Vec2 front;
        double degrees;
    };
    const Pose poses[] = {{{-25, -10}, -89}, {{-26, -14}, -80}, {{-22, -3}, -97}, {{-30, 0}, -85}};
    for (const int car : {2, 3, 8, 14}) {
        for (const Pose& pose : poses) {
            openSource(track("flat 4000\n upper from=1500 to=3500 above=290 floating",
                             "bots " + std::to_string(car) + " speed=700"));
            // The floating route is recognised by its thickness of 30, and its first vertex is the
            // front end that the poses are measured from.
            const auto decks = world.level().all<GroundRecord>();
            const GroundRecord& deck =
                **std::ranges::find_if(decks, [](auto ground) { return ground->thick == 30; });
            const Vec2 nose = deck.position() + deck.vertices.front();
            BotCar& bot = world.bot(0);
            physics::Body& chassis = *bot.chassis();
            // Where the wheels sit on the chassis is read before anything moves, since both are
            // put back from these places afterwards.
            const Vec2 back = chassis.worldToLocal(bot.backWheel.body->position());
            const Vec2 front = chassis.worldToLocal(bot.frontWheel.body->position());
            const double rotation = toRadians(pose.degrees);
            // The chassis goes where its turned front wheel comes to the wanted place: that place
            // less the wheel's own offset, rotated.
            chassis.setPose(nose + pose.front - front.rotated(rotation), rotation);
            // The chassis must come first, as the wheels are placed from its new pose. All three
            // are brought to rest, so that no speed from the start helps the car away.
            for (const auto& [body, at] : {std::pair{&chassis, Vec2{}},
                                           {bot.backWheel.body.get(), back},
                                           {bot.frontWheel.body.get(), front}}) {
                if (body != &chassis) body->setPose(chassis.localToWorld(at), rotation);
                body->setVelocity({});
                body->setAngularVelocity(0);
            }
            world.run(12);
            EXPECT_GT(bot.x, nose.x + 400) << "car " << car << " at " << pose.degrees << " degrees";
        }
    }
}

TEST_F(LevelBaker, SlowAndQuickCarsGetOverEveryPieceInAnyOrder) {
    const char* pieces[] = {"bridge 900 arch=40", "ropebridge 900", "collapse 1000",
                            "seesaw 420",         "gap 900",        "drop 300\nflat 500\n mill",
                            "dips 1500\n tunnel"};
    // The first field has the slowest car in front and the second the quickest, so that cars both
    // catch up with each other and draw apart on a piece.
    const char* fields[] = {
        "bots 2 speed=450\nbots 7 speed=600\nbots 9 speed=800\n"
        "bots 12 speed=1100\nbots 15 speed=1400",
        "bots 14 speed=1300\nbots 11 speed=900\nbots 8 speed=660\n"
        "bots 5 speed=560\nbots 3 speed=500"};
    for (const char* piece : pieces) {
        for (const char* field : fields) {
            // The run-ups vary the speed at which the cars reach the piece, from nearly standing
            // to a long approach. With seven pieces and two fields that makes 42 races.
            for (const char* runUp : {"flat 100\n", "flat 1200\n", "flat 3000\n"}) {
                openSource(track(runUp + std::string(piece), field));
                EXPECT_TRUE(world.runUntil([&] { return world.allFinished(); }, 40))
                    << runUp << piece << "\n"
                    << field;
            }
        }
    }
}

}  // namespace
