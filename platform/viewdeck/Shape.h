// Shapes used as backgrounds, clip shapes, hit areas and button borders.
#pragma once

#include <string>

namespace penloom::platform::viewdeck {

// Radii are named by leading and trailing sides, not left and right, and all default to zero.
struct CornerRadii {
    double topLeading = 0;
    double topTrailing = 0;
    double bottomTrailing = 0;
    double bottomLeading = 0;
    friend bool operator==(const CornerRadii&, const CornerRadii&) = default;
};

// Only roundedRectangle uses radii and continuousCorners; the capsule and circle factories leave
// radii zero and continuousCorners false, so two capsules built by capsule() compare equal under
// the defaulted operator.
struct Shape {
    enum class Kind { rectangle, roundedRectangle, capsule, circle };

    Kind kind = Kind::rectangle;
    CornerRadii radii;
    bool continuousCorners = false;

    static Shape rectangle() { return {}; }
    // Both rounded factories default to continuous corners, unlike a default-constructed Shape.
    static Shape roundedRectangle(double radius, bool continuous = true) {
        return {Kind::roundedRectangle, {radius, radius, radius, radius}, continuous};
    }
    static Shape uneven(CornerRadii radii, bool continuous = true) {
        return {Kind::roundedRectangle, radii, continuous};
    }
    static Shape capsule() { return {Kind::capsule, {}, false}; }
    static Shape circle() { return {Kind::circle, {}, false}; }

    std::string description() const;
    friend bool operator==(const Shape&, const Shape&) = default;
};

}  // namespace penloom::platform::viewdeck
