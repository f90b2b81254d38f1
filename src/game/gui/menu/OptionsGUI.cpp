/*
 * Fills the popup with a sound switch and a button that leads to the credits.
 */
#include "game/gui/menu/OptionsGUI.h"

#include "engine/assets/AssetManager.h"
#include "game/gui/SfxButton.h"
#include "game/gui/Widgets.h"

OptionsGUI::OptionsGUI(const AssetManager& assets) : MenuPopup(assets, {224, 186}, "Options") {
    const auto sound = add<SfxButton>();
    sound->create(assets.requireTexture("sfx_on_btn"), assets.requireTexture("sfx_off_btn"));
    sound->setName("sfx_btn");
    sound->setY(-2);
    Widgets::button(*this, assets, "credits_btn", {0, 60}, {this, &OptionsGUI::onCredits});
}

void OptionsGUI::onCredits() {
    // Must go first: a listener to closeSignal may dispose of this popup, which empties
    // creditsSignal, and the credits would then never open.
    creditsSignal.notify();
    closeSignal.notify();
}

void OptionsGUI::dispose() {
    creditsSignal.removeAll();
    MenuPopup::dispose();
}
