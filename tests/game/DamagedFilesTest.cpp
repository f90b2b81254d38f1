#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

#include "engine/app/AppFolder.h"
#include "engine/audio/Sound.h"
#include "engine/display/TextField.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"
#include "engine/render/Bitmap.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/SavesConfig.h"
#include "game/data/car/CarCatalogue.h"
#include "game/data/car/CarParams.h"
#include "game/data/car/CarsData.h"
#include "game/gui/garage/CarLockerRendo.h"
#include "game/gui/levelmap/NavigatorGUIRendo.h"
#include "game/race/creator/LevelData.h"
#include "game/states/LevelMapState.h"
#include "playtest/campaign/CampaignDay.h"
#include "support/EngineTest.h"
#include "support/Launch.h"

namespace {

namespace fs = std::filesystem;

/// Cut short at points spread over the file, and garbled in a few places at a time.
std::vector<Bytes> damagedCopies(const Bytes& file, int cuts, int garbles) {
    std::vector<Bytes> copies;
    for (int i = 0; i < cuts; ++i) {
        copies.emplace_back(file.begin(), file.begin() + file.size() * i / cuts);
    }
    std::mt19937 random(1);
    for (int round = 0; round < garbles; ++round) {
        Bytes& bytes = copies.emplace_back(file);
        for (int i = 0; i <= round % 5; ++i) bytes[random() % bytes.size()] = random() & 0xFF;
    }
    return copies;
}

using DamagedFiles = EngineTest;

TEST_F(DamagedFiles, ABakedFileThatIsCutOrGarbledLoadsOrGivesAContentError) {
    using Load = std::function<void(const std::string&, ByteView)>;
    // Each reader but the sound's refuses a file that lacks more than its last twentieth: only a
    // sound, which plays as far as its frames are whole, may be read when cut short.
    const std::tuple<const char*, bool, Load> files[] = {
        {"maps/1.vkx", true, [](auto& path, ByteView b) { LevelData::parse(asText(b), path); }},
        {"cars/1", true,
         [](auto& path, ByteView b) { CarParams().setData(Json::parse(asText(b), path), path); }},
        {"data/cars.xml", true,
         [](auto& path, ByteView b) { CarCatalogue::parse(Xml::parse(asText(b), path)); }},
        {"sd/cars/all_cars.data", true,
         [](auto& path, ByteView b) { CarsData::readGeometry(Amf3::read(b, path), path); }},
        {"sd/gui/gui_line.png", true, [](auto& path, ByteView b) { Bitmap::decode(b, path); }},
        {"sd/garage_gui/thumbs/thumb3.jpg", true,
         [](auto& path, ByteView b) { Bitmap::decode(b, path); }},
        {"sfx/ui/button.mp3", false, [](auto& path, ByteView b) { Sound::decode(b, path); }},
    };
    testing::internal::CaptureStderr();  // a car file's wrong values are only logged
    for (const auto& [path, cutIsRefused, load] : files) {
        const Bytes file = AppFolder::read(path);
        load(path, file);
        for (const Bytes& copy : damagedCopies(file, 40, 300)) {
            bool refused = false;
            try {
                load(path, copy);
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), testing::StartsWith(std::string(path) + ": "));
                refused = true;
            }
            if (copy.size() < file.size() * 19 / 20 && (cutIsRefused || copy.empty())) {
                EXPECT_TRUE(refused) << path << " cut to " << copy.size() << " bytes is read";
            }
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(DamagedFiles, AJpegWithAnOversizedCodeTableIsADamagedPicture) {
    using namespace std::string_literals;
    // Found by fuzzing: the decoder wrote past its tables when their counts made over 256 codes.
    const std::string tooMany = "\xFF\xC4\x00\x13\x00\xFF\xFF"s + std::string(14, '\0');
    const std::string pictures[] = {
        "\xFF\xD8" + tooMany + "\xFF\xD9",
        "\xFF\xD8\xFF\xFE\x00\x04zz\x12\x34"s + tooMany,  // after bytes that are skipped
        "\xFF\xD8\xFF\xC4\x00\x24\x10"s + std::string(16, '\x01') + std::string(16, 'v') +
            "\x01\xFF\xFF" + std::string(14, '\0'),  // the second table of a segment
    };
    for (const std::string& picture : pictures) {
        EXPECT_THAT([&] { Bitmap::measure(toBytes(picture), "p.jpg"); },
                    testing::ThrowsMessage<ContentError>("p.jpg: is a damaged picture"));
    }
}

/// What a player sees of the progress: the top bar's counters, the cars that the garage shows
/// without a lock, and the level that the map opens on. A new player is sent to the first race.
std::string shownProgress(Player& game) {
    Screens screens(game);
    if (screens.enter()) return "the first race";
    const auto counter = [&game](const char* name) {
        const DisplayObject* bar = game.find(name);
        for (DisplayObject* object : game.shown()) {
            const auto* field = dynamic_cast<TextField*>(object);
            if (field && bar->contains(field)) return field->text();
        }
        return std::string("none");
    };
    std::string shown = counter("bucks_counter") + " bucks, " + counter("diamonds_counter") +
                        " diamonds, owned cars";
    const auto step = [&game](const char* arrow) {
        game.tap(arrow);
        game.wait(1);
    };
    while (game.find("left_btn")) step("left_btn");
    for (int id = 1; !game.find<CarLockerRendo>(); ++id) {
        shown += ' ' + std::to_string(id);
        if (!game.find("right_btn")) break;
        step("right_btn");
    }
    step("race_btn");
    const GameManager& manager = game.manager();
    EXPECT_TRUE(
        game.waitUntil([&] { return manager.currentState == manager.levelMapState.get(); }));
    game.waitForScreen();
    return shown + ", map on level " + std::to_string(game.find<NavigatorGUIRendo>()->currentId());
}

/// Starts the game on these saves a day after they were played, and gives what it shows of the
/// progress and what it logged.
std::pair<std::string, std::string> launchShowing(const SaveFolder& saves) {
    const std::string report = saves.path() + "/shown";
    testing::internal::CaptureStderr();  // the child writes to the same stream
    launch(saves, 1, [&](Player& game) { std::ofstream(report) << shownProgress(game); });
    std::string log = testing::internal::GetCapturedStderr();
    std::string shown = saves.read("shown");
    fs::remove(report);
    return {shown, log};
}

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

TEST(DamagedSaves, AStoreThatCannotBeReadIsSetAsideAndItsBackupOrItsDefaultsShown) {
    const SaveFolder played;
    launch(played, 0, [](Player& game) { CampaignDay(game, {}, 5).play(); });
    // Then every store of progress has a backup unlike a new player's: the second car owned.
    launch(played, 1, [](Player& game) {
        Screens screens(game);
        screens.enter();
        screens.buyUpgrade(1);
    });
    std::vector<std::string> stores;
    for (const auto& entry : fs::directory_iterator(played.path())) {
        if (entry.path().extension() == ".json") stores.push_back(entry.path().filename());
    }
    ASSERT_GE(stores.size(), 5U);
    const std::set<std::string> progressStores = {std::string(SavesConfig::SO_NAME) + ".json",
                                                  std::string(Inventory::MONEY_SAVE) + ".json",
                                                  std::string(Inventory::CARS_SAVE) + ".json"};
    const auto copyOfPlayed = [&](const SaveFolder& saves) {
        fs::copy(played.path(), saves.path(), fs::copy_options::recursive);
    };

    for (const std::string& store : stores) {
        SCOPED_TRACE(store);
        const std::string backup = store + ".bak";
        // A store written once has no backup yet.
        const bool hasBackup = fs::exists(played.file(backup));
        // What the store's backup, and what a store never written, lead the game to show.
        std::string fromBackup, fromDefaults;
        if (hasBackup) {
            const SaveFolder saves;
            copyOfPlayed(saves);
            fs::rename(saves.file(backup), saves.file(store));
            fromBackup = launchShowing(saves).first;
        }
        {
            const SaveFolder saves;
            copyOfPlayed(saves);
            fs::remove(saves.file(backup));
            fs::remove(saves.file(store));
            fromDefaults = launchShowing(saves).first;
        }
        if (progressStores.contains(store)) {
            ASSERT_TRUE(hasBackup);
            EXPECT_NE(fromBackup, fromDefaults);
        }

        const Bytes file = readFile(played.file(store));
        Bytes garbled = file;
        std::fill_n(garbled.begin() + std::ssize(file) / 2, 4, '\0');
        const Bytes cut(file.begin(), file.begin() + file.size() / 2);

        for (const Bytes& damaged : {Bytes(), cut, garbled}) {
            for (const std::string_view backupIs : {"good", "damaged", "missing"}) {
                if (!hasBackup && backupIs != "missing") continue;
                SCOPED_TRACE(std::to_string(damaged.size()) + " bytes, the backup " +
                             std::string(backupIs));
                const SaveFolder saves;
                copyOfPlayed(saves);
                writeFile(saves.file(store), damaged);
                if (backupIs == "damaged") writeFile(saves.file(backup), damaged);
                if (backupIs == "missing") fs::remove(saves.file(backup));

                const auto [shown, log] = launchShowing(saves);
                EXPECT_EQ(shown, backupIs == "good" ? fromBackup : fromDefaults);
                std::vector<std::string> setAside = {store};
                if (backupIs == "damaged") setAside.push_back(backup);
                for (int n = 1; const std::string& unreadable : setAside) {
                    const std::string aside = store + ".bad" + std::to_string(n++);
                    EXPECT_THAT(log, testing::HasSubstr(saves.file(unreadable) + ": set aside as " +
                                                        saves.file(aside)));
                    EXPECT_TRUE(readFile(saves.file(aside)) == damaged)
                        << aside << " is not the file";
                }
            }
        }
    }
}

}  // namespace
