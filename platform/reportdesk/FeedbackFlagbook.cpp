// The feedback service's flag keys and their built-in values.
#include "platform/reportdesk/FeedbackFlagbook.h"

#include "platform/flagbook/Flagbook.h"

namespace penloom::platform::reportdesk {

FeedbackFlagbook::FeedbackFlagbook(Case feature) : feature_(feature) {
    // Registered before anyone can ask with a key; function statics run once.
    static const bool registered = [] {
        flagbook::registerDefault("Reportdesk", "CentralizedFeedback", true);
        return true;
    }();
    (void)registered;
}

std::string_view FeedbackFlagbook::domain() const { return "Reportdesk"; }

std::string_view FeedbackFlagbook::featureName() const {
    switch (feature_) {
    case CentralizedFeedback: return "CentralizedFeedback";
    }
    return {};
}

}  // namespace penloom::platform::reportdesk
