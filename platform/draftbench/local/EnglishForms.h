// Small English forms the local model's templates need so that a phrase from
// a prompt fits the sentence around it: number agreement and articles.
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::draftbench::local {

// Whether a noun phrase takes a plural verb: "students", "the benefits of
// reading", "cats and dogs"; not "sleep", "news", "learning to cook".
bool isPlural(std::string_view phrase);

// `singular` or `plural`, as `phrase` takes: ("students", "is", "are") gives "are".
std::string_view agreeing(std::string_view phrase, std::string_view singular, std::string_view plural);

// "a junior analyst position" as "the junior analyst position"; other phrases as they are.
std::string definite(const std::string& phrase);

// "a lighthouse keeper who ..." as "the lighthouse keeper who ..."; "Mara" as it is.
std::string withoutIndefiniteArticle(const std::string& phrase);

// A clause about the one a message is for, said to them: "he still owes me
// 40 euros" as "you still owe me 40 euros", "she's got" as "you've got",
// "he is" as "you are". Only "he" and "she" as subjects change; the rest as it is.
std::string saidToThem(const std::string& clause);

// A verb in the past as its -ing form: "watered" as "watering", "fed" as
// "feeding", "drove" as "driving"; empty when the word is no past form known here.
std::string gerundOfPast(std::string_view past);

// Day and month names a prompt typed in lower case, capitalised as a draft
// writes them: "on friday" as "on Friday". "may" and "march" stay: they are
// also everyday words.
std::string withCalendarNamesCapitalised(std::string text);

// Each sentence opening with a capital: "(grey instead of teal). replacement
// arrives Tuesday" as "... Replacement arrives Tuesday". A full stop after a
// title or an abbreviation ("Dr.", "approx.", "e.g.") ends no sentence.
std::string withSentencesCapitalised(std::string text);

// "finishing" as "finished": the past of a verb in -ing.
std::string pastOfGerund(std::string_view gerund);

// "LinkedIn on her promotion" as "her promotion": where a message is posted, said before what it is about.
std::string withoutChannel(const std::string& clause);

}  // namespace penloom::platform::draftbench::local
