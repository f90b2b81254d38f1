#include "engine/services/DeviceServices.h"

#include "engine/backends/desktop/DesktopServices.h"

DeviceServices& DeviceServices::current() {
    static DesktopServices services;
    return services;
}
