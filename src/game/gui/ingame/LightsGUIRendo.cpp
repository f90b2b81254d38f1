/*
 * Shows the countdown as red, yellow and green lights by switching the visibility of images
 * grouped by colour. show slides them in, updateTime picks the colour, and the change to green
 * starts the slide out, after which they leave their parent. Both slides share one tween.
 */
#include "game/gui/ingame/LightsGUIRendo.h"

#include "engine/display/Juggler.h"
#include "game/gui/ingame/HudArt.h"
#include "game/race/RaceValues.h"

namespace {

constexpr std::array NAMES{"green", "yellow", "red"};
constexpr double X = 240;
constexpr double YELLOW_TIME = 1;
constexpr double GREEN_TIME = 1;
constexpr double SLIDE_TIME = 0.5;

}  // namespace

LightsGUIRendo::LightsGUIRendo() : targetY(HudArt::position("lights").y) {
    setPosition(X, START_Y);
    setTouchable(false);
    for (int colour = 0; colour < COUNT; ++colour) {
        // The second beam is the first one mirrored: flipped, and moved to the opposite x.
        for (const double side : {1, -1}) {
            const auto beam = HudArt::image(*this, NAMES[colour] + std::string("_side"));
            beam->setPivot({});
            beam->setScaleX(side);
            beam->setX(side * beam->x());
            LIGHTS[colour].push_back(beam);
        }
    }
    HudArt::image(*this, "lights", {});
    for (int colour = 0; colour < COUNT; ++colour) {
        LIGHTS[colour].push_back(HudArt::image(*this, NAMES[colour] + std::string("_mid")));
    }
    light(RED);
}

void LightsGUIRendo::show() {
    setY(START_Y);
    RaceValues::raceJugler().add(&tween.reset(this, SLIDE_TIME).moveY(targetY));
}

void LightsGUIRendo::updateTime(double time) {
    // With 1.5 left it is red, with 0.4 yellow, and at 0 or below green.
    const Colour colour = time > YELLOW_TIME ? RED : time > 0 ? YELLOW : GREEN;
    // Without this return, each step on green would reset the tween and its delay.
    if (colour == lit) return;
    light(colour);
    if (colour != GREEN) return;
    tween.reset(this, SLIDE_TIME).delay(GREEN_TIME).moveY(START_Y);
    RaceValues::raceJugler().add(&tween.onComplete({this, [this] { removeFromParent(); }}));
}

void LightsGUIRendo::light(Colour colour) {
    lit = colour;
    for (int each = 0; each < COUNT; ++each) {
        for (const auto& image : LIGHTS[each]) image->setVisible(each == lit);
    }
}
