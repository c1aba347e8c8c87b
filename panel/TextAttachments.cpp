// Images of text attachments.
#include "panel/TextAttachments.h"

#include <algorithm>

namespace penloom {

namespace {

// The character that stands for an attachment in the text.
constexpr char16_t kAttachmentCharacter = u'\uFFFC';

}  // namespace

std::vector<platform::viewdeck::Image> textAttachments(const platform::basalis::AttributedString& text) {
    std::vector<platform::viewdeck::Image> images;
    for (const platform::basalis::AttributeRun& run : text.runs()) {
        const auto& attachment = run.attributes.attachment;
        if (!attachment || !attachment->image) continue;
        // Equal attachments side by side share one run: one image per
        // attachment character.
        const std::u16string_view units =
            std::u16string_view(text.string()).substr(run.range.location, run.range.length);
        const auto count = std::max<std::ptrdiff_t>(1, std::count(units.begin(), units.end(), kAttachmentCharacter));
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            images.push_back(platform::viewdeck::Image::platform(attachment->image->name));
        }
    }
    return images;
}

}  // namespace penloom
