// The proofreading bar's controls and what they call on the model.
#include "review/ProofreadingView.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <asio/awaitable.hpp>

#include "panel/CenteringHStackLayout.h"
#include "panel/FeedbackView.h"
#include "panel/PLIcon.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/reportdesk/InlineFeedbackModifier.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"
#include "review/HostBundleIdentifier.h"
#include "review/PopoverDetachGesture.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

namespace {

// "%lld of %lld" while a suggestion is under review, else "%lld change".
Text counterText(const ProofreadingModel& model) {
    // The position counts only active suggestions, matched by uuid. With five active and the
    // reviewed one third among them, found - begin is 2, so the text reads "3 of 5".
    const auto active = model.activeSuggestions();
    const auto count = static_cast<std::int64_t>(active.size());
    if (const auto reviewing = model.reviewingSuggestion()) {
        const auto found = std::find_if(active.begin(), active.end(),
                                        [&](const auto& suggestion) { return suggestion->uuid() == reviewing->uuid(); });
        // A reviewed suggestion that is no longer active falls through to the plain count.
        if (found != active.end()) {
            return Text::localized("%lld of %lld", {static_cast<std::int64_t>(found - active.begin()) + 1, count});
        }
    }
    return Text::localized("%lld change", {count});
}

}  // namespace

Node ProofreadingView::body() const {
    // The lambdas below capture the model pointer and the hover state by value rather than this.
    const std::shared_ptr<ProofreadingModel> model = proofreadingModel.get();
    const State<bool> hovered = hoveredOver;
    // The task runs a proofreading pass each time the bar is shown, at user-initiated priority.
    // Disappearing ends the session with no answer, no error and no completion, so closing the bar
    // without Done or Revert still ends it.
    Node bar = CustomLayout(std::make_shared<CenteringHStackLayout>(4), {leadingPart(), centrePart(), trailingPart()})
                   .task([model]() -> asio::awaitable<void> { co_await model->proofread(); },
                         platform::dispatch::TaskPriority::userInitiated)
                   .onDisappear([model] { model->end(std::nullopt, std::nullopt, nullptr); })
                   .contentShape(Shape::rectangle())
                   .gesture(popoverDetachGesture(model))
                   .onHover([hovered](bool inside) { hovered.set(inside); });
    // The inline feedback modifier is driven by the view's own feedback controller.
    return bar.modifier(platform::reportdesk::InlineFeedbackModifier{feedbackController.get()});
}

Node ProofreadingView::leadingPart() const {
    const std::shared_ptr<ProofreadingModel> model = proofreadingModel.get();
    // Show original is off while a pass runs and after the session ended. Its toggle writes
    // straight into the model's showingOriginal.
    const bool processing = model->processing.get();
    Node showOriginal =
        Toggle(Image::privateSystemName(std::string(PLIcon(PLIcon::original).imageName())),
               Binding<bool>::to(model, &ProofreadingModel::showingOriginal));
    showOriginal.record("toggleStyle", "button")
        .accessibilityLabel("Show original")
        .help("Show original")
        .disabled(processing || ended.get());

    // Stays empty when the centralized-feedback flag is off, so the stack then holds only Revert
    // and the toggle.
    Node feedback{};
    if (platform::flagbook::isFeatureEnabled(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback))) {
        // The strip is disabled until the model has a session and while a pass runs. It takes the
        // bar's hover state and the bundle identifier of the audited host process.
        feedback = FeedbackView{.bundleId = hostBundleIdentifier(model->auditedHostPID.get()),
                                .inputString = model->inputStringForFeedback.get(),
                                .promptString = std::nullopt,
                                .outputString = model->outputStringForFeedback(),
                                .modelInfoString = model->modelInfoString.get(),
                                .mode = Mode::proofread(),
                                .disableView = !model->session.get() || processing,
                                .layoutStyle = FeedbackView::LayoutStyle::horizontal,
                                .supportsHover = true,
                                .hoveredOver = hoveredOver.get(),
                                .currentOpacity = 0.0,
                                .detectedModelLanguage = model->detectedModelLanguage.get()};
    }
    // Revert ends the session as not accepted. It captures this because finish reads the view's
    // ended state and environment values.
    Node revert = Button(Text::localized("Revert"), [this] { finish(false); });
    revert.disabled(ended.get());
    return HStack(VerticalAlignment::center, std::nullopt, {revert, showOriginal, feedback});
}

Node ProofreadingView::centrePart() const {
    const std::shared_ptr<ProofreadingModel> model = proofreadingModel.get();
    Node title = Text::localized("Proofread");
    title.font(Font::headline()).record("typesettingLanguage", "current locale");
    // Once the session has ended there is no suggestion left to count.
    const bool counted = !model->processing.get() && !ended.get();
    Node counter{};
    if (counted) {
        counter = counterText(*model);
        counter.font(Font::subheadline()).record("typesettingLanguage", "current locale");
    }
    return VStack(HorizontalAlignment::center, std::nullopt, {title, ifThen(counted, counter)});
}

Node ProofreadingView::trailingPart() const {
    const std::shared_ptr<ProofreadingModel> model = proofreadingModel.get();
    // Previous and Next follow the model's own navigation rule, and the group's disabled state
    // below can switch them off as well.
    const bool navigationDisabled = model->isNavigationDisabled();
    Node previous = Button(Image::systemName("chevron.left"), [model] { model->selectPreviousSuggestion(); });
    previous.accessibilityLabel("Previous").help("Show the previous change").disabled(navigationDisabled);
    Node next = Button(Image::systemName("chevron.right"), [model] { model->selectNextSuggestion(); });
    next.accessibilityLabel("Next").help("Show the next change").disabled(navigationDisabled);
    // Done accepts the result unless the original is showing. The whole group is disabled while
    // the original shows, so Done normally passes true.
    Node done = Button(Text::localized("Done"), [this, model] { finish(!model->showingOriginal.get()); });
    done.buttonStyle(ButtonStyle::borderedProminent());

    Node trailing = HStack(VerticalAlignment::center, std::nullopt,
                           {Section({ControlGroup({previous, next}), done})});
    // One disabled state covers navigation and Done together: nothing here acts while a pass runs,
    // while the original shows or after the end.
    trailing.disabled(model->processing.get() || model->showingOriginal.get() || ended.get());
    return trailing;
}

void ProofreadingView::finish(bool accepted) const {
    // ended is set before the model is told, so Revert, Show original and the trailing group all
    // read as disabled from then on.
    ended.set(true);
    proofreadingModel.get()->end(accepted, std::nullopt, nullptr);
    // Inside the view service the bar is not dismissed and stays on screen, inert.
    if (!isInViewService.get()) dismiss.get()();
}

}  // namespace penloom
