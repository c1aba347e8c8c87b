// A draft checked against the prompt it was written from: the facts the
// prompt gives (numbers, times, amounts, codes, names, days and months) and
// the places left to fill. Repeats are taken out of a finished draft.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

// The words of the prompt that carry a fact a message must keep: "3:30",
// "£39", "CN-2291", "Northwind", "Wednesday", "July".
std::vector<std::string> hardFacts(std::string_view prompt);

// The prompt's hard facts the draft does not hold, in the prompt's order.
std::vector<std::string> lostFacts(const std::string& draft, std::string_view prompt);

// How far a draft falls short of the prompt: each fact it lost counts two,
// each bracketed place for what the message is about one (a place for a
// name, date, time or place the prompt may not give counts nothing).
int shortfall(const std::string& draft, std::string_view prompt);

// The draft without a sentence said twice, a word doubled ("about about") or a
// phrase repeated in one sentence ("at 3:30 on Wednesday on Wednesday at 3:30").
std::string withoutRepeats(const std::string& draft);

}  // namespace penloom::platform::draftbench::local
