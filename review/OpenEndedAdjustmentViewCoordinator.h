// The prompt-entry control's delegate behind OpenEndedAdjustmentView: it
// copies typed text into the field's binding, asks the enclosing panel to lay
// out again as the field grows, deepens the field's shadow with its line count
// in the new visual design, and forwards submission. It keeps the view value
// it was made from, so its binding keeps writing to the same storage.
#pragma once

#include <memory>

#include "platform/panelo/Menu.h"
#include "platform/panelo/PromptEntryView.h"
#include "review/OpenEndedAdjustmentView.h"

namespace penloom {

class OpenEndedAdjustmentViewCoordinator final : public platform::panelo::PromptEntryViewDelegate {
public:
    OpenEndedAdjustmentViewCoordinator(OpenEndedAdjustmentView view, double minimumHeight, double lineHeight)
        : openEndedAdjustmentView(std::move(view)), MinimumHeight(minimumHeight), LineHeight(lineHeight) {}

    const OpenEndedAdjustmentView openEndedAdjustmentView;
    // Height of a one-line field and of every further line, in points.
    const double MinimumHeight;
    const double LineHeight;

    void promptEntryViewTextDidChange(platform::panelo::PromptEntryView& view) override;
    void promptEntryViewDidSubmit(platform::panelo::PromptEntryView& view) override;
    // An empty menu: the field offers no disambiguation.
    std::shared_ptr<platform::panelo::Menu> promptEntryViewDisambiguationMenu(
        platform::panelo::PromptEntryView& view) override;

private:
    void updateShadow(platform::panelo::PromptEntryView& view) const;
};

}  // namespace penloom
