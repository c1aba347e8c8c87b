// What the feedback service stand-in received. Nothing leaves the machine:
// every interaction marked as presented and every evaluation request is kept
// in memory (which tests read) and appended as one JSON line to feedback.jsonl
// in the user's state directory ($XDG_STATE_HOME, else ~/.local/state) under
// penloom/; the directory is the owner's only (0700) and so is the file
// (0600). Text contents are written as their length and digest unless the
// person has text journaled (basalis::journalText); byte contents (images
// and attached files) by their size only. A failure to
// write is logged, never thrown. Tests can make either operation fail.
#pragma once

#include <optional>
#include <vector>

#include "platform/basalis/Error.h"
#include "platform/reportdesk/RDKSEvaluation.h"
#include "platform/reportdesk/RDKSInteraction.h"

namespace penloom::platform::reportdesk {

struct ReportdeskEvent {
    enum class Kind { presented, evaluation };

    Kind kind = Kind::presented;
    RDKSInteraction interaction{};
    // Evaluation requests only.
    std::optional<RDKSEvaluation::Action> action{};
    bool showFeedbackForm = false;
};

class ReportdeskRecord {
public:
    // The error domain of the stand-in's refusals.
    static constexpr const char* kErrorDomain = "ReportdeskErrorDomain";

    static std::vector<ReportdeskEvent> recordedEvents();
    static void clearRecordedEvents();

    // While set, marking an interaction as presented (or a remote evaluation)
    // fails with this error and records nothing; nullopt ends the failure.
    static void setPresentedFailure(std::optional<basalis::Error> error);
    static void setEvaluationFailure(std::optional<basalis::Error> error);
};

}  // namespace penloom::platform::reportdesk
