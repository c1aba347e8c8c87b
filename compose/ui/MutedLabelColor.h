// The label colour at 65 % opacity, for the slot form's quiet texts and lines.
#pragma once

#include "platform/viewdeck/Color.h"

namespace penloom {

inline platform::viewdeck::Color mutedLabelColor() { return platform::viewdeck::Color::label().withOpacity(0.65); }

}  // namespace penloom
