#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/app/AppFolder.h"
#include "engine/audio/Sound.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"
#include "engine/render/Bitmap.h"
#include "game/data/car/CarCatalogue.h"
#include "game/data/car/CarParams.h"
#include "game/data/car/CarsData.h"
#include "game/race/creator/LevelData.h"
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
    const std::pair<const char*, std::function<void(const std::string&, ByteView)>> files[] = {
        {"maps/1.vkx", [](auto& path, ByteView b) { LevelData::parse(asText(b), path); }},
        {"cars/1",
         [](auto& path, ByteView b) { CarParams().setData(Json::parse(asText(b), path), path); }},
        {"data/cars.xml",
         [](auto& path, ByteView b) { CarCatalogue::parse(Xml::parse(asText(b), path)); }},
        {"sd/cars/all_cars.data",
         [](auto& path, ByteView b) { CarsData::readGeometry(Amf3::read(b, path), path); }},
        {"sd/gui/gui_line.png", [](auto& path, ByteView b) { Bitmap::decode(b, path); }},
        {"sd/garage_gui/thumbs/thumb3.jpg",
         [](auto& path, ByteView b) { Bitmap::decode(b, path); }},
        {"sfx/ui/button.mp3", [](auto& path, ByteView b) { Sound::decode(b, path); }},
    };
    testing::internal::CaptureStderr();  // a car file's wrong values are only logged
    for (const auto& [path, load] : files) {
        const Bytes file = AppFolder::read(path);
        load(path, file);
        int refused = 0;
        for (const Bytes& copy : damagedCopies(file, 40, 300)) {
            try {
                load(path, copy);
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), testing::StartsWith(std::string(path) + ": "));
                ++refused;
            }
        }
        EXPECT_GT(refused, 0) << path << " takes even an empty file";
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

TEST(DamagedSaves, TheGameStartsOnAnySaveThatIsCutOrGarbled) {
    const SaveFolder played;
    launch(played, 0, [](Player& game) { CampaignDay(game, {}, 2).play(); });
    std::vector<fs::path> stores;
    for (const auto& entry : fs::directory_iterator(played.path())) {
        if (entry.path().extension() == ".json") stores.push_back(entry.path().filename());
    }
    ASSERT_GE(stores.size(), 5U);

    for (const fs::path& store : stores) {
        std::ifstream in(played.file(store), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), {}};
        for (const Bytes& copy : damagedCopies(file, 2, 2)) {
            for (const bool withBackup : {false, true}) {
                const SaveFolder saves;
                fs::copy(played.path(), saves.path(), fs::copy_options::overwrite_existing);
                if (!withBackup) fs::remove(saves.file(store.string() + ".bak"));
                std::ofstream(saves.file(store), std::ios::binary)
                    .write(reinterpret_cast<const char*>(copy.data()), std::ssize(copy));
                SCOPED_TRACE(store.string() + " of " + std::to_string(copy.size()) + " bytes");
                launch(saves, 1, [](Player& game) { Screens(game).enter(); });
            }
        }
    }
}

}  // namespace
