#pragma once

#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "support/SaveFolder.h"

/// Starts the game in a process of its own on these saves, some days after the simulated first one,
/// and lets `play` play it. What fails there fails the test. The process ends without a last write.
inline void launch(const SaveFolder& saves, double daysLater,
                   const std::function<void(Player&)>& play) {
    const int status = inOwnProcess([&] {
        Player player({.saveFolder = saves.path()});
        player.passDays(daysLater);
        play(player);
        return int{testing::Test::HasFailure()};
    });
    EXPECT_EQ(status, 0) << "in the launch on day " << daysLater;
}
