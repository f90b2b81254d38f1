#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/app/Timer.h"
#include "game/data/car/CarData.h"
#include "game/states/IState.h"
#include "signals/Signal.h"

class AdRewardMsg;
class CarUnlockedPopup;
class GarageCommonGUI;
class GarageGUIRendo;
class GarageRoom;
class ShopGUIRendo;
class Sprite;

/// The garage, where cars are chosen, bought and upgraded. Toward the level map it leaves its asset
/// group, the room and the top bar behind; toward the menu it frees them.
class GarageState : public IState, public Trackable {
public:
    explicit GarageState(Sprite& container);

    void start() override;
    void stop() override;
    void release() override;

    Signal<> backSignal;
    /// On to the level map, with the current car just stored.
    Signal<> raceSignal;

private:
    /// A callback that falls silent when this visit of the garage ends.
    template <class... Args>
    Callback<Args...> duringVisit(void (GarageState::*method)(Args...)) {
        return {&visit, [this, method](Args... args) { (this->*method)(args...); }};
    }

    void assetsReady();
    void parseData();
    void showGUI();
    void connectTopBar();
    std::optional<int> checkCanBuy();
    void showCurrentCar();
    void refresh();

    void processSelect(int id);
    void processUnlockCar(int id, bool special);
    void buyCar(const CarData& car);
    void postForCar(const CarData& car);
    void showNewCar(int id);
    void processUnlockUpg(int id);

    void showUnlockPopup(const CarData& car);
    void hideUnlockPopup();
    void shareNewCar();
    void showAdReward();
    void onAdMsgClose();

    void processShop();
    void openShop(int card);
    void setShopOpen(bool open);
    const CarData& bestOwnedCar() const;
    void onGarageWait();
    void onGarageReady();

    void processRace();
    void race();
    void processBack();

    Sprite& container;
    Trackable visit;
    Timer topBarDelay;
    std::vector<CarData> carsData;  // by car id

    std::shared_ptr<GarageRoom> garageRoom;
    std::shared_ptr<GarageGUIRendo> gui;
    std::shared_ptr<GarageCommonGUI> commonGUI;
    std::shared_ptr<ShopGUIRendo> shopGUI;
    std::shared_ptr<CarUnlockedPopup> carUnlockPopup;
    std::shared_ptr<AdRewardMsg> adRewardMsg;

    int carId = 1;               // the viewed car, which need not be owned
    std::optional<int> shopPos;  // the card at which the shop is yet to open by itself
    bool isShop = false;
    bool isBack = false;
};
