// The answers the user gave to a reply's questionnaire, turned into the
// reply's sentences in the order the message asked its questions. An answer
// about the day the message proposes is worded together with the answer to
// the question about that day, so the two never contradict each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/IncomingMessage.h"

namespace penloom::platform::rephraser::local {

inline constexpr std::string_view kNotAvailable = "Not available";
// How a complaint is put right, as offered.
inline constexpr std::string_view kRefund = "A refund";
inline constexpr std::string_view kReplacement = "A replacement";
inline constexpr std::string_view kLookInto = "Look into it";

struct AnsweredQuestion {
    enum class Kind {
        // A question of the message: `asked` is that question.
        direct,
        // When the user is available; answered with a day, a time or kNotAvailable.
        availability,
        // How the user puts a complaint right: kRefund, kReplacement, kLookInto or their own words.
        remedy,
        // A question the engine did not ask: the answer goes in as said.
        other,
    };
    Kind kind = Kind::other;
    std::string asked;
    // Absent when the question was left unanswered.
    std::optional<std::string> answer;
};

std::vector<std::string> answerSentences(const IncomingMessage& message, const std::vector<AnsweredQuestion>& answers);

}  // namespace penloom::platform::rephraser::local
