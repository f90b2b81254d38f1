#include "bake/levels/LevelJobs.h"

#include <map>

#include "bake/levels/LevelBaker.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"

namespace bake {
namespace {

using std::filesystem::path;

Value readCar(const path& file) {
    return Json::parse(asText(readSource(file)), file.string());
}

Output jsonFile(const std::string& name, const Value& value) {
    return {"app/" + name, toBytes(Json::write(value))};
}

/// `name` is "7" for a level and "smart2/7" for a quick race, which has no missions of its own.
std::vector<Output> bakeMap(const path& content, const path& file, const std::string& name) {
    const BakedLevel baked =
        bakeLevel(asText(readSource(file)), file.string(), content / "levels/themes");
    std::vector<Output> outputs{jsonFile("maps/" + name + ".vkx", baked.level)};
    if (name.starts_with("smart")) {
        if (!baked.bots.empty()) throw ContentError(file.string(), "its bots must be smart");
        return outputs;
    }
    outputs.push_back({"app/maps/" + name + ".mis", Amf3::write(baked.missions)});

    // A car that may stand at several start points has one file, after the first of them.
    std::map<int, BotEntry> bots;
    for (const BotEntry& entry : baked.bots) {
        for (const int id : entry.ids) bots.try_emplace(id, entry);
    }
    for (const auto& [id, entry] : bots) {
        const std::string car = std::to_string(id);
        outputs.push_back(jsonFile("bots/" + name + "/" + car,
                                   bakeBot(readCar(content / "cars" / (car + ".json")), entry)));
    }
    return outputs;
}

/// The race gives a smart bot its top speed, which the gears of a gearbox would override. It also
/// gives it bigger and heavier wheels, with which its own torque would lose on every climb.
std::vector<Output> bakeSmartBots(const std::vector<path>& cars) {
    const BotEntry stronger{.strength = 1.45};
    std::vector<Output> outputs;
    for (const path& file : cars) {
        Value bot = bakeBot(readCar(file), stronger);
        bot.remove("transSpeeds");
        bot.remove("transTorques");
        outputs.push_back(jsonFile("bots/smart/" + file.stem().string(), bot));
    }
    return outputs;
}

}  // namespace

std::vector<Job> levelJobs(const Sources& sources) {
    const path folder = sources.content / "levels";
    const std::vector<path> cars = sourcesIn(sources.content / "cars", ".json");
    std::vector<path> shared = sourcesIn(folder, ".theme");
    shared.insert(shared.end(), cars.begin(), cars.end());

    std::vector<Job> jobs{{"levels/smart-bots", cars, [cars] { return bakeSmartBots(cars); }}};
    for (const path& file : sourcesIn(folder, ".level")) {
        const std::string name =
            file.lexically_relative(folder).replace_extension().generic_string();
        Job& job = jobs.emplace_back("levels/" + name, shared);
        job.inputs.push_back(file);
        job.run = [content = sources.content, file, name] { return bakeMap(content, file, name); };
    }
    return jobs;
}

}  // namespace bake
