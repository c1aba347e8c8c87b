// The prompt-entry control's delegate behind CompositionTextField: it copies
// typed text into the field's prompt binding and lays the panel out again at
// once, forwards Return, and turns the attachment strip's removal requests
// into removals from the composition's attachment manager. It keeps the field
// value it was made from, so its binding and action are those of its creation.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "compose/engine/Attachment.h"
#include "compose/ui/AttachmentCollectionViewCoordinator.h"
#include "compose/ui/AttachmentCollectionViewCoordinatorDelegate.h"
#include "compose/ui/CompositionTextField.h"
#include "platform/panelo/Menu.h"
#include "platform/panelo/PromptEntryView.h"

namespace penloom {

class CompositionTextFieldCoordinator final : public platform::panelo::PromptEntryViewDelegate,
                                              public AttachmentCollectionViewCoordinatorDelegate {
public:
    explicit CompositionTextFieldCoordinator(CompositionTextField field) : compositionTextField(std::move(field)) {}

    const CompositionTextField compositionTextField;
    // Drives the field's strip; the field's maker sets this coordinator as its delegate.
    const std::shared_ptr<AttachmentCollectionViewCoordinator> attachmentCoordinator =
        std::make_shared<AttachmentCollectionViewCoordinator>();
    // The composition model of the environment, as of the last update.
    std::shared_ptr<CompositionModel> model;
    // What the strip shows, as of the last update.
    std::vector<Attachment> attachments;

    void promptEntryViewTextDidChange(platform::panelo::PromptEntryView& view) override;
    void promptEntryViewDidSubmit(platform::panelo::PromptEntryView& view) override;
    // An empty menu: the field offers no disambiguation.
    std::shared_ptr<platform::panelo::Menu> promptEntryViewDisambiguationMenu(
        platform::panelo::PromptEntryView& view) override;

    // Removes the attachment with the record's address from the composition.
    void removeAttachment(const Attachment& attachment) override;
};

}  // namespace penloom
