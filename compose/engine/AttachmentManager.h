// The reference attachments of the current composition: the records, their
// removal (deleting the service's own photo copies), the emptying of the
// attachment directory, and the reports of every change to analytics.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "compose/engine/Attachment.h"
#include "platform/changewatch/Observed.h"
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

    // Removes the attachment at `position` (nothing when there is none): a
    // photo's copy is deleted, the removal reported, and the record queued for
    // unregistration.
    void removeAttachment(std::int64_t position);
    // Removes every attachment, last first, forgets those waiting to be
    // unregistered and deletes every entry of the attachment directory.
    // Failures are logged, never thrown.
    void removeAllAttachments();
};

}  // namespace penloom
