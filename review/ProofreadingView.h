// The slim bar shown while the host's text is proofread: Revert, Show
// original and the feedback strip at the leading side, the title and the
// counter of changes in the middle, Previous, Next and Done at the trailing
// side. It starts the pass when shown, turns taps into the model's navigation
// and end, ends the session when it goes away, and lets a drag pull the
// popover off into a window.
#pragma once

#include <memory>

#include "panel/EnvironmentValues.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "review/ProofreadingModel.h"

namespace penloom {

struct ProofreadingView {
    explicit ProofreadingView(std::shared_ptr<ProofreadingModel> model,
                              std::shared_ptr<platform::reportdesk::RDKEvaluationController> feedbackController =
                                  std::make_shared<platform::reportdesk::RDKEvaluationController>(),
                              bool hoveredOver = false)
        : proofreadingModel(std::move(model)),
          feedbackController(std::move(feedbackController)),
          hoveredOver(hoveredOver) {}

    platform::viewdeck::Environment<platform::viewdeck::DismissKey> dismiss{};
    platform::viewdeck::Environment<IsInViewServiceKey> isInViewService{};
    platform::viewdeck::State<std::shared_ptr<ProofreadingModel>> proofreadingModel;
    platform::viewdeck::State<std::shared_ptr<platform::reportdesk::RDKEvaluationController>> feedbackController;
    // Whether the pointer is over the bar; the feedback strip shows while it is.
    platform::viewdeck::State<bool> hoveredOver;
    // Done or Revert ended the session: the bar stays on screen with nothing left to act on.
    platform::viewdeck::State<bool> ended{false};

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node leadingPart() const;
    platform::viewdeck::Node centrePart() const;
    platform::viewdeck::Node trailingPart() const;
    // Ends the session with the answer and, outside the view service, closes the bar.
    void finish(bool accepted) const;
};

}  // namespace penloom
