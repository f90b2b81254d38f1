/*
 * Runs the free boxes from the loading of their pictures to the closing tap. show keeps the prizes
 * and asks for the assets, build lays out one box per prize once they are there, and open draws,
 * reveals and grants a single prize. Which box is tapped does not affect the draw. The list of
 * prizes doubles as the guard: open empties it, and an empty list turns further boxes dead.
 */
#include "game/gui/roulette/RouletteGUIRnedo.h"

#include "engine/app/Random.h"
#include "engine/display/Stage.h"
#include "game/data/Inventory.h"
#include "game/data/RouletteData.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"

namespace {

constexpr Rect PANEL{-120, -120, 240, 240};
constexpr double TOP_BAND = 31;
constexpr double BOTTOM_BAND = 25;
constexpr Vec2 FIRST_BOX{-52, -41};
constexpr Vec2 BOX_STEP{104, 88};
constexpr double BOX_FADE_TIME = 0.25;  // seconds
constexpr double REVEAL_TIME = 0.5;     // seconds

// By prize kind.
constexpr std::array ICONS{"boost_booster", "coinx2_booster", "magnet_booster", "coin_gui",
                           "diamond_icon"};

// Low types are booster indices, and the amount is not passed on for them. The other types pay the
// amount as money, in one of two currencies.
void grant(const RouletteItemVO& prize) {
    if (prize.type < Boosters::COUNT) {
        Inventory::instance().addBooster(prize.type, false);
    } else {
        Inventory::instance().addMoney(prize.amount, prize.type == RouletteData::BUCKS);
    }
}

}  // namespace

// Weights need not add up to 1, as the chance is scaled by their total. With weights 1 and 3 and a
// chance of 0.5 the threshold is 2, which the running sum passes at the second prize. The strict
// comparison keeps a prize of weight 0 from being drawn even at chance 0. The list must not be
// empty, and the result refers into it.
const RouletteItemVO& RouletteGUIRnedo::pick(std::span<const RouletteItemVO> prizes,
                                             double chance) {
    double total = 0;
    for (const RouletteItemVO& prize : prizes) total += prize.probably;
    double cumulative = 0;
    for (const RouletteItemVO& prize : prizes) {
        cumulative += prize.probably;
        if (cumulative > chance * total) return prize;
    }
    return prizes.front();
}

void RouletteGUIRnedo::show(std::vector<RouletteItemVO> prizes) {
    items = std::move(prizes);
    Widgets::dimmer(*this);
    GUIAssets::loadDailyRoulette({this, &RouletteGUIRnedo::build});
}

void RouletteGUIRnedo::updateTitle(const std::string& text) {
    // Kept as well as shown, since build reads it if the text field does not exist yet.
    title = text;
    if (titleText) titleText->setText(title);
}

void RouletteGUIRnedo::dispose() {
    clock.purge();
    items.clear();
    Sprite::dispose();
}

void RouletteGUIRnedo::build() {
    const AssetManager& assets = *GUIAssets::assetDailyRoulette;
    Widgets::panel(*this, assets, PANEL, TOP_BAND, BOTTOM_BAND);
    for (int i = 0; i < std::ssize(items); ++i) {
        // Two boxes to a row: the fourth, i = 3, lands in row 1, column 1, at (52, 47).
        const int row = i / 2, column = i % 2;
        const auto box = add<RouletteItemGUIRnedo>(assets);
        box->setPosition(FIRST_BOX + Vec2{column * BOX_STEP.x, row * BOX_STEP.y});
        // Captures a plain reference, because a shared pointer held by the box's own listener
        // would keep the box alive.
        box->onTouchBegan({this, [this, &tapped = *box] { open(tapped); }});
    }
    titleText = Widgets::label(*this, {PANEL.x, PANEL.y, PANEL.width, TOP_BAND - 1}, title, 22,
                               AssetsData::FONT_LC_COLOR);
    bottomText =
        Widgets::label(*this, {PANEL.x, PANEL.bottom() - BOTTOM_BAND, PANEL.width, BOTTOM_BAND},
                       "Select your prize", 16);
}

void RouletteGUIRnedo::open(DisplayObject& box) {
    if (items.empty()) return;
    bottomText->setText("wait...");
    // A copy, because pick returns a reference into the list that is emptied next.
    const RouletteItemVO prize = pick(items, Random::next());
    items.clear();

    Stage::instance().enterFrameSignal.add({&clock, &Juggler::advanceTime});
    clock.tween(&box, BOX_FADE_TIME).fadeTo(0);
    reveal(prize, box.position());
    // Paid at once, without waiting for the animation.
    grant(prize);

    bottomText->setText("Tap to close");
    // The touch that opened the box goes on to the window, and only arms it.
    onTouchBegan({this, [this] {
                      if (!std::exchange(closeArmed, true)) return;
                      // Dropping the listeners first keeps further taps from closing the window
                      // twice.
                      touchSignal.removeAll();
                      closeSignal.dispatch(this);
                  }});
}

void RouletteGUIRnedo::reveal(const RouletteItemVO& prize, Vec2 from) {
    const AssetManager& assets = *GUIAssets::assetDailyRoulette;
    const auto view = add<Sprite>();
    Widgets::picture(*view, assets, "light", {});
    const auto icon = Widgets::picture(*view, assets, ICONS.at(prize.type), {});
    if (prize.amount > 1) {
        // The number ends at x = -4, and the icon moves right by half its width to start at 0.
        icon->setX(icon->width() / 2);
        Widgets::label(*view, {-104, -20, 100, 40}, std::to_string(prize.amount), 36, 0xFFFFFF,
                       HAlign::Right);
    }
    view->setPosition(from);
    view->setAlpha(0);
    view->setScale(0.3);
    clock.tween(view.get(), REVEAL_TIME, Easing::EaseOutBack).moveTo(0, 0).scaleTo(1).fadeTo(1);
}
