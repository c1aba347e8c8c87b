// Facts a message prompt states in a sentence of their own ("It will now
// arrive on 14 November."), after "pointing out that ..." or as a number to
// give ("Give them my number, 07700 900456"), put back into a draft that lost
// them.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// The draft with each such statement that holds a fact it lost said in its
// first paragraph: before the paragraph's first question, else after its first
// sentence. A statement about someone else ("he", "her") is left out, since
// who that is cannot be told safely.
std::string withStatedFacts(const std::string& draft, std::string_view prompt);

}  // namespace penloom::platform::draftbench::local
