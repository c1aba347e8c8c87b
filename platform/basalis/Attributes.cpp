// Merging and removing attributes of a run.
#include "platform/basalis/Attributes.h"

namespace penloom::platform::basalis {

void Attributes::merge(const Attributes& other) {
    if (other.paragraphStyle) paragraphStyle = other.paragraphStyle;
    if (other.kern) kern = other.kern;
    if (other.tracking) tracking = other.tracking;
    if (other.foregroundColor) foregroundColor = other.foregroundColor;
    if (other.attachment) attachment = other.attachment;
    if (other.font) font = other.font;
}

void Attributes::remove(AttributeKey key) {
    switch (key) {
        case AttributeKey::ParagraphStyle: paragraphStyle.reset(); break;
        case AttributeKey::Kern: kern.reset(); break;
        case AttributeKey::Tracking: tracking.reset(); break;
        case AttributeKey::ForegroundColor: foregroundColor.reset(); break;
        case AttributeKey::Attachment: attachment.reset(); break;
        case AttributeKey::Font: font.reset(); break;
    }
}

bool Attributes::has(AttributeKey key) const {
    switch (key) {
        case AttributeKey::ParagraphStyle: return paragraphStyle.has_value();
        case AttributeKey::Kern: return kern.has_value();
        case AttributeKey::Tracking: return tracking.has_value();
        case AttributeKey::ForegroundColor: return foregroundColor.has_value();
        case AttributeKey::Attachment: return attachment.has_value();
        case AttributeKey::Font: return font.has_value();
    }
    return false;
}

}  // namespace penloom::platform::basalis
