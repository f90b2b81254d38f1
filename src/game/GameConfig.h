#pragma once

#include <string>

/// The virtual stage, the display quality and the other settings that nearly everything reads.
class GameConfig {
public:
    static inline double GAME_W = 640;
    static constexpr double GAME_H = 480;

    /// The width that layouts are drawn for.
    static constexpr double LAYOUT_W = 640;
    /// The shift that centres a layout drawn for that width.
    static inline double GUI_DX = 0;

    /// Screen pixels a stage unit.
    static inline double scaleAspect = 1;

    /// The fixed race step in seconds.
    static inline double frameTime = 1.0 / 30;

    static inline std::string artType = "sd";
    static inline double scaleFactor = 1;
    static inline bool lowQuality = false;

    /// Selects the looping coin sound.
    static inline bool isIphone4 = false;

    static constexpr double MAX_TEXTURE_SIZE = 2048;
    static constexpr int PRIZE_3_DAY = 6666;
    static constexpr const char* PRIZE_3_DAY_TITLE = "Your free prize awaits!";
    static constexpr int LEVELS_COUNT = 30;
    static constexpr int QUICK_RACE_COUNT = 8;
    static constexpr const char* QUICK_RACE = "-1";

    /// Sizes the stage and picks the quality for a screen of so many pixels.
    static void fitScreen(int width, int height);

    /// A path in the art folder of the display quality.
    static std::string artPath(const std::string& path) { return artType + "/" + path; }

    /// The player's sound switch. Setting it reaches both sound banks, but does not save it.
    static bool sfx() { return soundOn; }
    static void setSfx(bool on);

    static constexpr bool isBonus(int id) { return id == 5 || id == 15 || id == 25; }

private:
    static inline bool soundOn = true;
};
