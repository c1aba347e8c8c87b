// The slim bar shown while a rewrite streams into the host's own text: Revert,
// Show original, the follow-up field of open-ended rewrites and the feedback
// strip at the leading side, the tool's title in the middle, and another run,
// Previous and Next (the host's undo and redo) and Done at the trailing side.
// It starts the rewrite when shown, ends the session when the person decides
// or the bar goes away, and lets a drag pull the popover off into a window.
// The root model must be in the environment.
#pragma once

#include <memory>
#include <string>

#include "panel/EnvironmentValues.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "review/RewritingModel.h"
#include "service/PenloomModel.h"

namespace penloom {

struct RewritingView {
    explicit RewritingView(std::shared_ptr<RewritingModel> model) : rewritingModel(std::move(model)) {}

    platform::viewdeck::Environment<platform::viewdeck::DismissKey> dismiss{};
    platform::viewdeck::Environment<IsInViewServiceKey> isInViewService{};
    // Read for its capabilities.
    platform::viewdeck::EnvironmentObject<PenloomModel> penloomModel{};
    platform::viewdeck::State<std::shared_ptr<RewritingModel>> rewritingModel;
    // Set by the first Rewrite tap or follow-up; shows Previous and Next from then on.
    platform::viewdeck::State<bool> hasRewrittenAgain{false};
    platform::viewdeck::State<std::shared_ptr<platform::reportdesk::RDKEvaluationController>> feedbackController{
        std::make_shared<platform::reportdesk::RDKEvaluationController>()};
    platform::viewdeck::State<bool> hoveredOver{false};
    // Done or Revert ended the session: the bar stays on screen with nothing left to act on.
    platform::viewdeck::State<bool> ended{false};
    platform::viewdeck::State<std::string> followUpAdjustInstructions{std::string()};
    // The follow-up field writes the size it takes back into this.
    platform::viewdeck::State<platform::viewdeck::Size> followUpAdjustSize{platform::viewdeck::Size{225, 30}};

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node leadingGroup(bool networkToolsAvailable) const;
    platform::viewdeck::Node followUpButton(bool networkToolsAvailable) const;
    platform::viewdeck::Node title() const;
    platform::viewdeck::Node trailingGroup() const;
    // Ends the session with the answer and, outside the view service, closes the bar.
    void finish(bool accepted) const;
};

}  // namespace penloom
