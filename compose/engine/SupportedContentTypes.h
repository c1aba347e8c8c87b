// The content types the service accepts as attachments: the list the file
// choosers of the composition interface offer.
#pragma once

#include <vector>

#include "platform/uniformtype/UTType.h"

namespace penloom {

// The fixed accepted types in their order, then the `convertible` ones.
std::vector<platform::uniformtype::UTType> makeSupportedContentTypes(
    const std::vector<platform::uniformtype::UTType>& convertible);

}  // namespace penloom
