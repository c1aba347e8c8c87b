// The part of a text an own instruction names for a list or a table when it
// is none of the parts read by name (tasks, requests, questions, decisions,
// dates): "only the recommendations as a list", "the prices in a table",
// "just the things children need to bring". A sentence is in the part when it
// states a fact of the kind the part is made of (prices are amounts, times
// are clock times), carries the part's tone (downsides, benefits), or names
// the part's own words, itself or in the heading it stands under.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

struct InstructionScope {
    std::u16string phrase;              // as the instructions name it ("the things children need to bring")
    std::vector<std::u16string> stems;  // its words that tell it apart, as stems ("bring", "children")
    bool amounts = false;               // prices, costs, fees, money
    bool times = false;                 // times of day, schedules
    bool dates = false;                 // dates, deadlines
    bool duties = false;                // action points, next steps, jobs: what someone is to do
    bool section = false;               // named as a section: under a heading, only its own heading counts
    bool hasOwnHeading = false;         // the text has a heading that names it: only what stands under that counts
    bool downsides = false;             // cons, problems, drawbacks
    bool upsides = false;               // pros, benefits, strengths
};

// The part `instructions` limit a list or table to, if they name one.
std::optional<InstructionScope> scopeAsked(std::u16string_view instructions);

// Whether `heading` names the part in the instruction's own words ("Risks" for "the risks and owners").
bool headingNamesPart(const InstructionScope& scope, std::u16string_view heading);

// Whether `sentence`, standing under `heading` (empty where none), is in `scope`.
bool inScope(const InstructionScope& scope, std::u16string_view sentence, std::u16string_view heading);

// Whether a line is a heading: short, on a line of its own, with no full stop.
bool isHeadingLine(std::u16string_view line, std::size_t words);

// The table of the sentences `chosen` (indices into `sentences`) of `scope`:
// a row each, the sentence whole and, for a part made of amounts, dates or
// times, those of it in a column of their own; with `owners` (one per row,
// empty where none is named) an owner column. The first line carries the
// header and its rule.
std::vector<std::u16string> scopedTableLines(const InstructionScope& scope, const std::vector<std::u16string_view>& sentences,
                                             const std::vector<std::size_t>& chosen,
                                             const std::vector<std::u16string>& owners = {});

// The name a sentence opens with as the one who acts ("Sunil is chasing
// them", "Nadia will get quotes"): a capitalised word no common word, a
// lower-case word after it; empty when it opens otherwise.
std::u16string openingDoer(std::u16string_view sentence);

// What the person is told when the text has nothing of `scope`.
std::string nothingInScope(const InstructionScope& scope);

}  // namespace penloom::platform::rephraser::local
