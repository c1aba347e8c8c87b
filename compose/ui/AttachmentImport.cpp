// The tasks that add picked files and photos.
#include "compose/ui/AttachmentImport.h"

#include "compose/engine/PhotoAttachment.h"
#include "platform/dispatch/Task.h"
#include "platform/snappick/PhotosPickerItem.h"

namespace penloom {

void startAddingFiles(std::shared_ptr<AttachmentManager> manager, std::vector<std::filesystem::path> urls,
                      std::optional<std::string> slotID, std::function<void()> then) {
    // The arguments are moved into the task so they outlive the caller. The shared manager stays
    // alive until the files are added.
    platform::dispatch::spawn([manager = std::move(manager), urls = std::move(urls), slotID = std::move(slotID),
                               then = std::move(then)]() -> asio::awaitable<void> {
        // The added records are not used here. `then` runs only after addFiles resumes.
        std::vector<Attachment> added = co_await manager->addFiles(urls, slotID);
        (void)added;
        if (then) then();
    });
}

void startAddingPhotos(std::shared_ptr<AttachmentManager> manager,
                       const std::vector<platform::viewdeck::PhotoPickerItem>& items,
                       std::optional<std::string> slotID) {
    // The picker items are converted before spawning, so the task owns its photos and does not
    // refer to the caller's `items`.
    std::vector<PhotoAttachment> photos;
    for (const auto& item : items) {
        photos.emplace_back(platform::snappick::PhotosPickerItem(item.itemIdentifier, item.file));
    }
    platform::dispatch::spawn([manager = std::move(manager), photos = std::move(photos),
                               slotID = std::move(slotID)]() -> asio::awaitable<void> {
        co_await manager->addPhotos(photos, slotID);
    });
}

}  // namespace penloom
