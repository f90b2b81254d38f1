/*
 * Turns the art folder into a list of jobs. Sheets are searched for marked drawings: fonts and
 * embedded pictures become jobs at once, while sprites, pictures, layouts, cars and armatures are
 * gathered by group, since a group can draw on several sheets. The jobs of the groups are made by
 * finish, which therefore has to come once, after the last sheet. Jobs run when the plan is gone,
 * so their closures hold copies and share ownership of the sheet library.
 */
#include "bake/art/ArtJobs.h"

#include "bake/art/Atlas.h"
#include "bake/art/Font.h"
#include "bake/art/Group.h"
#include "bake/art/Skeleton.h"
#include "engine/formats/Xml.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Sorts the drawings of all sheets into groups, and makes a job of each set of files.
class ArtPlan {
public:
    explicit ArtPlan(const Sources& sources)
        : fonts(sourcesIn(sources.fonts, ".ttf")),
          face(sources.fonts / "SourceSansPro-BoldIt.ttf"),
          library(std::make_shared<SheetLibrary>(sources.content / "art")) {}

    void addSheet(const fs::path& file, const std::string& folder) {
        constexpr std::pair<const char*, std::vector<Element> Group::*> LISTS[] = {
            {"q:sprite", &Group::sprites},
            {"q:picture", &Group::pictures},
            {"q:layout", &Group::layouts},
            {"q:car", &Group::cars},
            {"q:armature", &Group::armatures}};
        const Sheet& sheet = library->load(file);
        for (const auto& [mark, list] : LISTS) {
            for (const Element& element : sheet.marked(mark)) {
                const bool moved = element.has("q:into");
                // With q:into a drawing goes to the groups named there, possibly several, instead
                // of the one named after its folder.
                for (const std::string& name : split(moved ? element.text("q:into") : folder)) {
                    if (name == "common") throw element.error("a drawing in common needs q:into");
                    groups[name].name = name;
                    (groups[name].*list).push_back(element);
                }
            }
        }
        for (const Element& sample : sheet.marked("q:font")) {
            const std::string path = folder + '/' + std::string(sample.text("q:font"));
            // Naming face in the capture copies the path; a plain [=] would take the plan's this
            // pointer, which dangles by the time the job runs.
            add(path + ".fnt", {sample}, [=, face = face] { return bakeFont(sample, face, path); });
        }
        for (const Element& element : sheet.marked("q:embedded")) {
            const std::string name(element.text("q:embedded"));
            const std::string path = "embedded/" + name + ".png";
            add(path, {element}, [=] {
                const Sprite sprite = renderSprite(name, element, {}, FINE_SCALE);
                return std::vector<Output>{{path, sprite.frames[0].pixmap.halved().png()}};
            });
        }
    }

    void addCopy(const fs::path& file, const std::string& path) {
        jobs.push_back({"art/" + path, {file}, [=] {
                            const Bytes bytes = readSource(file);
                            // The parsed document is dropped: parsing serves to reject a malformed
                            // file, while the bytes go out unchanged.
                            Xml::parse(asText(bytes), file.string());
                            std::vector<Output> outputs;
                            addToBoth(outputs, path, bytes);
                            return outputs;
                        }});
    }

    std::vector<Job> finish() {
        for (const auto& [name, group] : groups) addGroup(group);
        return std::move(jobs);
    }

private:
    void addGroup(const Group& group) {
        std::vector<Element> members;
        for (const auto* list : {&group.sprites, &group.pictures, &group.layouts, &group.cars}) {
            members.insert(members.end(), list->begin(), list->end());
        }
        // The capture copies the whole group, though group is a reference here.
        add(group.name, members, [=] { return group.bakeAtlasAndRecords(); });
        for (const Element& picture : group.pictures) {
            add(group.name + '/' + std::string(picture.text("q:picture")), {picture},
                [=] { return group.bakePicture(picture); });
        }
        if (!group.armatures.empty()) {
            addSkeleton(group.armatures, group.name + "/skeleton", group.name + "/texture");
        }
        // A car is used twice: it is among the members of the group's atlas job, and it gets a
        // skeleton of its own for the garage. For the armature name kart, the skeleton is
        // garage_gui/kart/karts and the atlas garage_gui/kart/kart.
        for (const Element& car : group.cars) {
            const std::string path = "garage_gui/" + armatureName(car) + '/' + armatureName(car);
            addSkeleton({car}, path + 's', path);
        }
    }

    void addSkeleton(const std::vector<Element>& armatures, const std::string& skeleton,
                     const std::string& atlas) {
        add(skeleton + ".xml", armatures, [=] { return bakeSkeleton(armatures, skeleton, atlas); });
    }

    void add(const std::string& name, const std::vector<Element>& drawings,
             std::function<std::vector<Output>()> run) {
        // The set drops repeats, so a sheet with ten of the drawings is listed once, and it fixes
        // the order. The fonts are inputs of each job made here, so a changed font reruns them
        // all.
        std::set<fs::path> files;
        for (const Element& drawing : drawings) drawing.sheet->addFiles(files);
        std::vector<fs::path> inputs = fonts;
        inputs.insert(inputs.end(), files.begin(), files.end());
        // The job keeps the library, which owns its elements.
        jobs.push_back({"art/" + name, inputs, [run, library = library] { return run(); }});
    }

    std::vector<fs::path> fonts;
    fs::path face;
    std::shared_ptr<SheetLibrary> library;
    std::map<std::string, Group> groups;
    std::vector<Job> jobs;
};

}  // namespace

std::vector<Job> artJobs(const Sources& sources) {
    useFonts(sources.fonts);
    ArtPlan plan(sources);
    for (const fs::path& file : sourcesIn(sources.content / "art")) {
        const fs::path path = file.lexically_relative(sources.content / "art");
        // The first part of the path names the group: art/menu/icons/a.svg belongs to menu.
        if (file.extension() == ".svg") plan.addSheet(file, path.begin()->string());
        if (file.extension() == ".xml") plan.addCopy(file, path.string());
    }
    return plan.finish();
}

}  // namespace bake
