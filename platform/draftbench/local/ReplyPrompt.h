// A reply prompt that tells who wrote, what they asked and what to answer:
// "My neighbour Tom left a note asking if we'd mind a new fence. Write a
// reply saying we're happy with it", "Reply to a recruiter who emailed about
// a role. I'm not looking right now". The reply goes to the one who asked,
// thanks them for what they asked, and says the answer; the prompt's own
// instruction ("write a reply saying") is never part of it.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::draftbench::local {

struct ReplyPrompt {
    std::string asker;         // "Tom", "Mrs Hughes"; empty when only their role is told
    std::string role;          // "neighbour", "football coach", "recruiter"; empty when not told
    std::string acknowledged;  // what they asked or wrote, said back to them: "asking whether we'd mind you ..."
    std::string question;      // a yes-or-no question as the prompt tells it: "I can water her plants next week"
    std::string answer;        // the answer's words as the prompt gives them, the instruction taken off
};

// Empty when the prompt does not tell both who asked and what to answer.
std::optional<ReplyPrompt> replyPromptOf(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
