// What the local reply engine reads in a message before it asks or answers:
// who wrote it, what it is about, the questions it asks and the day or time
// it proposes. Deterministic, and linear in the length of the message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/rephraser/local/MessageRegister.h"

namespace penloom::platform::rephraser::local {

struct AskedQuestion {
    // The question from its opening word on, without a greeting or lead-in
    // before it: "Hi Sam, can we meet on Tuesday?" asks "Can we meet on Tuesday?".
    std::string text;
    // Answered by yes or no: it opens with an auxiliary verb, or leaves it
    // out ("Want to join us?").
    bool yesNo = false;
    // The question put directly, which its answer is worded from: for
    // "Please let me know if you'd like to say a few words." it is "Would
    // you like to say a few words?"; for a question asked directly, `text`.
    std::string direct;
};

struct IncomingMessage {
    // How the reply addresses the writer: a first name or a title with the
    // surname ("Mr. Hall"); none for a company or a team.
    std::optional<std::string> senderName;
    // The writer speaks for a company, a shop, a school or a team.
    bool fromOrganisation = false;
    // What the message is about, from its "Subject:" line; a guess from its
    // words would too often name the wrong thing.
    std::optional<std::string> subject;
    // In the message's order; at most kMaxAskedQuestions.
    std::vector<AskedQuestion> questions;
    // The first day or time the message names: "Tuesday", "tomorrow at 3 pm".
    std::optional<std::string> proposedTime;
    bool aboutScheduling = false;
    // The writer complains (something broke, never came or was charged
    // twice): the reply is sorry for the trouble.
    bool complaint = false;
    // How the message is written, which the reply answers in kind.
    MessageRegister style = MessageRegister::everyday;
    // Signed with love or kisses ("Lots of love, Mum", "Jo x"): a warm reply signs off the same way.
    bool signedWithLove = false;
};

inline constexpr std::size_t kMaxAskedQuestions = 4;

// `sender` is the writer as the host names it (a name or an address); it wins
// over the message's own sign-off.
IncomingMessage readMessage(const std::string& text, const std::optional<std::string>& sender);

// A question asked inside a sentence, asked directly: "if you will bring a
// partner" asks "Will you bring a partner?", "when the invoice will be paid"
// "When will the invoice be paid?". None when its words do not turn round
// plainly ("why this happened").
std::optional<AskedQuestion> directQuestion(const std::string& embedded);

// Whether `clause` is only a tag after a statement: "isn't it?", "won’t
// you?", "don't you think?".
bool isQuestionTag(std::string clause);

// A day or time as it follows a verb: "on Tuesday", "tomorrow", "at 3 pm";
// a phrase that already opens with a preposition stays as it is.
std::string withPreposition(const std::string& time);

// Whether `word` (any case) names a day of the week.
bool isWeekday(const std::string& word);

}  // namespace penloom::platform::rephraser::local
