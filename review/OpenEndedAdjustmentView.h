// The free-form instruction field of the panel ("Describe your change"): the
// start panel's field and the follow-up field of the inline rewrite bar. It
// wraps the platform's prompt-entry control, keeps its text, enabled state
// and (when bound) its fitted size in step with the caller's bindings, and
// runs the caller's action when the person submits.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/panelo/PromptEntryView.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

class OpenEndedAdjustmentViewCoordinator;

struct OpenEndedAdjustmentView {
    using PlatformView = platform::panelo::PromptEntryView;
    using Coordinator = OpenEndedAdjustmentViewCoordinator;
    using Context = platform::viewdeck::RepresentableContext<Coordinator>;

    platform::viewdeck::Binding<std::string> prompt{};
    std::function<void()> onSubmit{};
    bool isEnabled = true;
    // Receives the size the field takes in layout, when present.
    std::optional<platform::viewdeck::Binding<platform::viewdeck::Size>> size{};

    std::shared_ptr<PlatformView> makeView(Context& context) const;
    void updateView(PlatformView& view, Context& context) const;
    std::shared_ptr<Coordinator> makeCoordinator() const;
    // The proposed width (10 without one) and the field's fitting height.
    std::optional<platform::viewdeck::Size> sizeThatFits(platform::viewdeck::ProposedSize proposal, PlatformView& view,
                                                         Context& context) const;
};

}  // namespace penloom

#include "review/OpenEndedAdjustmentViewCoordinator.h"
