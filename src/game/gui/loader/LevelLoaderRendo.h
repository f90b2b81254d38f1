#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Sprite.h"
#include "game/gui/LoadingDots.h"
#include "game/gui/Pulse.h"

class TextField;

/// The screen before a race: the cover's scene, three tips, and a line that tells how far it is.
class LevelLoaderRendo : public Sprite {
public:
    static inline std::shared_ptr<LevelLoaderRendo> current;

    LevelLoaderRendo();

    void show();
    void hide();

    /// Needs the HUD's art.
    void showTips();
    void clearTip();

    /// Puts a pulsing text in the place of the dots.
    void log(std::string_view text);

private:
    void onFrame(double seconds);

    std::shared_ptr<Sprite> scene;
    std::shared_ptr<TextField> line;
    std::shared_ptr<Sprite> tips;
    LoadingDots dots;
    std::optional<Pulse> pulse;  // absent while loading
};
