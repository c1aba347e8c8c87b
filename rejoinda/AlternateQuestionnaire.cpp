// The questionnaire layout switch, read once per process.
#include "rejoinda/AlternateQuestionnaire.h"

#include "platform/flagbook/Flagbook.h"
#include "service/FeatureFlags.h"

namespace penloom {

bool kAlternateQuestionnaireEnabled() {
    static const bool enabled =
        platform::flagbook::isFeatureEnabled(Penloom(Penloom::AlternateQuestionnaire_DeskaOS));
    return enabled;
}

}  // namespace penloom
