// Layout, session task and submit of the prompt entry page.
#include "compose/ui/CompositionIndexView.h"

#include <asio/awaitable.hpp>

#include "compose/ui/ComposeEducationView.h"
#include "compose/ui/CompositionRateLimitAlert.h"
#include "compose/ui/CompositionTextField.h"
#include "platform/dispatch/Task.h"
#include "platform/viewdeck/Views.h"
#include "service/CompositionAvailability.h"
#include "service/Signposts.h"

namespace penloom {

using namespace platform::viewdeck;

// Typing is allowed only while three things hold together: the model is in its ready state, the
// network is available and compose is not disabled. In any other model state the field stays drawn
// but cannot be edited.
Node CompositionIndexView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const bool isEnabled = composition->state.get() == CompositionModel::State::ready &&
                           penloomModel->networkAvailable.get() && !isComposeDisabled();

    Node field = CompositionTextField{.prompt = prompt,
                                      .isEnabled = isEnabled,
                                      .isForRefinement = false,
                                      .onSubmit = [this] { submit(); }};
    field.focused(isFocused).padding(Edge::bottom, 10);

    Node below = EmptyView();
    // The rate-limit notice takes precedence over the example prompts. With the limit reached and
    // an empty prompt, only the divider and the notice show. The negative side padding runs the
    // divider 10 points past each side of the field.
    if (composition->rateLimitModel->isRateLimited.get()) {
        Node divider = Divider();
        divider.foregroundColor(Color::system("quaternary")).padding(Edge::leading | Edge::trailing, -10).padding(
            Edge::bottom, 10);
        below = Group({divider, CompositionRateLimitAlert{}});
    } else if (prompt.get().empty()) {
        below = ComposeEducationView{};
    }

    Node stack = VStack(HorizontalAlignment::center, 0, {field, below});
    // Names the page in the printed panel.
    stack.accessibilityIdentifier("CompositionIndexView");
    // The task holds the model by shared pointer, so starting the session does not depend on this
    // view value staying alive.
    stack.task([composition]() -> asio::awaitable<void> { co_await composition->startSession(); },
               platform::dispatch::TaskPriority::userInitiated);
    return stack;
}

void CompositionIndexView::submit() const {
    // An empty prompt does nothing: no navigation, no report, no request.
    if (prompt.get().empty()) return;
    const std::shared_ptr<CompositionModel> composition = model.get();
    const NavigationDestination navigate = navigationDestination.get();
    // The closure below captures copies of the model, the navigation action and the two bindings.
    // It needs its own copies because the page is replaced while the closure runs.
    const Binding<std::string> text = prompt;
    const Binding<bool> focusNext = shouldFocusOnViewTransition;
    // Not tied to the page: its first step replaces the page.
    platform::dispatch::spawn([composition, navigate, text, focusNext]() -> asio::awaitable<void> {
        const Mode confirm = Mode::compose(CompositionMode::confirm());
        // Before the switch: the refine field reads the flag when it appears.
        focusNext.set(true);
        navigate(confirm);
        if (const auto analytics = composition->analyticsInstance.get()) {
            analytics->reportResultsRequested(confirm, text.get(), std::nullopt, composition->inclusionPolicy.get());
        }
        beginSignpost("Composition");
        // The prompt is read again here, after navigation. It is cleared only once compose
        // returns, so the binding keeps the request text for the whole run.
        co_await composition->compose(text.get());
        text.set("");
    });
}

}  // namespace penloom
