// Edits of register that depend on the words around a word: shouting in
// capitals, an emoji that ends a sentence, "loved" said formally, and "have"
// contracted before a past participle.
#pragma once

#include <string>
#include <string_view>

#include <unicode/umachine.h>

namespace penloom::platform::rephraser::local {

// A pictograph or a piece that joins or styles one (a skin tone, a variation selector).
bool isEmojiPart(UChar32 c);

// "in Norwegian AND English" as "in Norwegian and English": an everyday word
// in capitals for emphasis is written in lower case; abbreviations ("IT",
// "NASA") stay.
std::u16string withoutShouting(std::u16string_view sentence);

// "which nobody mentioned 🙃 anyway I said" as "which nobody mentioned. anyway I
// said": an emoji between two clauses ends the first. Other emoji stay.
std::u16string withEmojiAsSentenceEnds(std::u16string_view sentence);

// "the appointment's moved to Thursday" as "the appointment has moved to
// Thursday", "the build's failing again" as "the build is failing again": a
// noun's "'s" before a participle that a place, time or the clause's end
// follows, or before an "-ing" word that an adverb follows, is a verb; "the
// council's agreed plan" and "the children's seating" stay possessives. What
// was done to the thing is "is" ("the van's booked for Friday"), and a
// pronoun's "'s" before a participle and its object is "has" ("he's resealed it").
std::u16string withNounContractionsInFull(std::u16string_view sentence);

// Faces typed in punctuation (":)", ";-)", ":D") as the emoji they stand
// for, so they go as emoji do; the colons of "https://" and "10:30" stay.
std::u16string withEmoticonsAsEmoji(std::u16string_view sentence);

// "I made a cobbler, it is so good, you have to try some." as "I made a
// cobbler. it is so good. you have to try some.": clauses that each open with
// a pronoun and its verb, run together with commas, become sentences (the
// caller capitalises them). "If it rains, we stay in" and "Sadly, it is shut" stay.
std::u16string withCommaSplicesSplit(std::u16string_view sentence);

// "it is so good" as "it is very good", "I am so sorry" as "I am very sorry":
// the casual "so" before an adjective that ends its clause, after a verb of
// being; "so far", "so much that", "I think so" stay.
std::u16string withSoAsVery(std::u16string_view sentence);

// Each sentence inside `text` after the first starts with a capital.
std::u16string withSentencesCapitalized(std::u16string_view text);

// "they totally loved the mockups" as "they were very pleased with the
// mockups"; "would have loved to" stays.
std::u16string withLovedSaidFormally(std::u16string_view sentence);

// "we have received" as "we've received": "have" after a personal pronoun
// shortens before a past participle, not before an object ("I have a question").
std::u16string withPerfectContracted(std::u16string_view sentence, bool typographicApostrophes);

// "Badges must be worn" as "Badges need to be worn", "Payment must be made"
// as "Payment needs to be made": the verb agrees with the word before "must".
std::u16string withMustAsNeed(std::u16string_view sentence);

// Where a chatty thanks tacked on to a sentence starts ("Please send it asap,
// cheers" and "... by Friday. thx" at ", cheers" and " thx"), or npos. A
// formal text thanks the reader in a sentence of its own.
std::size_t closingThanksStart(std::u16string_view sentence);

// "Bring the Q3 figures." as "Please bring the Q3 figures.": a sentence that
// opens with a bare order asks instead, and "Somebody fix it." is "Could
// someone please fix it?".
std::u16string withOrderAsked(std::u16string_view sentence);

}  // namespace penloom::platform::rephraser::local
