/*
 * Logs a request, then leaves its answer, if any, to the app's timers.
 */
#include "engine/backends/headless/services/ScriptedService.h"

#include "engine/app/App.h"
#include "engine/display/Juggler.h"

void ScriptedService::request(std::string call, Callback<> answer) {
    calls.push_back(std::move(call));
    if (answer) App::instance().timers().delayCall(std::move(answer), delay);
}
