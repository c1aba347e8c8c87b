// The region a text view lays its text out in: a width (the height is
// normally unbounded) and the padding kept at both ends of every line.
#pragma once

#include <limits>

#include "platform/panelo/Geometry.h"

namespace penloom::platform::panelo {

// The largest finite length, for a container that may grow without limit.
inline constexpr double kLargestFiniteLength = std::numeric_limits<double>::max();

struct TextContainer {
    Size size{0, kLargestFiniteLength};
    double lineFragmentPadding = 5;  // points at each end of a line
};

}  // namespace penloom::platform::panelo
