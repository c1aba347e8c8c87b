// Removal of attachments and the emptying of the attachment directory.
#include "compose/engine/AttachmentManager.h"

#include <system_error>

#include "compose/engine/AttachmentsDirectory.h"
#include "platform/oslog/LogArgument.h"
#include "service/Loggers.h"

namespace penloom {

namespace fs = std::filesystem;

fs::path AttachmentManager::attachmentsDirectory() {
    const AttachmentsDirectory& directory = AttachmentsDirectory::standard();
    directory.prepare();
    return directory.location();
}

void AttachmentManager::removeAttachment(std::int64_t position) {
    if (position < 0 || position >= static_cast<std::int64_t>(attachments.get().size())) return;
    const Attachment attachment = attachments.get()[static_cast<std::size_t>(position)];
    defaultLogger().debug("removing attachment: %{sensitive}s", attachment.description());

    const std::shared_ptr<PenloomAnalyticsProtocol> reporter = analyticsInstance.get();
    if (const AttachmentType::Photo* photo = attachment.type.asPhoto()) {
        // The copy is the service's own; a link in its place is removed, not followed.
        std::error_code error;
        fs::remove(attachment.url, error);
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
    attachmentsToUnregister.modify([&](std::vector<Attachment>& list) { list.push_back(attachment); });
}

void AttachmentManager::removeAllAttachments() {
    for (auto position = static_cast<std::int64_t>(attachments.get().size()) - 1; position >= 0; --position) {
        removeAttachment(position);
    }
    // Attachments removed this way are never unregistered.
    attachmentsToUnregister.set({});
    try {
        AttachmentsDirectory::standard().removeAllEntries([](const fs::path& entry, const std::error_code& error) {
            defaultLogger().error("failed to remove file at %{sensitive}s: %@", entry.string(), error.message());
        });
    } catch (const fs::filesystem_error& error) {
        defaultLogger().error("failed to enumerate attachments tmp directory: %@", std::string(error.what()));
    }
}

}  // namespace penloom
