// Which routing tables make a satisfied path.
#include "platform/linkwatch/RouteTable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace penloom::platform::linkwatch {
namespace {

// The column header of the IPv4 route table; the cases put it first so the route lines after it
// are read as data.
const std::string kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Builds one IPv6 route line: 32 hex digits of destination, the prefix length in hex, a zeroed
// source with prefix 00 and a zeroed next hop, fixed metric, reference and use counts, then the
// flags and the device.
std::string ipv6Line(const std::string& destination, const std::string& prefix, const std::string& flags,
                     const std::string& device) {
    return destination + " " + prefix + " 00000000000000000000000000000000 00 00000000000000000000000000000000 " +
           "00000100 00000001 00000000 " + flags + " " + device + "\n";
}

struct RouteCase {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    LWPathStatus expected;
};

TEST(RouteTableTest, SatisfiedOnlyByAnUpRouteOffLoopback) {
    // Thirty-two zero digits are the all-zero IPv6 address, so with prefix length 00 the line is a
    // default route.
    const std::string zero(32, '0');
    // Flags 0003 and 0001 give up routes while 0002 gives a down one, as the case names show;
    // prefix 40 is hex for 64 and 80 for 128, and loopback stays unsatisfied even with an up flag
    // on lo.
    const std::vector<RouteCase> cases = {
        {"nothing readable", "", "", LWPathStatus::unsatisfied},
        {"header only", kIpv4Header, "", LWPathStatus::unsatisfied},
        {"default route on eth0", kIpv4Header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         LWPathStatus::satisfied},
        {"local subnet on wlan0",
         kIpv4Header + "wlan0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "", LWPathStatus::satisfied},
        {"route that is down", kIpv4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         LWPathStatus::unsatisfied},
        {"loopback route", kIpv4Header + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", "",
         LWPathStatus::unsatisfied},
        {"garbled flags", kIpv4Header + "eth0\t00000000\t010200C0\tzz\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         LWPathStatus::unsatisfied},
        {"ipv6 default route", kIpv4Header, ipv6Line(zero, "00", "00000003", "eth0"), LWPathStatus::satisfied},
        {"ipv6 unique-local prefix", "", ipv6Line("fd00" + std::string(28, '0'), "40", "00000001", "eth0"),
         LWPathStatus::satisfied},
        {"ipv6 link-local only", "", ipv6Line("fe80" + std::string(28, '0'), "40", "00000001", "eth0"),
         LWPathStatus::unsatisfied},
        {"ipv6 multicast only", "", ipv6Line("ff00" + std::string(28, '0'), "08", "00000001", "eth0"),
         LWPathStatus::unsatisfied},
        {"ipv6 reject route", "", ipv6Line(zero, "00", "00200201", "eth0"), LWPathStatus::unsatisfied},
        {"ipv6 loopback", "", ipv6Line(std::string(31, '0') + "1", "80", "80200001", "lo"),
         LWPathStatus::unsatisfied},
    };
    // Every case is checked on its own, with its name printed when it fails, so one bad table does
    // not hide the rest.
    for (const auto& c : cases) {
        EXPECT_EQ(statusOfRoutes(c.ipv4, c.ipv6), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace penloom::platform::linkwatch
