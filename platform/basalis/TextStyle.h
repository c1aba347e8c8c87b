// The system's text styles and the font each one resolves to.
#pragma once

#include "platform/basalis/Font.h"

namespace penloom::platform::basalis {

enum class TextStyle { body, largeTitle, title1, title2, title3 };

// The system font at the style's size.
Font preferredFont(TextStyle style);

}  // namespace penloom::platform::basalis
