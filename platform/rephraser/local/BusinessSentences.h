// What a chat message says bluntly and a business message says whole and
// courteously: a demand with a threat, a request put to whoever reads it,
// and the shorthand of days and "its".
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// "Knock something off or we will go with him." as "Knock something off.
// Otherwise, we will go with him.": the consequence is a sentence of its own,
// so the demand before it can be asked. A sentence that opens with its subject
// ("I would like a refund or I will ...") states a wish and stays.
std::u16string withConsequenceApart(std::u16string_view text);

// "Can someone in facilities do it today please." as "Could someone in
// facilities do it today, please?", and "Someone please bring the slides." as
// "Could someone please bring the slides?". "Just" goes from such a request.
std::u16string withRequestToAnyoneAsked(std::u16string_view sentence);

// "wed 2pm" and "from mon" as "Wednesday 2pm" and "from Monday" (a short day
// that is a word too names a day only before a time or after a word for when),
// "now its" as "now it is" where "its" is no possessive, and "4th may" as
// "4th May".
std::u16string withChatDaysAndItsSpelled(std::u16string_view sentence);

// "there is still some bugs" as "there are still some bugs": "there's"
// spelt out agrees with the plural it introduces.
std::u16string withThereAreAgreeing(std::u16string_view sentence);

// "..., I believe I should be paid more?" as "..., I believe I should be paid
// more.": chat's question mark after an opinion is a doubt, not a question.
std::u16string withOpinionStated(std::u16string_view sentence);

// "I am running the Leeds accounts since Kerry left" as "I have been running
// ...": what began at a time and goes on is said in the perfect.
std::u16string withSinceInPerfect(std::u16string_view sentence);

// "..., so urgent." as "..., so this is urgent.": the chat leaves out what is urgent.
std::u16string withUrgencySaid(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
