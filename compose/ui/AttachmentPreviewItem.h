// An attachment as an item of the file preview panel.
#pragma once

#include "compose/engine/Attachment.h"
#include "platform/peekpane/PKPreviewItem.h"

namespace penloom {

class AttachmentPreviewItem final : public platform::peekpane::PKPreviewItem {
public:
    explicit AttachmentPreviewItem(Attachment attachment) : attachment(std::move(attachment)) {}

    std::filesystem::path previewItemURL() const override { return attachment.url; }
    std::string previewItemTitle() const override { return attachment.name; }

    const Attachment attachment;
};

}  // namespace penloom
