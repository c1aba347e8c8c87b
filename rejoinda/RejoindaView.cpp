// The Rejoinda bar's controls and what they call on the model.
#include "rejoinda/RejoindaView.h"

#include "panel/CenteringHStackLayout.h"
#include "panel/FeedbackView.h"
#include "panel/ViewModifiers.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Text.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/QuestionnaireButton.h"
#include "review/HostBundleIdentifier.h"
#include "review/PopoverDetachGesture.h"
#include "service/Loggers.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

Node RejoindaView::body() const {
    // The closures in this method capture these local copies of the model handle, the hover state
    // and the dismiss action, so none of them reads the bar value itself after this render.
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();
    const State<bool> hovered = hoveredOver;
    const DismissAction dismissAction = dismiss.get();
    // Read here so that the bar is drawn again when the warning comes or goes.
    const bool showingInputWarning = model->isShowingInputWarning();

    Node bar = CustomLayout(std::make_shared<CenteringHStackLayout>(4), {leadingGroup(), title(), trailingGroup()});
    // Presentations on a modifier's wrapper are not shown, so the alert sits on the layout itself.
    bar.alert(localizedString("Penloom aren’t designed to work with this type of content."),
              Binding<bool>([showingInputWarning] { return showingInputWarning; },
                            [model](bool showing) { model->setIsShowingInputWarning(showing); }),
              {AlertButton{localizedString("Cancel"), ButtonRole::cancel,
                           [model, dismissAction] {
                               // Cancel ends the session as not accepted and closes the bar only
                               // in the completion, once the model has finished ending. Continue
                               // does nothing itself. When the alert writes false through the
                               // binding, the setter clears the model's warning flag.
                               model->end(false, std::nullopt, [dismissAction] { dismissAction(); });
                           }},
               AlertButton{localizedString("Continue"), ButtonRole::none, [] {}}});
    // The modifier returns a new node, so the result is assigned back to bar, and the calls below
    // attach to that wrapped node.
    bar = bar.modifier(SkinnyBarModifier{});
    // Appearing spawns the session start as a separate task, so the callback returns at once while
    // startSession runs on. Disappearing ends the session with no answer and no completion. This
    // covers a bar that goes away without Done, Revert or Cancel.
    bar.onAppear([model] {
           platform::dispatch::spawn([model]() -> asio::awaitable<void> {
               rejoindaLogger().notice("Rejoinda bar presented");
               co_await model->startSession();
           });
       })
        .onDisappear([model] { model->end(std::nullopt, std::nullopt, nullptr); })
        .contentShape(Shape::rectangle())
        .gesture(popoverDetachGesture(model))
        .onHover([hovered](bool inside) { hovered.set(inside); });
    return bar;
}

// Revert comes first, then the feedback strip. When centralized feedback is off, the strip slot
// holds an empty node.
Node RejoindaView::leadingGroup() const {
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();

    Node feedback{};
    if (platform::flagbook::isFeatureEnabled(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback))) {
        // The reporter may be absent. Then every field taken from it is none, and the strip is
        // disabled.
        const std::shared_ptr<RejoindaAnalyticsProtocol> reporter = model->analyticsInstance.get();
        // The strip stays disabled until the reporter has cached a base reply. It starts at
        // opacity 0, and its hover follows the bar's own hover state.
        feedback = FeedbackView{
            .bundleId = hostBundleIdentifier(model->auditedHostPID.get()),
            .inputString = reporter ? reporter->inputStringForFeedback() : std::nullopt,
            .promptString = std::nullopt,
            .outputString = reporter ? std::optional(reporter->outputStringForFeedback()) : std::nullopt,
            .modelInfoString = reporter ? reporter->modelInfoString() : std::nullopt,
            .mode = Mode::rejoinda(),
            .disableView = !reporter || !reporter->cachedBaseResponse(),
            .layoutStyle = FeedbackView::LayoutStyle::horizontal,
            .supportsHover = true,
            .hoveredOver = hoveredOver.get(),
            .debugBorderWidth = 0,
            .currentOpacity = 0.0,
            .detectedModelLanguage = model->detectedModelLanguage.get(),
        };
    }
    return HStack(VerticalAlignment::center, std::nullopt,
                  {Button(Text::localized("Revert"),
                          [this, model] {
                              // The model reverts first. Then the session ends as not accepted,
                              // and the bar closes once the model has ended.
                              model->revert();
                              finish(false);
                          }),
                   feedback});
}

Node RejoindaView::title() const {
    const std::optional<Mode>& mode = questionnaireModel.get()->mode.get();
    // Empty text while the model has no mode.
    Node text = Text(mode ? mode->localizedTitle() : std::string());
    text.font(Font::system(11, FontWeight::semibold));
    return text;
}

Node RejoindaView::trailingGroup() const {
    Node done = Button(Text::localized("Done"), [this] { finish(true); });
    // Done stays disabled while the questionnaire popover is open. The questionnaire button gets
    // writable bindings to both the model and that flag.
    done.buttonStyle(ButtonStyle::borderedProminent()).disabled(isQuestionnaireShowing.get());
    return HStack(VerticalAlignment::center, std::nullopt,
                  {QuestionnaireButton{questionnaireModel.binding(), isQuestionnaireShowing.binding()}, done});
}

void RejoindaView::finish(bool accepted) const {
    const DismissAction dismissAction = dismiss.get();
    // Dismissal waits inside end's completion, so the bar stays up until the model reports that
    // the session is over. The dismiss action is copied out of the environment before the
    // completion captures it.
    questionnaireModel.get()->end(accepted, std::nullopt, [dismissAction] { dismissAction(); });
}

}  // namespace penloom
