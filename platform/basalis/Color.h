// A colour value of text attributes: either a named system colour (drawn in
// the current appearance) or plain sRGB components.
#pragma once

#include <string>
#include <utility>

namespace penloom::platform::basalis {

struct Color {
    std::string systemName;  // empty for a plain sRGB colour
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Color rgba(double red, double green, double blue, double alpha = 1) {
        return Color{"", red, green, blue, alpha};
    }
    static Color named(std::string systemName) { return Color{std::move(systemName)}; }
    // The system's colour for primary label text.
    static Color label() { return named("labelColor"); }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace penloom::platform::basalis
