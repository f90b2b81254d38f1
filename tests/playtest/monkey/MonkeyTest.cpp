/*
 * Plays the game through Monkey and checks two things: that a spoiled state ends the play with a
 * Monkey::Fault, and that what a rich start sets reaches the saves. The games run in processes of
 * their own, so singletons and statics such as Inventory and GameData start fresh. A check that
 * fails there comes back as a status other than 0, which the parent expects against.
 */
#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "playtest/monkey/Monkey.h"
#include "support/Launch.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Monkey, FaultsOnANegativeBalanceAndOnAScreenThatHidesOrHoldsEveryControl) {
    const std::pair<std::function<void(Player&)>, const char*> faults[] = {
        {[](Player&) { Inventory::instance().diamonds = -1; }, "The balance is negative"},
        {[](Player&) { Inventory::instance().boosters[2] = -3; }, "booster 2 is -3"},
        {[](Player& game) {
             game.stage().add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, 0, 0.5);
         },
         "Nothing could be touched"},
        {[](Player& game) {
             // Unlike the bare pane above, this one can be touched, but its empty handler leads
             // nowhere, so the play fails for another reason.
             game.stage()
                 .add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, 0, 0.5)
                 ->onTouchBegan([](const Touch&) {});
         },
         "No input left the screen"},
    };
    for (const auto& [spoil, message] : faults) {
        EXPECT_EQ(0, inOwnProcess([&] {
                      Player game;
                      Monkey monkey(game, 7);
                      monkey.start(false);
                      // These first steps must pass: a fault thrown here would be outside the
                      // EXPECT_THAT below.
                      monkey.play(5);
                      spoil(game);
                      EXPECT_THAT([&] { monkey.play(600); },
                                  ThrowsMessage<Monkey::Fault>(HasSubstr(message)));
                      return int{testing::Test::HasFailure()};
                  }))
            << message;
    }
}

TEST(Monkey, RichSavesLastIntoTheNextStart) {
    const SaveFolder saves;
    launch(saves, 0, [&](Player& game) {
        Monkey monkey(game, 3);
        monkey.start(true);
        EXPECT_GE(GameData::maxLevelId, 20);
        monkey.play(60);
        // launch() ends its process without a last write, so the saves must be complete by the
        // time run() returns.
        game.backend.inject(AppEvent::Quit);
        game.app.run();
    });
    launch(saves, 1, [&](Player& game) {
        game.boot();
        EXPECT_GE(GameData::maxLevelId, 20);
        EXPECT_GE(Inventory::instance().bucks, 500'000);
        EXPECT_TRUE(Inventory::instance().owns(4));
    });
}

}  // namespace
