// The inline rewrite bar's controls and what they call on the model.
#include "review/RewritingView.h"

#include <optional>

#include <asio/awaitable.hpp>

#include "panel/CenteringHStackLayout.h"
#include "panel/FeedbackView.h"
#include "panel/PLIcon.h"
#include "panel/ViewModifiers.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/reportdesk/InlineFeedbackModifier.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"
#include "review/HostBundleIdentifier.h"
#include "review/OpenEndedAdjustmentView.h"
#include "review/PopoverDetachGesture.h"
#include "service/FeatureFlags.h"
#include "service/Signposts.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::flagbook::isFeatureEnabled;
using platform::reportdesk::FeedbackFlagbook;

namespace {

// A further run of the session, refining or repeating with the model's current mode.
void startAnotherRun(const std::shared_ptr<RewritingModel>& model) {
    // Every later run starts as a non-first draft, so seeded types get a new seed. The bar's own
    // task starts the first draft.
    platform::dispatch::spawn([model]() -> asio::awaitable<void> { co_await model->startRewriting(false); });
}

// The follow-up field's submission: an empty text does nothing.
void submitFollowUp(const std::shared_ptr<RewritingModel>& model, const State<std::string>& instructions,
                    const State<bool>& hasRewrittenAgain) {
    // An empty submission changes nothing. Otherwise the follow-up becomes an open-ended rewrite
    // mode, with its signpost begun before the mode is set.
    const std::string text = instructions.get();
    if (text.empty()) return;
    const Mode mode = Mode::rewrite(RewriteType::openEnded, text);
    if (const auto name = mode.signpostName()) beginSignpost(*name);
    model->mode.set(mode);
    // The field is cleared and the popover closed before the run starts, and hasRewrittenAgain
    // turns on the Previous and Next controls.
    instructions.set(std::string());
    model->showingFollowUpAdjust.set(false);
    hasRewrittenAgain.set(true);
    startAnotherRun(model);
}

bool offersFollowUp(const std::optional<Mode>& mode) {
    // With the follow-up feature off, there is never a follow-up button. Otherwise it shows when
    // there is no mode, when the mode is not a rewrite, or when the rewrite is open-ended.
    if (!isFeatureEnabled(Penloom(Penloom::OpenEndedAdjustmentV2_FollowUp))) return false;
    const Mode::Rewrite* rewrite = mode ? mode->asRewrite() : nullptr;
    return !rewrite || rewrite->type == RewriteType::openEnded;
}

bool offersAnotherRun(const std::optional<Mode>& mode) {
    // These are the same five types that take a seed in RewritingModelRequests.cpp. Without a
    // rewrite mode there is no Rewrite button.
    const Mode::Rewrite* rewrite = mode ? mode->asRewrite() : nullptr;
    if (!rewrite) return false;
    switch (rewrite->type) {
    case RewriteType::magic:
    case RewriteType::concise:
    case RewriteType::friendly:
    case RewriteType::professional:
    case RewriteType::openEnded:
        return true;
    default:
        return false;
    }
}

}  // namespace

Node RewritingView::body() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    // Network capability gates the follow-up button and its text field.
    const bool networkToolsAvailable = (penloomModel.get()->capabilities() & PenloomModel::kNetworkCapability) != 0;
    const State<bool> hovered = hoveredOver;

    Node bar = CustomLayout(std::make_shared<CenteringHStackLayout>(4),
                            {leadingGroup(networkToolsAvailable), title(), trailingGroup()})
                   .modifier(SkinnyBarModifier{});
    // The bar's task starts the first draft. Leaving the bar ends the model with no accepted
    // value, so end falls back to keeping the result unless the original is showing.
    bar.task([model]() -> asio::awaitable<void> { co_await model->startRewriting(true); },
             platform::dispatch::TaskPriority::userInitiated);
    bar = bar.modifier(platform::reportdesk::InlineFeedbackModifier{feedbackController.get()});
    bar.onDisappear([model] { model->end(std::nullopt, std::nullopt, nullptr); })
        .contentShape(Shape::rectangle())
        .gesture(popoverDetachGesture(model))
        .onHover([hovered](bool inside) { hovered.set(inside); });
    return bar;
}

Node RewritingView::leadingGroup(bool networkToolsAvailable) const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    // The processing flag is read once per build and used to disable both the icon controls and
    // the feedback view.
    const bool processing = model->processing.get();

    Node showOriginal = Toggle(Image::privateSystemName(std::string(PLIcon(PLIcon::original).imageName())),
                               Binding<bool>::to(model, &RewritingModel::showingOriginal));
    showOriginal.record("toggleStyle", "button").accessibilityLabel("Show original").help("Show original");
    Node iconControls =
        Section({showOriginal.modifier(IconButtonModifier{}),
                 ifThen(offersFollowUp(model->mode.get()), followUpButton(networkToolsAvailable))});
    // Show original and follow-up are disabled while processing and after the bar has ended.
    iconControls.font(Font::system(12)).disabled(processing || ended.get());

    Node feedback{};
    // The feedback view appears only with centralised feedback enabled. Its output is empty when
    // there is no result yet.
    if (isFeatureEnabled(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback))) {
        const auto& result = model->resultAttributedString.get();
        feedback = FeedbackView{.bundleId = hostBundleIdentifier(model->auditedHostPID.get()),
                                .inputString = model->inputStringForFeedback.get(),
                                .promptString = std::nullopt,
                                .outputString = result ? result->plainString() : std::string(),
                                .modelInfoString = model->modelInfoString.get(),
                                .mode = model->mode.get(),
                                .disableView = processing,
                                .layoutStyle = FeedbackView::LayoutStyle::horizontal,
                                .supportsHover = true,
                                .hoveredOver = hoveredOver.get(),
                                .debugBorderWidth = 0,
                                .currentOpacity = 0.0,
                                .detectedModelLanguage = model->detectedModelLanguage.get()};
    }
    // Revert finishes with accepted false, so the host is told to drop the result.
    Node revert = Button(Text::localized("Revert"), [this] { finish(false); });
    revert.disabled(ended.get());
    return HStack(VerticalAlignment::center, std::nullopt, {revert, iconControls, feedback});
}

Node RewritingView::followUpButton(bool networkToolsAvailable) const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    const State<std::string> instructions = followUpAdjustInstructions;
    const State<bool> rewrittenAgain = hasRewrittenAgain;
    // The current size is captured by value for the popover's frame, and the binding lets the
    // field change it.
    const Size fieldSize = followUpAdjustSize.get();
    const Binding<Size> sizeBinding = followUpAdjustSize.binding();

    Image icon = Image::systemName(std::string(PLIcon(PLIcon::rewriteFollowUpAdjust).imageName()));
    icon.symbolRenderingMode("multicolor");
    // The button toggles the model's flag, which also drives the popover below.
    Node button = Button(icon, [model] { model->showingFollowUpAdjust.set(!model->showingFollowUpAdjust.get()); });
    button.accessibilityLabel("Follow up")
        .help("Describe a follow-up change")
        .disabled(!networkToolsAvailable || model->processing.get());
    // The popover hangs on the button itself, so it is attached before the styling wrapper.
    button.popoverWhen(
        Binding<bool>::to(model, &RewritingModel::showingFollowUpAdjust),
        [model, instructions, rewrittenAgain, fieldSize, sizeBinding, networkToolsAvailable]() -> Node {
            Node field = OpenEndedAdjustmentView{
                .prompt = instructions.binding(),
                .onSubmit = [model, instructions, rewrittenAgain] { submitFollowUp(model, instructions, rewrittenAgain); },
                .isEnabled = networkToolsAvailable,
                .size = sizeBinding,
            };
            field.frame(fieldSize.width, fieldSize.height, Alignment::center())
                .background(mod::Background{Shape::rectangle(), Color::asset("PLBackgroundColor").withOpacity(0.8),
                                            Alignment::center(), true});
            return field;
        },
        Edge::bottom);
    button.record("popoverDetachable", "false");
    return button.modifier(IconButtonModifier{});
}

Node RewritingView::title() const {
    const std::optional<Mode>& mode = rewritingModel.get()->mode.get();
    // With no mode, the title is empty.
    Node text = Text(mode ? mode->localizedTitle() : std::string());
    text.font(Font::headline());
    return text;
}

Node RewritingView::trailingGroup() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    const bool processing = model->processing.get();
    const bool showingOriginal = model->showingOriginal.get();

    Node navigation{};
    // Previous and Next appear only after another run or a follow-up has happened in this bar.
    if (hasRewrittenAgain.get()) {
        Node previous = Button(Image::systemName(std::string(PLIcon(PLIcon::rewriteUndo).imageName())),
                               [model] { model->undo(); });
        previous.accessibilityLabel("Previous")
            .help("Show previous")
            .disabled(processing || showingOriginal || model->undoCount.get() == 0);
        Node next = Button(Image::systemName(std::string(PLIcon(PLIcon::rewriteRedo).imageName())),
                           [model] { model->redo(); });
        next.accessibilityLabel("Next")
            .help("Show next")
            .disabled(processing || showingOriginal || model->redoCount.get() == 0);
        navigation = ControlGroup({previous, next});
    }

    Node rewrite{};
    if (offersAnotherRun(model->mode.get())) {
        const State<bool> rewrittenAgain = hasRewrittenAgain;
        rewrite = Button(Image::privateSystemName(std::string(PLIcon(PLIcon::rewriteRetry).imageName())),
                         [model, rewrittenAgain] {
                             rewrittenAgain.set(true);
                             startAnotherRun(model);
                         });
        rewrite.accessibilityLabel("Rewrite").help("Rewrite");
        rewrite = rewrite.modifier(IconButtonModifier{});
    }

    Node done = Button(Text::localized("Done"), [this] { finish(true); });
    done.buttonStyle(ButtonStyle::borderedProminent());

    Node section = Section({ifThen(hasRewrittenAgain.get(), navigation),
                            ifThen(offersAnotherRun(model->mode.get()), rewrite), done});
    // The whole section, Done included, is disabled while processing, while the original is
    // showing, or after the bar has ended.
    section.disabled(processing || showingOriginal || ended.get());
    return HStack(VerticalAlignment::center, std::nullopt, {section});
}

void RewritingView::finish(bool accepted) const {
    // The bar is marked ended before the model is ended, so its controls disable. Dismissal
    // happens only when the view is not hosted in a view service.
    ended.set(true);
    rewritingModel.get()->end(accepted, std::nullopt, nullptr);
    if (!isInViewService.get()) dismiss.get()();
}

}  // namespace penloom
