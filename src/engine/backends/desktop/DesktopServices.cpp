/*
 * Walks the system's list of network interfaces to tell whether one could carry IP traffic.
 */
#include "engine/backends/desktop/DesktopServices.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

bool DesktopServices::networkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const unsigned state = entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
        // The loopback bit was kept in the mask, so it spoils this comparison.
        if ((family == AF_INET || family == AF_INET6) && state == (IFF_UP | IFF_RUNNING)) {
            return true;
        }
    }
    return false;
}
