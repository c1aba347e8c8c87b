// The footer's pop-up of which host text a request includes: a caption, then
// "All Text" and "Selected Text" with their word counts. The closed pop-up
// shows the current policy's title.
#pragma once

#include <cstddef>
#include <string>

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct InclusionPolicyPicker {
    // Item positions in the pop-up's menu.
    static constexpr std::size_t kCaptionItem = 0;
    static constexpr std::size_t kSeparatorItem = 1;
    static constexpr std::size_t kAllTextItem = 2;
    static constexpr std::size_t kSelectedTextItem = 3;

    // The pop-up's action target.
    struct Coordinator {
        platform::viewdeck::Binding<InclusionPolicy> selection{};
        // The item chosen, by index: the two policies' items set the policy, others nothing.
        void didUpdateSelection(std::size_t index) const;
    };

    platform::viewdeck::EnvironmentObject<CompositionModel> model{};

    platform::viewdeck::Node body() const;

    // "All Text (12 words)", "Selected Text (1 word)".
    static std::string itemTitle(InclusionPolicy policy, int wordCount);
};

}  // namespace penloom
