// Making, updating and sizing the prompt-entry control of the composition field.
#include "compose/ui/CompositionTextField.h"

#include <vector>

#include "compose/ui/AttachmentCollectionView.h"
#include "panel/PanelMetrics.h"
#include "platform/basalis/LocalizedString.h"
#include "service/PartnerLLM.h"

namespace penloom {

namespace panelo = platform::panelo;
namespace viewdeck = platform::viewdeck;

// Both keys are format strings with one argument, which localizedFormat fills with the provider's
// display name.
std::string CompositionTextField::placeholder(bool isForRefinement) {
    return platform::basalis::localizedFormat(isForRefinement ? "Refine with %@" : "Compose with %@",
                                              partnerLLMDisplayName());
}

// This runs when the control is made. It sets the 1-to-10 visible line range and the coordinator
// as delegate. The background configuration is applied only without Lumawave, and the leading
// image only when the provider has an icon.
std::shared_ptr<panelo::PromptEntryView> CompositionTextField::makeView(Context& context) const {
    auto view = std::make_shared<panelo::PromptEntryView>();
    view->setVisibleLineLimit(kVisibleLineLimit);
    view->setDelegate(context.coordinator);
    if (!isLumawaveEnabled()) view->setBackgroundConfiguration("nonideaformed");
    view->setControlSize(panelo::ControlSize::large);
    if (const auto icon = partnerLLMIcon()) view->setLeadingImage(icon->systemSymbolName);
    // The strip is made now; it becomes the accessory view once there is something to show.
    context.coordinator->attachmentCoordinator->setCollectionView(AttachmentCollectionView::make());
    return view;
}

// This runs on each update. It refreshes the coordinator's model from the environment, so that
// removeAttachment acts on the current model.
void CompositionTextField::updateView(panelo::PromptEntryView& view, Context& context) const {
    // Attachments that answer a slot belong to the slot form's rows.
    const std::shared_ptr<CompositionModel> model = context.environment.object<CompositionModel>();
    context.coordinator->model = model;
    std::vector<Attachment> own;
    // Attachments that carry a slotID are skipped. For example, three attachments with one bound
    // to a slot leave two for the strip.
    for (const Attachment& attachment : model->attachmentManager->attachments.get()) {
        if (!attachment.slotID) own.push_back(attachment);
    }

    view.textField().setPlaceholderString(placeholder(isForRefinement));
    // An equal text is left alone so that the caret and the selection stay.
    std::string text = prompt.get();
    if (view.textField().stringValue() != text) view.textField().setStringValue(std::move(text));

    context.coordinator->attachments = own;
    const std::shared_ptr<AttachmentCollectionViewCoordinator>& strip = context.coordinator->attachmentCoordinator;
    strip->applyAttachments(own);
    // applyAttachments has already loaded the new list. The accessory is removed when there is
    // nothing to show. It is set only when absent, so an existing accessory is not replaced on
    // every update.
    if (own.empty()) {
        view.setAccessoryView(nullptr);
    } else if (!view.accessoryView()) {
        view.setAccessoryView(strip->collectionView());
    }

    // Editability, enablement and text color all follow isEnabled together.
    view.textField().setEditable(isEnabled);
    view.textField().setEnabled(isEnabled);
    view.textField().setTextColor(isEnabled ? "textColor" : "disabledControlTextColor");
}

std::shared_ptr<CompositionTextFieldCoordinator> CompositionTextField::makeCoordinator() const {
    // The coordinator copies this field value and becomes its strip's delegate, so removal
    // requests reach removeAttachment.
    auto coordinator = std::make_shared<CompositionTextFieldCoordinator>(*this);
    coordinator->attachmentCoordinator->delegate = coordinator;
    return coordinator;
}

std::optional<viewdeck::Size> CompositionTextField::sizeThatFits(viewdeck::ProposedSize proposal,
                                                                 panelo::PromptEntryView& view, Context&) const {
    // The height comes from the control's fitting size, so the field grows with its lines up to
    // the line limit.
    return viewdeck::Size{proposal.width.value_or(10), view.fittingSize().height};
}

}  // namespace penloom
