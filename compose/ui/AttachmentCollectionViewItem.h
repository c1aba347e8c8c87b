// One tile of the attachment strip: it shows an attachment through an
// attachment preview, gives it its context menu and its double click, and
// passes its selection on to the preview. Giving it an equal attachment again
// keeps the tile as it is.
#pragma once

#include <memory>
#include <optional>

#include "compose/engine/Attachment.h"
#include "compose/ui/AttachmentPreview.h"
#include "platform/panelo/CollectionView.h"

namespace penloom {

class AttachmentCollectionViewItem final : public platform::panelo::CollectionViewItem,
                                           public std::enable_shared_from_this<AttachmentCollectionViewItem> {
public:
    const std::optional<Attachment>& attachment() const { return attachment_; }
    void setAttachment(std::optional<Attachment> attachment);
    const std::shared_ptr<AttachmentPreview>& attachmentPreview() const { return attachmentPreview_; }

    bool isSelected() const override { return CollectionViewItem::isSelected(); }
    void setSelected(bool selected) override;

    // Opens the attachment (with the selection it belongs to).
    void didDoubleClick();

private:
    std::shared_ptr<platform::panelo::Menu> makeContextMenu() const;

    std::shared_ptr<AttachmentPreview> attachmentPreview_;
    std::optional<Attachment> attachment_;
};

}  // namespace penloom
