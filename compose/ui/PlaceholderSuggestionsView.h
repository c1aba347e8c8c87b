// The empty prompt entry page's invitation: a line naming the external
// provider and an example prompt that changes every 6.2 seconds while the view
// is on screen.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct PlaceholderSuggestionsView {
    static constexpr std::chrono::milliseconds kExampleInterval{6200};

    // The localization keys of the example prompts, in the order they show.
    static const std::array<std::string, 4>& examplePrompts();

    // Position of the example on show.
    platform::viewdeck::State<int> index{0};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
