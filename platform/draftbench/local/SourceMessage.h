// A text the user hands to composition as its source (a selection, a handed
// over document, an attached file) split into what a rewrite must keep in
// place: the greeting, the body's paragraphs and the sign-off. Shortening
// and listing work on the body only, so a message stays a message; a form
// the local model cannot write is outlined from the body's subject and facts.
// Linear in the text's length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/PromptAnalysis.h"

namespace penloom::platform::draftbench::local {

struct SourceMessage {
    std::string greeting;                 // "Hi Tom,"; empty when there is none
    std::vector<std::string> paragraphs;  // the body
    std::string signOff;                  // "Thanks,\nAnna"; empty when there is none

    static SourceMessage of(std::string_view text);

    // The body's sentences, without pleasantries ("I hope you're well.").
    std::vector<std::string> facts() const;
    // What the body is about, from its first fact: "The project review"; empty
    // when it does not open with a plain subject.
    std::string subject() const;
    // Greeting, body and sign-off, one paragraph apart.
    std::string assembled(const std::vector<std::string>& body) const;
};

// `text` changed by `change`. A shorter text drops pleasantries and, in a
// long text, sentences that carry neither a fact nor a request, and words
// each sentence can spare; every request, name, date and figure stays, and
// so do the greeting and the sign-off; a bare list or table keeps its first
// items. A list lists the body between greeting and sign-off.
// A message friendly in every phrase already gets a warm word after its
// greeting. Other changes are the reshaper's.
std::string rewrittenSource(std::string_view text, Change change);

// What an own instruction asks of a handed-over text beyond the changes the
// prompt reader knows: sentences to add ("mention I've been a customer for 11
// years", "add that I'll bring him some cookies") and firmer requests.
struct SourceEdit {
    std::vector<std::string> additions;  // as the user said them: "I've been a customer for 11 years"
    bool firmer = false;
    bool empty() const { return additions.empty() && !firmer; }
};
SourceEdit sourceEditOf(std::string_view instruction);

// `text` with the edit made: each addition a sentence at the end of the
// body, before the sign-off (said to the reader, "him" becoming "you" in a
// note to one person), and requests put more firmly. Layout and every other
// sentence stay as written.
std::string editedSource(std::string_view text, const SourceEdit& edit);

}  // namespace penloom::platform::draftbench::local
