// Adding and removing attachments, and the emptying of the attachment
// directory.
#include "compose/engine/AttachmentManager.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "compose/engine/AttachmentError.h"
#include "compose/engine/AttachmentsDirectory.h"
#include "platform/basalis/Error.h"
#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/TaskGroup.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/oslog/LogArgument.h"
#include "service/Loggers.h"

namespace penloom {

namespace fs = std::filesystem;

namespace {

// Both overloads format as "[a, b]"; an empty list gives "[]".
std::string listDescription(const std::vector<fs::path>& urls) {
    std::vector<std::string> paths;
    for (const fs::path& url : urls) paths.push_back(url.string());
    return fmt::format("[{}]", fmt::join(paths, ", "));
}

std::string listDescription(const std::vector<Attachment>& attachments) {
    std::vector<std::string> descriptions;
    for (const Attachment& attachment : attachments) descriptions.push_back(attachment.description());
    return fmt::format("[{}]", fmt::join(descriptions, ", "));
}

// A photo loaded and re-encoded as the record to attach. An item without an
// identifier is attached with an empty one: nothing can match it as a
// duplicate.
asio::awaitable<Attachment> loadPhoto(PhotoAttachment item, std::optional<std::string> slotID) {
    std::optional<Attachment> loaded = co_await item.loadAttachment();
    // A load that yields no record becomes an AttachmentError, which addPhotos logs and skips.
    if (!loaded) throw AttachmentError("Failed to load photo.");
    Attachment attachment = std::move(*loaded);
    // Decoding and re-encoding a photo takes time in proportion to it: never on the main loop.
    auto prepare = [prepared = attachment] { AttachmentManager::prepareAttachment(prepared); };
    co_await platform::dispatch::runOnPool(std::move(prepare));
    // The type is set after loading, replacing whatever loadAttachment chose, so duplicate checks
    // in addPhotos match on the picker identifier.
    attachment.type = AttachmentType::photo(item.itemIdentifier().value_or(""));
    // The slot is only overwritten when one was given.
    if (slotID) attachment.slotID = std::move(slotID);
    co_return attachment;
}

// The outcome of one photo's child, so that a failure keeps its position.
struct LoadedPhoto {
    std::optional<Attachment> attachment;
    std::exception_ptr failure;
};

// Any failure is kept with its outcome so that the group goes on with the other photos and the
// failure keeps its index; only cancellation is rethrown, so it still stops the group.
asio::awaitable<LoadedPhoto> loadPhotoOutcome(PhotoAttachment item, std::optional<std::string> slotID) {
    LoadedPhoto outcome;
    try {
        Attachment attachment = co_await loadPhoto(std::move(item), std::move(slotID));
        outcome.attachment.emplace(std::move(attachment));
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    if (platform::dispatch::isCancellation(outcome.failure)) std::rethrow_exception(outcome.failure);
    co_return outcome;
}

}  // namespace

fs::path AttachmentManager::attachmentsDirectory() {
    const AttachmentsDirectory& directory = AttachmentsDirectory::standard();
    // The directory is prepared on every call, so a call can throw even when the directory already
    // exists.
    directory.prepare();
    return directory.location();
}

class AttachmentManager::ImportUnderWay {
public:
    // The counter rises on construction and falls in the destructor, which runs also when the
    // import throws, so waiters are not left waiting on a failed import.
    explicit ImportUnderWay(AttachmentManager& manager) : manager_(manager) { ++manager_.importsUnderWay_; }
    ImportUnderWay(const ImportUnderWay&) = delete;
    ImportUnderWay& operator=(const ImportUnderWay&) = delete;
    ~ImportUnderWay() { manager_.importEnded(); }

private:
    AttachmentManager& manager_;
};

void AttachmentManager::importEnded() {
    // Only the last import to end releases the waiters; with imports still running they keep
    // waiting.
    if (--importsUnderWay_ > 0) return;
    // The list is moved out and cleared before resuming, so a waiter that registers again while
    // resumed lands in a fresh list instead of the one being walked.
    std::vector<platform::dispatch::Reply<void>> waiters = std::move(importWaiters_);
    importWaiters_.clear();
    for (const auto& waiter : waiters) waiter.resume();
}

asio::awaitable<std::vector<Attachment>> AttachmentManager::addFiles(std::vector<fs::path> urls,
                                                                    std::optional<std::string> slotID) {
    // The guard lives until the coroutine ends, covering thumbnail making and the list change.
    const ImportUnderWay underWay(*this);
    defaultLogger().notice("adding files: %{sensitive}s", listDescription(urls));
    std::vector<Attachment> added;
    for (const fs::path& url : urls) {
        // Each path is checked against the list as it stood before this call, not against `added`,
        // so a path repeated in `urls` is attached once per occurrence.
        const std::vector<Attachment>& current = attachments.get();
        const bool attached = std::any_of(current.begin(), current.end(),
                                          [&](const Attachment& attachment) { return attachment.url == url; });
        if (attached) continue;
        Attachment attachment(url, AttachmentType::file(), url.stem().string());
        prepareAttachment(attachment);
        added.push_back(std::move(attachment));
    }
    if (slotID) {
        for (Attachment& attachment : added) attachment.slotID = slotID;
    }
    defaultLogger().notice("deduped files: %{sensitive}s", listDescription(added));

    // Thumbnails are made before the list changes, so observers see the new records in one change
    // with their previews.
    co_await generateThumbnails(added);
    attachments.modify([&](std::vector<Attachment>& list) { list.insert(list.end(), added.begin(), added.end()); });
    // The number added is reported even when it is 0; without a reporter nothing is reported.
    if (const std::shared_ptr<PenloomAnalyticsProtocol> reporter = analyticsInstance.get()) {
        reporter->reportAttachmentsModified(std::nullopt, static_cast<std::int64_t>(added.size()), std::nullopt,
                                            std::nullopt, slotID);
    }
    co_return added;
}

asio::awaitable<void> AttachmentManager::addPhotos(std::vector<PhotoAttachment> items,
                                                   std::optional<std::string> slotID) {
    const ImportUnderWay underWay(*this);
    defaultLogger().notice("adding photos: %ld", static_cast<long>(items.size()));
    std::vector<PhotoAttachment> kept;
    for (PhotoAttachment& item : items) {
        const std::vector<Attachment>& current = attachments.get();
        const bool attached = std::any_of(current.begin(), current.end(), [&](const Attachment& attachment) {
            const AttachmentType::Photo* photo = attachment.type.asPhoto();
            // An item without an identifier compares unequal to every id, so it is never treated
            // as a duplicate.
            return photo && item.itemIdentifier() == photo->id;
        });
        // Kept items are moved out, leaving moved-from entries in `items`.
        if (!attached) kept.push_back(std::move(item));
    }
    defaultLogger().notice("deduped photos: %ld", static_cast<long>(kept.size()));

    // One slot per kept item: results arrive in completion order but are stored by index, so
    // `added` keeps the order the photos were picked in.
    std::vector<std::optional<Attachment>> loaded(kept.size());
    {
        platform::dispatch::TaskGroup<LoadedPhoto> group;
        for (const PhotoAttachment& item : kept) {
            // Each task captures its own copies of the item and the slot id.
            group.addTask([item, slotID] { return loadPhotoOutcome(item, slotID); });
        }
        for (;;) {
            std::optional<platform::dispatch::IndexedResult<LoadedPhoto>> result = co_await group.next();
            if (!result) break;
            // A failed photo is logged under its identifier (or "nil") and its slot stays empty.
            if (result->value.failure) {
                defaultLogger().error("failed to load photo %{sensitive}s: %@",
                                      kept[result->index].itemIdentifier().value_or("nil"),
                                      platform::basalis::Error::from(result->value.failure));
                continue;
            }
            loaded[result->index] = std::move(result->value.attachment);
        }
    }
    std::vector<Attachment> added;
    for (std::optional<Attachment>& attachment : loaded) {
        if (attachment) added.push_back(std::move(*attachment));
    }
    defaultLogger().notice("deduped photos: %{sensitive}s", listDescription(added));

    co_await generateThumbnails(added);
    attachments.modify([&](std::vector<Attachment>& list) { list.insert(list.end(), added.begin(), added.end()); });
    if (const std::shared_ptr<PenloomAnalyticsProtocol> reporter = analyticsInstance.get()) {
        // The photo count goes in the first argument, where addFiles puts the document count in
        // the second.
        reporter->reportAttachmentsModified(static_cast<std::int64_t>(added.size()), std::nullopt, std::nullopt,
                                            std::nullopt, slotID);
    }
}

void AttachmentManager::removeAttachment(std::int64_t position) {
    // An out-of-range position, negative included, is ignored without logging.
    if (position < 0 || position >= static_cast<std::int64_t>(attachments.get().size())) return;
    // A copy, because the erase below would invalidate a reference into the list.
    const Attachment attachment = attachments.get()[static_cast<std::size_t>(position)];
    defaultLogger().debug("removing attachment: %{sensitive}s", attachment.description());

    const std::shared_ptr<PenloomAnalyticsProtocol> reporter = analyticsInstance.get();
    if (const AttachmentType::Photo* photo = attachment.type.asPhoto()) {
        // The copy is the service's own; a link in its place is removed, not followed.
        std::error_code error;
        fs::remove(attachment.url, error);
        // When the copy cannot be deleted, the removal goes unreported, but the record is still
        // dropped from the list and queued.
        if (error) {
            defaultLogger().error("failed to remove photo %{public}s at %{sensitive}s", photo->id,
                                  attachment.url.string());
        } else if (reporter) {
            reporter->reportAttachmentsModified(std::nullopt, std::nullopt, 1, std::nullopt, attachment.slotID);
        }
    } else if (reporter) {
        // A document is the user's own file: it stays where it is.
        reporter->reportAttachmentsModified(std::nullopt, std::nullopt, std::nullopt, 1, attachment.slotID);
    }

    attachments.modify([&](std::vector<Attachment>& list) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    });
    // Every removed record is queued, whether it was uploaded or not.
    attachmentsToUnregister.modify([&](std::vector<Attachment>& list) { list.push_back(attachment); });
}

void AttachmentManager::removeAttachmentByID(const fs::path& id) {
    const std::vector<Attachment>& current = attachments.get();
    const auto found =
        std::find_if(current.begin(), current.end(), [&](const Attachment& attachment) { return attachment.url == id; });
    if (found == current.end()) {
        defaultLogger().error("no attachment with ID %{sensitive}s to remove", id.string());
        return;
    }
    // The iterator's distance from the start is the position removeAttachment expects.
    removeAttachment(found - current.begin());
}

void AttachmentManager::removeAttachmentsWithUploadState() {
    // Walking from the end keeps positions not yet visited valid after each erase. For [A
    // uploaded, B, C]: C at 2 is removed, then B at 1, and A at 0 stays.
    for (auto position = static_cast<std::int64_t>(attachments.get().size()) - 1; position >= 0; --position) {
        if (!attachments.get()[static_cast<std::size_t>(position)].uploadState.isUploaded()) {
            removeAttachment(position);
        }
    }
}

void AttachmentManager::removeAllAttachments() {
    // Each removal still deletes photo copies and reports to analytics, before the queue is
    // cleared below.
    for (auto position = static_cast<std::int64_t>(attachments.get().size()) - 1; position >= 0; --position) {
        removeAttachment(position);
    }
    // Attachments removed this way are never unregistered.
    attachmentsToUnregister.set({});
    try {
        // A failure on a single entry goes to the callback and the remaining entries are still
        // tried; a failure to list the directory throws and is logged below.
        AttachmentsDirectory::standard().removeAllEntries([](const fs::path& entry, const std::error_code& error) {
            defaultLogger().error("failed to remove file at %{sensitive}s: %@", entry.string(), error.message());
        });
    } catch (const fs::filesystem_error& error) {
        defaultLogger().error("failed to enumerate attachments tmp directory: %@", std::string(error.what()));
    }
}

}  // namespace penloom
