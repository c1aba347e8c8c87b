// The source of the path status on this platform: the kernel's routing
// tables. The path is satisfied while some non-loopback route is up.
#pragma once

#include <string_view>

#include "platform/linkwatch/LWPath.h"

namespace penloom::platform::linkwatch {

// `ipv4Routes` and `ipv6Routes` are the texts of /proc/net/route and
// /proc/net/ipv6_route. An IPv4 route counts when it is up and not on "lo";
// an IPv6 route when it is up, not a reject route, not on "lo" and not a
// link-local or multicast destination (those exist without any network).
LWPathStatus statusOfRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes);

// The status of the machine's routing tables now. Unreadable tables count as empty.
LWPathStatus currentRouteStatus();

}  // namespace penloom::platform::linkwatch
