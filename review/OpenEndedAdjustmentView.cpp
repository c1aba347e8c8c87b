// Making and updating the prompt-entry control of the instruction field.
#include "review/OpenEndedAdjustmentView.h"

#include "panel/PLIcon.h"
#include "panel/PanelMetrics.h"
#include "platform/viewdeck/Text.h"

namespace penloom {

namespace panelo = platform::panelo;
namespace viewdeck = platform::viewdeck;

// The control is built once. The coordinator becomes its delegate, so typing and submission reach
// the coordinator, not this value.
std::shared_ptr<panelo::PromptEntryView> OpenEndedAdjustmentView::makeView(Context& context) const {
    auto view = std::make_shared<panelo::PromptEntryView>();
    view->setDelegate(context.coordinator);
    view->setLeadingImage(std::string(PLIcon(PLIcon::gm).imageName()));
    // Between one and five lines are visible. The coordinator's shadow reads the line count back
    // from the frame height.
    view->setVisibleLineLimit(panelo::LineRange{1, 5});
    view->textField().setPlaceholderString(viewdeck::localizedString("Describe your change"));
    // With isLumawaveEnabled the control is regular size; otherwise it is large.
    view->setControlSize(isLumawaveEnabled() ? panelo::ControlSize::regular : panelo::ControlSize::large);
    return view;
}

// Runs on each update of the enclosing tree and pushes the binding's text and the enabled flag
// into the control.
void OpenEndedAdjustmentView::updateView(panelo::PromptEntryView& view, Context&) const {
    // An equal text is left alone so that typing and the selection are not disturbed.
    std::string text = prompt.get();
    if (view.textField().stringValue() != text) view.textField().setStringValue(std::move(text));
    view.textField().setEnabled(isEnabled);
}

std::shared_ptr<OpenEndedAdjustmentViewCoordinator> OpenEndedAdjustmentView::makeCoordinator() const {
    // 26 and 18 are the heights the coordinator uses for a one-line field and for each further
    // line when it counts lines for the shadow.
    return std::make_shared<OpenEndedAdjustmentViewCoordinator>(*this, 26, 18);
}

std::optional<viewdeck::Size> OpenEndedAdjustmentView::sizeThatFits(viewdeck::ProposedSize proposal,
                                                                    panelo::PromptEntryView& view, Context&) const {
    // The width follows the proposal and falls back to 10 when it gives none. The height always
    // comes from the control's own fitting size, so the field grows and shrinks with its text.
    const viewdeck::Size fitted{proposal.width.value_or(10), view.fittingSize().height};
    // Every layout pass publishes the fitted size to the optional binding, so the caller can
    // follow the field's height.
    if (size) size->set(fitted);
    return fitted;
}

}  // namespace penloom
