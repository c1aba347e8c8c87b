// Registering the attachments with the generative session before a request,
// and unregistering those removed since the last registration.
#include "compose/engine/AttachmentManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "compose/engine/AttachmentError.h"
#include "platform/basalis/Error.h"
#include "service/Loggers.h"

namespace penloom {

namespace fs = std::filesystem;
using platform::cognigate::DocumentRegistration;
using platform::cognigate::DocumentResource;
using platform::cognigate::DocumentResourceIdentifier;

// The generative session reads the file with this process's rights, so the
// grant is that the process can open it for reading as a regular file (a
// pipe or device would stall or never end the upload).
void AttachmentManager::issueSandboxReadExtension(const fs::path& url) {
    const int descriptor = ::open(url.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw AttachmentError("Token couldn't be created");
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    if (!regular) throw AttachmentError("Token couldn't be created");
}

std::optional<DocumentResource> AttachmentManager::makeDocumentResource(std::size_t position) const {
    const Attachment& attachment = attachments.get()[position];
    try {
        issueSandboxReadExtension(attachment.url);
    } catch (const AttachmentError& error) {
        defaultLogger().error("failed to extend sandbox extension to %{sensitive}s: %@", attachment.description(),
                              platform::basalis::Error::from(error));
        return std::nullopt;
    }
    return DocumentResource{attachment.url};
}

asio::awaitable<void> AttachmentManager::registerAttachments(
    std::shared_ptr<platform::draftbench::DraftbenchSession> session) {
    while (importsUnderWay_ > 0) {
        // Named, not a temporary inside the co_await (g++ 12 destroys such a capture twice).
        std::function<void(platform::dispatch::Reply<void>)> wait = [this](platform::dispatch::Reply<void> reply) {
            importWaiters_.push_back(std::move(reply));
        };
        co_await platform::dispatch::withReply<void>(std::move(wait));
    }
    // Attachments removed while the session unregisters wait for the next
    // pass: only those handled here leave the list.
    const std::vector<Attachment> removed = attachmentsToUnregister.get();
    std::vector<std::string> descriptions;
    std::vector<DocumentResourceIdentifier> uploaded;
    for (const Attachment& attachment : removed) {
        descriptions.push_back(attachment.description());
        if (const auto& identifier = attachment.uploadState.attachmentUploadedIdentifier()) {
            uploaded.push_back(*identifier);
        }
    }
    defaultLogger().notice("unregistering attachments: %{public}s", fmt::format("[{}]", fmt::join(descriptions, ", ")));
    co_await session->unregisterDocuments(std::move(uploaded));
    attachmentsToUnregister.modify([&](std::vector<Attachment>& list) {
        for (const Attachment& handled : removed) {
            if (const auto it = std::find(list.begin(), list.end(), handled); it != list.end()) list.erase(it);
        }
    });

    std::vector<std::size_t> pending;
    for (std::size_t position = 0; position < attachments.get().size(); ++position) {
        if (!attachments.get()[position].uploadState.isUploaded()) pending.push_back(position);
    }
    if (pending.empty()) co_return;
    defaultLogger().notice("Attaching %ld attachment(s)", static_cast<long>(pending.size()));

    std::vector<DocumentResource> resources;
    for (const std::size_t position : pending) {
        if (std::optional<DocumentResource> resource = makeDocumentResource(position)) {
            resources.push_back(std::move(*resource));
        }
    }
    auto registrations = session->registerDocuments(resources);
    // Documents whose attachment was removed while they registered: the
    // model must not see them, so they are unregistered before this returns.
    std::vector<DocumentResourceIdentifier> orphaned;
    for (std::size_t index = 0; index < registrations.size(); ++index) {
        // The list may change while the registration waits: the state goes to
        // the attachment of this address if it is still attached.
        const fs::path url = resources[index].url;
        for (;;) {
            std::optional<DocumentRegistration> registration = co_await registrations[index].next();
            if (!registration) break;
            if (const auto* registering = std::get_if<DocumentRegistration::Registering>(&registration->status)) {
                defaultLogger().notice("Attachment uploading %{sensitive}s - Progress: %f %%", url.string(),
                                       static_cast<double>(registering->progress.progress));
            } else if (const auto* finished = std::get_if<DocumentRegistration::Finished>(&registration->status)) {
                defaultLogger().notice("Attachment upload complete %{sensitive}s", url.string());
                bool attached = false;
                attachments.modify([&](std::vector<Attachment>& list) {
                    for (Attachment& attachment : list) {
                        if (attachment.url != url) continue;
                        attachment.uploadState = Attachment::UploadState::uploaded(finished->identifier);
                        attached = true;
                        break;
                    }
                });
                if (!attached) orphaned.push_back(finished->identifier);
            }
        }
    }
    if (orphaned.empty()) co_return;
    defaultLogger().notice("unregistering %ld attachment(s) removed while they registered",
                           static_cast<long>(orphaned.size()));
    co_await session->unregisterDocuments(std::move(orphaned));
}

}  // namespace penloom
