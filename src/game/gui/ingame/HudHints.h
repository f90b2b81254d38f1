#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "game/gui/Pulse.h"

class HintGUI;
class HudControls;

namespace ingame {
class BoosterBuyGUIRendo;
}

/// The race's tutorial hints, one at a time: the control that a hint is about rises above its dark
/// layer and pulses until it is touched. A hint that no control can satisfy closes on any tap.
class HudHints : public Trackable {
public:
    HudHints(Sprite& layer, HudControls& controls);

    /// `boosters` is the booster panel, if that is open.
    void show(int id, const std::shared_ptr<ingame::BoosterBuyGUIRendo>& boosters);
    void hide();
    bool isOpen() const { return hint != nullptr; }

    /// Does nothing unless the open hint has this id.
    void satisfy(int id);

    Signal<> satisfiedSignal;

private:
    void raise(const DisplayObjectPtr& control);
    void lower(const DisplayObjectPtr& under, const DisplayObjectPtr& over);
    void onLayerTouched();
    void onFrame(double seconds);

    Sprite& layer;
    HudControls& controls;
    std::shared_ptr<HintGUI> hint;
    std::vector<DisplayObjectPtr> targets;
    std::weak_ptr<ingame::BoosterBuyGUIRendo> raisedPanel;
    Pulse pulse{.swell = 0.15, .speed = 1.2};
};
