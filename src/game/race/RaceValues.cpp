/*
 * Walks the race's shared registries to step, restart or free the objects in them. Objects
 * register themselves or are registered elsewhere, and one object may sit in several lists, so it
 * lives until the last of them lets go.
 */
#include "game/race/RaceValues.h"

#include "engine/app/Log.h"
#include "engine/display/Juggler.h"
#include "game/race/obj/ResetedObject.h"
#include "interfaces/IReseted.h"
#include "interfaces/IUpdated.h"

namespace {

/// Also reaches the objects that are appended meanwhile.
template <class Object, class Method, class... Args>
void callEach(const std::vector<std::shared_ptr<Object>>& list, Method method, Args... args) {
    // The size is read again on each pass, and an index survives the reallocation that an append
    // can cause, where an iterator would not.
    for (std::size_t i = 0; i < list.size(); ++i) (list[i].get()->*method)(args...);
}

}  // namespace

Juggler& RaceValues::raceJugler() {
    static Juggler clock;
    return clock;
}

std::span<const std::shared_ptr<IActivatable>> RaceValues::activatablesOf(int id) {
    // A lookup by find adds no empty entry for an unknown id. The span is good only until that
    // list changes.
    const auto found = activatables.find(id);
    if (found == activatables.end()) return {};
    return found->second;
}

void RaceValues::updateObjects(double step) {
    callEach(updated, &IUpdated::update, step);
    callEach(animatable, &IAnimatable::advanceTime, step);
}

void RaceValues::resetObjects() {
    callEach(resetedObjects, &ResetedObject::reset);
    callEach(updated, &IUpdated::reset);
    callEach(reseted, &IReseted::reset);
}

void RaceValues::clearObjects() {
    rocketOptions = nullptr;
    carStats = nullptr;
    callEach(resetedObjects, &ResetedObject::dispose);
    resetedObjects.clear();
    updated.clear();
    zones.clear();
    callEach(reseted, &IReseted::dispose);
    reseted.clear();
    animatable.clear();
    // The ids stay in the map with empty lists.
    for (auto& [id, list] : activatables) {
        Log::debug("RaceValues::clearObjects>>clear activatable with ids:", id, list.size());
        list.clear();
    }
    raceJugler().purge();
}
