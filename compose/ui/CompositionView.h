// The root view of the composition tool. It chooses the page (prompt entry,
// the inline confirm and refine page, the non-inline result page, or the
// enablement view while the feature is off), places the notices, the slot
// form and one of three footers around it, starts the session and the first
// request when the panel opens with a prompt, tells the host whether its
// popover may detach on focus loss, and detaches it when the user drags.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "compose/engine/CompositionModel.h"
#include "panel/CommonUIManager.h"
#include "panel/EnvironmentValues.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/CompositionMode.h"
#include "service/InclusionPolicy.h"
#include "service/Mode.h"
#include "service/PenloomModel.h"

namespace penloom {

struct CompositionView {
    platform::viewdeck::EnvironmentObject<CommonUIManager> commonUIManager{};
    CompositionMode mode = CompositionMode::index();
    std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> delegate{};
    platform::viewdeck::EnvironmentObject<PenloomModel> penloomModel{};
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::Binding<bool> isFocused{};
    platform::viewdeck::State<bool> shouldFocusOnViewTransition{false};
    // The window-became-key observer while the view is shown.
    platform::viewdeck::State<std::optional<std::uint64_t>> windowKeyObserver{};
    // Moves the panel on to the result mode once the request the panel opened with has run.
    platform::viewdeck::Environment<NavigationDestinationKey> navigationDestination{};

    platform::viewdeck::Node body() const;

    enum class Page { index, confirm, response };
    enum class Footer { slot, refinement, response, index };
    // The page of `mode`, and whether it runs the start task.
    struct PageChoice {
        Page page = Page::index;
        bool startsRequest = false;
        friend bool operator==(const PageChoice&, const PageChoice&) = default;
    };
    static PageChoice pageChoice(const CompositionMode& mode, const std::optional<Mode>& handoffOriginatorMode,
                                 bool editableAndInline);
    static Footer footer(const CompositionMode& mode, bool showsSlotForm, bool inflight, bool editableAndInline);

    // The policy a session starts with: the selection when there is one,
    // unless a tool other than open-ended rewriting handed its request over.
    static InclusionPolicy defaultInclusionPolicy(const std::optional<Mode>& handoffOriginatorMode,
                                                  int selectedWordCount);

    struct Paddings {
        double pageTop = 0;
        double pageBottom = 0;
        double viewBottom = 0;
        friend bool operator==(const Paddings&, const Paddings&) = default;
    };
    static Paddings paddings(bool lumawave, bool detached, bool rateLimited);

    static constexpr double kWidth = 364;

private:
    platform::viewdeck::Node enabledArrangement() const;
    platform::viewdeck::Node page(const PageChoice& choice) const;
    platform::viewdeck::Node notice() const;
    platform::viewdeck::Node footerView() const;
    platform::viewdeck::Node withHandlers(platform::viewdeck::Node stack) const;
};

}  // namespace penloom
