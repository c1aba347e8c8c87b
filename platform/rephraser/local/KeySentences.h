// Which sentences of a text carry its content: the summary and the key points
// keep the sentences dense with the text's themes, and prefer the ones that
// hold a decision, a request, a date or figure, or a person's name. Lines
// that only frame the text (greetings, sign-offs, thanks, an attendee list,
// a letter's address block above its greeting,
// headings) are left out.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/rephraser/local/Segmenter.h"

namespace penloom::platform::rephraser::local {

// The weight of a remark on the message: never kept, but it counts toward
// the text's size, so a chatty text keeps as many points as a plain one.
inline constexpr double kRemarkWeight = -0.5;

// A weight per sentence (trimmed, without list markers); a negative weight
// marks a sentence to leave out whatever room there is. Linear in the text.
std::vector<double> sentenceWeights(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter);

// The indices of the `keep` heaviest sentences of weight zero or more, in
// text order; a sentence the same as one already kept (ignoring case and
// spacing) is never kept twice, and one that opens with a pronoun pointing
// at a sentence left out ("They were checked ...") is kept only when
// `pointersKept` (the caller brings in what it points at). A long text in
// sections (a report) gives one sentence per section at most.
std::vector<std::size_t> heaviestSentences(const std::vector<std::u16string_view>& sentences,
                                           const std::vector<double>& weights, std::size_t keep,
                                           bool pointersKept = false);

// How many key points a text of `candidates` usable sentences gets: both of
// two, all but one of up to five, else about two in three, at most seven.
std::size_t keyPointCount(std::size_t candidates);

// How many sentences its summary gets before it is cut to length: about
// half, at least two when there are that many, at most six.
std::size_t summarySentenceCount(std::size_t candidates);

// The number of sentences that count toward a text's size: those of weight
// zero or more, and remarks on the message.
std::size_t usableSentences(const std::vector<double>& weights);

// Whether a sentence asks the reader for something, records a decision
// taken (or when the next meeting is) or what someone is bound to do ("we
// have to redo it", "Femi agreed to take it to finance").
bool asksOrDecides(std::u16string_view sentence, Segmenter& segmenter);

// Whether a sentence asks the reader something or asks them to do something.
bool asksTheReader(std::u16string_view sentence, Segmenter& segmenter);

// Whether a sentence says what the writer wants done or asks: a request, a
// question, a demand ("I want the machine installed this week", "We need two
// drivers"). A summary keeps these whatever its length.
bool saysWhatIsWanted(std::u16string_view sentence, Segmenter& segmenter);

// Whether a sentence is chatter about the message itself: an apology for a
// slow answer, however worded ("so sorry I didn't text back yesterday, it was chaos ...",
// "Sorry I've been rubbish at replying") or a
// teaser for the news ("You won't believe the week I've had", "So loads of
// news from the under-12s this month").
bool isMessageChatter(std::u16string_view sentence);

// `sentence` without a title in front of it ("Accessibility review. Grace is
// going through ..." gives "Grace is going through ..."), as a list item
// that opens on its name holds it.
std::u16string_view withoutTitleFragment(std::u16string_view sentence);

// Whether a sentence only names what follows it ("Accessibility review."):
// a few words, no verb, no figure, no label.
bool isTitleFragment(std::u16string_view sentence);

// `sentence` without the opening words that lean on the sentence before it
// ("Second, the terms ..." gives "the terms ..."; "And finally, would you"
// gives "would you"), for a sentence taken out of its text.
std::u16string_view withoutOpeningConnective(std::u16string_view sentence);

// Whether a sentence is an item of a list announced before it, with no verb
// of its own ("First, to make sure the backlog is cleared by March."): taken
// out of its text it is a fragment.
bool isInfinitiveListItem(std::u16string_view sentence);

// `line` without what tied it, as an item, to the next one ("...; and", ";").
void endAsSentence(std::u16string& line);

// A long sentence without a closing aside that holds no figure and no name
// (", which is completely understandable given ..."), and any sentence
// without a chatty one between commas (", like really hate it,") and
// without its hedges (see withoutHedges): a key point or a summary keeps the
// fact and leaves out the comment on it.
std::u16string withoutTrailingAside(std::u16string_view sentence);

// A sentence that only tells how a meeting or a message went ("Priya opened
// the meeting", "see you next week").
bool isFillerRemark(std::u16string_view sentence);

// `boundaries` (of sentences of `text`: 0, each break, text.size()) with a
// break added where a sentence runs on past its full stop, question or
// exclamation mark into a word in lower case ("... this morning. theres a
// couple ...") or a figure ("... of 31%. 92% of ..."), which the sentence rules
// of the break iterator leave joined. Abbreviations ("e.g. the", "etc. and",
// "No. 4", "p. 12") are not sentence ends.
void splitRunOnSentences(std::u16string_view text, std::vector<std::size_t>& boundaries);

// `boundaries` without the breaks that follow a title before a name ("Dr.
// Henrik Aalto", "Mrs. Okafor") or an abbreviation before a figure ("ext.
// 4412"), which the break iterator takes for sentence ends.
void joinAfterTitles(std::u16string_view text, std::vector<std::size_t>& boundaries);

// `boundaries` without the breaks inside a list item ("- Widget (owner: Carlos).
// Due 9 June."): an item is one point.
void joinWithinListItems(std::u16string_view text, std::vector<std::size_t>& boundaries);

// The sentences of a list item that joinWithinListItems kept whole ("Beta
// feedback. 140 beta users, 61 responded."), so that each is worded on its
// own: a break after a full stop, question or exclamation mark and a space,
// before a capital or a figure, unless the word before the mark is a title
// ("Dr.") or a letter ("p.m."). One piece for a plain sentence.
std::vector<std::u16string_view> sentencesOfItem(std::u16string_view item);

// `line` without a leading list marker ("- ", "* ", "• ", "3. ", "b) ").
std::u16string_view withoutListMarker(std::u16string_view line);

}  // namespace penloom::platform::rephraser::local
