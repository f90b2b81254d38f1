/*
 * Turns one armature element into checked tables of bones, slots and animations, throwing a
 * ContentError at the first bad value. A small reader wraps each element and names the file,
 * element and attribute in its errors. Bones are read first, because slots and tracks refer to
 * them by index and are checked against their count.
 */
#include "engine/skeleton/ArmatureData.h"

#include <sstream>

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"

namespace {

// Limits animations times bones, since each animation holds a motion for each bone even when the
// file gives it no tracks.
constexpr std::size_t MOST_TRACKS = 100000;

/// The attributes of one element.
struct Reader {
    // Both are references, so a reader must not outlive the element or the file name.
    const XmlElement& element;
    const std::string& fileName;

    ContentError bad(const std::string& attribute) const {
        return {fileName, '<' + element.name + "> has a bad " + attribute};
    }

    std::string text(const char* name) const {
        if (auto found = element.attribute(name)) return *found;
        throw bad(name);
    }

    // The fallback is for an absent attribute only; one that is present but not a number is an
    // error.
    double number(const char* name, double fallback) const {
        if (element.attribute(name) && !element.number(name)) throw bad(name);
        return element.number(name).value_or(fallback);
    }

    // Splits on white space. An absent or blank attribute gives an empty list, so a caller that
    // needs a certain length checks it.
    std::vector<double> numbers(const char* name) const {
        std::vector<double> found;
        std::istringstream words(element.attribute(name).value_or(""));
        for (std::string word; words >> word;) {
            const auto number = Xml::toNumber(word);
            if (!number) throw bad(name);
            found.push_back(*number);
        }
        return found;
    }

    // Absent gives no index, while a value outside 0 to count - 1 throws. A fraction is cut off:
    // with a count of 3, 2.7 becomes 2.
    std::optional<std::size_t> index(const char* name, std::size_t count) const {
        if (!element.attribute(name)) return {};
        const double found = number(name, 0);
        if (found < 0 || found >= static_cast<double>(count)) throw bad(name);
        return static_cast<std::size_t>(found);
    }
};

Motion readTrack(const Reader& track) {
    const auto ease = Motion::easeNamed(track.element.attribute("ease").value_or("linear"));
    if (!ease) throw track.bad("ease");
    Motion motion{
        .ease = *ease, .phase = track.number("phase", 0), .cycles = track.number("cycles", 1)};
    // One test covers both values, because a sum with an infinity or a NaN in it is never finite.
    if (!std::isfinite(motion.phase + motion.cycles)) throw track.bad("cycles");
    for (int channel = 0; channel < Motion::CHANNEL_COUNT; ++channel) {
        motion.keys[channel] = track.numbers(Motion::CHANNEL_NAMES[channel]);
    }
    return motion;
}

}  // namespace

ArmatureData::ArmatureData(const XmlElement& armature, const std::string& fileName)
    : name(Reader{armature, fileName}.text("name")) {
    for (const XmlElement* element : armature.childrenNamed("bone")) {
        const Reader bone{*element, fileName};
        const std::vector<double> n = bone.numbers("rest");
        if (n.size() != 6) throw bone.bad("rest");
        // The size is still that of the bones before this one, so the third bone may name parent 0
        // or 1, and the first none. Armature::advanceTime relies on this order.
        bones.push_back({bone.index("parent", bones.size()), {n[0], n[1], n[2], n[3], n[4], n[5]}});
    }
    for (const XmlElement* element : armature.childrenNamed("slot")) {
        const Reader slot{*element, fileName};
        slots.push_back({slot.text("image"),
                         slot.index("bone", bones.size()),
                         {slot.number("x", 0), slot.number("y", 0)}});
    }
    for (const XmlElement* element : armature.childrenNamed("animation")) {
        const Reader reader{*element, fileName};
        // A repeated name reuses its entry: the duration is replaced, and earlier tracks stay
        // unless they are given again.
        Animation& animation = animations[reader.text("name")];
        animation.duration = reader.number("duration", 0);
        if (animation.duration <= 0) throw reader.bad("duration");
        // Checked before the tracks are allocated. With 200 bones, 500 animations make exactly
        // 100000 and pass; one more throws.
        if (animations.size() * bones.size() > MOST_TRACKS) {
            throw ContentError(fileName, "has too many bones and animations");
        }
        animation.tracks.resize(bones.size());
        for (const XmlElement* child : element->childrenNamed("track")) {
            const Reader track{*child, fileName};
            const auto bone = track.index("bone", bones.size());
            if (!bone) throw track.bad("bone");
            // A bone without a track keeps a default motion, and of two tracks for one bone the
            // later wins.
            animation.tracks[*bone] = readTrack(track);
        }
    }
}
