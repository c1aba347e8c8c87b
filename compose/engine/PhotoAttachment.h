// What the attachment manager needs of an item picked in the photo picker:
// its identifier and a load of the item as an attachment record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "compose/engine/Attachment.h"
#include "platform/snappick/PhotosPickerItem.h"

namespace penloom {

class PhotoAttachment {
public:
    // Gives the record, nothing when the item has no usable data, or throws.
    using Load = std::function<asio::awaitable<std::optional<Attachment>>()>;

    PhotoAttachment(std::optional<std::string> itemIdentifier, Load load)
        : itemIdentifier_(std::move(itemIdentifier)), load_(std::move(load)) {}
    // A picker item, loaded through the record's transfer import.
    PhotoAttachment(platform::snappick::PhotosPickerItem item);

    const std::optional<std::string>& itemIdentifier() const { return itemIdentifier_; }
    asio::awaitable<std::optional<Attachment>> loadAttachment() const { return load_(); }

private:
    std::optional<std::string> itemIdentifier_;
    Load load_;
};

}  // namespace penloom
