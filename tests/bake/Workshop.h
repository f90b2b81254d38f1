#pragma once

#include <gmock/gmock.h>

#include "bake/Baker.h"
#include "bake/Files.h"
#include "bake/TempFolder.h"
#include "bake/art/ArtJobs.h"
#include "bake/copy/CopyJobs.h"
#include "engine/app/Embedded.h"
#include "engine/formats/ContentError.h"

/// A small project in a temporary folder, with its own build folder and cache.
class Workshop {
public:
    Workshop() {
        for (const char* face : {"SourceSansPro-BoldIt.ttf", "SourceSansPro-Regular.ttf"}) {
            bake::updateFile(root / "fonts" / face, embeddedFile(face));
        }
    }

    void write(const std::string& file, std::string_view text) const {
        bake::updateFile(root / file, toBytes(text));
    }

    /// Writes a sheet such as "menu/sun"; its drawings start on line 2.
    void draw(const std::string& sheet, const std::string& drawings) const {
        write("content/art/" + sheet + ".svg", "<svg>\n" + drawings + "</svg>");
    }

    /// Returns how many jobs ran.
    int bake(const std::string& build = "build", const std::string& cache = "cache") const {
        const bake::Sources sources{root / "content", root / "fonts"};
        std::vector<bake::Job> jobs = bake::artJobs(sources);
        std::ranges::copy(bake::copyJobs(sources), std::back_inserter(jobs));
        return bake::Baker(root, root / build, bake::JobCache(root / cache)).bake(jobs);
    }

    /// The message of the failed bake; empty if it succeeds.
    std::string failure() const {
        try {
            bake();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path app(const std::string& file) const { return root / "build/app" / file; }
    Bytes baked(const std::string& file) const { return bake::readSource(app(file)); }

    const bake::TempFolder folder;
    const std::filesystem::path root = folder.path();
};
