// A table of what happened when, for a text told as dated happenings: a
// complaint's history, an incident report, a timeline.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

struct EventSentence {
    std::size_t index;        // into the text's sentences
    std::u16string point;     // the sentence as it stands on its own
    bool opensParagraph;
    bool asks;                // a question or a request of the reader: no part of what happened
};

// One happening: when, what, and the sentences it is told in.
struct DatedEvent {
    std::u16string when;
    std::u16string event;   // its sentence without the date, and the short ones after it
    std::size_t first;      // into the sentences given
    std::size_t sentences = 1;
};

// The happenings among `sentences` (in text order) read as `eventsTable` reads them.
std::vector<DatedEvent> datedEvents(const std::vector<EventSentence>& sentences, Segmenter& segmenter);

// The happenings among `sentences` (in text order), a row each under "When"
// and "Event": the date or time a sentence names, and the sentence without
// it; the short statements after it in its paragraph that name no date of
// their own ("Nobody called.") go on the same row. Unless `asked`, nothing
// when fewer than three sentences name distinct dates, when fewer than one
// statement in four names one or when most of them tell of nothing done,
// and the rest of the text goes beneath the table.
std::optional<ProseTable> eventsTable(const std::vector<EventSentence>& sentences, bool asked, Segmenter& segmenter);

// A plan, an itinerary or an agenda: entries that open on their own day or
// time ("Saturday: Colosseum tour 9:00", "09:15 Welcome from the chair"), a
// row each under "When" and "What", whatever tense they are told in. Nothing
// unless three or more distinct days or times open most of the entries and
// the entries are at least half of what the text says; the rest goes beneath.
std::optional<ProseTable> planTable(const std::vector<EventSentence>& sentences, Segmenter& segmenter);

}  // namespace penloom::platform::rephraser::local
