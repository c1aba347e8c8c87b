// The question-mark button of the Rejoinda bar. It opens and closes the
// questionnaire popover, stays disabled until there is a question, opens the
// popover by itself when the first questions arrive, sweeps a colour gradient
// over its icon while they are awaited (alternate layout only), and closes the
// popover shortly after a click in another application.
#pragma once

#include <memory>

#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/EventMonitor.h"
#include "rejoinda/QuestionnaireModel.h"

namespace penloom {

struct QuestionnaireButton {
    platform::viewdeck::Binding<std::shared_ptr<QuestionnaireModel>> questionnaireModel;
    platform::viewdeck::Binding<bool> isQuestionnaireShowing;
    platform::viewdeck::State<bool> gradientMoved{false};
    // Kept with the button's identity, so that the monitor a change started is
    // the one a later change stops, and releasing the button removes it.
    platform::viewdeck::State<std::shared_ptr<EventMonitor>> eventMonitor{std::make_shared<EventMonitor>()};

    static constexpr const char* kImageName = "questionmark.circle";
    static constexpr int clickCloseQuestionnaireTimeoutMillis = 200;
    static constexpr double gradientMin = -0.9;
    static constexpr double gradientMax = 1.9;

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node icon(bool awaitingQuestionnaire) const;
};

}  // namespace penloom
