#pragma once

#include <string_view>

#include "engine/display/Sprite.h"

class AssetManager;

/// A modal message box that any touch closes. Its origin is the stage's centre.
class AlertGUI : public Sprite {
public:
    /// Adds a new box to `parent`, unless that is null, in the middle of the stage.
    static std::shared_ptr<AlertGUI> showAlert(Sprite* parent, const AssetManager& assets,
                                               std::string_view text,
                                               std::string_view title = "Information",
                                               Callback<> onClose = nullptr);

    AlertGUI(const AssetManager& assets, std::string_view title, std::string_view text,
             Callback<> onClose = nullptr);
};
