// The text-composition library's digest of attributed text: turns a text as
// the library produces it into the form a text view presents.
#pragma once

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Attributes.h"

namespace penloom::platform::rephraser {

class AttributedStringDigest {
public:
    // The presentable form of `text`, with `attributes` laid over all of it.
    // The local engine produces text that is already presentable, so without
    // attributes this is the text itself.
    static basalis::AttributedString presentableAttributedString(const basalis::AttributedString& text,
                                                                 const basalis::Attributes& attributes = {});
};

}  // namespace penloom::platform::rephraser
