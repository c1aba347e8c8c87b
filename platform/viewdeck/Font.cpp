// Font values.
#include "platform/viewdeck/Font.h"

#include <fmt/format.h>

namespace penloom::platform::viewdeck {

// Maps each weight to its enumerator's name. For example, FontWeight::semibold gives "semibold",
// which description() appends after the style.
std::string toString(FontWeight weight) {
    switch (weight) {
        case FontWeight::ultraLight: return "ultraLight";
        case FontWeight::thin: return "thin";
        case FontWeight::light: return "light";
        case FontWeight::regular: return "regular";
        case FontWeight::medium: return "medium";
        case FontWeight::semibold: return "semibold";
        case FontWeight::bold: return "bold";
        case FontWeight::heavy: return "heavy";
        case FontWeight::black: return "black";
    }
    // Reached only by a value outside the listed enumerators, which no case matches; such a value
    // reads as "regular".
    return "regular";
}

// Builds a readable name from the style's name and, when set, the weight. For system, the size is
// formatted with {:g}, so Font::system(13, FontWeight::bold) gives "system 13 bold" and a size of
// 13.5 gives "system 13.5".
std::string Font::description() const {
    std::string base;
    switch (style) {
        case Style::body: base = "body"; break;
        case Style::headline: base = "headline"; break;
        case Style::subheadline: base = "subheadline"; break;
        case Style::title: base = "title"; break;
        case Style::title2: base = "title2"; break;
        case Style::title3: base = "title3"; break;
        case Style::callout: base = "callout"; break;
        case Style::footnote: base = "footnote"; break;
        case Style::caption: base = "caption"; break;
        case Style::system: base = fmt::format("system {:g}", size); break;
    }
    // The weight is appended only when one was set, so body() gives "body" and body().bold() gives
    // "body bold".
    if (weight) base += " " + toString(*weight);
    return base;
}

}  // namespace penloom::platform::viewdeck
