#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/race/Thumbs.h"

/// What a level's designer tells the automatic driver about stretches of the track.
class DrivingNotes {
public:
    struct Advice {
        Buttons hold;
        std::optional<double> speedLimit;
        bool noBoost = false;
        bool noFlip = false;
        bool noItem = false;
    };

    /// Reads the notes of a baked map such as "1" or "smart2/5". An unknown word is a ContentError.
    explicit DrivingNotes(const std::string& map);

    Advice at(double x) const;

private:
    struct Note {
        double from;
        double to;
        std::vector<std::string> words;
    };

    static bool obey(const Note& note, Advice& advice);

    std::vector<Note> notes;
};
