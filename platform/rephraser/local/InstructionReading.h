// What the free-form instructions of a rewrite ask the local engine to do: a
// layout, a tone, a shorter wording, fixed spelling, or words replaced; or
// something it cannot do (translate, write verse or stories, add content,
// know facts beyond the text), which it says instead of changing the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RewriteType.h"

namespace penloom::platform::rephraser::local {

struct WordReplacement {
    std::u16string from;   // as the instructions write it; matched whole and ignoring case
    std::u16string to;     // empty when the words are to go
    bool capitalOnly = false;   // a name's short form: "Caldwell", never "caldwell"
};

struct Refusal {
    RephraserErrorCode code;
    std::string message;
};

struct InstructionReading {
    RewriteType type = RewriteType::magic;   // proofreading when only the spelling is to be fixed
    // False when the instructions ask only for replacements, removals or an
    // added greeting or sign-off: the rest of the text stays as written.
    bool restyles = false;
    std::vector<WordReplacement> replacements;
    std::vector<std::u16string> removedTopics;   // the sentences about these go
    bool keepsOnly = false;   // "keep only the part about X": the sentences outside the part named go
    bool addsGreeting = false;
    std::u16string greetingName;   // whom the greeting asked for names ("a greeting to Mr Lowe"), as written
    bool addsSignOff = false;
    bool asLetter = false;   // "as an email to Declan": a greeting (to `greetingName`) and a sign-off where it has none
    std::vector<std::u16string> addedSentences;   // "add a line saying ...": each a sentence as written
    std::optional<std::size_t> count;   // how many items or points asked ("in five bullets")
    std::vector<std::u16string> columns;   // a table's headings asked ("with columns Task, Owner, Due"), as written
    bool inSentences = false;
    std::optional<std::size_t> wordLimit;   // "under 40 words": the most words the result may have
    // "make it shorter": about this share of the text's words, in hundredths, at most.
    std::optional<std::size_t> shareKept;   // "cut it down to three sentences": that many of its own sentences, as prose
    std::vector<RewriteType> thenTypes;   // further tones asked after `type` ("shorter and friendlier")
    bool removesEmoji = false;
    bool cutsHedges = false;   // "might possibly", "I think", "sort of" go
    bool calms = false;        // "less angry", "calmer": polite, and said so when there is nothing to calm
    bool formal = false;       // "more formal": a letter's greeting and closing in their formal words too
    std::optional<Refusal> refusal;
};

// Reads `instructions` for a rewrite of `text`, clause by clause ("change Ben
// to Benjamin and make it friendlier"); a replacement or a removal counts only
// when its words occur in the text. A clause the engine cannot carry out
// refuses the whole, rather than have half of it done as if it were all.
InstructionReading readInstructions(std::u16string_view instructions, std::u16string_view text);

// Whether `text` has every word of `topic` as whole words, ignoring case.
bool mentionsTopic(std::u16string_view text, std::u16string_view topic);

// Every whole-word occurrence of each replacement's words in `text` replaced
// ("Pedalway's" counts as "Pedalway"); words replaced by nothing take a space
// with them, and an "a" or "an" before them fits the new words.
std::u16string withReplacements(std::u16string_view text, const std::vector<WordReplacement>& replacements);

// `text` with the literal edits of `reading`: its replacements, and its
// emoji and hedges gone where it asks that.
std::u16string withLiteralEdits(std::u16string_view text, const InstructionReading& reading);

// `text` in lower case code unit by code unit, so places in it are places in
// the original; a typographic apostrophe as a plain one.
std::u16string lowered(std::u16string_view text);

// The words of a topic that name it ("the dashboard" is named by "dashboard"), lower case.
std::vector<std::u16string> topicWords(std::u16string_view topic);

}  // namespace penloom::platform::rephraser::local
