// One follow-up prompt the model suggested after a response, as a capsule
// button that puts its text into the page's prompt. A wash sweeps once over
// the text shortly after the button appears.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "compose/engine/CompositionModel.h"
#include "panel/IdeaformUIWashAnimationViewRepresentable.h"
#include "platform/panelo/IdeaformUIWashAnimationView.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct SuggestionsButton {
    static constexpr std::chrono::milliseconds kWashDelay{300};

    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    // The page's prompt, which a chosen suggestion replaces.
    platform::viewdeck::Binding<std::string> prompt{};
    // Washes running over the text.
    platform::viewdeck::State<int> animationCount{0};
    platform::viewdeck::State<IdeaformUIWashAnimationViewRepresentable> ideaformWashAnimationView{
        IdeaformUIWashAnimationViewRepresentable{platform::basalis::Color::named("clearColor"),
                                                 std::make_shared<platform::panelo::IdeaformUIWashAnimationView>()}};
    // The focused suggestion of its list.
    bool isSelected = false;
    std::string suggestion{};
    double baseContentLayoutPriroity = 0;

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
