// The writer left out of a chatty sentence ("Miss you loads", "Thinking of a
// picnic", "Not sure if Jo can come") and put back for a formal one, and the
// kisses a message signs off with.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` with "I" (and "am" where the rest needs it) before an opening
// that can only be the writer speaking: a feeling about the reader ("Miss
// you", "Hope you are well"), "Cannot wait", "Have not seen her", a state or
// plan ("Not sure if", "Glad to", "Sorry I", "Thinking of", "Looking forward
// to"), what the writer needs, will or cannot do ("Need them by Friday",
// "Will look at it tomorrow", "Can't make the 3rd"), a message that arrived
// ("Got your email"), the writer's day ("Busy today", "Running 10 minutes
// behind", "Just checking in"), and "Only thing is" with its article. An order ("Start the oven") or
// a question keeps its opening.
std::u16string withDroppedSubjectSaid(std::u16string_view sentence);

// `sentence` without the kisses ("xx", "Xxx") that close it.
std::u16string withoutClosingKisses(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
