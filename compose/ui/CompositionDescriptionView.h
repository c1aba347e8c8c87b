// A centred notice under the composition pages: offline, or not available in
// the user's region.
#pragma once

#include <string>

#include "platform/viewdeck/Node.h"

namespace penloom {

struct CompositionDescriptionView {
    // Already localized by the caller.
    std::string descriptionText{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
