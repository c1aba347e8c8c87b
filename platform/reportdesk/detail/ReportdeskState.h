// The stand-in's shared state, used by its operations: the failures tests
// asked for and the record of what was received.
#pragma once

#include <optional>

#include "platform/basalis/Error.h"
#include "platform/reportdesk/ReportdeskRecord.h"

namespace penloom::platform::reportdesk::detail {

std::optional<basalis::Error> presentedFailure();
std::optional<basalis::Error> evaluationFailure();
// Keeps the event and appends it to the journal.
void record(ReportdeskEvent event);

}  // namespace penloom::platform::reportdesk::detail
