// The symbols of the feedback buttons.
#include "platform/reportdesk/RDKEvaluationController.h"

namespace penloom::platform::reportdesk {

// Picks the base symbol for the action, then adds ".fill" only when the person has answered with
// it: thumbsDown gives "hand.thumbsdown", and "hand.thumbsdown.fill" once answered.
std::string RDKEvaluationController::systemImageName(RDKSEvaluation::Action action, bool hasResponse) {
    std::string name;
    switch (action) {
    case RDKSEvaluation::Action::thumbsUp: name = "hand.thumbsup"; break;
    case RDKSEvaluation::Action::thumbsDown: name = "hand.thumbsdown"; break;
    case RDKSEvaluation::Action::reportConcern: name = "exclamationmark.bubble"; break;
    }
    return hasResponse ? name + ".fill" : name;
}

}  // namespace penloom::platform::reportdesk
