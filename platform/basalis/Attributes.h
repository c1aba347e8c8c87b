// The attributes of a run of attributed text. Every attribute is optional;
// an absent one means the text view's default.
#pragma once

#include <optional>

#include "platform/basalis/Color.h"
#include "platform/basalis/Font.h"
#include "platform/basalis/ParagraphStyle.h"
#include "platform/basalis/PresentationIntent.h"
#include "platform/basalis/TextAttachment.h"

namespace penloom::platform::basalis {

enum class AttributeKey {
    ParagraphStyle,
    Kern,
    Tracking,
    ForegroundColor,
    Attachment,
    Font,
    InlinePresentationIntent,
    PresentationIntent,
    StrikethroughStyle,
};

enum class LineStyle { single };

struct Attributes {
    std::optional<ParagraphStyle> paragraphStyle;
    std::optional<double> kern;
    std::optional<double> tracking;
    std::optional<Color> foregroundColor;
    std::optional<TextAttachment> attachment;
    std::optional<Font> font;
    // Values of the InlinePresentationIntent option set, or-ed together.
    std::optional<int> inlinePresentationIntent;
    std::optional<PresentationIntent> presentationIntent;
    std::optional<LineStyle> strikethroughStyle;

    // Sets every attribute that `other` has, keeping the rest.
    void merge(const Attributes& other);
    void remove(AttributeKey key);
    bool has(AttributeKey key) const;

    friend bool operator==(const Attributes&, const Attributes&) = default;
};

}  // namespace penloom::platform::basalis
