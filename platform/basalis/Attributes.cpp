// Merging and removing attributes of a run.
#include "platform/basalis/Attributes.h"

namespace penloom::platform::basalis {

// Each attribute is replaced whole: a font in `other` overwrites the entire font, with no blending
// of its fields. Attributes absent from `other` stay as they are. Example: merging {kern 2} into
// {kern 1, font F} gives {kern 2, font F}.
void Attributes::merge(const Attributes& other) {
    if (other.paragraphStyle) paragraphStyle = other.paragraphStyle;
    if (other.kern) kern = other.kern;
    if (other.tracking) tracking = other.tracking;
    if (other.foregroundColor) foregroundColor = other.foregroundColor;
    if (other.attachment) attachment = other.attachment;
    if (other.font) font = other.font;
    if (other.inlinePresentationIntent) inlinePresentationIntent = other.inlinePresentationIntent;
    if (other.presentationIntent) presentationIntent = other.presentationIntent;
    if (other.strikethroughStyle) strikethroughStyle = other.strikethroughStyle;
}

// One case per AttributeKey. A new attribute needs a case here and in has, and a line in merge, or
// those methods pass it over.
void Attributes::remove(AttributeKey key) {
    switch (key) {
        case AttributeKey::ParagraphStyle: paragraphStyle.reset(); break;
        case AttributeKey::Kern: kern.reset(); break;
        case AttributeKey::Tracking: tracking.reset(); break;
        case AttributeKey::ForegroundColor: foregroundColor.reset(); break;
        case AttributeKey::Attachment: attachment.reset(); break;
        case AttributeKey::Font: font.reset(); break;
        case AttributeKey::InlinePresentationIntent: inlinePresentationIntent.reset(); break;
        case AttributeKey::PresentationIntent: presentationIntent.reset(); break;
        case AttributeKey::StrikethroughStyle: strikethroughStyle.reset(); break;
    }
}

// The return after the switch is reached only for a value outside the enumerators, such as one
// made by a cast.
bool Attributes::has(AttributeKey key) const {
    switch (key) {
        case AttributeKey::ParagraphStyle: return paragraphStyle.has_value();
        case AttributeKey::Kern: return kern.has_value();
        case AttributeKey::Tracking: return tracking.has_value();
        case AttributeKey::ForegroundColor: return foregroundColor.has_value();
        case AttributeKey::Attachment: return attachment.has_value();
        case AttributeKey::Font: return font.has_value();
        case AttributeKey::InlinePresentationIntent: return inlinePresentationIntent.has_value();
        case AttributeKey::PresentationIntent: return presentationIntent.has_value();
        case AttributeKey::StrikethroughStyle: return strikethroughStyle.has_value();
    }
    return false;
}

}  // namespace penloom::platform::basalis
