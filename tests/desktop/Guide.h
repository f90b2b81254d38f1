#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Rect.h"
#include "engine/render/Bitmap.h"

/// What one screen of the game looks like, and where on the screen it shows it, in pixels.
struct ScreenPicture {
    Bitmap picture;
    Rect region;

    /// How far the other screen's pixels in the region are from these: the mean difference of a
    /// colour channel, from 0 to 255.
    double distance(const Bitmap& screen) const;
};

/// The game played headless at the size of the real one, through the first start to the results
/// of the first race. It tells where the shipped program will draw each thing and what it will
/// look like, so that a test of that program can click where a player would aim and compare what
/// a player would see.
struct Guide {
    explicit Guide(int width, int height);

    Vec2 playButton;
    ScreenPicture menu;  ///< The Play button.
    Vec2 startText;
    ScreenPicture loaded;  ///< "Tap to start race".
    ScreenPicture green;   ///< The countdown's lights, once they are green.
    /// Race time from the tap that starts the race to the lights' leaving, a while after green.
    double countdownSeconds = 0;
    /// Race time from that tap to the finish, a little less than it was.
    double raceSeconds = 0;
    Vec2 pauseButton;
    ScreenPicture racing;            ///< The pause button, in the light.
    ScreenPicture hinting;           ///< The same, under a hint's darkening.
    std::vector<Vec2> hintControls;  ///< The control that answers each hint, in their order.
    /// Every control that a hint could ask for, and then a place of the darkening, which answers
    /// a hint that asks for none.
    std::vector<Vec2> anyHintControl;
    ScreenPicture paused;  ///< The pause window.
    Vec2 resumeButton;
    ScreenPicture results;        ///< The results window's title, with nothing over it.
    ScreenPicture resultsButton;  ///< And its Next button.
    /// The free boxes over the results, which a won race brings: the guide's race is won.
    ScreenPicture boxes;
    Vec2 restartButton;  ///< The results window's Restart button.
};
