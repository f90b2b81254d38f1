/*
 * Runs one visit to the garage: loads the assets, parses the car list, builds the room, the GUI
 * and the top bar, and then turns their signals into purchases, selections and moves to another
 * screen. The viewed car is in `carId` and may be locked, while the car to race is in
 * `GameData::currentCarId`, which is updated here only when an owned car is selected. Purchases
 * end in `refresh`, which works out the buy flags again and redraws from the inventory. View
 * callbacks are bound to `visit`, so that `stop` can silence them together before it drops the
 * views. `isBack`, set before the outgoing signal, tells `stop` whether to free the shared views
 * and assets.
 */
#include "game/states/GarageState.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "extentions/AdManager.h"
#include "extentions/ExtentionManager.h"
#include "extentions/KestrupManager.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/data/car/CarCatalogue.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/GarageCommonGUI.h"
#include "game/gui/garage/GarageGUIRendo.h"
#include "game/gui/garage/GarageRoom.h"
#include "game/gui/garage/popups/AdRewardMsg.h"
#include "game/gui/garage/popups/CarUnlockedPopup.h"
#include "game/gui/garage/shop/ShopGUIRendo.h"
#include "game/sounds/MenuSounds.h"

namespace {

/// Seconds for the room to bring the current car back before the race.
constexpr double RETURN_DELAY = 1;
// Both in diamonds.
constexpr int POST_NEW_CAR_REWARD = 10;
constexpr int ADVERT_REWARD = 1;

// Needs the garage's asset group to be loaded: the pointer is not tested, and `stop` clears it on
// the way back to the menu.
AssetManager& assets() {
    return *GUIAssets::assetManager;
}

void payDiamonds(int amount) {
    Inventory::instance().addMoney(amount, false);
    GarageCommonGUI::refresh();
}

}  // namespace

GarageState::GarageState(Sprite& theContainer) : container(theContainer) {}

// The state can serve several visits, so flags left by the last one are cleared first. `gui` stays
// null until `assetsReady` has run, and `refresh` relies on that.
void GarageState::start() {
    isShop = isBack = false;
    GUIAssets::loadGarage(duringVisit(&GarageState::assetsReady));
}

// The order matters: the GUI is built from the parsed cars, and `commonGUI` exists only after
// `showGUI`.
void GarageState::assetsReady() {
    parseData();
    MenuSounds::instance().init(assets());
    showGUI();
    // Reading the flag also clears it, so that entering the garage again does not pay twice for
    // one advert.
    if (std::exchange(AdManager::instance().adPresented, false)) showAdReward();
    commonGUI->updateMoney();
    if (ExtentionManager::inited) {
        AdManager::instance().loadInterstitials();
    } else {
        ExtentionManager::initExtentions();
    }
    GUIPreloader::instance().hide();
}

void GarageState::parseData() {
    // From here on a car's id is its index in `carsData`.
    carsData = CarCatalogue::parse(assets().requireXml("cars"));
    // The missions outlive a trip to the level map and back. They are built anew after a race has
    // taken them over or the menu exit has cleared them.
    if (!Missions::current) Missions::current = std::make_unique<Missions>();
    // The texts are removed once parsed, so a return with the same asset group gets null here and
    // skips the step.
    if (const auto texts = assets().getXml("missions_text")) {
        Missions::parseTextsXML(*texts);
        assets().removeXml("missions_text");
    }
    Inventory::instance().fitCarsTo(carsData);
}

void GarageState::showGUI() {
    garageRoom = GarageRoom::getInstance(&assets());
    // The listeners go on before the room is activated, so that a signal sent during the
    // activation is not missed.
    garageRoom->waitSignal.add(duringVisit(&GarageState::onGarageWait));
    garageRoom->readySignal.add(duringVisit(&GarageState::onGarageReady));
    garageRoom->setActive(true);
    container.addChild(garageRoom);

    gui = std::make_shared<GarageGUIRendo>(assets(), duringVisit(&GarageState::processSelect));
    gui->setParent(container);
    gui->setUnlockCarCallback(duringVisit(&GarageState::processUnlockCar));
    gui->setUnlockUpgCallback(duringVisit(&GarageState::processUnlockUpg));
    gui->shopSignal.add(duringVisit(&GarageState::processShop));

    commonGUI = GarageCommonGUI::getInstance(&assets());
    container.addChild(commonGUI);
    // Until this delay is over, the top bar's race and back buttons reach no handler of this
    // state.
    topBarDelay.start(GarageCommonGUI::CONNECT_DELAY, duringVisit(&GarageState::connectTopBar));

    // Comes before the first selection, because `showCurrentCar` reads the buy flags that
    // `checkCanBuy` sets. The card is kept for `onGarageReady`.
    shopPos = checkCanBuy();
    processSelect(Inventory::instance().selectedCar(1));
}

void GarageState::connectTopBar() {
    commonGUI->raceSignal.add(duringVisit(&GarageState::processRace));
    commonGUI->backSignal.add(duringVisit(&GarageState::processBack));
}

/// Sets the cars' buy flags, and gives the card of the first locked car that the bucks reach to.
std::optional<int> GarageState::checkCanBuy() {
    const Inventory& inventory = Inventory::instance();
    std::optional<int> firstCard;
    for (CarData& car : std::span(carsData).subspan(1)) {
        // Bucks alone decide the returned card, while `canBuy` needs the diamonds too. With 500
        // bucks and no diamonds, a locked car 3 at 400 bucks and 5 diamonds is not buyable, yet
        // card 2 is returned if no earlier car fits.
        const bool withinBucks = !inventory.owns(car.id) && car.price <= inventory.bucks;
        car.canBuy = withinBucks && car.diamonds <= inventory.diamonds;
        if (withinBucks && car.price > 0 && !firstCard) firstCard = car.id - 1;
    }
    return firstCard;
}

void GarageState::showCurrentCar() {
    const Inventory& inventory = Inventory::instance();
    // Both searches leave out the viewed car: for car 3 they cover entries 0 to 2 and 4 onward,
    // telling the GUI whether something can be bought on either side.
    const auto viewed = carsData.begin() + carId;
    const auto canBuy = [](const CarData& car) { return car.canBuy; };
    gui->showCar(carId, inventory.owns(carId) ? &inventory.cars.at(carId) : nullptr, *viewed,
                 std::any_of(carsData.begin(), viewed, canBuy),
                 std::any_of(viewed + 1, carsData.end(), canBuy),
                 CarCatalogue::carBefore(carsData, carId));
}

/// Shows what the inventory holds now, if the garage is on the screen.
void GarageState::refresh() {
    // A social post may finish after `stop`, when there is no GUI left to update.
    if (!gui) return;
    checkCanBuy();
    processSelect(carId);
    commonGUI->updateMoney();
    if (isShop) shopGUI->showItem(shopGUI->currentId(), &bestOwnedCar());
}

// A locked car can be viewed without becoming the current one. With car 2 current, selecting
// locked car 5 sets `carId` to 5 and leaves `currentCarId` at "2".
void GarageState::processSelect(int id) {
    if (Inventory::instance().owns(id)) GameData::currentCarId = std::to_string(id);
    carId = id;
    showCurrentCar();
}

// Serves both the garage GUI and the shop; `VIEWED_CAR` stands for the car on show. A car is
// bought with money unless the special way is asked for and the car has one.
void GarageState::processUnlockCar(int id, bool special) {
    const CarData& car = carsData.at(id == IGarage::VIEWED_CAR ? carId : id);
    if (!special || car.special == 0) {
        buyCar(car);
    } else if (car.special == 1) {
        postForCar(car);
    }
}

void GarageState::buyCar(const CarData& car) {
    const Inventory::Result result = Inventory::instance().unlockCar(car);
    if (result != Inventory::SUCCESS) {
        return commonGUI->showMoneyGUI(result == Inventory::REQ_BUCKS);
    }
    // The shop closes first, because that makes the garage GUI and the room active again for the
    // new car.
    if (isShop) setShopOpen(false);
    showNewCar(car.id);
    showUnlockPopup(car);
}

void GarageState::postForCar(const CarData& car) {
    // The post can outlast the visit, so its callback is bound to the state and the unlock is
    // stored in any case. `car` is captured by value because `stop` clears `carsData`. `showCar`
    // belongs to the visit in which the post began; without it, `refresh` updates the garage if
    // one is on the screen.
    const auto showCar = duringVisit(&GarageState::showNewCar);
    KestrupManager::instance().postForCarUnlockFacebook({this, [this, car, showCar] {
                                                             Inventory::instance().unlockCar(car,
                                                                                             true);
                                                             showCar ? showCar(car.id) : refresh();
                                                         }});
}

void GarageState::showNewCar(int id) {
    // The shop would open on a car that has been bought since, and under the congratulations.
    shopPos.reset();
    // Must be set before `refresh`, which selects `carId` again. The car is owned by now, so this
    // also makes it the current one.
    carId = id;
    refresh();
    MenuSounds::instance().playSnd("buy_car");
}

void GarageState::processUnlockUpg(int id) {
    const Inventory::Result result = Inventory::instance().unlockUpgrade(carsData[carId], id);
    if (result == Inventory::SUCCESS) {
        refresh();
        MenuSounds::instance().playSnd("buy_upgrade");
    } else if (result == Inventory::REQ_BUCKS) {
        commonGUI->showMoneyGUI(true);
    }
}

void GarageState::showUnlockPopup(const CarData& car) {
    // Built once per visit and reused for later purchases; connecting the listeners on each show
    // would make one tap act several times.
    if (!carUnlockPopup) {
        carUnlockPopup = std::make_shared<CarUnlockedPopup>(assets());
        Widgets::centreOnStage(*carUnlockPopup);
        carUnlockPopup->closeSignal.add(duringVisit(&GarageState::hideUnlockPopup));
        carUnlockPopup->shareSignal.add(duringVisit(&GarageState::shareNewCar));
    }
    carUnlockPopup->show(POST_NEW_CAR_REWARD, car);
    Stage::instance().addChild(carUnlockPopup);
}

void GarageState::hideUnlockPopup() {
    carUnlockPopup->removeFromParent();
}

void GarageState::shareNewCar() {
    // The reward is bound to the state, so it is paid even if the visit ends before the post does.
    // Hiding the popup is bound to the visit and then does nothing, as `stop` has already dropped
    // the popup.
    const auto onPosted = [this, hidePopup = duringVisit(&GarageState::hideUnlockPopup)] {
        hidePopup();
        payDiamonds(POST_NEW_CAR_REWARD);
        refresh();
    };
    KestrupManager::instance().postCarUnlockedFacebook({this, onPosted}, carId);
}

void GarageState::showAdReward() {
    adRewardMsg = container.add<AdRewardMsg>(assets());
    Widgets::centreOnStage(*adRewardMsg);
    adRewardMsg->buySignal.add(
        {&visit, [this](const InAppVO& offer) { commonGUI->watchVideo(offer); }});
    adRewardMsg->closeSignal.add(duringVisit(&GarageState::onAdMsgClose));
}

// The reward is paid when the message closes, not when it appears.
void GarageState::onAdMsgClose() {
    discard(adRewardMsg);
    payDiamonds(ADVERT_REWARD);
}

void GarageState::processShop() {
    openShop(GameData::carNumber());  // the card after the current car's
}

void GarageState::openShop(int card) {
    // Once the shop has opened in any way, a later ready signal must not open it again by itself.
    shopPos.reset();
    if (!shopGUI) {
        shopGUI = std::make_shared<ShopGUIRendo>(assets(), carsData);
        shopGUI->waitSignal.add(duringVisit(&GarageState::onGarageWait));
        shopGUI->readySignal.add(duringVisit(&GarageState::onGarageReady));
        shopGUI->unlockSignal.add(duringVisit(&GarageState::processUnlockCar));
    }
    setShopOpen(true);
    shopGUI->showItem(card, &bestOwnedCar());
}

// The shop and the garage take turns: whichever is hidden behind the other is inactive. Closing
// needs an existing `shopGUI`, so callers test `isShop` first.
void GarageState::setShopOpen(bool open) {
    isShop = open;
    gui->showShopButton(!open);
    gui->setActive(!open);
    garageRoom->setActive(!open);
    if (!open) return shopGUI->removeFromParent();
    // Inserted at the top bar's own index, which puts the shop just beneath the bar and keeps race
    // and back within reach.
    container.addChildAt(shopGUI, container.childIndex(commonGUI.get()));
}

// Searches from the highest id down, so with cars 1, 2 and 5 owned it gives car 5. The result is
// dereferenced untested, so at least one car must be owned.
const CarData& GarageState::bestOwnedCar() const {
    return *std::find_if(carsData.rbegin(), carsData.rend(),
                         [](const CarData& car) { return Inventory::instance().owns(car.id); });
}

void GarageState::onGarageWait() {
    container.setTouchable(false);
    gui->wait = true;
}

void GarageState::onGarageReady() {
    container.setTouchable(true);
    gui->wait = false;
    // Opens the shop by itself when `checkCanBuy` found a card on entry; `openShop` clears the
    // card, so this happens once.
    if (shopPos) openShop(*shopPos);
}

// With the shop open, the button only closes it. Otherwise the view returns to the current car,
// and the race waits for that only if the viewed id was higher: with car 2 current, viewing car 5
// costs one second, viewing car 1 nothing. Touches are off during the wait.
void GarageState::processRace() {
    if (isShop) return setShopOpen(false);
    const bool wentAhead = carId > GameData::carNumber();
    shopPos.reset();
    processSelect(GameData::carNumber());
    if (!wentAhead) return race();
    container.setTouchable(false);
    Stage::instance().juggler().delayCall(duringVisit(&GarageState::race), RETURN_DELAY);
}

void GarageState::race() {
    container.setTouchable(true);
    isBack = false;
    // Stored before the signal, so that listeners find the choice in the inventory.
    Inventory::instance().selectCar(GameData::carNumber());
    raceSignal.notify();
}

void GarageState::processBack() {
    if (isShop) return setShopOpen(false);
    isBack = true;
    backSignal.notify();
}

void GarageState::stop() {
    // Comes first, so that neither the delayed race nor a view being disposed can call back into
    // the state.
    visit.cancelCallbacks();
    // The visit may end while touches are blocked by a wait, and the container is used by other
    // screens too.
    container.setTouchable(true);
    discard(gui);
    discard(shopGUI);
    discard(carUnlockPopup);
    discard(adRewardMsg);
    carsData.clear();
    if (isBack) {
        discard(garageRoom);
        discard(commonGUI);
        GUIAssets::assetManager = nullptr;
        Missions::current = nullptr;
    } else {
        // Toward the level map only this state's references are dropped; the room and the top bar
        // stay in the container, and the next screen gets them through `getInstance`.
        MenuSounds::instance().playSnd("select_car");
        garageRoom = nullptr;
        commonGUI = nullptr;
    }
}

void GarageState::release() {
    backSignal.removeAll();
    raceSignal.removeAll();
}
