/*
 * Parses level text without building a world and checks the typed records, their defaults and the
 * messages of rejected files. Optional fields matter because the level builder treats a missing
 * value differently from a zero. A broken record must be reported with its path, layer and index.
 */
#include "game/race/creator/LevelData.h"

#include <gmock/gmock.h>

#include "engine/formats/ContentError.h"

namespace {

// The records land in layer 1 behind a null layer, which is why the messages below speak of layer
// 1. The settings hold gravityY because parsing fails without it.
std::string withRecords(const std::string& records) {
    return R"({"settings": {"gravityY": 900}, "layers": [null, [)" + records + "]]}";
}

TEST(LevelData, WhatIsAbsentTakesItsDefaultAndStaysDistinctFromZero) {
    const LevelData level = LevelData::parse(withRecords(R"(
        {"className": "zub.game.editor.objects::GroundPather", "params": {}},
        {"className": "ToggleE", "params": {}},
        {"className": "ToggleE", "params": {"hint": 0}},
        {"className": "ItemBox", "params": {}},
        {"className": "JumpZone", "params": {"cars": ""}},
        {"className": "TiltZone", "params": {"cars": "3, 7,x"}},
        {"className": "cem_cross", "params": {"scaleX": 2}},
        {"className": "Dragon", "params": 5})"),
                                             "a.vkx");
    EXPECT_EQ(level.settings.boostMult, 1);
    // The null layer keeps its place, so the indexes of the layers after it still match the file.
    EXPECT_FALSE(level.layers.at(0));
    EXPECT_EQ(level.all<GroundRecord>().at(0)->thick, 128);
    EXPECT_EQ(level.all<ToggleRecord>().at(0)->hint, std::nullopt);
    EXPECT_EQ(level.all<ToggleRecord>().at(1)->hint, 0);
    EXPECT_TRUE(level.all<ItemBoxRecord>().at(0)->bot);
    // An empty list of cars counts as no list at all. In the other zone the space is accepted and
    // the x, which is no number, is dropped.
    EXPECT_EQ(level.all<BotZoneRecord>().at(0)->cars, std::nullopt);
    EXPECT_EQ(level.all<BotZoneRecord>().at(1)->cars, (std::vector{3, 7}));
    const DecorRecord& decor = *level.all<DecorRecord>().at(0);
    EXPECT_EQ(decor.name, "cem_cross");
    EXPECT_EQ(decor.id, -1);
    // One scale without the other has to stay visible, since the builder then falls back to the
    // size.
    EXPECT_EQ(decor.scaleY, std::nullopt);
    // An unknown class is kept as a record and its params are not looked at, so even a 5 is
    // accepted there.
    EXPECT_EQ(level.all<UnknownRecord>().size(), 1u);
}

TEST(LevelData, AMalformedFileIsNamedWithItsRecord) {
    // Values are not converted: 1 is no boolean and "1" is no number. The unknown first record
    // passes without params, so the coin after it is record 1, while a coin without params is an
    // error. Coin types 5 and -1 lie just outside the range at either end.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"layers": []})", R"("settings": must be an object)"},
        {R"({"settings": {}})", R"("gravityY" is missing)"},
        {R"({"settings": {"gravityY": 1, "brake": 1}})", R"("brake" must be true or false)"},
        {R"({"settings": {"gravityY": 1}, "layers": [3]})", "layer 0 is no list"},
        {withRecords(R"({"className": "Nothing"}, {"className": "CoinE", "params": {"x": "1"}})"),
         R"(layer 1, record 1 (CoinE): "x" must be a number)"},
        {withRecords(R"({"className": "CoinE"})"), "record 0 (CoinE): must be an object"},
        {withRecords(R"({"className": "TntE", "params": {"width": 1e300}})"), "is too large"},
        {withRecords(R"({"className": "CoinE", "params": {"type": 5}})"),
         R"(record 0 (CoinE): "type" must be a coin kind, from 0 to 4)"},
        {withRecords(R"({"className": "CoinE", "params": {"type": -1}})"), "must be a coin kind"},
        {withRecords(R"({"className": "zub.game.editor.objects::DynamicPather",
                         "params": {"vertices": [{"x": true}]}})"),
         R"(a vertex: "x" must be a number)"},
    };
    for (const auto& [text, reason] : cases) {
        // The path serves as a label for the message, as the text itself is passed in.
        EXPECT_THAT([&text = text] { LevelData::parse(text, "maps/9.vkx"); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::StartsWith("maps/9.vkx: "), testing::HasSubstr(reason))));
    }
}

}  // namespace
