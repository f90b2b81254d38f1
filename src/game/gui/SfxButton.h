#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

class Button;

/// Switches the sound on and off, and saves the setting.
class SfxButton : public Sprite {
public:
    void create(TexturePtr textureOn, TexturePtr textureOff);

private:
    void switchTo(bool on);
    void showSetting();

    std::shared_ptr<Button> onButton;
    std::shared_ptr<Button> offButton;
};
