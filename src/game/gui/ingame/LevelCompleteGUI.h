#pragma once

#include <array>
#include <string>

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/gui/Pulse.h"
#include "game/gui/ingame/WindowAction.h"

class MissionGUIRendo;
class TextField;
struct MissionVO;

/// The results of a race. Its owner reveals the five rows in turn, and each counts its prize up
/// into the total, in real time.
class LevelCompleteGUI : public Sprite {
public:
    LevelCompleteGUI();

    /// Empties and hides what the rows will reveal.
    void setup();

    // Each returns its row's prize.
    int showPlaceInfo();
    int showKillPrize();
    int showCoinPrize();
    int showPrimaryMissionInfo();
    int showSecondaryMissionInfo();

    void dispose() override;

    int earnedMoney = 0;  ///< The race's total, which the money shown never exceeds.
    Signal<WindowAction> signal;

private:
    enum RowId { PLACE, KILL, COINS, MISSION1, MISSION2, ROW_COUNT };

    struct Row {
        std::shared_ptr<Sprite> group;           // none for a mission
        std::shared_ptr<MissionGUIRendo> badge;  // of a mission that this race has won
        std::shared_ptr<TextField> value;
        int earned = 0;  // as shown
    };

    void addPanels();
    void addRow(RowId id, const std::string& icon, const std::string& label);
    void addLinks();
    void addButtons();
    void addMission(RowId id, const MissionVO& mission, int prize);
    std::shared_ptr<TextField> addTotal(const char* label, double y);

    int showRow(RowId id, int amount);
    int showMission(RowId id, int amount);
    void count(Row& row, int amount);
    void updateEarnedMoney();
    void onFrame(double seconds);

    std::shared_ptr<Sprite> board;
    std::array<Row, ROW_COUNT> rows;
    std::shared_ptr<TextField> moneyText;
    std::shared_ptr<TextField> scoreText;
    DisplayObjectPtr restartButton;
    DisplayObjectPtr rateButton;
    Juggler clock;
    Pulse restartPulse{.swell = 0.05, .speed = 1};
    bool missionLost = false;
};
