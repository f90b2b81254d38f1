#pragma once

#include "engine/app/Timer.h"
#include "engine/display/Sprite.h"

class AssetManager;
class MoneyAddButton;
class MoneyGUIRendo;
class TextField;
struct InAppVO;
namespace garage {
class BoosterBuyGUIRendo;
}

/// The top bar over the garage and the level map: money, boosters, the score, and the back and race
/// buttons. There is one at a time; it lasts until the screen that holds it disposes it.
class GarageCommonGUI : public Sprite {
public:
    /// Seconds from showing the bar until its screen connects to `raceSignal` and `backSignal`; a
    /// tap before then goes unanswered.
    static constexpr double CONNECT_DELAY = 0.1;

    static bool hasInstance() { return !current.expired(); }

    /// The call that makes the bar must pass the garage's asset group, which must outlast it.
    static std::shared_ptr<GarageCommonGUI> getInstance(const AssetManager* assets = nullptr);

    /// Shows the inventory's money and boosters afresh, if there is a bar.
    static void refresh();

    explicit GarageCommonGUI(const AssetManager& assets);

    void updateMoney();

    /// Opens the money window on its bucks page, or on its diamonds page.
    void showMoneyGUI(bool bucks);

    /// Plays the offer's video, or says that there is none. A complete view is paid whether or not
    /// the bar is still there; `onPaid` follows.
    void watchVideo(const InAppVO& offer, Callback<const InAppVO&> onPaid = nullptr);

    void dispose() override;

    Signal<> raceSignal;
    Signal<> backSignal;

private:
    std::shared_ptr<MoneyAddButton> addCounter(bool bucks, double x);
    void addScorePanel();
    void onMoneyGUIBuy(const InAppVO& offer);
    void videoAdComplete(const InAppVO& offer);
    void buyBooster(int id);

    static inline std::weak_ptr<GarageCommonGUI> current;

    const AssetManager& assets;
    std::shared_ptr<MoneyAddButton> bucksCounter;
    std::shared_ptr<MoneyAddButton> diamondsCounter;
    std::shared_ptr<garage::BoosterBuyGUIRendo> boosterRow;
    std::shared_ptr<TextField> scoreText;
    std::shared_ptr<MoneyGUIRendo> moneyGUI;
    Timer raceDelay;
};
