// The courtesies a message is wrapped in: the greeting a sentence may open
// with ("Hi team, ...") and the polite remarks that carry no content of their
// own ("Let me know if you have questions."). Lists, key points and
// summaries leave them out. Both scan a sentence once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// The length of the greeting `sentence` opens with, with the comma and the
// spaces after it ("Hi team, " in "Hi team, the review moved."), or 0 when it
// opens with none or the greeting is all there is.
std::size_t salutationLength(std::u16string_view sentence);

// `sentence` without its opening greeting, the rest starting with a capital.
std::u16string withoutSalutation(std::u16string_view sentence);

// `text`, a rewrite of `sentence`, with the comma after the greeting that
// `sentence` opens with: an aside cut from between two commas right after it
// ("Hi Tom, as you probably know, the server") takes that comma along, and
// "Hi Tom the server" reads as one clause.
std::u16string withGreetingComma(std::u16string_view sentence, std::u16string text);

// "hey guys so bad news, the ..." as "hey guys, bad news, the ...": a chat
// greeting run into its sentence is set off with its comma, and the "so" that
// only carried the chat on goes.
std::u16string withGreetingSetOff(std::u16string_view sentence);

// A thank-you, an offer to answer questions or a looking-forward: a sentence
// a summary or a list of key points does without.
bool isCourtesyRemark(std::u16string_view sentence);

// Whether folded `lower` thanks or appreciates someone; "thanks to your
// patience, he ..." gives a cause, and "many thanks to all of you" thanks.
bool givesThanks(std::u16string_view lower);

}  // namespace penloom::platform::rephraser::local
