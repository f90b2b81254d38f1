#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/levels/Trial.h"

/// Races one map many times over, and says how it plays and what is wrong with it.
class MapExam {
public:
    /// A `sample` leaves out most of the cars and most of the repeats.
    MapExam(std::string map, bool sample);

    void run(const Simulator::Options& options, int jobs);

    /// One line, with the faults at its end.
    std::string report() const;
    bool passed() const { return faults.empty(); }

    /// The share of the idle runs that won the primary mission, on a level where skill should tell.
    std::optional<double> idleShare() const;

private:
    /// What the level's settings ask for. A type of 0 is no mission.
    struct Goals {
        int primaryType = 0;
        double primaryTarget = 0;
        int secondaryType = 0;
        double secondaryTarget = 0;
    };

    struct Run {
        Trial trial;
        Trial::Result result;
    };

    using Runs = std::vector<Run>;

    std::vector<Trial> plan() const;
    Runs runsAs(Trial::Role role) const;
    void findFaults();
    std::string missionsReport() const;
    std::string advice() const;

    std::string map;
    bool sample;
    int level = 0;  // 0 for a quick race
    int firstCar = 1;
    int lastCar;
    int referenceCar = 1;
    Goals goals;
    Runs runs;
    std::vector<std::string> faults;
};
