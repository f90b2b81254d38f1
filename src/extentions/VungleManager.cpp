/*
 * Plays rewarded videos from one placement and tells the caller whether each was watched to its
 * end. Once initialised, the network loads a video; each finished one with a waiting handler loads
 * the next. The handler is held from the start of play until the finished event.
 */
#include "extentions/VungleManager.h"

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/VideoNetwork.h"
#include "game/sounds/MenuSounds.h"

namespace {

constexpr const char* TAG = "[VungleManager]";
constexpr const char* PLACEMENT = BuildSettings::VIDEO_PLACEMENT_ID;

}  // namespace

VungleManager& VungleManager::instance() {
    static VungleManager manager;
    return manager;
}

void VungleManager::init() {
    network = DeviceServices::current().videoNetwork();
    if (!network) {
        Log::debug(TAG, "The video network is not supported on this platform.");
        return;
    }
    // Added before create, so the first load is not missed if the network is ready at once.
    network->initialisedSignal.add({this, &VungleManager::load});
    network->startedSignal.add([] { Log::debug(TAG, "Ad started"); });
    network->finishedSignal.add({this, &VungleManager::onFinished});
    network->create(BuildSettings::VIDEO_APP_ID, {PLACEMENT});
}

bool VungleManager::displayAd(Callback<bool> handler) {
    if (!network || !network->available(PLACEMENT)) {
        Log::debug(TAG, "No Ad available!");
        // Asks for a video now, so that a later request may find one.
        load();
        // A refused request gets its answer directly and leaves the handler of a running video in
        // place.
        handler(false);
        return false;
    }
    // Stored before playing starts, so the finished event cannot come without it.
    currentHandler = std::move(handler);
    network->play(PLACEMENT);
    MenuSounds::instance().deactivate();
    return true;
}

void VungleManager::load() {
    if (network) network->load(PLACEMENT);
}

void VungleManager::onFinished(bool completed) {
    Log::debug(TAG, "Ad finished, completed:", completed);
    // Leaves the member empty before the call, so a repeated event does nothing and the handler
    // may itself start another video.
    const auto handler = std::exchange(currentHandler, std::nullopt);
    if (!handler) return;
    (*handler)(completed);
    load();
}
