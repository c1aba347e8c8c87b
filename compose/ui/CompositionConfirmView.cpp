// Layout, keys, submit and lifecycle of the confirm and refine page.
#include "compose/ui/CompositionConfirmView.h"

#include <algorithm>

#include <asio/awaitable.hpp>

#include "compose/ui/CapsuleButtonPagingView.h"
#include "compose/ui/CollapsibleSlotFormView.h"
#include "compose/ui/CompositionNoticeRow.h"
#include "compose/ui/CompositionRateLimitCompactAlert.h"
#include "compose/ui/CompositionTextField.h"
#include "compose/ui/RecentsButtonCapsuleModifier.h"
#include "compose/ui/SuggestionsButton.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/Task.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

// All three conditions must hold: any text in the prompt hides the list, and so does any model
// state other than ready.
bool CompositionConfirmView::showsSuggestions() const {
    return prompt.get().empty() && !model->refinements.get().empty() &&
           model->state.get() == CompositionModel::State::ready;
}

// A static function of the list and the current focus only, so it reads no view state.
CompositionConfirmView::FocusMove CompositionConfirmView::moveFocus(const std::vector<std::string>& refinements,
                                                                    const std::optional<std::string>& focused,
                                                                    bool up) {
    // The focus is found by its text, so with duplicate refinements the first match counts.
    const auto at = focused ? std::find(refinements.begin(), refinements.end(), *focused) : refinements.end();
    if (at == refinements.end()) {
        // Nothing focused, or the focused text is no longer offered.
        if (up) return {focused, false};
        // Down with no match marks the first refinement. With an empty list the focus becomes
        // empty, and the key is still reported handled.
        return {refinements.empty() ? std::nullopt : std::optional<std::string>(refinements.front()), true};
    }
    const auto index = at - refinements.begin();
    // With the focus at index 1 of 3, up gives 0 and down gives 2.
    const auto next = up ? index - 1 : index + 1;
    if (next >= 0 && next < static_cast<std::ptrdiff_t>(refinements.size())) {
        return {refinements[static_cast<std::size_t>(next)], true};
    }
    // Up from the first refinement clears the focus and is handled.
    if (up) return {std::nullopt, true};
    // Down from the last refinement keeps the focus and lets the key pass on.
    return {focused, false};
}

Node CompositionConfirmView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    // The field accepts input only while the model is ready and the network is available.
    const bool isEnabled =
        composition->state.get() == CompositionModel::State::ready && penloomModel->networkAvailable.get();

    Node field = CompositionTextField{.prompt = prompt,
                                      .isEnabled = isEnabled,
                                      .isForRefinement = true,
                                      .onSubmit = [this] { submitField(); }};
    field.padding(Edge::bottom, 10).focused(isFocused);

    const std::optional<std::string>& notice = composition->notice.get();
    Node compactAlert = EmptyView();
    // While rate limited, a divider stretched 10 past each side heads the compact alert; otherwise
    // an empty view stands in its place.
    if (composition->rateLimitModel->isRateLimited.get()) {
        Node divider = Divider();
        divider.padding(Edge::leading | Edge::trailing, -10);
        compactAlert = Group({divider, CompositionRateLimitCompactAlert{}});
    }

    Node stack = VStack(HorizontalAlignment::leading, 0,
                        {field, ifThen(notice && !notice->empty(), compositionNoticeRow(notice.value_or(""))),
                         ifThen(showsSuggestions(), suggestions()), compactAlert});
    stack.accessibilityIdentifier("CompositionConfirmView");
    // The arrow keys act on key-down and on repeat, so holding one walks the list; Return acts
    // only on key-down.
    stack.onKeyPress({"upArrow", "downArrow"}, KeyPhases::downAndRepeat(),
                     [this](const KeyPress& press) { return arrowKey(press); })
        .onKeyPress({"return"}, KeyPhases::down(), [this](const KeyPress&) { return returnKey(); })
        .onAppear([this] { appeared(); })
        .onDisappear([composition] { composition->end(true, std::nullopt, nullptr); });
    return stack;
}

Node CompositionConfirmView::suggestions() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const std::string provider = partnerLLMDisplayName();
    // When there are slots to fill, the collapsible form takes the place of the refinement list.
    if (!composition->slots.get().empty()) {
        Node heading = Text::localized("Suggested by %@", {provider});
        heading.padding(Edge::leading, 8).font(Font::subheadline().bold()).foregroundColor(Color::secondary());
        Node form = VStack(HorizontalAlignment::leading, 5, {CollapsibleSlotFormView{}});
        Node list = VStack(HorizontalAlignment::leading, 6, {heading, form});
        list.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(false))
            .padding(Edge::bottom, 10)
            .frame(mod::Frame{.maxWidth = kInfinity, .alignment = Alignment::leading()});
        return list;
    }

    // The row builder is stored by the paging view, so it captures the focused value and copies of
    // the handles.
    const std::optional<std::string> focused = focusedSuggestion.get();
    const State<std::optional<std::string>> focus = focusedSuggestion;
    const State<bool> hovering = isHoveringSuggestion;
    const Binding<std::string> text = prompt;
    // The expansion is bound to a constant true, so every refinement shows and no More button
    // appears.
    Node list = CapsuleButtonPagingView<std::string, std::string>{
        TextContent::localized("Suggested by %@", {provider}),
        composition->refinements.get(),
        [](const std::string& suggestion) { return suggestion; },
        Binding<bool>::constant(true),
        [focused, focus, hovering, text](const std::string& suggestion) -> Node {
            // A row is marked when its text equals the focused suggestion.
            Node button = SuggestionsButton{.prompt = text,
                                            .isSelected = focused == suggestion,
                                            .suggestion = suggestion,
                                            .baseContentLayoutPriroity = 0};
            // Hovering marks the row and sets the hover flag, and arrowKey ignores keys while that
            // flag is set.
            button.onHover([focus, hovering, suggestion](bool inside) {
                hovering.set(inside);
                if (inside) focus.set(suggestion);
            });
            return button;
        },
        3};
    list.padding(Edge::bottom, 10);
    return list;
}

KeyPressResult CompositionConfirmView::arrowKey(const KeyPress& press) const {
    // Keys pass on while the pointer is over a suggestion or while the list is hidden.
    if (isHoveringSuggestion.get() || !showsSuggestions()) return KeyPressResult::ignored;
    const FocusMove move = moveFocus(model->refinements.get(), focusedSuggestion.get(), press.key == "upArrow");
    // The state is written only when the focus actually changes.
    if (move.focused != focusedSuggestion.get()) focusedSuggestion.set(move.focused);
    return move.handled ? KeyPressResult::handled : KeyPressResult::ignored;
}

KeyPressResult CompositionConfirmView::returnKey() const {
    const std::optional<std::string> focused = focusedSuggestion.get();
    // With no marked suggestion, Return passes on to the field.
    if (!showsSuggestions() || !focused) return KeyPressResult::ignored;
    // The field shows the chosen text before the request starts.
    prompt.set(*focused);
    const std::shared_ptr<CompositionModel> composition = model.get();
    const std::string suggestion = *focused;
    // The prompt keeps the suggestion, so the list stays hidden until the user empties the field.
    platform::dispatch::spawn([composition, suggestion]() -> asio::awaitable<void> {
        // An empty suggestion regenerates the response instead of submitting empty text.
        if (suggestion.empty()) {
            co_await composition->regenerate();
        } else {
            co_await composition->submit(suggestion);
        }
    });
    return KeyPressResult::handled;
}

void CompositionConfirmView::submitField() const {
    // An empty field submits nothing.
    if (prompt.get().empty()) return;
    const std::shared_ptr<CompositionModel> composition = model.get();
    const Binding<std::string> text = prompt;
    const Binding<bool> focus = isFocused;
    platform::dispatch::spawn([composition, text, focus]() -> asio::awaitable<void> {
        co_await composition->submit(text.get());
        // After submit completes, the field is emptied and focused again for the next refinement.
        text.set("");
        focus.set(true);
    });
}

void CompositionConfirmView::appeared() const {
    // The focus request is one-shot: the flag is cleared here, so later appearances skip it.
    if (!shouldFocusOnViewTransition.get()) return;
    shouldFocusOnViewTransition.set(false);
    const Binding<bool> focus = isFocused;
    platform::dispatch::spawn([focus]() -> asio::awaitable<void> {
        // A cancelled sleep ends the task before the focus is set.
        co_await platform::dispatch::sleepFor(kFocusDelay);
        focus.set(true);
    });
}

}  // namespace penloom
