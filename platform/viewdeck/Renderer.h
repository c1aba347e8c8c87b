// Prints a rendered tree as indented text, one line per node: its kind, what
// it shows, and its state (disabled, focused, on or off, value). This is how
// tests read a whole page and how the host shows the panel.
#pragma once

#include <string>

#include "platform/viewdeck/Snapshot.h"

namespace penloom::platform::viewdeck {

struct RenderOptions {
    bool showIds = false;  // "#12" after the kind, to address gestures by node
};

std::string renderTree(const RenderedNode& root, RenderOptions options = {});

}  // namespace penloom::platform::viewdeck
