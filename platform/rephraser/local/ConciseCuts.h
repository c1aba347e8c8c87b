// What a concise rewrite leaves out beyond single phrases: clauses that only
// hedge ("I might be wrong about this, so please correct me if I am, but",
// ", if I'm honest,"), and whole sentences that restate an earlier one or
// only comment on the text.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace penloom::platform::rephraser::local {

// `sentence` without its hedging asides between commas, the hedging lead-in
// before a "but", and a hedging tail after its last comma. A clause that
// names a figure or someone stays.
std::u16string withoutHedgeClauses(std::u16string_view sentence);

// A long run-on told in "and then"s ("I got to the station and the train was
// cancelled and then the next one was packed and then ...") as sentences,
// each after the first opening on "Then". Linear in its length.
std::u16string withRunOnSplit(std::u16string_view sentence);

// `sentence` without asides in brackets that only hedge ("(as you probably
// know)", "(to be honest)"); "(chair)" and "(they wanted the sage green)" stay.
std::u16string withoutBracketAsides(std::u16string_view sentence);

// Whether every clause of `sentence` only hedges or apologises for asking
// ("I don't know how hard that would be, and I'm not an expert.").
bool isHedgeOnly(std::u16string_view sentence);

// Whether `sentence` only comments on the text: it says again what was said
// ("In other words, ..."), wishes the reader well ("I hope this finds you
// well."), offers to answer questions in stock words, or, in a long text, quotes someone as an example the facts around
// it already make.
bool isCommentary(std::u16string_view sentence, bool longText);

// Whether `sentence` of a long text only judges or comments on the facts
// around it ("This is a very good result.", "We believe the trend will
// continue.", "Safety remains a top priority for all of us."): a short
// sentence with no figure, name, question, request or decision that opens
// with a word pointing back, with a stance, or holds a word of judgement.
// The caller keeps it unless a neighbour gives the fact it judges.
bool isFactlessComment(std::u16string_view sentence);

// Whether a closing line in courtesy words still asks the reader to act: a
// hope the reader can do something ("I hope you can join us.", "Hope you'll
// be able to come."), a "let me know" that asks for an answer ("Let me know
// if you can make it.", "Let me know what you think.") rather than offering
// help, or another question. Such a line is a fact of the message and stays.
// `afterQuestion`: the sentence before asked already, so "let me know if
// that's ok" only asks it again.
bool asksTheReaderToAct(std::u16string_view sentence, bool afterQuestion);

// Whether `sentence` gives a fact a comment may judge: a figure or a name.
bool givesFact(std::u16string_view sentence);

// The content words of the last sentences kept, to find a sentence of prose
// that says nothing new: nearly all its words are in one of them, and it
// gives no figure that was not given.
class SaidAlready {
public:
    bool restates(std::u16string_view sentence) const;
    void add(std::u16string_view sentence);

private:
    std::deque<std::unordered_set<std::u16string>> recent_;
};

}  // namespace penloom::platform::rephraser::local
