#include "playtest/race/RaceCommand.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/audio/AudioFormat.h"
#include "engine/formats/Json.h"
#include "game/GameManager.h"
#include "game/data/car/CarsData.h"
#include "game/states/RaceState.h"
#include "playtest/race/Races.h"

namespace {

constexpr double SHOT_INTERVAL = 2;
/// How long the recording of the sound runs on past the finish, for the placing's cue.
constexpr double SOUND_AFTER_FINISH = 4;
/// How long each stage of a pause lasts: paused, paused with the sound off, paused with it on
/// again.
constexpr double PAUSE_STAGE = 2;

/// Which of its values an option has; the first is its default.
int choice(Arguments& arguments, const std::string& name, const std::vector<std::string>& values) {
    const std::string value = arguments.option(name).value_or(values.front());
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) throw std::invalid_argument("--" + name + " cannot be " + value);
    return static_cast<int>(found - values.begin());
}

/// Writes stereo frames as a WAV file of 32-bit floats, which keeps whatever goes beyond full
/// scale.
void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto word = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    constexpr int FLOAT_FORMAT = 3, BYTES = sizeof(float);
    const auto size = static_cast<std::uint32_t>(samples.size() * BYTES);
    out << "RIFF";
    word(50 + size, 4);
    out << "WAVEfmt ";
    word(18, 4);
    word(FLOAT_FORMAT, 2);
    word(STEREO, 2);
    word(SAMPLE_RATE, 4);
    word(SAMPLE_RATE * STEREO * BYTES, 4);
    word(STEREO * BYTES, 2);
    word(8 * BYTES, 2);
    word(0, 2);
    out << "fact";
    word(4, 4);
    word(static_cast<std::uint32_t>(samples.size() / STEREO), 4);
    out << "data";
    word(size, 4);
    for (const float sample : samples) word(std::bit_cast<std::uint32_t>(sample), 4);
    if (!out) throw std::runtime_error("Cannot write " + path);
}

/// Pauses the race through its button, switches the sound off and on again in the pause window,
/// and resumes.
void pauseAndMute(Player& game) {
    game.tap("pause_btn");
    game.wait(PAUSE_STAGE);
    game.tap("mute_on");
    game.wait(PAUSE_STAGE);
    game.tap("mute_off");
    game.wait(PAUSE_STAGE);
    game.tap("resume_btn");
}

}  // namespace

int runRace(Simulator::Options options, Arguments& arguments) {
    RacePlan plan;
    const auto car = CarsData::carId(arguments.number("car").value_or(1));
    if (!car) throw std::invalid_argument("There is no such car");
    plan.car = *car;
    plan.upgrades = choice(arguments, "upgrades", {"none", "half", "max"}) / 2.0;
    if (choice(arguments, "driver", {"auto", "idle"}) == 1) plan.driver = RacePlan::Driver::Idle;
    const auto folder = arguments.option("shots");
    const auto soundFile = arguments.option("sound");
    const auto pauseAt = arguments.number("pause");
    plan.map = arguments.next("LEVEL");
    arguments.finish();

    Player game(options);
    int nextShot = 0;
    bool paused = false;
    const RaceOutcome outcome = Races::play(game, plan, [&] {
        // From the first frame of the countdown.
        game.backend.recordsSound = soundFile.has_value();
        if (pauseAt && !paused && game.manager().raceState->time() >= *pauseAt) {
            paused = true;
            pauseAndMute(game);
        }
        if (folder && game.manager().raceState->time() >= nextShot * SHOT_INTERVAL) {
            char name[16];
            std::snprintf(name, sizeof name, "/%03.0f.png", nextShot++ * SHOT_INTERVAL);
            game.saveScreenshot(*folder + name);
        }
        return false;
    });
    if (soundFile) {
        game.wait(SOUND_AFTER_FINISH);
        writeWav(*soundFile, game.backend.recordedSound);
    }
    std::puts(Json::write(outcome.toValue()).c_str());
    if (!outcome.finished) Log::warn("The car did not get beyond x =", std::round(outcome.x));
    return outcome.finished ? 0 : 1;
}
