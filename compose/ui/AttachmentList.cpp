// The strip's making, its updates and the removal of a record.
#include "compose/ui/AttachmentList.h"

namespace penloom {

// Removal goes by the record's id. Before updateView has stored a model, model is null and the
// call does nothing.
void AttachmentList::Coordinator::removeAttachment(const Attachment& attachment) {
    if (model) model->attachmentManager->removeAttachmentByID(attachment.id());
}

std::shared_ptr<AttachmentList::PlatformView> AttachmentList::makeView(Context& context) const {
    std::shared_ptr<AttachmentCollectionView> strip = AttachmentCollectionView::make();
    // The new strip goes to the coordinator, which is the same one that updateView later gives the
    // attachments to.
    context.coordinator->attachmentCoordinator->setCollectionView(strip);
    return strip;
}

void AttachmentList::updateView(PlatformView&, Context& context) const {
    context.coordinator->attachmentCoordinator->applyAttachments(attachments);
    // The model is read from the environment on every update, so a removal reaches the composition
    // that is current at that time.
    context.coordinator->model = context.environment.object<CompositionModel>();
}

std::shared_ptr<AttachmentList::Coordinator> AttachmentList::makeCoordinator() const {
    auto coordinator = std::make_shared<Coordinator>();
    // Links the strip's coordinator back to this one, so its removal requests arrive at
    // removeAttachment.
    coordinator->attachmentCoordinator->delegate = coordinator;
    return coordinator;
}

std::optional<platform::viewdeck::Size> AttachmentList::sizeThatFits(platform::viewdeck::ProposedSize proposal,
                                                                    PlatformView& view, Context&) const {
    // The width is the one offered, or 0 when none is offered, and the height is the strip's
    // fitting height; a proposal 300 wide gives 300 by that height.
    return platform::viewdeck::Size{proposal.width.value_or(0), view.fittingSize().height};
}

}  // namespace penloom
