// The bottom strip of the prompt entry page and of the inline result page:
// which host text a request includes with its word count, the feedback strip
// on the result page, and the icon buttons Show previous, Show next, Rewrite
// and add attachment.
#pragma once

#include <memory>

#include "compose/engine/CompositionModel.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/CompositionMode.h"

namespace penloom {

struct CompositionFooterView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::State<std::shared_ptr<platform::reportdesk::RDKEvaluationController>> feedbackController{
        std::make_shared<platform::reportdesk::RDKEvaluationController>()};
    platform::viewdeck::State<bool> hoveredOver{false};
    // Enables Show previous.
    bool isForRefinement = false;
    CompositionMode mode = CompositionMode::index();

    platform::viewdeck::Node body() const;

    // The enabling table of the three icon buttons.
    struct ButtonStates {
        bool showPrevious = false;
        bool showNext = false;
        bool rewrite = false;
        friend bool operator==(const ButtonStates&, const ButtonStates&) = default;
    };
    static ButtonStates buttonStates(bool isForRefinement, const CompositionMode& mode, CompositionModel::State state,
                                     bool canUndo, bool canRedo);

private:
    platform::viewdeck::Node feedbackStrip() const;
    platform::viewdeck::Node buttonRow() const;
};

}  // namespace penloom
