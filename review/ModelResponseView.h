// The page that shows a rewrite in the panel when the host cannot take it
// inline: it starts the rewrite when shown, streams the result into a
// read-only rich-text view, warns about flagged input or output, and ends with
// a footer whose Copy and Replace hand the result to the host and end the
// tool. The streamed-text manager must be in the environment.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "panel/CommonUIManager.h"
#include "panel/EnvironmentValues.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "review/RewritingModel.h"

namespace penloom {

struct ModelResponseView {
    explicit ModelResponseView(std::shared_ptr<RewritingModel> model,
                               std::shared_ptr<platform::reportdesk::RDKEvaluationController> feedbackController =
                                   std::make_shared<platform::reportdesk::RDKEvaluationController>())
        : rewritingModel(std::move(model)), feedbackController(std::move(feedbackController)) {}

    platform::viewdeck::EnvironmentObject<CommonUIManager> commonUIManager{};
    platform::viewdeck::State<std::shared_ptr<RewritingModel>> rewritingModel;
    platform::viewdeck::State<std::shared_ptr<platform::reportdesk::RDKEvaluationController>> feedbackController;

    platform::viewdeck::Node body() const;

    // The instructions of an open-ended rewrite that has them, else the mode's
    // title (empty without a mode).
    static std::string pageTitle(const std::optional<Mode>& mode);

    // The page's footer: Replace (when the host's text can take the result),
    // Copy and the feedback strip. Reads the rewriting model from the environment.
    struct FooterView {
        platform::viewdeck::Environment<platform::viewdeck::DismissKey> dismiss{};
        platform::viewdeck::Environment<IsInViewServiceKey> isInViewService{};
        platform::viewdeck::EnvironmentObject<RewritingModel> rewritingModel{};
        // The footer's own, apart from the page's.
        platform::viewdeck::State<std::shared_ptr<platform::reportdesk::RDKEvaluationController>> feedbackController{
            std::make_shared<platform::reportdesk::RDKEvaluationController>()};

        platform::viewdeck::Node body() const;

    private:
        enum class Handover { replace, copy };
        // Reports the acceptance, sends the result (when there is one) and the
        // end to the host, and closes the page outside the view service.
        void handOver(Handover handover) const;
    };

private:
    platform::viewdeck::Node inputWarningContent() const;
    platform::viewdeck::Node resultContent() const;
};

}  // namespace penloom
