// Colour values.
#include "platform/viewdeck/Color.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

// The factor multiplies and does not replace: rgb(0,0,0,0.5).withOpacity(0.5) has opacity 0.25.
Color Color::withOpacity(double factor) const {
    Color result = *this;
    result.opacity *= factor;
    return result;
}

Color Color::mixed(const Color& other, double fraction) const {
    Color result = *this;
    // Only the other colour's description is kept, and it replaces any earlier mix, so the result
    // records the request rather than a computed colour.
    result.mix = ColorMix{other.description(), fraction};
    return result;
}

std::string Color::description() const {
    std::string base;
    switch (kind) {
        case Kind::system: base = name; break;
        case Kind::asset: base = fmt::format("asset:{}", name); break;
        case Kind::rgb: base = fmt::format("rgb({:g},{:g},{:g})", red, green, blue); break;
    }
    if (mix) base += fmt::format(" mixed {:g} with {}", mix->fraction, mix->with);
    if (opacity != 1) base += fmt::format("@{:g}", opacity);
    return base;
}

}  // namespace penloom::platform::viewdeck
