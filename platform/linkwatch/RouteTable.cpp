// Reading the kernel's routing tables from /proc.
#include "platform/linkwatch/RouteTable.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace penloom::platform::linkwatch {
namespace {

// Each mask is tested against the hexadecimal Flags column of a route line: kRouteUp must be set
// for a route to count, and an IPv6 route with kRouteReject set never counts.
constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;

// Fields are runs of characters between spaces or tabs, so leading, trailing and repeated
// separators give no empty fields. Example: " eth0\t00000000  0003" gives "eth0", "00000000",
// "0003"; an all-blank line gives an empty vector.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", position);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        result.push_back(line.substr(start, end - start));
        position = end;
    }
    return result;
}

// Succeeds only if the whole text is hex digits that fit in 32 bits. Empty text, any trailing
// character ("0003x") or a "0x" prefix makes it fail. Example: "0003" gives 3.
bool hexValue(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

// Returns at the first line the predicate accepts, so later lines are never split. A trailing
// newline leaves an empty table and ends the loop without an empty extra line.
template <class Usable>
bool anyLine(std::string_view table, bool skipHeader, Usable usable) {
    bool first = true;
    while (!table.empty()) {
        const std::size_t newline = table.find('\n');
        const std::string_view line = table.substr(0, newline);
        table = newline == std::string_view::npos ? std::string_view() : table.substr(newline + 1);
        // The exchange clears the flag on every line, so only the very first line can be skipped.
        if (std::exchange(first, false) && skipHeader) continue;
        if (usable(fields(line))) return true;
    }
    return false;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT
bool usableIpv4Route(const std::vector<std::string_view>& field) {
    std::uint32_t flags = 0;
    return field.size() >= 4 && field[0] != "lo" && hexValue(field[3], flags) && (flags & kRouteUp) != 0;
}

// destination prefix-length source source-prefix next-hop metric refcount use flags device
bool usableIpv6Route(const std::vector<std::string_view>& field) {
    std::uint32_t flags = 0;
    if (field.size() < 10 || field[9] == "lo" || !hexValue(field[8], flags)) return false;
    if ((flags & kRouteUp) == 0 || (flags & kRouteReject) != 0) return false;
    const std::string_view destination = field[0];
    // The destination is 32 hex digits with no separators, so its first four digits form the first
    // 16-bit group. Example: "fe80…" masks to 0xfe80 and is link-local; "ff02…" is multicast.
    if (destination.size() != 32) return false;
    std::uint32_t firstWord = 0;
    if (!hexValue(destination.substr(0, 4), firstWord)) return false;
    const bool linkLocal = (firstWord & 0xffc0) == 0xfe80;
    const bool multicast = (firstWord & 0xff00) == 0xff00;
    return !linkLocal && !multicast;
}

// A file that cannot be opened leaves the stream failed and the iterator range empty. That gives
// "", which counts as a table with no usable routes.
std::string readFile(const char* path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

LWPathStatus statusOfRoutes(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    // /proc/net/route starts with a column header and ipv6_route does not, so only the IPv4 table
    // skips its first line. The IPv6 table is scanned only when no IPv4 route counts.
    const bool usable = anyLine(ipv4Routes, true, usableIpv4Route) || anyLine(ipv6Routes, false, usableIpv6Route);
    return usable ? LWPathStatus::satisfied : LWPathStatus::unsatisfied;
}

LWPathStatus currentRouteStatus() {
    return statusOfRoutes(readFile("/proc/net/route"), readFile("/proc/net/ipv6_route"));
}

}  // namespace penloom::platform::linkwatch
