// Explanations the local model can write: of a few everyday things it knows
// (compound interest, inflation, a phishing email...), told plainly to the
// reader, and of why something happened when the prompt gives the reasons
// ("why the trains were late: signal failure at Didcot").
#pragma once

#include <string>

#include "platform/draftbench/local/DraftPhrasing.h"

namespace penloom::platform::draftbench::local {

// How an explanation to people it touches opens and closes: "Dear customers,"
// and where they can ask, "Hi everyone," to those the writer works with, or
// "Hi Grandma," to the writer's own; both empty for a reader of no message.
struct ReaderFrame {
    std::string greeting;
    std::string closing;
    bool group = false;     // readers outside: customers, parents, tenants
    bool personal = false;  // one the writer knows: "my landlord", "my grandma"; it is "I", not "we", who is sorry
};
ReaderFrame frameFor(const std::string& reader);

// The explanation of `subject` ("what compound interest is", "why our prices
// are going up 5% (energy costs)") for `reader` (may be empty); empty when the
// model knows too little to write it.
std::string writtenExplanation(const Writer& w, const std::string& subject, const std::string& reader);

}  // namespace penloom::platform::draftbench::local
