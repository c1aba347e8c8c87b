// A stated fact changed in place: "change the date of the general meeting to
// 7 October", "the first instalment is now £4,000". The engine cannot know
// facts, but it can find the date, time, amount or number that belongs to
// what the person names and put theirs in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

// A moment is a date with its time, or either: the whole of when something happens.
enum class FactKind { date, time, amount, number, moment };

struct FactChange {
    std::u16string subject;   // what the fact belongs to ("the general meeting")
    FactKind kind = FactKind::date;
    std::u16string value;     // the new date, time, amount or number as written
};

struct FactSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The kind of fact `value` (trimmed) is as a whole, if it is one.
std::optional<FactKind> factKindOf(std::u16string_view value);

// Every fact of `kind` in `text`, in order.
std::vector<FactSpan> factsIn(std::u16string_view text, FactKind kind);

// The change one clause of instructions (as written) asks for, if it asks one.
std::optional<FactChange> factChangeIn(std::u16string_view clause);

// Where in `text` the fact `change` replaces is: the fact of its kind
// nearest to the words of its subject, in a sentence that names the subject.
std::optional<FactSpan> factSpanIn(std::u16string_view text, const FactChange& change);

}  // namespace penloom::platform::rephraser::local
