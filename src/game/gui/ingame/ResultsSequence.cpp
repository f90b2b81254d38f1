/*
 * Runs the end of a race in order: the results window, the boxes if there are any, then the score
 * and the rows. Without boxes, show goes straight to the rows; otherwise closing the boxes leads
 * there.
 */
#include "game/gui/ingame/ResultsSequence.h"

#include "extentions/GameServicesManager.h"
#include "game/data/RouletteData.h"
#include "game/gui/ingame/LevelCompleteGUI.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"

namespace {

constexpr double ROW_INTERVAL = 0.5;
constexpr std::array ROWS{&LevelCompleteGUI::showPlaceInfo, &LevelCompleteGUI::showKillPrize,
                          &LevelCompleteGUI::showCoinPrize,
                          &LevelCompleteGUI::showPrimaryMissionInfo,
                          &LevelCompleteGUI::showSecondaryMissionInfo};

}  // namespace

void ResultsSequence::show(bool roulette, int earnedMoney) {
    window = layer.add<LevelCompleteGUI>();
    window->signal.add({this, [this](WindowAction action) { signal.dispatch(action); }});
    window->earnedMoney = earnedMoney;
    window->setup();
    if (!roulette) return startRows();

    // The window lies under the boxes and must not take touches until they are closed.
    window->setTouchable(false);
    boxes = layer.add<RouletteGUIRnedo>();
    boxes->show(RouletteData::items);
    boxes->closeSignal.add({this, &ResultsSequence::onBoxesClosed});
}

void ResultsSequence::close() {
    // The window goes first, so that onBoxesClosed finds none and schedules no rows; the score is
    // still submitted.
    discard(window);
    if (boxes) onBoxesClosed();
}

void ResultsSequence::onBoxesClosed() {
    discard(boxes);
    if (window) window->setTouchable(true);
    startRows();
}

void ResultsSequence::startRows() {
    GameServicesManager::instance().submitToTotalScore();
    if (window) scheduleRow(0);
}

// Bound to the window, so that the chain ends with it.
void ResultsSequence::scheduleRow(std::size_t row) {
    const auto reveal = [this, row] {
        (*window.*ROWS[row])();
        // Each row schedules the next, so they appear 0.5, 1, 1.5, 2 and 2.5 after the start.
        if (row + 1 < ROWS.size()) scheduleRow(row + 1);
    };
    clock.delayCall({window.get(), reveal}, ROW_INTERVAL);
}
