#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "bake/TempFolder.h"
#include "engine/app/Store.h"

/// A temporary folder that holds the stores for as long as it lives.
class SaveFolder : public bake::TempFolder {
public:
    SaveFolder() { Store::setFolder(path()); }
    ~SaveFolder() { Store::setFolder(""); }

    std::string file(const std::string& name) const { return path() + '/' + name; }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
    }

    /// Empty for a file that is not there.
    std::string read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(file(name)).rdbuf();
        return text.str();
    }

    /// Plants a save of the game, given the JSON object of its keys.
    void plant(const std::string& storeName, const std::string& keys) const {
        write(storeName + ".json", "{\"data\":" + keys + '}');
    }
};
