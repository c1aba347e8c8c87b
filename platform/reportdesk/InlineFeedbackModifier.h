// The feedback service's inline feedback on a view: it ties an evaluation
// controller to the view, so that the service can show its inline form there
// for the controller's subject. On this platform the form is the service's
// own remote window, so the view only carries the tie as a recorded modifier.
// Apply it with `node.modifier(InlineFeedbackModifier{controller})`.
#pragma once

#include <memory>

#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Node.h"

namespace penloom::platform::reportdesk {

struct InlineFeedbackModifier {
    std::shared_ptr<RDKEvaluationController> controller{};

    viewdeck::Node body(viewdeck::Node content) const {
        content.record("inlineFeedback", controller && controller->subject ? "subject" : "no subject");
        return content;
    }
};

}  // namespace penloom::platform::reportdesk
