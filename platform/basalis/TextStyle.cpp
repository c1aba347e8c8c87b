// Sizes of the text styles at the default content size.
#include "platform/basalis/TextStyle.h"

namespace penloom::platform::basalis {

Font preferredFont(TextStyle style) {
    Font font;
    switch (style) {
        case TextStyle::body: font.pointSize = 13; break;
        case TextStyle::largeTitle: font.pointSize = 26; break;
        case TextStyle::title1: font.pointSize = 22; break;
        case TextStyle::title2: font.pointSize = 17; break;
        case TextStyle::title3: font.pointSize = 15; break;
    }
    return font;
}

}  // namespace penloom::platform::basalis
