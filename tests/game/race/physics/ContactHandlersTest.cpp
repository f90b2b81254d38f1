/*
 * Places cars in and out of one static sensor and checks what each contact tag does to the car, to
 * the sensor's own data and to the world's records. Each test builds its sensor through `sensor`,
 * sets the fields its handler reads, then calls `visit` to move a car and let physics run. Effects
 * are read back from the bot's body flags, the callbacks, the player's stats or the lists kept by
 * the world. The random zones are sampled many times and compared within a tolerance.
 */
#include "game/race/item/ItemsData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "support/CarTest.h"

namespace {

class ContactHandlers : public CarTest {
protected:
    static constexpr Vec2 INSIDE{3000, RIDE}, OUTSIDE{1000, RIDE};

    ContactHandlers() { openStanding({500}); }

    /// Replaces the one sensor of the test, which covers a car that stands `INSIDE`.
    BodyData& sensor(physics::Tags tags, const physics::Filter& filter = Filters::SENSOR) {
        // The former sensor leaves the space first; otherwise two would overlap at the same place
        // and both would report contacts.
        if (object) object->setSpace(nullptr);
        object = physics::Body::create(physics::BodyType::Static, INSIDE);
        object->addBox(400, 400, {.filter = filter, .sensor = true});
        object->addTag(tags);
        object->setSpace(&RacePhysics::currentSpace());
        return userData(*object);
    }

    void visit(Car& car, Vec2 where = INSIDE) {
        place(car, where);
        // Placing a car changes nothing by itself: contacts begin and end only as the world steps.
        world.step(2);
    }

    BotCar& bot() { return world.bot(0); }
    BodyData& flags() { return userData(*bot().chassis()); }

    physics::BodyPtr object;
};

TEST_F(ContactHandlers, AZoneFlagsTheListedBotsByItsChanceUntilTheyLeave) {
    for (auto [tag, flag] : {std::pair{CbTypes::ZONE_BOOST, &BodyData::boost},
                             {CbTypes::ZONE_JUMP, &BodyData::jump},
                             {CbTypes::ZONE_BRAKE, &BodyData::brake}}) {
        BodyData& zone = sensor(tag);
        zone.chance = 0.5;
        // The bot answers to skin 1, so the list {3, 1} includes it and {3, 7} does not. The
        // tolerance scales with the expectation: 35 to 65 flags out of 100 for the listed bot,
        // exactly none for the other.
        for (auto [skin, expected] : {std::pair{1, 50}, {7, 0}}) {
            zone.cars = {3, skin};
            int flagged = 0;
            for (int i = 0; i < 100; ++i) {
                visit(bot());
                flagged += flags().*flag;
                visit(bot(), OUTSIDE);
                ASSERT_FALSE(flags().*flag);
            }
            EXPECT_NEAR(flagged, expected, 0.3 * expected);
        }
    }
}

TEST_F(ContactHandlers, ATiltZoneSplitsOneDrawBetweenBackAndFront) {
    BodyData& zone = sensor(CbTypes::ZONE_TILT);
    zone.backChance = 0.2;
    zone.frontChance = 0.5;
    int back = 0, front = 0;
    for (int i = 0; i < 300; ++i) {
        visit(bot());
        back += flags().backTilt;
        front += flags().frontTilt;
        visit(bot(), OUTSIDE);
    }
    // One draw gives 0.2 x 300 = 60 and 0.5 x 300 = 150. Drawing again for the front only after
    // the back had failed would give 0.8 x 0.5 x 300 = 120, below the accepted 125.
    EXPECT_NEAR(back, 60, 20);
    EXPECT_NEAR(front, 150, 25);
}

TEST_F(ContactHandlers, ADelayedFinishNeedsThePlayerToStay) {
    sensor(CbTypes::ZONE_FINISH_DELAYED).delay = 1;
    // The bot enters first to show that its presence neither starts the player's delay nor
    // finishes the bot.
    visit(bot());
    visit(car());
    world.run(0.8);
    visit(car(), OUTSIDE);
    visit(car());
    // The two stays add up to 1.6 seconds, more than the delay of 1, yet leaving has reset the
    // count. Only the further 0.3 brings the second stay past 1.
    world.run(0.8);
    EXPECT_FALSE(car().finished);
    world.run(0.3);
    EXPECT_TRUE(car().finished);
    EXPECT_FALSE(bot().finished);
}

TEST_F(ContactHandlers, AToggleHearsOfAsManyEndsAsBeginsAndOfNoneAfterARestart) {
    int begins = 0, ends = 0, byBots = 0;
    BodyData& toggle = sensor(CbTypes::TOGGLE | CbTypes::TOGGLE_OFF);
    // The conditional yields a reference to one of the two counters, so one callback tells bots
    // from the player.
    toggle.collideCallback = [&](const Hit& hit) { ++(hit.isBot ? byBots : begins); };
    toggle.collideCallbackOff = [&] { ++ends; };
    toggle.hint = 0;
    for (bool forBots : {false, true}) {
        toggle.bot = forBots;
        visit(bot());
        visit(bot(), OUTSIDE);
        EXPECT_EQ(byBots > 0, forBots);
    }
    EXPECT_TRUE(world.hints.empty());

    visit(car());
    visit(car(), OUTSIDE);
    EXPECT_GT(begins, 0);
    EXPECT_EQ(ends, begins);
    // Expects one entry of hint 0 for each begin; the bots' visits before this left the list
    // empty.
    EXPECT_EQ(world.hints, std::vector(begins, 0));

    // The car is left inside on purpose, so the restart itself breaks the contact, and that must
    // not reach the toggle as an end.
    visit(car());
    ends = 0;
    world.restart();
    world.step(3);
    EXPECT_EQ(ends, 0);
}

TEST_F(ContactHandlers, APropOfTheMissionsTypeCountsOnceAndNeverForABot) {
    car().stats->destType = 4;
    // The mission asks for type 4, so a prop without a type or of type 3 is still knocked away by
    // the player but adds nothing to the counter.
    for (auto [type, counted] : {std::pair<std::optional<int>, int>{{}, 0}, {3, 0}, {4, 1}}) {
        BodyData& prop = sensor(CbTypes::DESTOYED, Filters::SENS_ONLY_PLAYER);
        prop.type = type;
        // Leaving the space shows that the callback ran, and it also prevents the same prop from
        // being hit twice.
        prop.collideCallback = [](const Hit& hit) { hit.body.setSpace(nullptr); };
        visit(bot());
        EXPECT_NE(object->space(), nullptr);
        visit(car());
        EXPECT_EQ(object->space(), nullptr);
        EXPECT_EQ(car().stats->counter, counted);
        visit(car(), OUTSIDE);
    }
}

TEST_F(ContactHandlers, AnItemSparesItsOwnerAndTheProtectedPlayerAndOnlyThePlayersHitsCount) {
    struct Case {
        Car *owner, *victim;
        bool protect, strikes;
    };
    for (auto [tag, id] : {std::pair{CbTypes::TRAP_ITEM, ItemsData::TRAP},
                           {CbTypes::BOMB_ITEM, ItemsData::BOMB},
                           {CbTypes::SHEEP_ITEM, ItemsData::SHEEP},
                           {CbTypes::MISSILE_ITEM, ItemsData::MISSILE}}) {
        // Rows are owner, victim, whether the player is protected, and whether the item strikes.
        // Protection shields the player alone: in the third row it is on and the bot is still
        // struck.
        for (auto [owner, victim, protect, strikes] : {Case{&car(), &car(), false, false},
                                                       {&bot(), &bot(), false, false},
                                                       {&car(), &bot(), true, true},
                                                       {&bot(), &car(), false, true},
                                                       {&bot(), &car(), true, false}}) {
            // Clears what the previous case left behind, since the hits are compared with a whole
            // list below.
            world.restart();
            bool lost = false;
            BodyData& item = sensor(tag);
            item.owner = owner;
            item.itemId = id;
            item.loseTarget = [&] { lost = true; };
            item.collideCallback = [](const Hit& hit) {
                userData(hit.body).owner = nullptr;
                hit.body.setSpace(nullptr);
            };
            car().hitDelay = protect;
            // The shield serves as the detector: a strike uses it up, and a spared car still has
            // it.
            victim->addItem(ItemsData::SHIELD);
            visit(*victim);

            SCOPED_TRACE(id);
            EXPECT_EQ(victim->shield, !strikes);
            EXPECT_EQ(object->space() == nullptr, strikes);
            // The condition is used as the length of the list, giving one entry when the player's
            // own item strikes and an empty list otherwise.
            EXPECT_EQ(world.itemHits, std::vector(strikes && owner == &car(), id));
            // Only a missile gives up its target, and only when the player's protection is what
            // stopped it.
            EXPECT_EQ(lost, id == ItemsData::MISSILE && protect && !strikes);
        }
    }
}

}  // namespace
