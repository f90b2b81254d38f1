/*
 * Reads the attributes that make a drawing move and works out what they mean at a given time or
 * frame. Key lists are separated by semicolons and become the channels of a Motion, which does the
 * tweening. A morph reuses that Motion for its timing but tweens the numbers of whole paths. Frame
 * counts and visible frame ranges are read separately, for flipbooks.
 */
#include "bake/art/Movement.h"

namespace bake {

namespace {

constexpr int MAX_FRAMES = 100;  // their names have two digits

}  // namespace

Motion motionOf(const Element& element) {
    Motion motion;
    // X and Y always get a key each, so the two channels stay equally long: "3" moves by 3 across
    // and 0 down.
    for (const std::string& key : split(element.text("q:move"), ';')) {
        const auto offset = parseNumbers(key, 1, 2);
        motion.keys[Motion::X].push_back(offset[0]);
        motion.keys[Motion::Y].push_back(offset.size() > 1 ? offset[1] : 0);
    }
    for (const std::string& key : split(element.text("q:scale"), ';')) {
        // A single factor is both front and back of the list, so "2" scales both axes by 2, while
        // "2 1" stretches only x.
        const auto factors = parseNumbers(key, 1, 2);
        motion.keys[Motion::SCALE_X].push_back(factors.front());
        motion.keys[Motion::SCALE_Y].push_back(factors.back());
    }
    for (const std::string& key : split(element.text("q:turn"), ';')) {
        motion.keys[Motion::TURN].push_back(parseNumber(key));
    }
    for (const std::string& key : split(element.text("q:fade"), ';')) {
        motion.keys[Motion::ALPHA].push_back(parseNumber(key));
    }
    // Without q:ease the Motion keeps its own default; an unknown name is an error instead of a
    // silent fallback.
    if (element.has("q:ease")) {
        const auto ease = Motion::easeNamed(element.text("q:ease"));
        if (!ease) throw MarkupError("unknown q:ease");
        motion.ease = *ease;
    }
    motion.phase = element.number("q:phase", 0);
    motion.cycles = element.number("q:cycles", 1);
    return motion;
}

// Takes the keys apart into commands, tweens each number on its own across all keys and writes one
// path again. Halfway through the loops, keys "M0 0" and "M10 4" give the lists {0, 10} and then
// {0, 4}.
std::string morphedPath(const Element& element, double time) {
    const auto sameForm = [](const PathCommand& a, const PathCommand& b) {
        return a.letter == b.letter && a.numbers.size() == b.numbers.size();
    };
    std::vector<std::vector<PathCommand>> keys;
    for (const std::string& key : split(element.text("q:morph"), ';')) {
        keys.push_back(parsePath(key));
        // Every key must match the first in letters and in counts of numbers, because the loops
        // below index all keys by the shape of keys[0].
        if (!std::ranges::equal(keys.front(), keys.back(), sameForm)) {
            throw MarkupError("the keys of q:morph differ in their commands");
        }
    }
    if (keys.empty()) throw MarkupError("q:morph has no keys");

    const Motion motion = motionOf(element);
    std::string path;
    for (std::size_t command = 0; command < keys[0].size(); ++command) {
        path += keys[0][command].letter;
        for (std::size_t place = 0; place < keys[0][command].numbers.size(); ++place) {
            std::vector<double> values;
            for (const auto& key : keys) values.push_back(key[command].numbers[place]);
            // The space keeps neighbouring numbers apart in the path data.
            path += format(motion.tween(values, time, 0)) + ' ';
        }
    }
    return path;
}

bool shownInFrame(const Element& element, int frame) {
    if (!element.has("q:show")) return true;
    // One matching range is enough. Both ends are included: "2-5" parses as 2 and -5, and abs
    // turns the latter into 5. A lone "3" is both ends at once, so it matches frame 3 alone.
    return std::ranges::any_of(split(element.text("q:show")), [&](const std::string& range) {
        // The dash of "2-5" reads as a minus sign.
        const auto ends = parseNumbers(range, 1, 2);
        return frame >= ends.front() && frame <= std::abs(ends.back());
    });
}

int frameCountOf(const Element& element) {
    // The default of 0 means a still drawing, but a q:frames that is written out as 0 is refused.
    const double count = element.number("q:frames", 0);
    if (element.has("q:frames") && (count < 1 || count > MAX_FRAMES)) {
        throw element.error("q:frames must be from 1 to " + std::to_string(MAX_FRAMES));
    }
    return static_cast<int>(count);
}

}  // namespace bake
