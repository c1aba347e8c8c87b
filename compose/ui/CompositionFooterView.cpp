// Layout, enabling and actions of the composition footer.
#include "compose/ui/CompositionFooterView.h"

#include <cstdint>
#include <functional>
#include <string>

#include <asio/awaitable.hpp>

#include "compose/ui/FooterViewButtonStyle.h"
#include "compose/ui/InclusionPolicyPicker.h"
#include "compose/ui/AddAttachmentButton.h"
#include "panel/FeedbackView.h"
#include "panel/PLIcon.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/ViewModifiers.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/reportdesk/InlineFeedbackModifier.h"
#include "platform/viewdeck/Views.h"
#include "review/HostBundleIdentifier.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

namespace {

// The footer's history and rewrite actions, each mapped to one model coroutine.
enum class Operation { undo, redo, regenerate };

// Awaits the chosen operation; the switch covers every enumerator.
asio::awaitable<void> perform(std::shared_ptr<CompositionModel> model, Operation operation) {
    switch (operation) {
        case Operation::undo: co_await model->undo(); break;
        case Operation::redo: co_await model->redo(); break;
        case Operation::regenerate: co_await model->regenerate(); break;
    }
}

// Every icon button gets the body font, a frame of the given width and 20 high, a localized help
// tip and accessibility label, and the hover modifier.
Node iconButton(Image image, double width, const char* title, bool enabled, std::function<void()> action) {
    image.font(Font::body()).frame(width, 20, Alignment::center());
    Node button = Button(image, std::move(action));
    button.help(platform::basalis::localized(title))
        .accessibilityLabel(platform::basalis::localized(title));
    // modifier returns a node, so the result is assigned back before disabled is applied to it.
    button = button.modifier(HoveredViewModifier(7));
    button.disabled(!enabled);
    return button;
}

// Starts the model operation in a main-thread task and returns at once.
std::function<void()> runs(const std::shared_ptr<CompositionModel>& model, Operation operation) {
    // The task holds its own shared copy of the model, so the model stays alive until the
    // operation ends.
    return [model, operation] {
        platform::dispatch::spawn([model, operation]() -> asio::awaitable<void> { co_await perform(model, operation); });
    };
}

}  // namespace

// A static function of its arguments, so it needs no view. For example, a refinement that is
// ready, with canUndo true and canRedo false, shows previous but not next.
CompositionFooterView::ButtonStates CompositionFooterView::buttonStates(bool isForRefinement,
                                                                         const CompositionMode& mode,
                                                                         CompositionModel::State state, bool canUndo,
                                                                         bool canRedo) {
    using State = CompositionModel::State;
    // Rewrite is allowed when the mode has no index, or has one that came from a handoff, and
    // nothing is in flight.
    const CompositionMode::Index* index = mode.asIndex();
    return ButtonStates{
        .showPrevious = isForRefinement && state == State::ready && canUndo,
        .showNext = state == State::ready && canRedo,
        .rewrite = (!index || index->fromHandoff) && state != State::inflight,
    };
}

Node CompositionFooterView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const InclusionPolicy policy = composition->inclusionPolicy.get();
    const bool rateLimited = composition->rateLimitModel->isRateLimited.get();

    Node divider = Divider();
    divider.foregroundColor(Color::system("quaternary"));

    Node picker = InclusionPolicyPicker{};
    picker.record("controlSize", "small");
    // The count follows the inclusion policy: the selected words when only the selection is
    // included, all words otherwise.
    const int wordCount = policy == InclusionPolicy::selectedText ? composition->selectedWordCount.get()
                                                                   : composition->allWordCount.get();
    // Passed as a 64-bit integer to match %lld.
    Node count = Text::localized("%lld word(s)", {static_cast<std::int64_t>(wordCount)});
    Font caption;
    caption.style = Font::Style::caption;
    // The count is moved 2.5 points to the right.
    count.font(caption).foregroundColor(PanelColor::secondaryLabel()).offset(2.5, 0);

    Node row = HStack(VerticalAlignment::center, std::nullopt,
                      {VStack(HorizontalAlignment::leading, 0, {picker, count}), Spacer(), feedbackStrip(), Spacer(),
                       buttonRow()});
    row.padding(Edges::vertical(), 7).padding(Edge::leading, 16).padding(Edge::trailing, 10);

    const State<bool> hovered = hoveredOver;
    // Without Lumawave the divider always shows; with it, the divider shows only while rate
    // limited.
    Node footer = VStack(HorizontalAlignment::center, 0, {ifThen(!isLumawaveEnabled() || rateLimited, divider), row})
                      .modifier(platform::reportdesk::InlineFeedbackModifier{feedbackController.get()});
    // Hover anywhere over the footer is stored and passed to the feedback strip as hoveredOver.
    footer.onHover([hovered](bool inside) { hovered.set(inside); });
    return footer;
}

Node CompositionFooterView::feedbackStrip() const {
    // Feedback shows only on the confirm page and only when the centralized feedback flag is on;
    // otherwise an empty view takes its place.
    if (mode.kind() != CompositionMode::Case::confirm ||
        !platform::flagbook::isFeatureEnabled(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback))) {
        return EmptyView();
    }
    const std::shared_ptr<CompositionModel> composition = model.get();
    const CompositionModel::State state = composition->state.get();
    const auto& result = composition->resultAttributedString.get();
    // The report gets the input, prompt, output, attachments, refinements and images, with an
    // empty output while there is no result. The strip is disabled unless the model is ready.
    return FeedbackView{.bundleId = hostBundleIdentifier(composition->auditedHostPID.get()),
                        .inputString = composition->feedbackInputText(),
                        .promptString = composition->feedbackPromptText(),
                        .outputString = result ? result->plainString() : std::string(),
                        .modelInfoString = composition->modelInfoString.get(),
                        .attachments = composition->attachments.get(),
                        .refinements = composition->refinements.get(),
                        .generatedImages = composition->generatedImages.get(),
                        .mode = Mode::compose(CompositionMode::confirm()),
                        .disableView = state != CompositionModel::State::ready,
                        .layoutStyle = FeedbackView::LayoutStyle::horizontal,
                        .supportsHover = true,
                        .hoveredOver = hoveredOver.get()};
}

Node CompositionFooterView::buttonRow() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    // Enablement is worked out again on each body from the model's state and its undo and redo
    // history.
    const ButtonStates enabled = buttonStates(isForRefinement, mode, composition->state.get(), composition->canUndo(),
                                              composition->canRedo());
    // A fixed gap 5 wide between the button groups.
    auto gap = [] {
        Node spacer = Spacer();
        spacer.frame(5, std::nullopt);
        return spacer;
    };
    Node row = HStack(
        VerticalAlignment::center, 0,
        {iconButton(Image::systemName("arrow.uturn.backward"), 24, "Show previous", enabled.showPrevious,
                    runs(composition, Operation::undo)),
         iconButton(Image::systemName("arrow.uturn.forward"), 24, "Show next", enabled.showNext,
                    runs(composition, Operation::redo)),
         gap(),
         iconButton(Image::privateSystemName(std::string(PLIcon(PLIcon::rewrite).imageName())), 30, "Rewrite",
                    enabled.rewrite,
                    runs(composition, Operation::regenerate)),
         gap(), AddAttachmentButton{}});
    // A single button style covers the whole row, including the attachment button.
    row.buttonStyle(std::make_shared<FooterViewButtonStyle>()).padding(Edges::vertical(), 3);
    return row;
}

}  // namespace penloom
