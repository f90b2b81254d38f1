/*
 * Shows a hint's layer over the HUD and lifts the controls it is about above that layer. A hint
 * ends through satisfy, called for a touch on its control or for a tap on the layer when there is
 * no usable control, and satisfiedSignal then tells the owner. Calling hide directly closes it
 * without that signal. The hint, targets and raisedPanel belong together and are cleared together.
 */
#include "game/gui/ingame/HudHints.h"

#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/HudControls.h"
#include "game/gui/ingame/booster/BoosterBuyGUIRendo.h"

HudHints::HudHints(Sprite& layer, HudControls& controls) : layer(layer), controls(controls) {
    controls.touchedSignal.add({this, &HudHints::satisfy});
}

void HudHints::show(int id, const std::shared_ptr<ingame::BoosterBuyGUIRendo>& boosters) {
    // Puts back the controls of an open hint before targets is filled again.
    hide();
    hint = layer.add<HintGUI>(id);
    hint->touchSignal.removeAll();  // the upgrade hint would close without resuming the race
    hint->onTouchBegan({this, &HudHints::onLayerTouched});
    switch (id) {
        case HintGUI::ITEM:
            // The order counts: the icon is raised second so that it stays above its button.
            raise(controls.useItem);
            raise(controls.itemIcon);
            break;
        case HintGUI::FLIP:
            // The button may have been built untouchable; hide does not undo this, so it stays in
            // use after the hint.
            controls.frontTilt->setTouchable(true);
            controls.backTilt->setTouchable(true);
            raise(controls.frontTilt);
            raise(controls.backTilt);
            break;
        case HintGUI::BRAKE:
            raise(controls.brake);
            break;
        case HintGUI::JUMP:
            if (controls.jump) controls.jump->setTouchable(true);
            raise(controls.jump);
            break;
        case HintGUI::BOOSTER:
            if (boosters) layer.addChild(boosters);
            // The panel is not a target, so it does not pulse; onLayerTouched asks it directly.
            raisedPanel = boosters;
            break;
    }
    pulse.timer = 0;
    if (!targets.empty()) Stage::instance().enterFrameSignal.add({this, &HudHints::onFrame});
}

void HudHints::hide() {
    if (!hint) return;
    // Has to come before the discard, since the hint's id tells what to lower.
    if (hint->id == HintGUI::ITEM) lower(controls.useItem, controls.itemIcon);
    if (hint->id == HintGUI::FLIP) lower(controls.backTilt, controls.frontTilt);
    discard(hint);
    for (const auto& target : targets) target->setScale(1);
    targets.clear();
    raisedPanel.reset();
    Stage::instance().enterFrameSignal.removeAllOf(this);
}

void HudHints::satisfy(int id) {
    if (!hint || hint->id != id) return;
    // Hidden before notifying, so that a listener may open the next hint without having it closed
    // here.
    hide();
    satisfiedSignal.notify();
}

void HudHints::raise(const DisplayObjectPtr& control) {
    // Brake and jump are null on a level without a brake. With no target, a tap on the layer
    // closes the hint.
    if (!control) return;
    layer.addChild(control);
    targets.push_back(control);
}

void HudHints::lower(const DisplayObjectPtr& under, const DisplayObjectPtr& over) {
    layer.addChildAt(over, 0);
    // Inserting at 0 pushes the other up to 1, so both end at the bottom of the layer in the right
    // order.
    layer.addChildAt(under, 0);
}

// Decided only now: the item that a hint is about may arrive later in the step that opened it.
void HudHints::onLayerTouched() {
    const auto panel = raisedPanel.lock();
    // For the item hint the first target is the item button, invisible while the car holds
    // nothing; a tap then closes the hint.
    const bool hasControl =
        panel ? panel->offersNitro() : !targets.empty() && targets.front()->visible();
    if (!hasControl) satisfy(hint->id);
}

void HudHints::onFrame(double seconds) {
    const double scale = pulse.advance(seconds);
    for (const auto& target : targets) target->setScale(scale);
}
