// The sentences of a reply that answer one question of a message, each a
// whole sentence whatever form the answer took: a yes or no, one of the
// alternatives the question offered, or the user's own words.
#pragma once

#include <string>
#include <string_view>

#include "platform/rephraser/local/EitherOrQuestion.h"

namespace penloom::platform::rephraser::local {

inline constexpr std::string_view kYes = "Yes";
inline constexpr std::string_view kNo = "No";
inline constexpr std::string_view kNotSure = "Not sure";

// A capital first letter and a closing full stop.
std::string sentenceOf(std::string text);

// Whether a yes/no question asks for something the reader names, so that a
// bare yes or no would leave its point unsaid ("Can you bring something?"):
// it is answered in the reader's own words, where a typed "yes" or "no" still counts.
bool invitesDetail(const std::string& question);

// The answer "Yes", "No" or "Not sure" to a yes/no question.
std::string yesNoAnswer(const std::string& question, std::string_view answer);

// The answer that takes `alternative` of a question offering a choice.
std::string chosenAlternative(const EitherOrQuestion::Alternative& alternative);

// The user's own words as their pick of a choice none of whose
// alternatives they named: "I’d prefer in person.", or as said when it is a
// sentence already.
std::string preferredAnswer(const std::string& typed);

// Whether the user's own words are a sentence of their own with themselves as
// its subject ("We'll come on Christmas Eve and stay two nights"), to be said as written.
bool speaksForWriter(const std::string& typed);

// Whether the user's own words state something with a subject of their own ("Nobody will be home"),
// rather than name a thing or give an instruction.
bool isStatement(const std::string& typed);

// `sentence` with each clause run on after a comma that could stand alone made a sentence of its own:
// "Nobody will be home, he can use the spare key." gives "Nobody will be home. He can use the spare key.".
std::string withSplicesSplit(const std::string& sentence);

// The user's own words as the answer to `question`: "What would you like
// to order?" with "the pad thai" gives "I would like to order the pad thai.".
std::string typedAnswer(const std::string& question, const std::string& typed);

}  // namespace penloom::platform::rephraser::local
