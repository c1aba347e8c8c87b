// The rich-text view's own text view: a platform text view that also animates
// its text on the older layout system, which a table's text view uses.
#pragma once

#include "platform/panelo/TextView.h"

namespace penloom {

class PLGS1AnimatableTextView : public platform::panelo::TextView {
public:
    using TextView::TextView;

protected:
    bool enableGlyphset1AnimationSupport() const override { return true; }
};

}  // namespace penloom
