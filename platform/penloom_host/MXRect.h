// Points, sizes and rectangles of the host's window coordinates.
#pragma once

namespace penloom::platform::penloom_host {

struct MXPoint {
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(MXPoint, MXPoint) = default;
};

struct MXSize {
    double width = 0;
    double height = 0;
    friend constexpr bool operator==(MXSize, MXSize) = default;
};

struct MXRect {
    MXPoint origin;
    MXSize size;
    friend constexpr bool operator==(MXRect, MXRect) = default;
};

}  // namespace penloom::platform::penloom_host
