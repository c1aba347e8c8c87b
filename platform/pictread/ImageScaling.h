// Resampling a bitmap to another pixel size.
#pragma once

#include <cstddef>

#include "platform/pictread/MXImage.h"

namespace penloom::platform::pictread {

// The image redrawn at width x height pixels (each at least 1): each output
// pixel averages the source area it covers, so reductions do not alias.
MXImage scaledImage(const MXImage& image, std::size_t width, std::size_t height);

}  // namespace penloom::platform::pictread
