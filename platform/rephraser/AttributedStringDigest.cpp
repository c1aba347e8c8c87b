// Presentable form of the library's attributed text.
#include "platform/rephraser/AttributedStringDigest.h"

namespace penloom::platform::rephraser {

basalis::AttributedString AttributedStringDigest::presentableAttributedString(const basalis::AttributedString& text,
                                                                              const basalis::Attributes& attributes) {
    // The input is copied, so the caller's text stays unchanged.
    basalis::AttributedString presentable = text;
    // Empty text is returned as copied, without applying a range.
    if (!presentable.empty()) presentable.addAttributes(attributes, basalis::TextRange{0, presentable.length()});
    return presentable;
}

}  // namespace penloom::platform::rephraser
