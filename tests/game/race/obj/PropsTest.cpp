/*
 * Drives the player into the scenery and checks what breaks, flies off or gives way, and that a
 * bot passing first changes nothing. Parts wait as frozen bodies until they are hit, so the tests
 * collect them with `frozenParts` before the impact and look at the same bodies afterwards. Birds
 * and bats are reached through a shared current animation, while shops and loose props are
 * followed by their bodies and pictures.
 */
#include "engine/display/MovieClip.h"
#include "game/race/obj/BatsAnim.h"
#include "game/race/obj/CrownAnim.h"
#include "game/race/obj/DestroyedObject.h"
#include "game/race/obj/OnceCollideObject.h"
#include "game/race/obj/ShopObject.h"
#include "game/race/physics/Filters.h"
#include "game/race/view/RaceViewCurrent.h"
#include "support/TrackTest.h"

namespace {

// These theme numbers choose the art that a level is opened with; several tests below expect
// different parts or pictures for different themes.
constexpr int WEST = 0, CITY = 1, CEMETERY = 3, DESERT = 4, MARS = 5, ICE = 6;

class Props : public TrackTest {
protected:
    static std::vector<physics::BodyPtr> frozenParts() {
        return bodiesWhere([](const physics::Body& body) { return body.frozen(); });
    }

    // The body holds its picture weakly, so the reference is good only while something else owns
    // the picture.
    static DisplayObject& pictureOf(const physics::Body& body) {
        return *userData(body).graphic.lock();
    }

    // The count is taken anew on each call, so a second call waits for the next prop to break. It
    // returns false if nothing breaks within the limit of 8.
    bool driveIntoProp() {
        const std::size_t whole = tagged(CbTypes::DESTOYED).size();
        return world.runUntil([&] { return tagged(CbTypes::DESTOYED).size() < whole; }, 8);
    }
};

TEST_F(Props, APartFliesAheadOfTheCarAndTheFasterOnesVeerToOneSide) {
    open({});
    LoosePart part(RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER), "dest_0_0", {}, 0);
    part.addFragmentBox();
    // Each starts at the opposite end of the range, so the first throws replace both. After 200
    // throws they must lie within 0.1 of -1 and 1, which shows that the whole spread is used.
    double least = 1, most = -1;
    for (int i = 0; i < 200; ++i) {
        // The part is put back before each throw, so no throw builds on the speed of the last one.
        part.putBack(true);
        part.knockOff({0, 1000});
        const double veer = (part.body->velocity().angle() - PI / 2) / (PI / 8);
        EXPECT_NEAR(part.body->velocity().length(), 1750 + 250 * veer, 0.1);
        EXPECT_LE(std::abs(part.body->angularVelocity()), 5);
        least = std::min(least, veer);
        most = std::max(most, veer);
    }
    EXPECT_NEAR(least, -0.95, 0.05);
    EXPECT_NEAR(most, 0.95, 0.05);
}

// A cactus of the unknown type 9 has no parts but must still break. The mission counts by type
// number, here 0, whatever the class: a hand of type 0 counts and a cactus of type 1 does not.
TEST_F(Props, EveryBreakableOneThrowsItsPartsForThePlayerAloneAndCountsForItsMission) {
    struct Case {
        const char* className;
        int type;
        int theme;
        std::size_t parts;
    };
    for (const auto& [className, type, theme, partCount] : {
             Case{"CactusE", 0, WEST, 4},
             {"CactusE", 1, WEST, 4},
             {"CactusE", 0, DESERT, 4},
             {"CactusE", 1, DESERT, 4},
             {"CactusE", 9, WEST, 0},
             {"IceDestE", 0, ICE, 3},
             {"MarsDestE", 0, MARS, 4},
             {"Hand", 0, CEMETERY, 1},
             {"Hand", 1, CEMETERY, 1},
             {"Hand", 2, CEMETERY, 1},
             {"Hand", 3, CEMETERY, 1},
             {"Hand", 4, CEMETERY, 2},
         }) {
        const std::string name = className + std::to_string(type) + "-" + std::to_string(theme);
        SCOPED_TRACE(name);
        openWithBot(350, {standing(className, 700, {40, 70}, {{"type", type}})}, theme);
        world.car().stats->destType = 0;
        const auto parts = frozenParts();
        ASSERT_EQ(parts.size(), partCount);
        // On Mars the parts are hidden until the prop breaks; in the other themes they show from
        // the start. After the hit they must be visible in each theme.
        for (const auto& part : parts) EXPECT_EQ(pictureOf(*part).visible(), theme != MARS);

        ASSERT_TRUE(driveIntoProp());
        // The prop stands at 700, so the player's centre is about 630 on contact. Had the bot
        // broken the prop, the player would still be further back.
        EXPECT_NEAR(world.car().x, 630, 40) << "the bot went first";
        for (const auto& part : parts) {
            EXPECT_GT(part->velocity().x, 1.2 * world.car().speed);
            EXPECT_TRUE(pictureOf(*part).visible());
        }
        world.step(8);
        keepShot(name);
        EXPECT_EQ(world.car().stats->counter, type == 0 ? 1 : 0);
    }
}

// Both perches share one crow. Once the second is hit, the crow sits at 800 and only that perch
// may move it; if the first went on moving it as well, the bird would be beyond x 100 after these
// 11 steps.
TEST_F(Props, TheCrowFliesUpAndRightAndASecondPerchTakesItOver) {
    open({standing("BirdsE", 600, {40, 40}), standing("BirdsE", 800, {40, 40})});
    const auto crow = CrownAnim::current;
    const DisplayObject& bird = *crow->children().front();
    ASSERT_TRUE(driveIntoProp());
    ASSERT_TRUE(driveIntoProp());
    EXPECT_EQ(crow->x(), 800);
    EXPECT_EQ(countShown<DestroyedObject>(), 0);

    world.step(11);
    keepShot("crow");
    EXPECT_NEAR(bird.x(), 100, 0.01) << "only its last prop moves it";
    EXPECT_NEAR(bird.y(), -30, 0.01);
    EXPECT_TRUE(world.runUntil([&] { return !crow->visible(); }, 1));
}

TEST_F(Props, TwelveBatsScatterForTwoSeconds) {
    open({standing("BirdsE", 600, {40, 80}, {{"type", 1}})}, CEMETERY);
    const auto flying = [] {
        return std::ranges::count_if(BatsAnim::current->children(), &DisplayObject::visible);
    };
    ASSERT_TRUE(driveIntoProp());
    EXPECT_LT(flying(), 12);
    world.run(0.3);
    keepShot("bats");
    EXPECT_EQ(flying(), 12);
    world.run(1.65);
    EXPECT_EQ(flying(), 12);
    world.run(0.4);
    EXPECT_EQ(flying(), 0);
}

// After the player's hit the body leaves the default filter but stays in the world. That change
// lets the car drive on past it instead of pushing it along.
TEST_F(Props, ALooseOneIsKnockedAwayOnceAndThenLetsTheCarThrough) {
    struct Case {
        const char* className;
        int type;
        int theme;
    };
    for (const auto& [className, type, theme] :
         {Case{"HayE", 0, WEST}, {"GBarrel", 0, CITY}, {"GBarrel", 1, CITY}}) {
        const std::string name = className + std::to_string(type);
        SCOPED_TRACE(name);
        openWithBot(350, {standing(className, 700, {44, 52}, {{"type", type}})}, theme);
        const auto body = tagged(CbTypes::ONCE_COLLIDE).at(0);
        const auto garbage = frozenParts();
        // By now the bot has passed, and the prop must still be within 1 of its place.
        ASSERT_TRUE(driveTo(580));
        EXPECT_NEAR(body->position().x, 700, 1) << "the bot went through";

        ASSERT_TRUE(world.runUntil([&] { return body->shape(0).filter() != Filters::DEFAULT; }, 1));
        EXPECT_GT(body->velocity().x, 100);
        world.step(8);
        keepShot(name);
        if (theme == CITY) {
            // The lid is the last child. Only a barrel of type 1 shows it, tilted by PI / 3, while
            // both types throw out four bits of garbage.
            const DisplayObject& lid = *sim.find<OnceCollideObject>()->children().back();
            EXPECT_EQ(lid.visible(), type == 1);
            EXPECT_EQ(lid.rotation(), type == 1 ? PI / 3 : 0);
            EXPECT_EQ(garbage.size(), 4u);
            for (const auto& bit : garbage) EXPECT_GT(pictureOf(*bit).x(), 740);
        }
        EXPECT_TRUE(world.runUntil([&] { return world.car().x > body->position().x + 100; }, 5));
    }
}

// Two equal shops stand at the same x, but the upper one at y -400 is out of the car's reach and
// serves as the control. For type 0 the frozen goods go from 14 to 7 as the player passes; type 2
// has none at all.
TEST_F(Props, AShopLosesOnlyTheGoodsThatThePlayerTouches) {
    for (const auto& [type, theme, goods] :
         {std::tuple{0, WEST, 7u}, {1, CITY, 38u}, {2, CITY, 0u}}) {
        SCOPED_TRACE(type);
        const auto shop = [&](double x, double y) {
            return record("ShopE", {{"x", x}, {"y", y}, {"type", type}});
        };
        openWithBot(300, {shop(700, -70), shop(700, -400)}, theme);
        EXPECT_EQ(frozenParts().size(), 2 * goods);
        ASSERT_TRUE(driveTo(540));
        EXPECT_EQ(frozenParts().size(), 2 * goods) << "the bot went through";
        ASSERT_TRUE(driveTo(720));
        keepShot("shop" + std::to_string(type));
        ASSERT_TRUE(driveTo(900));
        EXPECT_EQ(frozenParts().size(), goods);

        // Knocked goods stay in the world for a while: two seconds after the pass both shops'
        // goods still exist, and one second later only the upper shop's are left.
        world.run(2);
        EXPECT_EQ(tagged(CbTypes::DESTOYED).size(), 2 * goods);
        world.run(1);
        EXPECT_EQ(tagged(CbTypes::DESTOYED).size(), goods);
    }
}

TEST_F(Props, AShopsItemVanishesWhenItsTimeIsExactlyUp) {
    open({record("ShopE", {{"x", 700}, {"y", -70}})});
    const auto bottle = frozenParts().front();
    // Calling the callback by hand lets no time pass between the touch and the update, so the
    // update covers exactly `PART_TTL`. The item must be gone at the limit itself, not only beyond
    // it.
    userData(*bottle).collideCallback({*world.car().chassis(), *bottle});
    sim.find<ShopObject>()->update(ShopObject::PART_TTL);
    EXPECT_FALSE(bottle->space());
    EXPECT_FALSE(pictureOf(*bottle).visible());
}

}  // namespace
