// The response page's content warnings: the message that replaces the result
// when the input was flagged, and the note under the title when the output was.
#pragma once

#include <string>

#include "platform/viewdeck/Node.h"

namespace penloom {

struct InputWarningView {
    // A localization key, resolved when shown.
    std::string warningMessage{};
    platform::viewdeck::Node body() const;
};

struct OutputWarningView {
    platform::viewdeck::Node body() const;
};

}  // namespace penloom
