// A save as the game reads it: the store's file, its backup, and the typed reads of the game's
// stores.

#include <cstdlib>
#include <fstream>

#include "bake/TempFolder.h"
#include "engine/app/Store.h"
#include "engine/formats/Json.h"
#include "fuzz/Fuzzing.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/SavesConfig.h"

namespace {

const char* const STORES[] = {Inventory::MISSIONS_SAVE, Inventory::QUESTS_SAVE,
                              Inventory::ITEMS_SAVE,    Inventory::MONEY_SAVE,
                              Inventory::CARS_SAVE,     SavesConfig::SO_NAME};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    // The first byte picks the store by its remainder and the backup by its top bit. So 0x83,
    // which is 131, gives 131 % 6 = 5, the last name, with ".bak" added.
    const std::uint8_t choice = input.byte();
    const std::string_view text = input.text();

    fuzzing::refusesCleanly([&] {
        const Value value = Json::parse(text, "fuzzed.json");
        const std::string written = Json::write(value);
        // Compares two written texts and not the input, whose spacing may differ from what the
        // writer gives.
        if (Json::write(Json::parse(written, "written")) != written) std::abort();
    });

    const bake::TempFolder folder;
    Store::setFolder(folder.path());
    const std::string name = STORES[choice % std::size(STORES)];
    const std::string file = folder.path() + '/' + name + ".json" + (choice & 0x80 ? ".bak" : "");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(file, std::ios::binary).write(text.data(), std::ssize(text));
    {
        // Nothing here is wrapped in `refusesCleanly`: a damaged save must load without throwing,
        // and even a ContentError ends the fuzzer.
        GameData::init(SavesConfig::SO_NAME);
        Inventory inventory;
        for (int id = 0; id <= 31; ++id) inventory.levelProgress(id);
        for (int id = 0; id <= 16; ++id) inventory.upgradesOf(id);
        inventory.selectedCar(1);
        inventory.addMoney(1, true);
        inventory.saveCars();
        // Drops what was loaded from this input before the store leaves its folder.
        GameData::saves.reset();
    }
    Store::setFolder("");
    return 0;
}
