// Tables made from prose: the items a text compares, one row each with a
// column per attribute they share ("The Aero 14 costs 1,180 EUR, weighs 1.3 kg
// and has 16 GB"), or the points that name people or dates, with who and
// when in columns of their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/OwnedTasks.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

struct ProseTable {
    std::u16string header;               // the header line and the rule line, each ending in "\n"
    std::vector<std::u16string> items;   // a comparison's items, a name per row
    std::vector<std::size_t> rows;       // the sentences that make rows, in text order
    std::vector<std::u16string> lines;   // the row of each, "| ... |" with cells escaped
    std::vector<std::u16string> notes;   // statements that name nothing a column holds, for beneath the table
};

// The comparison `sentences` (trimmed, without list markers) make: at least
// two sentences that each name an item and give two or more attributes, two
// of them shared; else items that open sentences by name with figures in two
// units at least two of them share ("The Dustra S7 was the cheapest at 279
// euros"), a column per unit. Nothing when there is none.
std::optional<ProseTable> comparisonTable(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter);

// The sentences that carry a comparison told in prose: the one that opens
// the text before the first item, each item's first sentence, and after
// them those that judge an item by name (the verdict). Empty when the text
// compares no items.
std::vector<std::size_t> comparisonSentences(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter);

// The sentences `chosen` (indices into `sentences`, in text order), worded as
// `points` (one each), with the names and dates each mentions: nothing unless
// at least two of them and half of them name something or a date, and they
// are short enough for cells. Unless the rows sort under headings, a point
// that names no one, no date, sum or contact is a note beneath the table
// rather than a row of empty cells, where such points are the fewer.
// Questions a message asks make a table whoever and whatever they name: each is a row a reply answers.
enum class PointsAre { points, questions };
std::optional<ProseTable> pointsTable(const std::vector<std::u16string_view>& sentences,
                                      const std::vector<std::size_t>& chosen, const std::vector<std::u16string>& points,
                                      Segmenter& segmenter, PointsAre kind = PointsAre::points);

// The name of an item a sentence opens with, as written with its article
// ("The Aerosweep S5" of "The Aerosweep S5 was the cheapest"), when a
// lower-case word follows it; nothing for "It", "Most" or "The app".
std::optional<std::u16string> openingItemName(std::u16string_view sentence, Segmenter& segmenter);

// The dates and times a sentence names, each as written, joined by commas.
std::u16string datesIn(std::u16string_view sentence, Segmenter& segmenter);

// The tasks a message or notes hand out (`tasks[k]` read from sentence
// `rows[k]`, in text order), a row each: what, who and by when; the rows of
// one sentence share its line. Nothing for fewer than two.
std::optional<ProseTable> tasksTable(const std::vector<std::size_t>& rows, const std::vector<OwnedTask>& tasks,
                                     Segmenter& segmenter);

// A table cell: trimmed, with its vertical bars escaped.
std::u16string tableCell(std::u16string_view text);

// A table's row of `cells` ("| a | b |", an empty cell as a dash), and its header: the row of `names` and
// the rule under it, each ending in "\n".
std::u16string tableRow(const std::vector<std::u16string>& cells);
std::u16string tableHeader(const std::vector<std::u16string>& names);

}  // namespace penloom::platform::rephraser::local
