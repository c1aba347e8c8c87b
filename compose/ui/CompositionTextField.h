// The text box in which the user types a composition request (prompt entry
// page) or a refinement (confirm and refine page). It wraps the platform's
// prompt-entry control, names the external provider in its placeholder and
// leading image, keeps its text in step with the page's prompt, shows the
// composition's own attachments (those answering no slot) in a strip under
// the text, and hands Return to the page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compose/engine/CompositionModel.h"
#include "platform/panelo/PromptEntryView.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

class CompositionTextFieldCoordinator;

struct CompositionTextField {
    using PlatformView = platform::panelo::PromptEntryView;
    using Coordinator = CompositionTextFieldCoordinator;
    using Context = platform::viewdeck::RepresentableContext<Coordinator>;

    static constexpr platform::panelo::LineRange kVisibleLineLimit{1, 10};

    // The composition model comes from the environment (see updateView).
    platform::viewdeck::Binding<std::string> prompt{};
    bool isEnabled = true;
    // Chooses the placeholder only.
    bool isForRefinement = false;
    std::function<void()> onSubmit{};

    std::shared_ptr<PlatformView> makeView(Context& context) const;
    void updateView(PlatformView& view, Context& context) const;
    std::shared_ptr<Coordinator> makeCoordinator() const;
    // The proposed width (10 without one) and the field's fitting height.
    std::optional<platform::viewdeck::Size> sizeThatFits(platform::viewdeck::ProposedSize proposal, PlatformView& view,
                                                         Context& context) const;

    // "Compose with <provider>" or "Refine with <provider>".
    static std::string placeholder(bool isForRefinement);
};

}  // namespace penloom

#include "compose/ui/CompositionTextFieldCoordinator.h"
