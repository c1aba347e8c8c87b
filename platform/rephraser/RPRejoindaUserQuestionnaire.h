// A reply questionnaire: the generated questions, or the same questions with
// the user's answers when it is sent back with a reply request.
#pragma once

#include <optional>
#include <vector>

#include "platform/rephraser/RPRejoindaUserQuestionnaireEntry.h"

namespace penloom::platform::rephraser {

class RPRejoindaUserQuestionnaire {
public:
    // A questionnaire without an entry list.
    RPRejoindaUserQuestionnaire() = default;
    // initWithEntries:
    explicit RPRejoindaUserQuestionnaire(std::vector<RPRejoindaUserQuestionnaireEntry> entries)
        : entries_(std::move(entries)) {}

    // Absent when the client produced no list.
    const std::optional<std::vector<RPRejoindaUserQuestionnaireEntry>>& entries() const { return entries_; }

    bool operator==(const RPRejoindaUserQuestionnaire&) const = default;

private:
    std::optional<std::vector<RPRejoindaUserQuestionnaireEntry>> entries_;
};

}  // namespace penloom::platform::rephraser
