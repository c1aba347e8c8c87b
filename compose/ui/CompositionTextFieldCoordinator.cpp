// The composition field's reactions to typing, Return and strip removals.
#include "compose/ui/CompositionTextFieldCoordinator.h"

#include "platform/panelo/HostingViewContainer.h"

namespace penloom {

namespace panelo = platform::panelo;

void CompositionTextFieldCoordinator::promptEntryViewTextDidChange(panelo::PromptEntryView& view) {
    compositionTextField.prompt.set(view.textField().stringValue());
    // Lay the panel out in the same turn, so that it follows a line more or less.
    panelo::layOutEnclosingHostingViewContainer(view);
}

void CompositionTextFieldCoordinator::promptEntryViewDidSubmit(panelo::PromptEntryView&) {
    if (compositionTextField.onSubmit) compositionTextField.onSubmit();
}

std::shared_ptr<panelo::Menu> CompositionTextFieldCoordinator::promptEntryViewDisambiguationMenu(
    panelo::PromptEntryView&) {
    return std::make_shared<panelo::Menu>();
}

void CompositionTextFieldCoordinator::removeAttachment(const Attachment& attachment) {
    if (model) model->attachmentManager->removeAttachmentByID(attachment.id());
}

}  // namespace penloom
