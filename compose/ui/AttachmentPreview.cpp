// The tile's icon, labels and selected look.
#include "compose/ui/AttachmentPreview.h"

#include <fmt/format.h>

#include "platform/basalis/ByteCountFormatter.h"
#include "platform/panelo/Workspace.h"

namespace penloom {

namespace panelo = platform::panelo;

namespace {

// Thumbnails are made at twice their size in points.
AttachmentPreview::Icon iconFor(const Attachment& attachment) {
    // The thumbnail's pixels are halved into points, so 128x96 gives a 64x48 icon. Without a
    // thumbnail, the workspace icon for the file's path is used at 32x32.
    if (attachment.thumbnail) {
        const double width = static_cast<double>(attachment.thumbnail->width()) / 2;
        const double height = static_cast<double>(attachment.thumbnail->height()) / 2;
        return {"thumbnail", panelo::Size{width, height}};
    }
    return {panelo::Workspace::shared().iconForFile(attachment.url.string()), panelo::Size{32, 32}};
}

}  // namespace

// The size label shows the byte count in the file style.
AttachmentPreview::TextContainerView::TextContainerView(const std::string& name, std::int64_t size)
    : nameField(name), sizeField(platform::basalis::fileStyleByteCount(size)) {}

// attachment_ is declared before the other members, so it is moved in first and they then read it.
// Reading the parameter here would see a moved-from value.
AttachmentPreview::AttachmentPreview(Attachment attachment)
    : attachment_(std::move(attachment)),
      iconView_(iconFor(attachment_)),
      textContainerView_(attachment_.name, attachment_.size.value_or(0)) {}

void AttachmentPreview::setSelected(bool selected) {
    // Setting the same value again leaves the label style untouched.
    if (isSelected_ == selected) return;
    isSelected_ = selected;
    textContainerView_.backgroundStyle = selected ? "emphasized" : "normal";
}

std::string AttachmentPreview::layerBackgroundColor() const {
    return isSelected_ ? "controlAccentColor" : "AttachmentPreviewFillColor";
}

std::string AttachmentPreview::describe() const {
    // Gives the name, the size label, the image and the icon size. {:g} drops trailing zeros, so
    // 64.0 prints as 64.
    return fmt::format("{} ({}, {} {:g}x{:g})", textContainerView_.nameField, textContainerView_.sizeField,
                       iconView_.image, iconView_.size.width, iconView_.size.height);
}

}  // namespace penloom
