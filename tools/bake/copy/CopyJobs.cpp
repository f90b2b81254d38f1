/*
 * Makes one job for each data file, car file and font; when run, a job reads its source and puts
 * out the same bytes under the target path.
 */
#include "bake/copy/CopyJobs.h"

#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

Job copyJob(const fs::path& file, const fs::path& target) {
    // Captured by value, since the job runs after the loop variables in copyJobs are gone.
    return {"copy/" + target.string(), {file}, [=] {
                const Bytes bytes = readSource(file);
                // Parsed only so that a broken source stops the build, not the game.
                if (file.extension() == ".json") Json::parse(asText(bytes), file.string());
                if (file.extension() == ".xml") Xml::parse(asText(bytes), file.string());
                return std::vector<Output>{{target.string(), bytes}};
            }};
}

}  // namespace

std::vector<Job> copyJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const fs::path& file : sourcesIn(sources.content / "data")) {
        // Keeps the folders below content: data/a/b.xml goes to app/data/a/b.xml.
        jobs.push_back(copyJob(file, "app" / file.lexically_relative(sources.content)));
    }
    for (const fs::path& file : sourcesIn(sources.content / "cars", ".json")) {
        // The stem drops the extension, so cars/x.json becomes app/cars/x.
        jobs.push_back(copyJob(file, "app/cars" / file.stem()));
    }
    for (const fs::path& file : sourcesIn(sources.fonts, ".ttf")) {
        jobs.push_back(copyJob(file, "embedded" / file.filename()));
    }
    return jobs;
}

}  // namespace bake
