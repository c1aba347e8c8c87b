// The compact slot form on the confirm page, for placeholders found in a
// finished draft: a "Provide Details" header that opens and closes the rows,
// with a wash over its text shortly after it appears, and a "Submit to %@"
// button under the open rows.
#pragma once

#include <chrono>
#include <memory>

#include "compose/engine/CompositionModel.h"
#include "panel/IdeaformUIWashAnimationViewRepresentable.h"
#include "platform/panelo/IdeaformUIWashAnimationView.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct CollapsibleSlotFormView {
    static constexpr std::chrono::milliseconds kWashDelay{300};
    static constexpr double baseContentLayoutPriority = 0;

    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::State<bool> isExpanded{false};
    // Washes running over the header; the wash layer exists only while above 0.
    platform::viewdeck::State<int> animationCount{0};
    platform::viewdeck::State<IdeaformUIWashAnimationViewRepresentable> ideaformWashAnimationView{
        IdeaformUIWashAnimationViewRepresentable{platform::basalis::Color::named("clearColor"),
                                                 std::make_shared<platform::panelo::IdeaformUIWashAnimationView>()}};
    // While an answer is being handed over.
    platform::viewdeck::State<bool> isSubmitting{false};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
