#pragma once

#include "game/gui/menu/MenuPopup.h"

/// The sound switch, and the way to the credits.
class OptionsGUI : public MenuPopup {
public:
    explicit OptionsGUI(const AssetManager& assets);

    void dispose() override;

    /// Followed by `closeSignal`.
    Signal<> creditsSignal;

private:
    void onCredits();
};
