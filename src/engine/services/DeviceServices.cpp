/*
 * Reaches the device's services through the running App's backend.
 */
#include "engine/services/DeviceServices.h"

#include "engine/app/App.h"

DeviceServices& DeviceServices::current() {
    return App::instance().backend().services();
}
