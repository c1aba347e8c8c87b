// The reference attachments of the current composition: the records, their
// addition without duplicates (photos bounded and re-encoded, thumbnails
// made), their removal (deleting the service's own photo copies), the
// emptying of the attachment directory, the reports of every change to
// analytics, and their registration with the generative session.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "compose/engine/Attachment.h"
#include "compose/engine/PhotoAttachment.h"
#include "platform/cognigate/DocumentResource.h"
#include "platform/dispatch/Reply.h"
#include "platform/draftbench/DraftbenchSession.h"
#include "platform/changewatch/Observed.h"
#include "platform/pictread/MXImage.h"
#include "service/PenloomAnalyticsProtocol.h"

namespace penloom {

class AttachmentManager {
public:
    AttachmentManager() = default;
    AttachmentManager(const AttachmentManager&) = delete;
    AttachmentManager& operator=(const AttachmentManager&) = delete;

    // The current attachments, in the order they were added.
    platform::changewatch::Observed<std::vector<Attachment>> attachments;
    // The reporter of attachment changes; none until the panel loads.
    platform::changewatch::Observed<std::shared_ptr<PenloomAnalyticsProtocol>> analyticsInstance;
    // Every attachment removed since the last registration, in removal order.
    platform::changewatch::Observed<std::vector<Attachment>> attachmentsToUnregister;

    // Where the service keeps its own copies of attached files (photos):
    // prepared (made private, checked) on every call. Throws
    // std::filesystem::filesystem_error when it cannot be used safely.
    static std::filesystem::path attachmentsDirectory();

    // The JPEG quality photos are re-encoded at.
    static constexpr double kPhotoCompressionQuality = 0.75;
    // Thumbnails are this many points square, at this scale.
    static constexpr double kThumbnailSide = 28;
    static constexpr double kThumbnailScale = 2;

    // Before a record joins the list: a photo's file is fitted within the
    // photo bounds and rewritten as JPEG under its old name (left as it is,
    // with the failure logged, when it is no image or cannot be rewritten); a
    // document is never changed. The record itself stays as it is.
    static void prepareAttachment(const Attachment& attachment);
    // Fills in the thumbnails of the records being added, made in parallel
    // off the main thread and stored by position on the main thread.
    static asio::awaitable<void> generateThumbnails(std::vector<Attachment>& attachments);
    // A small preview of the file; nothing (and a logged error) when none can be made.
    static asio::awaitable<std::optional<platform::pictread::MXImage>> makeThumbnail(std::filesystem::path url);

    // Attaches the documents at `urls` that are not attached yet, all in one
    // change, answering the slot `slotID` when one is given; reports the
    // number added (also 0) and returns the new records.
    asio::awaitable<std::vector<Attachment>> addFiles(std::vector<std::filesystem::path> urls,
                                                      std::optional<std::string> slotID);
    // Attaches the picked photos that are not attached yet, in the order they
    // were picked, all in one change; a photo that cannot be loaded is logged
    // and left out.
    asio::awaitable<void> addPhotos(std::vector<PhotoAttachment> items, std::optional<std::string> slotID);

    // Removes the attachment at `position` (nothing when there is none): a
    // photo's copy is deleted, the removal reported, and the record queued for
    // unregistration.
    void removeAttachment(std::int64_t position);
    // Removes the first attachment whose address is `id`.
    void removeAttachmentByID(const std::filesystem::path& id);
    // Removes the attachments not registered with the generative session.
    void removeAttachmentsWithUploadState();
    // Removes every attachment, last first, forgets those waiting to be
    // unregistered and deletes every entry of the attachment directory.
    // Failures are logged, never thrown.
    void removeAllAttachments();

    // Before a request: waits for the imports under way, unregisters the
    // uploaded attachments removed since the last registration, then
    // registers every attachment not yet uploaded,
    // one after the other. An attachment whose file cannot be granted stays
    // not uploaded. Throws the session's errors; states set before stay.
    asio::awaitable<void> registerAttachments(std::shared_ptr<platform::draftbench::DraftbenchSession> session);

private:
    // Counts an import of photos or documents for as long as it runs.
    class ImportUnderWay;

    // The document resource of the attachment at `position`; none (logged)
    // when its file cannot be granted to the generative session.
    std::optional<platform::cognigate::DocumentResource> makeDocumentResource(std::size_t position) const;
    // Grants the generative session read access to the file; throws
    // AttachmentError when it cannot be granted.
    static void issueSandboxReadExtension(const std::filesystem::path& url);
    void importEnded();

    // Imports under way: a registration waits for them, so that what was
    // picked before a request was sent goes with that request.
    std::size_t importsUnderWay_ = 0;
    std::vector<platform::dispatch::Reply<void>> importWaiters_;
};

}  // namespace penloom
