/*
 * Sums up what the game shows as a mask, with one bit for the screen and one for each kind of
 * window in sight. seen() takes the screen from the manager's current state, then tests each shown
 * object by its class and adds the windows that showing() lets through. The order of NAMES fixes
 * the bits, and bit(), list() and missing() count along it, so a new sight needs a name there and
 * a test in screenOf() or windowOf(). Nothing is kept between calls.
 */
#include "playtest/monkey/Sights.h"

#include <stdexcept>

#include "game/GameManager.h"
#include "game/gui/AlertGUI.h"
#include "game/gui/BuyConfirmGUIRendo.h"
#include "game/gui/HintGUI.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "game/gui/garage/money/MoneyGUIRendo.h"
#include "game/gui/garage/popups/AdRewardMsg.h"
#include "game/gui/garage/popups/CarUnlockedPopup.h"
#include "game/gui/garage/shop/ShopGUIRendo.h"
#include "game/gui/ingame/LevelCompleteGUI.h"
#include "game/gui/ingame/PauseGUIRendo.h"
#include "game/gui/ingame/booster/BoosterBuyGUIRendo.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/menu/OptionsGUI.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/states/GarageState.h"
#include "game/states/LevelMapState.h"
#include "game/states/MenuState.h"
#include "game/states/PreRaceState.h"
#include "game/states/RaceState.h"
#include "playtest/Player.h"

namespace Sights {

namespace {

template <class T>
bool is(const DisplayObject& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T>
bool within(const DisplayObject& object) {
    for (const DisplayObject* each = object.parent(); each; each = each->parent()) {
        if (dynamic_cast<const T*>(each)) return true;
    }
    return false;
}

// States are told apart by address, not by class. No current state, or one not listed here, gives
// 0, and the mask then holds windows only.
Mask screenOf(const GameManager& manager) {
    const IState* state = manager.currentState;
    if (!state) return 0;
    if (state == manager.menuState.get()) return bit("menu");
    if (state == manager.garageState.get()) return bit("garage");
    if (state == manager.levelMapState.get()) return bit("level map");
    if (state == manager.preRaceState.get()) return bit("pre-race");
    if (state == manager.raceState.get()) return bit("race");
    return 0;
}

// The first class that matches decides, and 0 means that the object is not a window of the list.
// The screen is passed in because HintGUI serves in the race and outside it.
Mask windowOf(const DisplayObject& object, Mask screen) {
    if (is<OptionsGUI>(object)) return bit("options");
    if (is<CreditsGUI>(object)) return bit("credits");
    if (is<DailyPrizeGUI>(object)) return bit("daily prize");
    if (is<RouletteGUIRnedo>(object)) return bit("free boxes");
    if (is<ShopGUIRendo>(object)) return bit("shop");
    if (is<MoneyGUIRendo>(object)) return bit("money");
    if (is<CarUnlockedPopup>(object)) return bit("car unlocked");
    if (is<AdRewardMsg>(object)) return bit("advert bonus");
    if (is<AlertGUI>(object)) return bit("message");
    if (is<PauseGUIRendo>(object)) return bit("pause");
    if (is<LevelCompleteGUI>(object)) return bit("results");
    if (is<ingame::BoosterBuyGUIRendo>(object)) return bit("race boosters");
    if (is<HintGUI>(object)) return bit(screen == bit("race") ? "race hint" : "garage hint");
    // One class asks both questions, so its parents tell which window it belongs to.
    if (is<BuyConfirmGUIRendo>(object)) {
        return bit(within<ingame::BoosterBuyGUIRendo>(object) ? "race booster question"
                                                              : "booster question");
    }
    return 0;
}

}  // namespace

Mask bit(std::string_view name) {
    for (int i = 0; i < COUNT; ++i) {
        if (name == NAMES[i]) return Mask{1} << i;
    }
    throw std::logic_error("No sight is named " + std::string(name));
}

bool showing(const DisplayObject& object) {
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        // Each alpha is held against 0.05 by itself and not multiplied up the chain, so 0.2 inside
        // 0.2 still counts as showing.
        if (!each->visible() || each->alpha() < 0.05) return false;
    }
    return true;
}

Mask seen(Player& game) {
    const Mask screen = screenOf(game.manager());
    Mask sights = screen;
    for (const DisplayObject* object : game.shown()) {
        if (const Mask window = windowOf(*object, screen); window && showing(*object)) {
            sights |= window;
        }
    }
    return sights;
}

std::string list(Mask sights) {
    std::string names;
    for (int i = 0; i < COUNT; ++i) {
        if (!(sights >> i & 1)) continue;
        if (!names.empty()) names += ", ";
        names += NAMES[i];
    }
    return names;
}

Mask missing(Mask sights) {
    // With 21 names this is 2^21 - 1, the low 21 bits. Without it the complement would also set
    // the 43 bits that have no name.
    constexpr Mask ALL = (Mask{1} << COUNT) - 1;
    return ALL & ~sights;
}

}  // namespace Sights
