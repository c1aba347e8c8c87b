// The thanks and congratulations a speech prompt asks for after saying what
// the speech is ("..., thank the WI for the cakes", "Thank parents and staff
// and congratulate the prize winners"): sentences the speaker says to the
// room, and the prompt without them, so that the rest is read as the
// occasion and its facts.
#pragma once

#include <string>
#include <vector>

namespace penloom::platform::draftbench::local {

struct SpokenThanks {
    std::string rest;                    // the prompt without the instructions taken
    std::vector<std::string> sentences;  // "I'd also like to thank the WI for the cakes.", in the prompt's order
};

// Only an instruction that starts a later clause or sentence is taken: the
// opening words ("a thank-you speech for ...") say what the speech is.
SpokenThanks spokenThanksOf(const std::string& prompt);

}  // namespace penloom::platform::draftbench::local
