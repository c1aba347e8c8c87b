// The text-composition client's view of a conversation: the text-input
// system's history that a questionnaire or a reply is generated from.
#pragma once

#include <optional>
#include <string>

#include "platform/typefeed/YFInputContextHistory.h"

namespace penloom::platform::rephraser {

class RPInputContextHistory {
public:
    // initWithYFInputContextHistory:
    explicit RPInputContextHistory(typefeed::YFInputContextHistory history) : history_(std::move(history)) {}

    const typefeed::YFInputContextHistory& history() const { return history_; }
    const std::optional<std::string>& threadIdentifier() const { return history_.threadIdentifier(); }

private:
    typefeed::YFInputContextHistory history_;
};

}  // namespace penloom::platform::rephraser
