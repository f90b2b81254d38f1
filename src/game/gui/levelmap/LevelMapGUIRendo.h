#pragma once

#include "engine/display/Sprite.h"
#include "game/gui/levelmap/ILevelMap.h"

class AssetManager;
class Button;
class NavigatorGUIRendo;
class ProgressBarGUIRendo;
class TextField;

/// The carousel of levels, over a strip with the player's progress and the buttons for a bonus race
/// and a quick race.
class LevelMapGUIRendo : public Sprite, public ILevelMap {
public:
    /// The group must outlive the view.
    explicit LevelMapGUIRendo(AssetManager& assets);

    void setParent(Sprite& parent) override;
    void setSelectCallback(Callback<const std::string&> callback) override;
    void setRaceCallback(Callback<> callback) override;
    void dispose() override;

    /// Whether the selected level is in the middle. If it is not, it is brought there.
    bool isCurrentMap();

private:
    void onLevelItemTouch(int id);
    void onQuickRaceTriggered();
    void onBonusRaceTriggered();
    void checkBonus();
    void setBonusAvailable(bool available);
    void onBonusTimer();

    std::shared_ptr<NavigatorGUIRendo> itemsNavigator;
    std::shared_ptr<ProgressBarGUIRendo> progressBar;
    std::shared_ptr<Button> bonus_btn;
    std::shared_ptr<TextField> bonus_tf;
    int bonusId = 0;
    double bonusDueMs = 0;  // on the run-time clock
    Callback<const std::string&> selectCallback;
    Callback<> raceCallback;
};
