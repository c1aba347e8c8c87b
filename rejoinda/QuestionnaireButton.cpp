// The questionnaire button, its popover and its outside-click monitor.
#include "rejoinda/QuestionnaireButton.h"

#include <chrono>

#include <fmt/format.h>

#include "panel/ViewModifiers.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/AlternateQuestionnaire.h"
#include "rejoinda/QuestionnaireView.h"
#include "service/FeatureFlags.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// Treats a missing list and an empty list alike as no questions.
bool holdsQuestions(const std::optional<QuestionnaireModel::EntryList>& entries) {
    return entries && !entries->empty();
}

// Awaited questions only animate under the alternate layout.
bool usesGradient() { return platform::flagbook::isFeatureEnabled(Penloom(Penloom::AlternateQuestionnaire_DeskaOS)); }

}  // namespace

Node QuestionnaireButton::body() const {
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();
    const auto& entries = model->entries.get();
    const Binding<bool> showing = isQuestionnaireShowing;
    const std::shared_ptr<EventMonitor> monitor = eventMonitor.get();
    const State<bool> moved = gradientMoved;

    // The icon shows the waiting state only while the list is absent; an empty list does not
    // count. Each tap flips the popover.
    Node button = Button(icon(!entries.has_value()), [showing] { showing.set(!showing.get()); });
    button.accessibilityLabel("Questionnaire")
        .popoverWhen(
            showing,
            [model]() -> Node { return QuestionnaireView(kAlternateQuestionnaireEnabled() ? 4 : 10, model); },
            Edge::top);
    // The popover hangs on the button itself, so it is attached before the styling wrapper.
    button.record("popoverDetachable", "false");
    button = button.modifier(IconButtonModifier{});
    // The button is disabled until at least one question exists.
    button.disabled(!holdsQuestions(entries))
        .onChange(showing.get(),
                  [showing, monitor](bool, bool nowShowing) {
                      // Hiding the popover removes the click monitor. Showing it installs one.
                      if (!nowShowing) {
                          monitor->stop();
                          return;
                      }
                      // Each outside click schedules its own close; none is cancelled.
                      monitor->start(platform::panelo::eventMask(platform::panelo::EventType::leftMouseDown),
                                     [showing](const platform::panelo::Event&) {
                                         // A click in another application closes the popover after
                                         // the timeout. Clicks inside this application never reach
                                         // the global monitor.
                                         platform::dispatch::asyncAfter(
                                             std::chrono::milliseconds(clickCloseQuestionnaireTimeoutMillis),
                                             [showing] { showing.set(false); });
                                     });
                  })
        .onChange(holdsQuestions(entries),
                  [showing, model](bool, bool nowHolds) {
                      // Questions that arrive after the session ended (by an error, say) open nothing.
                      if (nowHolds && model->sessionIsRunning()) showing.set(true);
                  })
        .onAppear([model, moved] {
            // The sweep starts only while questions are awaited and the gradient flag is on. It
            // repeats every 1.5 s after a 0.25 s delay, without reversing.
            if (holdsQuestions(model->entries.get()) || !usesGradient()) return;
            withAnimation(Animation::linear(1.5).delayed(0.25).repeatForever(false), [moved] { moved.set(true); });
        });
    return button;
}

Node QuestionnaireButton::icon(bool awaitingQuestionnaire) const {
    Node image = Image::systemName(kImageName);
    image.font(Font::system(12));
    if (awaitingQuestionnaire && usesGradient()) {
        const bool moved = gradientMoved.get();
        // At rest the gradient runs from `gradientMin` to 0; once moved, it runs from 1 to
        // `gradientMax`. Animating between the two sweeps the colour bands across the symbol.
        const double startX = moved ? 1.0 : gradientMin;
        const double endX = moved ? gradientMax : 0.0;
        image.record("foregroundStyle",
                     fmt::format("linearGradient(primary 0.3, orange 0.5, purple 0.5, cyan 0.5, primary 0.3; "
                                 "start ({}, 0.5), end ({}, 0.5))",
                                 startX, endX));
    }
    return image;
}

}  // namespace penloom
