// Replaces the question list while a regenerated reply is held back for an
// input content warning: the warning, with Done to go on and Cancel to stop.
#pragma once

#include <functional>
#include <string>

#include "platform/viewdeck/Node.h"

namespace penloom {

struct QuestionnaireSafetyUI {
    // A localization key, resolved when shown.
    std::string safetyMessage{};
    std::function<void()> confirmAction{};
    std::function<void()> cancelAction{};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
