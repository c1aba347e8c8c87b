// The text view's newer layout system: it lays out ranges of the document on
// request and reports the bounds the laid-out text uses in its container.
#pragma once

#include <memory>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/TextRange.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/TextContainer.h"

namespace penloom::platform::panelo {

class TextLayoutManager {
public:
    TextLayoutManager(std::weak_ptr<const basalis::AttributedString> storage,
                      std::weak_ptr<const TextContainer> container);

    // The range of the whole text.
    basalis::TextRange documentRange() const;
    // Lays out the text (the stand-in lays out all of it whatever the range).
    void ensureLayout(basalis::TextRange range);
    // What the last layout used; empty before any layout.
    Rect usageBoundsForTextContainer() const { return usageBounds_; }

private:
    std::weak_ptr<const basalis::AttributedString> storage_;
    std::weak_ptr<const TextContainer> container_;
    Rect usageBounds_{};
};

}  // namespace penloom::platform::panelo
