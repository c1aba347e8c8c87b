// The instruction field's reactions to typing and submission.
#include "review/OpenEndedAdjustmentViewCoordinator.h"

#include "panel/PanelMetrics.h"
#include "platform/panelo/HostingViewContainer.h"

namespace penloom {

namespace panelo = platform::panelo;

void OpenEndedAdjustmentViewCoordinator::promptEntryViewTextDidChange(panelo::PromptEntryView& view) {
    // The binding is set first, so the next updateView finds equal text and leaves the field
    // alone.
    openEndedAdjustmentView.prompt.set(view.textField().stringValue());
    // The shadow is recomputed only with isLumawaveEnabled, from the frame height the control has
    // at this moment.
    if (isLumawaveEnabled()) updateShadow(view);
    // Lay the panel out at once so that it follows the field's new height.
    panelo::layOutEnclosingHostingViewContainer(view);
}

void OpenEndedAdjustmentViewCoordinator::promptEntryViewDidSubmit(panelo::PromptEntryView&) {
    // A submit with no action set does nothing.
    if (openEndedAdjustmentView.onSubmit) openEndedAdjustmentView.onSubmit();
}

std::shared_ptr<panelo::Menu> OpenEndedAdjustmentViewCoordinator::promptEntryViewDisambiguationMenu(
    panelo::PromptEntryView&) {
    // A fresh empty menu is returned on every request.
    return std::make_shared<panelo::Menu>();
}

void OpenEndedAdjustmentViewCoordinator::updateShadow(panelo::PromptEntryView& view) const {
    // Example: a 62-point frame gives (62 - 26) / 18 + 1 = 3 lines; a 26-point frame gives 1 line
    // and no shadow.
    const double lines = (view.frame().height() - MinimumHeight) / LineHeight + 1;
    if (lines < 2) {
        view.setShadow(std::nullopt);
        return;
    }
    // The offset deepens by 2 per line: 2 lines give -2 * 2 = -4 and 5 lines give -10. Anything
    // above 5 lines stays at -10.
    const double offset = lines > 5 ? -10 : -2 * lines;
    view.setShadow(panelo::Shadow{"black", 50, panelo::Size{0, offset}});
}

}  // namespace penloom
