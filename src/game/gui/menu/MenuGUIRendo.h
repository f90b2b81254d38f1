#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/gui/menu/IMenuGUI.h"

class Armature;
class AssetManager;
class Button;
class CreditsGUI;
class OptionsGUI;
class Value;

/// The first screen: the title over three cars in a landscape, with Play and Settings.
class MenuGUIRendo : public Sprite, public IMenuGUI {
public:
    /// Takes the layout record out of the group, which must outlive the view.
    explicit MenuGUIRendo(AssetManager& assets);

    void setParent(Sprite& parent) override;
    void setPlayCallback(Callback<> callback) override;
    void dispose() override;

private:
    void showLandscape(const Value& record);
    void showDBAnimation(const Value& record);
    void onDBEnterFrame(double seconds);
    void showOptions();
    void showCredits();

    AssetManager& assets;
    std::shared_ptr<Button> play_btn;
    std::vector<std::shared_ptr<Armature>> cars;
    std::shared_ptr<OptionsGUI> optionsGUI;
    std::shared_ptr<CreditsGUI> creditsGUI;
};
