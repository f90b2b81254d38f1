/*
 * Builds a message box around its own origin and removes it at the first touch. The constructor
 * lays out the parts and sets the touch handler, while showAlert makes the box, places it and
 * attaches it to a parent.
 */
#include "game/gui/AlertGUI.h"

#include "game/gui/Widgets.h"

namespace {
constexpr Rect PANEL{-170, -80, 340, 160};
constexpr double TITLE_BAND = 46;
constexpr double FOOT_BAND = 14;
constexpr double MARGIN = 20;
}  // namespace

std::shared_ptr<AlertGUI> AlertGUI::showAlert(Sprite* parent, const AssetManager& assets,
                                              std::string_view text, std::string_view title,
                                              Callback<> onClose) {
    auto alert = std::make_shared<AlertGUI>(assets, title, text, std::move(onClose));
    Widgets::centreOnStage(*alert);
    if (parent) {
        // The position is in stage units until here; converting it keeps the box in mid-stage even
        // if the parent is moved or scaled.
        alert->setPosition(parent->globalToLocal(alert->position()));
        parent->addChild(alert);
    }
    return alert;
}

AlertGUI::AlertGUI(const AssetManager& assets, std::string_view title, std::string_view text,
                   Callback<> onClose) {
    Widgets::dimmer(*this);
    Widgets::panel(*this, assets, PANEL, TITLE_BAND, FOOT_BAND);
    Widgets::picture(*this, assets, "x_btn", {PANEL.right() - 8, PANEL.y + 8});
    Widgets::label(*this, {PANEL.x, PANEL.y, PANEL.width, TITLE_BAND - 2}, title, 28,
                   AssetsData::FONT_LC_COLOR);
    // What the two bands leave: from y -34, 160 - 46 - 14 = 100 units high.
    const Rect well{PANEL.x, PANEL.y + TITLE_BAND, PANEL.width,
                    PANEL.height - TITLE_BAND - FOOT_BAND};
    Widgets::label(*this, well.inflated(-MARGIN), text, 24, 0xFFFFFF, HAlign::Left)
        ->setVAlign(VAlign::Top);

    // The callback runs first, while the box is still on its parent.
    onTouchBegan({this, [this, onClose = std::move(onClose)] {
                      onClose();
                      removeFromParent(true);
                  }});
}
