// One question of the questionnaire, shown by the row its answer format asks for.
#pragma once

#include <memory>

#include "platform/viewdeck/Node.h"
#include "rejoinda/QuestionnaireEntry.h"

namespace penloom {

struct QuestionRow {
    std::shared_ptr<QuestionnaireEntry> entry;
    platform::viewdeck::Node body() const;
};

}  // namespace penloom
