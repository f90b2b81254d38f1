#pragma once

#include "engine/display/Sprite.h"
#include "game/gui/ingame/WindowAction.h"

class Button;

/// The strip over a paused race: its missions, a mute switch that is not saved, and three ways on.
class PauseGUIRendo : public Sprite {
public:
    PauseGUIRendo();

    void dispose() override;

    Signal<WindowAction> signal;

private:
    void switchSound(bool on);
    void showSoundSetting();

    std::shared_ptr<Button> muteOn;
    std::shared_ptr<Button> muteOff;
};
