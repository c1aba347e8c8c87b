// The statements that answer a yes/no question: "Could you send me the
// slides?" gives "I can send you the slides" and "I can’t send you the
// slides"; "Is the report ready?" gives "the report is ready". Questions
// whose subject the engine cannot find get none.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::rephraser::local {

struct YesNoStatement {
    // What a "yes" says: "I’d love to join you", "let’s keep it small".
    std::string affirmative;
    // What a "no" says: "I can’t join you".
    std::string negative;
    // The affirmative as a plain statement that reads after "whether":
    // "I can join you", "we should keep it small".
    std::string plain;
    // The question turned around word for word, for an open question to
    // build on: "would you like to order" gives "I would like to order".
    std::string literal;
    // The question asks something of the reader (a favour, their time, an
    // invitation), so a "no" to it comes with regret.
    bool asksOfReader = false;
    // The question is about something already done ("Did you ...?").
    bool past = false;
};

std::optional<YesNoStatement> statementsAnswering(const std::string& question);

// "you" and "I", "your" and "my" (and so on) traded, as a reply says a
// phrase of the question back: "which laptop you want" gives "which laptop I
// want". "our" is mostly both sides' ("our call") and stays; with `weShare`,
// "we" and "us" take in the replier too and stay.
std::string spokenBack(const std::string& phrase, bool weShare = false);

}  // namespace penloom::platform::rephraser::local
