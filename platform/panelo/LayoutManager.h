// The text view's older layout system ("Glyphset 1"), which a text view
// switches to for good once its layout manager is asked for: it lays the text
// out for a container and reports the rectangle the text uses there.
#pragma once

#include <memory>

#include "platform/basalis/AttributedString.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/TextContainer.h"

namespace penloom::platform::panelo {

class LayoutManager {
public:
    explicit LayoutManager(std::weak_ptr<const basalis::AttributedString> storage);

    void ensureLayoutForTextContainer(const TextContainer& container);
    // What the last layout used; empty before any layout.
    Rect usedRectForTextContainer(const TextContainer&) const { return usedRect_; }

private:
    std::weak_ptr<const basalis::AttributedString> storage_;
    Rect usedRect_{};
};

}  // namespace penloom::platform::panelo
