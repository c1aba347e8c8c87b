// The fixed metric by which the window toolkit's stand-in lays text out: 7
// points per character and 16 points per line plus the paragraph's line
// spacing, paragraphs wrapped to the container's width less its padding.
#pragma once

#include "platform/basalis/AttributedString.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/TextContainer.h"

namespace penloom::platform::panelo {

inline constexpr double kTextCharacterWidth = 7;
inline constexpr double kTextLineHeight = 16;

// The rectangle the laid-out text of `text` uses in `container`; an empty
// text uses none.
Rect usedRectForText(const basalis::AttributedString& text, const TextContainer& container);

}  // namespace penloom::platform::panelo
