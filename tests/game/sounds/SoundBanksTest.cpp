/*
 * Loads the menu and race sound banks through the asset manager and checks which sounds arrive,
 * when they start, and how loud they are. A load runs in a fixed order: sounds are queued, the
 * manager loads them, their names are noted, and the bank takes them over. Both banks are
 * singletons, so a race bank is released before it is loaded again. Playback time moves on as the
 * tests listen to the mixer, while countdown, theme sounds and coin fading are driven by times
 * passed in by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/assets/SfxAssetsParser.h"
#include "game/sounds/MenuSounds.h"
#include "game/sounds/RaceSounds.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using Names = std::vector<std::string>;

class SoundBanks : public EngineTest {
protected:
    SoundBanks() {
        GameConfig::isIphone4 = true;
        GameSounds::harwareSetup();
    }

    void load(GameSounds& bank) {
        bool loaded = false;
        assets.load([&loaded] { loaded = true; });
        ASSERT_TRUE(sim.waitUntil([&loaded] { return loaded; }));
        // The names must be noted before `init`, since the manager no longer lists any sounds once
        // the bank has taken them.
        names = assets.getSoundNames();
        bank.init(assets);
    }

    void loadRace(int theme = 0) {
        race.release();
        GameData::themeId = theme;
        SfxAssetsParser::enqueueRaceSfx(assets, theme);
        load(race);
    }

    /// The race's effects that have started since the last call, which it stops.
    std::string started() {
        std::string heard;
        for (const std::string& name : names) {
            // The music plays all the time and would otherwise appear in every answer.
            if (name.starts_with("game_track") || !race.find(name)->isPlaying()) continue;
            heard += (heard.empty() ? "" : "+") + name;
            // Stopping the sound makes the next call report only what has started since; without
            // it a long cue would be counted over many frames.
            race.stopSnd(name);
        }
        return heard;
    }

    Names countDown() {
        Names cues;
        // Runs from 200 / 64 = 3.125 seconds down to the last frame before zero. Steps of 1/64 are
        // exact in binary, so whole seconds are hit without rounding error.
        for (int frame = 200; frame > 0; --frame) {
            race.updateCountdown(frame / 64.0, 1 / 64.0);
            if (const std::string cue = started(); !cue.empty()) cues.push_back(cue);
        }
        return cues;
    }

    RaceSounds& race = RaceSounds::instance();
    MenuSounds& menu = MenuSounds::instance();
    AssetManager assets;
    Names names;
};

TEST_F(SoundBanks, EveryThemeLoadsItsSoundsInBothQualities) {
    const std::map<int, Names> objects = {{0, {"crash_saloon"}},
                                          {1, {"crash_fruit_shop"}},
                                          {2, {"crash_fruit_shop"}},
                                          {3, {"bats", "skelet"}},
                                          {6, {"snowman"}}};
    // By quality, what every theme loads besides its own: the names without their numbers, since
    // the music and the engine starts take turns from race to race.
    std::map<bool, std::multiset<std::string>> shared;
    for (const bool low : {false, true}) {
        GameConfig::lowQuality = low;
        for (int theme = 0; theme < 8; ++theme) {
            loadRace(theme);
            const Names own = objects.contains(theme) ? objects.at(theme) : Names();
            EXPECT_THAT(names, IsSupersetOf(own));
            std::multiset<std::string> common;
            for (std::string name : names) {
                if (std::ranges::find(own, name) != own.end()) continue;
                // Cuts the trailing digits, so "engine_start_10" and "engine_start_2" both become
                // "engine_start_". The multiset still keeps how many of each were loaded.
                name.erase(name.find_last_not_of("0123456789") + 1);
                common.insert(name);
            }
            // Theme 0 comes first and sets the reference for its quality, which the seven other
            // themes must match.
            if (theme == 0) shared[low] = common;
            EXPECT_EQ(common, shared[low]) << theme;
            // There are two music tracks, and even and odd themes share them.
            EXPECT_TRUE(race.find("game_track_" + std::to_string(theme % 2))->isPlaying());
            EXPECT_EQ(Mixer::instance().liveChannels(), 2) << "the music and the coin loop";
        }
    }
    // The full quality adds the countdown's engine starts and horns and the theme's own sounds.
    std::multiset<std::string> added;
    std::ranges::set_difference(shared[false], shared[true], std::inserter(added, added.end()));
    // The difference alone would not reveal a sound that only the low quality loads, so it is also
    // checked that the full set contains the low one.
    EXPECT_TRUE(std::ranges::includes(shared[false], shared[true]));
    EXPECT_THAT(added,
                ElementsAre("engine_start_", "engine_start_", "engine_start_", "klaxon_", "klaxon_",
                            "klaxon_", "theme_sound_", "theme_sound_", "theme_sound_"));
    // The loop's last load has handed everything over, which leaves the manager with no sounds and
    // no sound description.
    EXPECT_TRUE(assets.getSoundNames().empty());
    EXPECT_FALSE(assets.getXml("sounds"));
}

TEST_F(SoundBanks, TheMenuMusicStartsOnceAndRunsOnSilentlyWhileSoundIsOff) {
    SfxAssetsParser::enqueueMenuSfx(assets);
    load(menu);
    EXPECT_THAT(names, ElementsAre("button", "buy_car", "buy_upgrade", "change_car", "menu_track",
                                   "select_car"));
    // Holding the channel itself lets the test tell, through its position at the end, that the
    // second `init` did not start the music again.
    const SoundChannel music = menu.find("menu_track")->channelList.at(0);
    menu.init(assets);
    menu.deactivate();
    EXPECT_EQ(music.volume(), 0);
    menu.activate();
    EXPECT_EQ(music.volume(), 1);

    GameConfig::setSfx(false);
    menu.activate();
    menu.playSnd("button");
    EXPECT_FALSE(menu.find("button")->isPlaying());
    EXPECT_EQ(peakOf(listen(SAMPLE_RATE)), 0);
    GameConfig::setSfx(true);
    EXPECT_GT(peakOf(listen(SAMPLE_RATE)), 0.1);
    // Two listens of one second each have passed, the first of them muted, so a position of 2000
    // shows that the silent second counted too.
    EXPECT_NEAR(music.position(), 2000, 1);

    menu.release();
    EXPECT_FALSE(menu.inited);
    EXPECT_EQ(Mixer::instance().liveChannels(), 0);
}

TEST_F(SoundBanks, VolumesComeFromTheFileAndTheTheme) {
    loadRace(3);
    for (const auto& [name, volume] : {std::pair{"game_track_0", 0.6},
                                       {"drift", 0.3},
                                       {"place_1", 1},
                                       {"theme_sound_1", 0.4},
                                       {"theme_sound_3", 0.3}}) {
        EXPECT_EQ(race.find(name)->volume(), volume) << name;
    }
    EXPECT_EQ(race.engine1Pitch->volume(), 0.5);
    race.playCoin();
    race.deactivate();
    EXPECT_EQ(race.engine1Pitch->volume(), 0);
    race.activate();
    EXPECT_EQ(race.engine1Pitch->volume(), 0.5);
    // The coin had opened the loop, but activating again restores only the engine's volume and
    // leaves the loop shut until the next coin.
    EXPECT_EQ(race.coin->volume(), 0);
}

TEST_F(SoundBanks, ASoundFadesOverTheSecondHalfOfItsDistance) {
    loadRace();
    race.listener = [] { return Vec2{100, 50}; };
    // With a range of 960 the volume is full up to 480 and then falls evenly: at 720 it is (960 -
    // 720) / 480 = 0.5. Beyond the range no channel is opened.
    for (const auto& [distance, volume] : {std::pair{400.0, 1.0}, {720, 0.5}, {961, 0}}) {
        race.playSnd("explode", Vec2{100 - distance, 50}, 960);
        const auto& channels = race.explode->channelList;
        EXPECT_EQ(channels.size(), volume > 0 ? 1u : 0u);
        EXPECT_EQ(channels.empty() ? 0 : channels[0].volume(), volume);
        race.stopSnd("explode");
    }
}

TEST_F(SoundBanks, OnlyASoundStoppedForResumingResumesAndOnlyOnce) {
    loadRace();
    race.playSnd("boost");
    listen(SAMPLE_RATE);
    race.stopSnd("boost", true);
    EXPECT_FALSE(race.boost->isPlaying());
    race.resumeSnd("boost");
    // The second call finds nothing left to resume; if it did, there would be two channels below.
    race.resumeSnd("boost");
    ASSERT_EQ(race.boost->channelList.size(), 1u);
    EXPECT_NEAR(race.boost->channelList[0].position(), 1000, 1);

    // A plain stop leaves no position to resume from, and a name that the bank does not know is
    // ignored.
    for (const char* name : {"boost", "unknown"}) {
        race.stopSnd(name);
        race.resumeSnd(name);
    }
    EXPECT_EQ(started(), "");
}

TEST_F(SoundBanks, TheCountdownPlaysItsCuesInOrder) {
    // Engine starts take turns between races, so the counter is pinned to make the loaded numbers
    // predictable.
    SfxAssetsParser::counter = 3;
    loadRace();
    // Cues joined by "+" started in the same frame, in the order of the name list. Each number
    // comes with an engine start and is followed by a horn before the next number.
    EXPECT_THAT(countDown(), ElementsAre("3+engine_start_1", "klaxon_1", "2+engine_start_10",
                                         "klaxon_1", "1+engine_start_2", "klaxon_1", "go"));
    GameConfig::lowQuality = true;
    loadRace();
    EXPECT_THAT(countDown(), ElementsAre("3", "2", "1", "go"));
}

TEST_F(SoundBanks, AmbientSoundsTakeTurnsTenToTwentySecondsApart) {
    loadRace();
    for (int restart = 0; restart < 2; ++restart) {
        // Starting from 0 only asks for the first due time and sets the turns back, which is why
        // both rounds begin with sound 1.
        double due = race.generateThemeSfx(0);
        // After the third sound the turn goes back to the first.
        for (const int number : {1, 2, 3, 1}) {
            const double next = race.generateThemeSfx(due, true);
            EXPECT_EQ(started(), "theme_sound_" + std::to_string(number));
            EXPECT_NEAR(next - due, 15, 5);
            due = next;
        }
    }
}

TEST_F(SoundBanks, CoinsOpenTheCoinLoopWhichThenFallsToZeroAndNoFurther) {
    loadRace();
    const auto volumeAfter = [this](int hundredths) {
        for (int i = 0; i < hundredths; ++i) race.advanceTime(0.01);
        return race.coin->volume();
    };
    EXPECT_EQ(volumeAfter(1), 0);
    race.playCoin();
    // A coin opens the loop to 0.5 and holds it there for the next 19 hundredths; the fall has
    // begun by the 24th.
    EXPECT_EQ(volumeAfter(19), 0.5);
    const double fallen = volumeAfter(5);
    EXPECT_NEAR(fallen, 0.275, 0.03);
    race.playCoin();
    // A coin during the fall holds the volume where it is for the same time, without lifting it
    // back to 0.5.
    EXPECT_EQ(volumeAfter(19), fallen);
    EXPECT_EQ(volumeAfter(19), 0);
    // Goes on past zero, so that a volume that kept falling would show up in the next check.
    volumeAfter(3);
    race.playCoin();
    EXPECT_EQ(race.coin->volume(), 0.5);

    // Without the flag a coin is an ordinary effect of the bank, so `started` can hear it by name.
    GameConfig::isIphone4 = false;
    loadRace();
    race.playCoin();
    EXPECT_EQ(started(), "coin");
}

}  // namespace
