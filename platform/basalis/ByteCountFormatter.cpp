// The file-style byte count.
#include "platform/basalis/ByteCountFormatter.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace penloom::platform::basalis {

std::string fileStyleByteCount(std::int64_t bytes) {
    // Zero has its own wording. Any other count below 1000 in magnitude is printed exactly, and
    // only 1 or -1 is singular.
    if (bytes == 0) return "Zero KB";
    const double magnitude = std::abs(static_cast<double>(bytes));
    if (magnitude < 1000) return fmt::format("{} {}", bytes, magnitude == 1 ? "byte" : "bytes");
    struct Unit {
        const char* name;
        int decimals;
    };
    static constexpr std::array<Unit, 5> kUnits{{{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}}};
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // Moves up a unit while the value would round to 1000, stopping at PB. Example: 999,600 bytes
    // is 999.6 KB, which would print as 1000 KB. It becomes 0.9996 MB, shown as "1.0" and trimmed
    // to "1 MB".
    while (unit + 1 < kUnits.size() && std::abs(value) >= 999.5) {
        value /= 1000;
        ++unit;
    }
    std::string shown = fmt::format("{:.{}f}", value, kUnits[unit].decimals);
    // "1.0 MB" reads as "1 MB".
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    return shown + " " + kUnits[unit].name;
}

}  // namespace penloom::platform::basalis
