/*
 * Plants and reads JSON stores in a save folder to check which values are accepted and when they
 * are written.
 */
#include "game/GameData.h"

#include <gtest/gtest.h>

#include "game/data/SavesConfig.h"
#include "support/SaveFolder.h"

TEST(GameData, TheHighestLevelIsLegalWhateverTheSaveHolds) {
    const SaveFolder folder;
    const std::pair<std::string, int> cases[] = {{"7", 7},     {"-3", 1},    {"31", 31},
                                                 {"1e99", 31}, {"\"x\"", 1}, {"null", 1}};
    for (const auto& [stored, level] : cases) {
        // The text goes in as raw JSON: -3 is raised to 1, 1e99 lowered to 31, and a string or
        // null gives 1.
        folder.plant(SavesConfig::SO_NAME, R"({"sfx":false,"max_lvl":)" + stored + '}');
        GameData::init(SavesConfig::SO_NAME);
        EXPECT_EQ(GameData::maxLevelId, level) << stored;
        EXPECT_FALSE(GameData::saves->getBool(SavesConfig::SFX, true));
    }
}

TEST(SaveLocalUtil, AStoreExistsFromItsFirstOpeningAndIsWrittenWhole) {
    const SaveFolder folder;
    SaveLocalUtil saves("s");
    // The false holds back the write; the next save writes both values.
    saves.saveValue("ld", 20000, false);
    EXPECT_EQ(folder.read("s.json"), "{\"data\":{}}\n");
    saves.saveValue("cd", 0);
    EXPECT_EQ(folder.read("s.json"), "{\"data\":{\"ld\":20000,\"cd\":0}}\n");
    // A stored 0 is not taken for a missing value.
    EXPECT_EQ(saves.getValue("cd", 5), Value(0));
    saves.reset();
    EXPECT_EQ(SaveLocalUtil("s").getValue("cd", 5), Value(5));
}
