// An item the user picked in the photo picker. The stand-in's photo library
// keeps each asset as a file; loading an item hands the receiver a fresh copy
// of that file in a private temporary directory, which goes away (with
// anything the import left in it) once the import has run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "platform/carryable/FileRepresentation.h"
#include "platform/dispatch/ThreadPool.h"

namespace penloom::platform::snappick {

class PhotosPickerItem {
public:
    PhotosPickerItem(std::optional<std::string> itemIdentifier, std::filesystem::path asset)
        : itemIdentifier_(std::move(itemIdentifier)), asset_(std::move(asset)) {}

    const std::optional<std::string>& itemIdentifier() const { return itemIdentifier_; }

    // The item as an `Item`, received through Item::transferRepresentation()
    // off the main thread. Nothing when the asset is not of the content type
    // the representation imports; throws when the asset cannot be copied or
    // the import throws.
    template <class Item>
    asio::awaitable<std::optional<Item>> loadTransferable() const {
        auto work = [asset = asset_, representation = Item::transferRepresentation()]() -> std::optional<Item> {
            if (!uniformtype::UTType::ofFile(asset).conforms(representation.importedContentType)) {
                return std::nullopt;
            }
            const HandOver handOver(asset);
            return representation.importing(carryable::ReceivedTransferredFile{handOver.file(), false});
        };
        std::optional<Item> item = co_await dispatch::runOnPool(std::move(work));
        co_return item;
    }

private:
    // A copy of the asset in a new private directory, removed on destruction.
    class HandOver {
    public:
        explicit HandOver(const std::filesystem::path& asset);
        ~HandOver();
        HandOver(const HandOver&) = delete;
        HandOver& operator=(const HandOver&) = delete;
        std::filesystem::path file() const { return directory_ / name_; }

    private:
        std::filesystem::path directory_;
        std::filesystem::path name_;
    };

    std::optional<std::string> itemIdentifier_;
    std::filesystem::path asset_;
};

}  // namespace penloom::platform::snappick
