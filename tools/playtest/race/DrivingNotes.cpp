/*
 * Reads the designer's notes of a map and answers what they ask for at a given x. The constructor
 * splits each note into words and tries them out once, and at() later runs the same obey() over
 * the notes that cover the place. Both go through one function, so a word that loads is a word
 * that works.
 */
#include "playtest/race/DrivingNotes.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"

DrivingNotes::DrivingNotes(const std::string& map) {
    const std::string path = "maps/" + map + ".vkx";
    const Value level = Json::parse(AppFolder::readText(path), path);
    for (const Value& record : level["notes"].items()) {
        const std::string text = record["text"].string().value_or("");
        std::istringstream words(text);
        notes.push_back({record["from"].number().value_or(0),
                         record["to"].number().value_or(0),
                         {std::istream_iterator<std::string>(words), {}}});
        // A trial on advice that is thrown away, so that a bad word stops the loading and not the
        // race. at() can therefore ignore the result.
        if (Advice tried; !obey(notes.back(), tried)) {
            throw ContentError(path, "the driver does not understand the note \"" + text + "\"");
        }
    }
}

DrivingNotes::Advice DrivingNotes::at(double x) const {
    Advice advice;
    for (const Note& note : notes) {
        // Both ends belong to the stretch. Where notes overlap, their flags add up, and the last
        // one in the file decides the tilt and the speed limit.
        if (x >= note.from && x <= note.to) obey(note, advice);
    }
    return advice;
}

bool DrivingNotes::obey(const Note& note, Advice& advice) {
    const std::pair<const char*, bool*> flags[] = {
        {"brake", &advice.hold.brake}, {"jump", &advice.hold.jump}, {"boost", &advice.hold.boost},
        {"noboost", &advice.noBoost},  {"noflip", &advice.noFlip},  {"noitem", &advice.noItem}};
    for (auto word = note.words.begin(); word != note.words.end(); ++word) {
        const auto flag = std::ranges::find_if(flags, [&](auto f) { return *word == f.first; });
        if (flag != std::end(flags)) {
            *flag->second = true;
        } else if (*word == "backtilt" || *word == "fronttilt") {
            advice.hold.tilt = *word == "backtilt" ? -1 : 1;
        } else if (*word == "slow" && ++word != note.words.end()) {
            // The word after "slow" is its number, as in "slow 500", and is used up here. A "slow"
            // at the very end falls through to the refusal below.
            advice.speedLimit = std::atof(word->c_str());
        } else {
            return false;
        }
    }
    return true;
}
