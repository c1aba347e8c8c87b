// The part of a text an own instruction asks to list or tabulate ("turn the
// three requests into bullet points", "put the questions in a numbered
// list", "a table of the action items with owner and deadline"), and the
// sentences of a text that belong to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

struct ListSubset {
    bool tasks = false;       // tasks, action items, who does what
    bool requests = false;
    bool questions = false;
    bool decisions = false;
    bool dates = false;       // dates and deadlines
    bool things = false;      // what to bring, pack or wear
    bool numbered = false;    // the list is asked for with numbers

    bool any() const { return tasks || requests || questions || decisions || dates || things; }
};

// What `instructions` ask to list; nothing (the whole text) when they name no part.
ListSubset listSubsetAsked(std::u16string_view instructions);

// Whether `sentence` belongs to a part: a question, a decision, or one that
// names a date; tasks and requests are read by their own functions.
bool isQuestion(std::u16string_view sentence);
bool recordsDecision(std::u16string_view sentence);

// The items of a run written "A, B and C" (or "A, B, and C", "A & B"), each
// trimmed, as written.
std::vector<std::u16string> itemsOfARun(std::u16string_view run);

// The things a sentence tells the reader to bring, pack, wear or have with
// them, each as written ("Please bring a packed lunch, a coat and wellies"
// gives "A packed lunch", "A coat", "Wellies"); empty for a sentence that
// says not to, or whose verb takes no things ("bring it back").
std::vector<std::u16string> thingsToBring(std::u16string_view sentence);

// Whether a question points at the sentence before it ("Could you correct
// that?", "Is that for both sides?").
bool pointsBack(std::u16string_view question);

// Whether a sentence, listed on its own, needs the one before it: "Agreed,
// starting 8 October", "We decided to spend it on new books".
bool needsThePrevious(std::u16string_view sentence);

// Whether a sentence asks the reader for something in so many words ("We
// also ask that you provide a survey", "Please send us the drawings").
bool asksFor(std::u16string_view sentence);

// The requests one sentence makes in a row ("I would ask you to send a
// fitter, to let me know the date and to confirm the cover" gives "Send a
// fitter.", "Let me know the date.", "Confirm the cover."); empty for a
// sentence that makes fewer than two.
std::vector<std::u16string> requestsInARow(std::u16string_view sentence);

// Whether a line introduces a list of what the writer asks for ("I
// therefore ask that you:").
bool introducesRequests(std::u16string_view line);

}  // namespace penloom::platform::rephraser::local
