// Layout vocabulary of the declarative toolkit: size proposals, anchors,
// alignments and edge sets, on top of the window toolkit's points and rects.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/panelo/Geometry.h"

namespace penloom::platform::viewdeck {

using panelo::EdgeInsets;
using panelo::makeRect;
using panelo::Point;
using panelo::Rect;
using panelo::Size;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a container offers a child: a missing dimension asks for the child's
// ideal size in it.
struct ProposedSize {
    std::optional<double> width{};
    std::optional<double> height{};

    static ProposedSize unspecified() { return {}; }
    friend bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

// A point in a rectangle in unit coordinates (0,0 leading top; 1,1 trailing bottom).
struct UnitPoint {
    double x = 0.5;
    double y = 0.5;

    static constexpr UnitPoint center() { return {0.5, 0.5}; }
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
    static constexpr UnitPoint topLeading() { return {0, 0}; }
    friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom, firstTextBaseline };

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;

    static constexpr Alignment center() { return {}; }
    static constexpr Alignment leading() { return {HorizontalAlignment::leading, VerticalAlignment::center}; }
    static constexpr Alignment trailing() { return {HorizontalAlignment::trailing, VerticalAlignment::center}; }
    static constexpr Alignment top() { return {HorizontalAlignment::center, VerticalAlignment::top}; }
    static constexpr Alignment bottom() { return {HorizontalAlignment::center, VerticalAlignment::bottom}; }
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

enum class Axis { horizontal, vertical };

// A set of edges, as bits.
enum class Edge : std::uint8_t { top = 1, leading = 2, bottom = 4, trailing = 8 };

struct Edges {
    std::uint8_t bits = 0;

    static constexpr Edges all() { return {15}; }
    static constexpr Edges horizontal() { return {2 | 8}; }
    static constexpr Edges vertical() { return {1 | 4}; }
    static constexpr Edges of(Edge edge) { return {static_cast<std::uint8_t>(edge)}; }
    constexpr Edges operator|(Edge edge) const {
        return {static_cast<std::uint8_t>(bits | static_cast<std::uint8_t>(edge))};
    }
    constexpr bool contains(Edge edge) const { return (bits & static_cast<std::uint8_t>(edge)) != 0; }
    friend bool operator==(const Edges&, const Edges&) = default;
};

constexpr Edges operator|(Edge a, Edge b) { return Edges::of(a) | b; }

}  // namespace penloom::platform::viewdeck
