// The result page of composition for a host whose text is edited in place:
// the response is already in the host's text; here the user asks for a
// change of it with the refine field, a suggestion (walked with the arrow
// keys and chosen with Return), or the collapsible form for details the
// response left open. Leaving the page ends the session as accepted.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "compose/engine/CompositionModel.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/KeyPress.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/PenloomModel.h"

namespace penloom {

struct CompositionConfirmView {
    static constexpr std::chrono::milliseconds kFocusDelay{250};

    platform::viewdeck::EnvironmentObject<PenloomModel> penloomModel{};
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<std::string> prompt{};
    platform::viewdeck::Binding<bool> isFocused{};
    platform::viewdeck::Binding<bool> shouldFocusOnViewTransition{};
    // The suggestion the keyboard or the pointer marked.
    platform::viewdeck::State<std::optional<std::string>> focusedSuggestion{};
    platform::viewdeck::State<bool> isHoveringSuggestion{false};

    platform::viewdeck::Node body() const;

    // The prompt is empty, there are refinements and nothing is generating.
    bool showsSuggestions() const;

    // One arrow-key step over `refinements` from `focused`: the new focus and
    // whether the key was handled.
    struct FocusMove {
        std::optional<std::string> focused;
        bool handled = false;
    };
    static FocusMove moveFocus(const std::vector<std::string>& refinements, const std::optional<std::string>& focused,
                               bool up);

private:
    platform::viewdeck::Node suggestions() const;
    platform::viewdeck::KeyPressResult arrowKey(const platform::viewdeck::KeyPress& press) const;
    platform::viewdeck::KeyPressResult returnKey() const;
    void submitField() const;
    void appeared() const;
};

}  // namespace penloom
