/*
 * Holds one button for each state of the sound and keeps only the one that fits the current
 * setting as its child.
 */
#include "game/gui/SfxButton.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/SavesConfig.h"
#include "utils/rendo/DisplayFactory.h"

void SfxButton::create(TexturePtr textureOn, TexturePtr textureOff) {
    const auto switchingTo = [this](bool on, TexturePtr texture) {
        return DisplayFactory::getButton(nullptr, std::move(texture), nullptr, 0, 0, true, 0, 0,
                                         {this, [this, on] { switchTo(on); }});
    };
    // The pictures show the present state, so the "on" button switches to off.
    onButton = switchingTo(false, std::move(textureOn));
    offButton = switchingTo(true, std::move(textureOff));
    showSetting();
}

void SfxButton::switchTo(bool on) {
    GameConfig::setSfx(on);
    // Has to follow setSfx, because it reads the setting back.
    showSetting();
    GameData::saves->saveValue(SavesConfig::SFX, on);
}

void SfxButton::showSetting() {
    removeChildren();
    addChild(GameConfig::sfx() ? onButton : offButton);
}
