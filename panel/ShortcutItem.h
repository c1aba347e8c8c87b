// One row of the start panel's shortcut list: a tone, a transform or Compose,
// drawn as its icon and title with a hover highlight. The row has no action of
// its own; the start panel attaches the tap.
#pragma once

#include <string>

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/Mode.h"

namespace penloom {

struct ShortcutItem {
    // The tool the row stands for; it also gives the title.
    Mode mode{};
    // An internal system symbol, or an asset name when isDocShape.
    std::string systemImage{};
    // Points added to the 16-point icon box.
    double extraImageSize = 0;
    // The icon is an asset drawn over the document-shape backdrop.
    bool isDocShape = false;
    platform::viewdeck::Environment<platform::viewdeck::IsEnabledKey> isEnabled{};

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node icon() const;
};

}  // namespace penloom
