/*
 * Runs the baking jobs in parallel, reuses cached results and installs the outputs in the build
 * folder. A result is cached under a key made of the job's name, the baker code behind it and the
 * inputs, so a change to one of these makes the job run again. bake() first fingerprints the code,
 * then fills one result per job, then merges them, and touches the build folder only after that.
 * The files to embed also get a generated source that pulls them into the program.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "engine/formats/ContentError.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The shift is done in int, where 30 is the furthest that stays positive; a higher limit needs a
// wider operand.
constexpr std::uintmax_t CACHE_BYTES = 1 << 30;
constexpr std::string_view EMBEDDED = "embedded/";

/// What is known of the code in one folder of the baker.
struct Code {
    std::string key;
    // When false, results are used but not cached: the program still runs the older code, while
    // the key describes the newer.
    bool compiled = true;  ///< No file of it is newer than the running program.
};

// "levels/1" gives "levels"; a name without a slash is returned whole.
std::string folderOf(const Job& job) {
    return job.name.substr(0, job.name.find('/'));
}

/// The source that defines embeddedFiles(). The fingerprints make it change with the files.
std::string embeddingSource(const fs::path& build, const std::vector<Output>& outputs) {
    std::ostringstream data, table;
    int count = 0;
    for (const Output& output : outputs) {
        if (!output.path.starts_with(EMBEDDED)) continue;
        const std::string symbol = "embeddedBytes" + std::to_string(count++);
        data << "// " << fingerprint(asText(output.bytes)) << "\n"
             << "asm(R\"(.pushsection .rodata\n.balign 16\n"
             << symbol << ": .incbin " << build / output.path << "\n.popsection)\");\n"
             << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n";
        // Streaming an fs::path puts it in quotes, which this string literal and the .incbin
        // operand above both rely on.
        table << "        {" << fs::path(output.path.substr(EMBEDDED.size())) << ", {" << symbol
              << ", " << output.bytes.size() << "}},\n";
    }
    return "#include \"engine/app/Embedded.h\"\n\n" + data.str() +
           "std::span<const EmbeddedFile> embeddedFiles() {\n"
           "    static const EmbeddedFile files[] = {\n" +
           table.str() + "    };\n    return files;\n}\n";
}

/// Removes the files below `folder` that are not wanted, and the folders that this leaves empty.
void removeStale(const fs::path& folder, const std::set<fs::path>& wanted) {
    // Also ends the recursion, which calls this for plain files too.
    if (!fs::is_directory(folder)) return;
    // Listed in full first, because removing entries during the iteration could disturb it.
    const std::vector<fs::path> entries(fs::directory_iterator(folder), {});
    for (const fs::path& entry : entries) {
        removeStale(entry, wanted);
        // The recursion has already emptied what it could, so a folder is judged by what remains.
        // The top folder itself stays.
        if (fs::is_directory(entry) ? fs::is_empty(entry) : !wanted.contains(entry)) {
            fs::remove(entry);
        }
    }
}

}  // namespace

Baker::Baker(fs::path project, fs::path build, JobCache cache)
    : project(std::move(project)), build(std::move(build)), cache(std::move(cache)) {}

// Returns how many jobs really ran, leaving out those answered by the cache.
int Baker::bake(const std::vector<Job>& jobs) const {
    const auto compiledAt = fs::last_write_time("/proc/self/exe");
    std::map<std::string, Code> codes;
    for (const Job& job : jobs) {
        // The code of a folder is read once for all its jobs, and before the threads start, so
        // that they only read this map.
        const auto [entry, isNew] = codes.try_emplace(folderOf(job));
        if (!isNew) continue;
        for (const fs::path& file : codeOf(entry->first)) {
            entry->second.key += fingerprint(asText(readSource(file)));
            if (fs::last_write_time(file) > compiledAt) entry->second.compiled = false;
        }
    }

    // With a slot for each job the threads need no lock, and the outputs keep the order of the
    // jobs whichever finishes first.
    std::vector<std::vector<Output>> results(jobs.size());
    std::atomic<int> ran = 0;
    parallelFor(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        const Code& code = codes.at(folderOf(job));
        const std::string key = keyOf(job, code.key);
        if (auto cached = cache.find(key)) {
            results[index] = std::move(*cached);
            return;
        }
        results[index] = job.run();
        ++ran;
        // What was edited during the build must not be remembered under the wrong key.
        if (code.compiled && keyOf(job, code.key) == key) cache.store(key, results[index]);
    });

    std::vector<Output> outputs;
    std::map<std::string, std::string> makers;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        for (Output& output : results[index]) {
            // Two jobs with one output path would overwrite each other, so this throws while the
            // build folder is still as it was.
            const auto [maker, isNew] = makers.emplace(output.path, jobs[index].name);
            if (!isNew) {
                throw ContentError(
                    output.path, "is baked by both " + maker->second + " and " + jobs[index].name);
            }
            outputs.push_back(std::move(output));
        }
    }
    install(outputs);
    // When the cache answered every job, nothing was added to it.
    if (ran > 0) cache.prune(CACHE_BYTES);
    return ran;
}

std::string Baker::keyOf(const Job& job, const std::string& codeKey) const {
    std::string all = job.name + '\n' + codeKey;
    for (const fs::path& input : job.inputs) {
        // Paths count from the content folder, so the key doesn't depend on where the project
        // lies: content/levels/a.txt enters as "levels/a.txt". A file outside it would start with
        // ".." and enters by its bare name.
        const fs::path inContent = input.lexically_relative(project / "content");
        const bool outside = inContent.empty() || *inContent.begin() == "..";
        all += '\n' + (outside ? input.filename() : inContent).string() + '\n' +
               fingerprint(asText(readSource(input)));
    }
    return fingerprint(all);
}

// Gathers the folder's own sources and the engine files that they include directly; includes
// inside those engine files are not followed.
std::vector<fs::path> Baker::codeOf(const std::string& folder) const {
    constexpr std::string_view INCLUDE = "#include \"engine/";
    std::vector<fs::path> files = sourcesIn(project / "tools/bake" / folder);
    std::set<fs::path> engineFiles;
    for (const fs::path& file : files) {
        std::istringstream lines(std::string(asText(readSource(file))));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(INCLUDE)) continue;
            fs::path header = project / "src/engine" /
                              line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size());
            // The header goes in first, since replace_extension() changes the path in place:
            // formats/Json.h is followed by formats/Json.cpp.
            engineFiles.insert(header);
            engineFiles.insert(header.replace_extension(".cpp"));
        }
    }
    // Drops the .cpp of engine headers that have none. The set's sorted order keeps the key
    // steady.
    std::copy_if(engineFiles.begin(), engineFiles.end(), std::back_inserter(files),
                 [](const fs::path& file) { return fs::exists(file); });
    return files;
}

void Baker::install(const std::vector<Output>& outputs) const {
    std::set<fs::path> wanted;
    for (const Output& output : outputs) wanted.insert(build / output.path);
    // Stale files go before the new ones are written, so that a path can change from a file to a
    // folder or back.
    removeStale(build / "app", wanted);
    removeStale(build / EMBEDDED, wanted);
    for (const Output& output : outputs) updateFile(build / output.path, output.bytes);
    // Comes last because this source names the embedded files, which have to be in place when it
    // is compiled.
    updateFile(build / "generated/EmbeddedFiles.cpp", toBytes(embeddingSource(build, outputs)));
}

}  // namespace bake
