/*
 * Checks the small windows and buttons shared between screens by tapping a simulated stage. The
 * fixture loads the GUI art first, because the widgets take their textures from it. What matters
 * in these tests is which taps close or answer a widget, and which must pass without effect.
 */
#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gui/AlertGUI.h"
#include "game/gui/BuyConfirmGUIRendo.h"
#include "game/gui/HintGUI.h"
#include "game/gui/SfxButton.h"
#include "game/gui/Widgets.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 CORNER{5, 5};

class SharedWidgets : public EngineTest {
protected:
    SharedWidgets() {
        for (const char* path : {"gui", "garage_gui/garage_gui.png", "garage_gui/garage_gui.xml"}) {
            assets.enqueue(GameConfig::artPath(path));
        }
        assets.load(nullptr);
        sim.frames(1);
    }

    // Returns a shared pointer, so a test can still ask a widget whether it is on stage after the
    // widget has removed itself.
    template <class T, class... Args>
    std::shared_ptr<T> centred(Args&&... args) {
        auto widget = sim.stage().add<T>(std::forward<Args>(args)...);
        Widgets::centreOnStage(*widget);
        return widget;
    }

    AssetManager assets{GameConfig::scaleFactor};
};

TEST_F(SharedWidgets, AnyTapClosesAMessageBoxOnceAndOnlyTheUpgradeHint) {
    int closed = 0;
    AlertGUI::showAlert(&sim.stage(), assets, "text", "title", [&] { ++closed; });
    sim.tap(CORNER);
    // The second tap finds no box and must not call the callback again.
    sim.tap(CORNER);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sim.find<AlertGUI>());

    for (const int id : {HintGUI::UPGRADE, HintGUI::FLIP}) {
        const auto hint = centred<HintGUI>(id);
        sim.tap(CORNER);
        EXPECT_EQ(hint->onStage(), id == HintGUI::FLIP);
    }
}

TEST_F(SharedWidgets, AQuestionTakesATapBesideItAsNoExceptTheOneThatOpenedIt) {
    const auto question = centred<BuyConfirmGUIRendo>(assets);
    std::string answers;
    question->yesSignal.add([&] { answers += 'y'; });
    question->noSignal.add([&] { answers += 'n'; });
    question->show("Buy?", "5");
    // This first tap beside the question is ignored. Yes, No and the next tap beside it then add
    // y, n and n; an answer does not close the question, only hide() does, after which taps count
    // for nothing.
    sim.tap(CORNER);
    sim.tap("Yes");
    sim.tap("No");
    sim.tap(CORNER);
    question->hide();
    sim.tap(CORNER);
    EXPECT_EQ(answers, "ynn");
}

TEST_F(SharedWidgets, TheSoundButtonSwitchesAndSavesTheSetting) {
    // Needed before the button is tapped, since the setting is stored through GameData::saves.
    GameData::init("store");
    const auto button = centred<SfxButton>();
    button->create(assets.requireTexture("x_btn"), assets.requireTexture("btn_bg"));
    for (const bool on : {false, true}) {
        sim.tap(*button);
        EXPECT_EQ(GameConfig::sfx(), on);
        // The fallback is the opposite of the expected value, so an entry that was never written
        // fails the check.
        EXPECT_EQ(GameData::saves->getBool("sfx", !on), on);
    }
}

}  // namespace
