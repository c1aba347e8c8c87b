// The Rejoinda tool's slim bar: Revert and the feedback strip at the leading
// side, the tool's title in the middle, the questionnaire button and Done at
// the trailing side. The bar owns the session's questionnaire model, starts
// its session when shown and ends it when the person decides or the bar goes
// away. A drag pulls the host's popover off into a window, and an alert asks
// whether to go on when the input was flagged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireModel.h"

namespace penloom {

struct RejoindaView {
    RejoindaView(std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> penloomDelegate,
                 std::optional<std::int32_t> auditedHostPID)
        : questionnaireModel(platform::viewdeck::State<std::shared_ptr<QuestionnaireModel>>::lazily(
              [penloomDelegate = std::move(penloomDelegate), auditedHostPID] {
                  return std::make_shared<QuestionnaireModel>(penloomDelegate, auditedHostPID);
              })) {}

    platform::viewdeck::Environment<platform::viewdeck::DismissKey> dismiss{};
    // Made when the bar first appears and kept for its life; the root panel
    // remakes the bar on every render without making a new model.
    platform::viewdeck::State<std::shared_ptr<QuestionnaireModel>> questionnaireModel;
    platform::viewdeck::State<bool> hoveredOver{false};
    // Whether the questionnaire popover is open; Done waits until it closes.
    platform::viewdeck::State<bool> isQuestionnaireShowing{false};

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node leadingGroup() const;
    platform::viewdeck::Node title() const;
    platform::viewdeck::Node trailingGroup() const;
    // Ends the session with the answer and closes the bar once the model is done.
    void finish(bool accepted) const;
};

}  // namespace penloom
