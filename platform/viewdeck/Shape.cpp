// Shape descriptions.
#include "platform/viewdeck/Shape.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

// Fixed-shape kinds return their name at once; only a rounded rectangle falls through to have its
// radii and corner style described.
std::string Shape::description() const {
    switch (kind) {
        case Kind::rectangle: return "rectangle";
        case Kind::capsule: return "capsule";
        case Kind::circle: return "circle";
        case Kind::roundedRectangle: break;
    }
    // When all four corners match, one radius is printed: radii 8,8,8,8 with continuous corners
    // give "rounded 8 continuous". Otherwise all four print in top-leading, top-trailing,
    // bottom-trailing, bottom-leading order, such as "rounded 8,8,0,0".
    const bool even = radii.topLeading == radii.topTrailing && radii.topLeading == radii.bottomTrailing &&
                      radii.topLeading == radii.bottomLeading;
    const char* corners = continuousCorners ? " continuous" : "";
    if (even) return fmt::format("rounded {:g}{}", radii.topLeading, corners);
    return fmt::format("rounded {:g},{:g},{:g},{:g}{}", radii.topLeading, radii.topTrailing, radii.bottomTrailing,
                       radii.bottomLeading, corners);
}

}  // namespace penloom::platform::viewdeck
