// A sentence taken out of its text for a summary or a key point keeps its
// fact and leaves out the words that only frame it: an opening comment
// ("Personally,", "As you probably remember,", "To be fair,"), a frame that
// announces the message ("I am writing to confirm that", "I just wanted to
// let you know that").
#pragma once

#include <string>
#include <string_view>

namespace penloom::platform::rephraser::local {

// `sentence` without such an opening, when what is left stands as a sentence
// of its own; its first letter capitalised. Linear in its length.
std::u16string compressedSentence(std::u16string_view sentence);

// `sentence` without a short label in front ("Decisions: The group approved
// ..."), when what follows the colon is a clause of its own, in capitals, with a subject and
// verb; a label that names what a phrase is ("Next meeting: Tuesday 10 March")
// or heads an order ("Next steps: Train the staff") stays. Linear in its length.
std::u16string_view withoutLeadingLabel(std::u16string_view sentence);

// Whether `clause` has a verb that makes it a sentence: a word of tense or
// mood, a past form ("finished", "agreed"), or a present one after a subject
// of a word or two ("Priya drafts", "The release moves").
bool hasFiniteVerb(std::u16string_view clause);

// The same without the present in "-s", which may as well be a plural noun ("Core hours").
bool hasUnmistakableFiniteVerb(std::u16string_view clause);

}  // namespace penloom::platform::rephraser::local
