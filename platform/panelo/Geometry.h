// Points, sizes, rectangles and insets in points, shared by the window toolkit
// and the declarative toolkit that builds on it.
#pragma once

namespace penloom::platform::panelo {

// Plain value types for geometry: a point and a size make up a rectangle, whose accessors derive
// its edges from origin plus size, and insets hold four edge distances. All of these types compare
// member by member.
struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    double minX() const { return origin.x; }
    // For makeRect(10, 20, 100, 40), midX is 10 + 100 / 2 = 60 and maxX is 110; no accessor
    // corrects a negative size.
    double midX() const { return origin.x + size.width / 2; }
    double maxX() const { return origin.x + size.width; }
    double minY() const { return origin.y; }
    double midY() const { return origin.y + size.height / 2; }
    double maxY() const { return origin.y + size.height; }
    double width() const { return size.width; }
    double height() const { return size.height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect makeRect(double x, double y, double width, double height) {
    return Rect{Point{x, y}, Size{width, height}};
}

struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

}  // namespace penloom::platform::panelo
