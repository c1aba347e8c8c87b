// A message prompt read clause by clause: the instruction ("tell", "ask",
// "remind", ...), the one it is for, and what is to be said, each clause
// turned to address the recipient ("he needs to leave the gate open" as "you
// need to leave the gate open", "if she can come" as "Could you come?").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

struct MessageReading {
    std::string verb;       // the instruction's verb, lower case and in its base form: "tell", "ask"
    std::string recipient;  // as written: "my roommate Jakub", "the landlord"
    std::string instruction;  // the prompt up to and with whom: "msg to mum"
    // Who the recipient is, set off by commas after the name: "my son's head teacher".
    std::string described;
    // What opens the content: "that", "to", "if", "about", "for", ":", "wh" (a
    // question word), "self" ("asking to ..."), "purpose" ("disputing ...") or "".
    std::string link;
    std::string purpose;  // the verb of a "purpose" link: "dispute"
    std::vector<std::string> clauses;  // what is to be said, as written, one clause each
    // "Thank Ines for the flowers, Kwame for the card": each person thanked and
    // what for, the recipient first; `clauses` then holds only what follows.
    struct Thanks {
        std::string name;
        std::string what;
    };
    std::vector<Thanks> thanks;
};

// Empty when the prompt names no one to write to, or says nothing to tell them.
std::optional<MessageReading> readMessage(std::string_view prompt);

// The message's sentences, said to the recipient; a clause that cannot be
// turned into a sentence safely is left out.
std::vector<std::string> messageSentences(const MessageReading& reading);

// Texting spellings of everyday words written out: "u" as "you", "tmrw" as
// "tomorrow", "i" as "I", "cant" as "can't".
std::string withTextingWritten(const std::string& text);
// "Congratulations on making senior engineer! You mentored half the team." from "making senior engineer, she mentored half the team".
std::string congratulatedOn(std::string what);

// The prompt's clauses as a message, greeted and signed as the plan's other
// letters are; empty when the prompt reads as no message to someone.
std::string clauseMessage(const Writer& w);

}  // namespace penloom::platform::draftbench::local
