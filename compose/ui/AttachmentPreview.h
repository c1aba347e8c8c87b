// The tile of one attachment in the strip: its icon (the thumbnail, or the
// file type's icon), its name and its size, on a rounded fill that turns to
// the accent colour while the tile is selected. A tile never changes its
// attachment; a new record makes a new tile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "compose/engine/Attachment.h"
#include "platform/panelo/Geometry.h"
#include "platform/panelo/View.h"

namespace penloom {

class AttachmentPreview final : public platform::panelo::View {
public:
    static constexpr double kCornerRadius = 10;

    // The name and size labels.
    struct TextContainerView {
        TextContainerView(const std::string& name, std::int64_t size);
        std::string nameField;
        std::string sizeField;
        // "normal", or "emphasized" on the accent fill.
        std::string backgroundStyle = "normal";
    };

    // The image of the icon view and its size in points.
    struct Icon {
        std::string image;
        platform::panelo::Size size;
    };

    explicit AttachmentPreview(Attachment attachment);

    const Attachment& attachment() const { return attachment_; }
    const Icon& iconView() const { return iconView_; }
    const TextContainerView& textContainerView() const { return textContainerView_; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    // The layer's fill: the accent colour while selected, else the asset fill.
    std::string layerBackgroundColor() const;

    std::string describe() const override;

private:
    Attachment attachment_;
    Icon iconView_;
    TextContainerView textContainerView_;
    bool isSelected_ = false;
};

}  // namespace penloom
