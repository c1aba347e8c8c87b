// A question without options, answered only with a text of the user's own;
// the row always shows its field.
#pragma once

#include <memory>

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireEntry.h"

namespace penloom {

struct CustomRow {
    std::shared_ptr<QuestionnaireEntry> entry;
    // The field's open flag; closing it has no visible effect in this row.
    platform::viewdeck::State<bool> customEntryActive{false};

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
