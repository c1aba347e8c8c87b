// The local rewrites by type.
#include "platform/rephraser/local/RewritePlanner.h"

#include <algorithm>
#include <optional>
#include <string>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/local/ClauseTrimming.h"
#include "platform/rephraser/local/ConciseCuts.h"
#include "platform/rephraser/local/ConciseSentences.h"
#include "platform/rephraser/local/DatedEvents.h"
#include "platform/rephraser/local/IncomingMessage.h"
#include "platform/rephraser/local/InstructionReading.h"
#include "platform/rephraser/local/LiteralSpans.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/KnownThings.h"
#include "platform/rephraser/local/ListSubset.h"
#include "platform/rephraser/local/NeedlessSentences.h"
#include "platform/rephraser/local/NoteActions.h"
#include "platform/rephraser/local/NoteLabels.h"
#include "platform/rephraser/local/MessageCourtesies.h"
#include "platform/rephraser/local/OwnedTasks.h"
#include "platform/rephraser/local/ParagraphItems.h"
#include "platform/rephraser/local/ProseItems.h"
#include "platform/rephraser/local/AskedColumns.h"
#include "platform/rephraser/local/CalmerWording.h"
#include "platform/rephraser/local/FormalWords.h"
#include "platform/rephraser/local/ProseTable.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/ScopedInstruction.h"
#include "platform/rephraser/local/SentenceCompression.h"
#include "platform/rephraser/local/SentenceRoles.h"
#include "platform/rephraser/local/SentenceSubjects.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WarmWording.h"
#include "platform/rephraser/local/WordBudget.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

std::u16string trimmedUtf16(std::u16string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && u_isWhitespace(text[begin])) ++begin;
    while (end > begin && u_isWhitespace(text[end - 1])) --end;
    return std::u16string(text.substr(begin, end - begin));
}

bool hasLineBreak(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), isLineBreak);
}

// White space between rewritten sentences: line breaks stay, anything else becomes one space.
// Whether the text before `at` ends with a blank line (or is nothing): `at` opens a paragraph.
bool opensParagraph(std::u16string_view text, std::size_t at) {
    std::size_t breaks = 0;
    while (at > 0 && u_isWhitespace(text[at - 1])) breaks += text[--at] == u'\n';
    return at == 0 || breaks > 1;
}

std::u16string normalizedGap(std::u16string_view gap) {
    if (gap.empty() || hasLineBreak(gap)) return std::u16string(gap);
    return u" ";
}

// A thank-you that a concise rewrite leaves out has at least this many words
// (fewer make a sign-off line), and at most so many and no figure (more may
// be sentences run together that carry facts).
constexpr std::size_t kMinWordsOfDroppedCourtesy = 4;
constexpr std::size_t kMaxWordsOfDroppedCourtesy = 14;

// The most lines key points take, a task a line.
constexpr std::size_t kMostKeyPoints = 7;
// A list of a long text's points, past which it is no shorter to read than the text.
constexpr std::size_t kMostListItems = 20;

constexpr std::string_view kNothingToTabulate =
    "The local model found nothing here to lay out as a table: no items it could compare on the same measures, no "
    "entries by day or time, and too few short points that name people or dates. The text stays as it was.";

constexpr std::string_view kOnlyCourtesies =
    "Every sentence here only eases the message along (thanks, an apology, a well-wish); cutting them would leave "
    "nothing, so the text stays as it was.";

constexpr std::string_view kChangedNothing =
    "The local model could not carry out these instructions on this text; the text stays as it was.";

constexpr std::string_view kCannotTellWhatToKeep =
    "The local model could not tell which part to keep; the text stays as it was.";

constexpr std::string_view kNothingToBring =
    "The text names nothing to bring, pack or wear; the text stays as it was.";

// "(chocolate, obviously)" with its comment cut is "(chocolate)", not "(chocolate,)"; brackets left empty go.
std::u16string withWholeBrackets(std::u16string text) {
    for (std::size_t at = text.find(u",)"); at != std::u16string::npos; at = text.find(u",)", at)) text.erase(at, 1);
    for (std::size_t at = text.find(u" ()"); at != std::u16string::npos; at = text.find(u" ()", at)) text.erase(at, 3);
    return text;
}

bool hasDigit(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return u_isdigit(c) != 0; });
}

// Whether a word after the first is capitalised ("thanks for the session on
// Tuesday", "… with Priya"): a day, a name or a product is a fact to keep.
// "I" and its contractions are no such word.
bool namesSomething(std::u16string_view sentence) {
    for (std::size_t i = 1; i < sentence.size(); ++i) {
        if (!u_isWhitespace(sentence[i - 1]) || u_isupper(sentence[i]) == 0) continue;
        const bool pronoun = sentence[i] == u'I' && (i + 1 == sentence.size() || u_isalpha(sentence[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

// A sentence of a concise rewrite that only smooths the way: it asks for
// nothing, names no one and no figure, and says it is no bother or whatever
// suits the reader ("Sorry for the long email, and sorry again if this is a
// bother.").
bool isPadding(std::u16string_view sentence) {
    static constexpr std::u16string_view kPaddings[] = {
        u"don't mind me", u"do not mind me", u"a bad time", u"completely understand if", u"totally understand if",
        u"whatever works best", u"fine with me either way", u"sorry for the long", u"sorry again", u"a bother",
        u"bothering you", u"hope this makes sense", u"hope that makes sense", u"don't want to cause",
        u"do not want to cause", u"no pressure", u"sorry to bother", u"hope i'm not bothering",
        u"thought i'd mention it", u"thought i would mention it", u"in case it's helpful", u"in case it is helpful",
        u"thought i'd let you know", u"thought i would let you know"};
    static constexpr std::u16string_view kAskings[] = {u"?", u"please", u"let me know", u"let us know", u"could you",
                                                       u"can you", u"would you"};
    if (hasDigit(sentence) || namesSomething(sentence)) return false;
    std::u16string lower = folded(sentence);
    std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
    const auto has = [&](std::u16string_view phrase) { return lower.find(phrase) != std::u16string::npos; };
    return std::ranges::any_of(kPaddings, has) && std::ranges::none_of(kAskings, has);
}

// Whether thanks name a thing the reader did or sent ("Thanks for the quote
// you sent"), a fact of the exchange; thanks for help, time or patience say
// only thanks.
bool thanksForSomethingNamed(std::u16string_view sentence) {
    static constexpr std::u16string_view kSkipped[] = {u"the", u"your", u"all", u"all the", u"a", u"so", u"much",
                                                       u"such", u"a lot", u"very", u"that", u"this", u"all of"};
    static constexpr std::u16string_view kGeneric[] = {
        u"help", u"patience", u"time", u"email", u"e-mail", u"message", u"understanding", u"cooperation",
        u"co-operation", u"support", u"reading", u"consideration", u"attention", u"reply", u"response",
        u"note", u"kind", u"kindness", u"everything", u"getting", u"taking", u"bearing", u"listening",
        u"your", u"assistance", u"hard", u"efforts", u"input", u"feedback", u"interest"};
    std::u16string lower = folded(sentence);
    std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
    if (!lower.starts_with(u"thank")) return false;
    std::size_t at = lower.find(u" for ");
    if (at == std::u16string::npos) return false;
    at += 5;
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (std::u16string_view word : kSkipped) {
            if (lower.compare(at, word.size(), word) == 0 && at + word.size() < lower.size() &&
                lower[at + word.size()] == u' ') {
                at += word.size() + 1;
                skipped = true;
            }
        }
    }
    std::size_t end = at;
    while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'-')) ++end;
    const std::u16string_view object = std::u16string_view(lower).substr(at, end - at);
    return !object.empty() && std::ranges::find(kGeneric, object) == std::end(kGeneric);
}

// "I think that's it??" closes a list; it is no item of it.
bool closesTheList(std::u16string_view sentence) {
    std::u16string lower = folded(sentence);
    std::ranges::replace(lower, u'\u2019', u'\'');
    while (!lower.empty() && (lower.back() == u'?' || lower.back() == u'!' || lower.back() == u'.')) lower.pop_back();
    for (const std::u16string_view hedge : {u"i think ", u"ok ", u"okay ", u"so "}) {
        if (lower.starts_with(hedge)) lower.erase(0, hedge.size());
    }
    static constexpr std::u16string_view kClosings[] = {u"that's it", u"that is it", u"that's all", u"that is all",
                                                        u"that's everything", u"that is everything"};
    return std::ranges::find(kClosings, lower) != std::end(kClosings);
}

// A sentence a concise rewrite leaves out: thanks or an offer to answer
// questions that neither greets nor names anyone nor asks the reader to act,
// or a remark on how a meeting went; a few words long, without a figure.
// `afterQuestion`: the sentence kept before it was a question.
bool isDroppedByConcise(std::u16string_view sentence, std::size_t words, bool afterQuestion) {
    // A line ending in a comma is a sign-off ("Thanks so much,").
    if (hasDigit(sentence) || salutationLength(sentence) > 0 || sentence.ends_with(u',')) return false;
    if (asksTheReaderToAct(sentence, afterQuestion)) return false;
    if (isPadding(sentence)) return true;
    if (words < kMinWordsOfDroppedCourtesy || words > kMaxWordsOfDroppedCourtesy) return false;
    return isFillerRemark(sentence) ||
           (!namesSomething(sentence) && isCourtesyRemark(sentence) && !thanksForSomethingNamed(sentence));
}

// Whether `a` and `b` have the same letters and digits in the same order,
// whatever their case, spaces and punctuation.
bool sameWords(std::u16string_view a, std::u16string_view b) {
    const auto next = [](std::u16string_view text, std::size_t& at) -> char16_t {
        while (at < text.size() && u_isalnum(text[at]) == 0) ++at;
        return at < text.size() ? static_cast<char16_t>(u_tolower(text[at++])) : u'\0';
    };
    std::size_t i = 0, j = 0;
    for (;;) {
        const char16_t x = next(a, i), y = next(b, j);
        if (x != y) return false;
        if (x == u'\0') return true;
    }
}

// A sentence that follows a greeting's comma once the sentence between them
// went: its first word in lower case when it is one of the words that open a
// sentence only by place ("Have you ...", "Please ..."); a name keeps its capital.
std::u16string continuingTheGreeting(std::u16string sentence) {
    static constexpr std::u16string_view kOpeners[] = {
        u"have", u"has", u"had", u"can", u"could", u"would", u"will", u"do", u"does", u"did", u"is", u"are", u"was",
        u"were", u"please", u"thank", u"thanks", u"the", u"a", u"an", u"we", u"you", u"it", u"this", u"that", u"there",
        u"my", u"our", u"your", u"just", u"as", u"what", u"when", u"where", u"how", u"which", u"who", u"why", u"if",
        u"unfortunately", u"sorry", u"yes", u"no", u"following", u"further", u"regarding", u"about", u"after",
        u"before", u"since"};
    std::size_t end = 0;
    while (end < sentence.size() && u_isalpha(sentence[end]) != 0) ++end;
    const std::u16string first = folded(std::u16string_view(sentence).substr(0, end));
    if (end > 0 && std::ranges::find(kOpeners, first) != std::end(kOpeners)) {
        sentence[0] = static_cast<char16_t>(u_tolower(sentence[0]));
    }
    return sentence;
}

// What a tone says when it finds nothing to change in a text.
// `notes`: the text is lines of notes (items, labels, short lines) rather than prose.
std::optional<std::string> unchangedReason(SentenceStyle style, bool notes) {
    switch (style) {
    case SentenceStyle::concise:
        // Say what was looked for: the writer may still find the text long.
        return notes ? "Each line already gives one fact or one step, and none can be cut without losing it; the text "
                       "stays as it was."
                     : "The local model found nothing it could cut without losing a fact, a step or a request; the "
                       "text stays as it was.";
    case SentenceStyle::friendly:
        return "The local model found nothing to make friendlier; the text stays as it was.";
    case SentenceStyle::professional:
        return "The local model found nothing to make more formal; the text stays as it was.";
    default: return std::nullopt;
    }
}

std::optional<SentenceStyle> sentenceStyle(RewriteType type) {
    switch (type) {
    case RewriteType::magic: return SentenceStyle::tidy;
    case RewriteType::proofreading: return SentenceStyle::spelling;
    case RewriteType::concise: return SentenceStyle::concise;
    case RewriteType::friendly: return SentenceStyle::friendly;
    case RewriteType::professional: return SentenceStyle::professional;
    default: return std::nullopt;
    }
}

// The closings a message ends with, folded and without punctuation.
bool isSignOff(std::u16string_view line) {
    static constexpr std::u16string_view kSignOffs[] = {
        u"best", u"best regards", u"kind regards", u"regards", u"warm regards", u"best wishes", u"thanks",
        u"thank you", u"many thanks", u"thanks again", u"cheers", u"yours sincerely", u"yours faithfully",
        u"sincerely", u"yours truly", u"all the best", u"take care", u"talk soon", u"love", u"thanks so much",
        u"thanks a million", u"thanks a lot", u"speak soon", u"see you"};
    // "– Ines" signs a note, on its own line or after the last sentence.
    constexpr std::size_t kMaxSignatureWords = 3;
    const std::size_t dash = line.find_last_of(u"-\u2013\u2014");
    if (dash != std::u16string_view::npos && (dash == 0 || line[dash - 1] == u' ') && dash + 2 < line.size() &&
        line[dash + 1] == u' ' && u_isupper(line[dash + 2]) &&
        static_cast<std::size_t>(std::count(line.begin() + static_cast<std::ptrdiff_t>(dash) + 1, line.end(), u' ')) <=
            kMaxSignatureWords) {
        return true;
    }
    std::u16string bare = folded(line);
    while (!bare.empty() && (u_ispunct(bare.back()) != 0 || u_isWhitespace(bare.back()))) bare.pop_back();
    if (std::ranges::find(kSignOffs, bare) != std::end(kSignOffs)) return true;
    // "cheers, Lena" closes a chat on the line it ends.
    const std::size_t comma = line.find(u',');
    if (comma == std::u16string_view::npos || std::ranges::find(kSignOffs, folded(line.substr(0, comma))) == std::end(kSignOffs)) {
        return false;
    }
    std::u16string_view name = line.substr(comma + 1);
    while (!name.empty() && (u_isWhitespace(name.front()) != 0)) name.remove_prefix(1);
    while (!name.empty() && (u_isWhitespace(name.back()) != 0 || name.back() == u'.')) name.remove_suffix(1);
    return !name.empty() && u_isupper(name.front()) != 0 &&
           static_cast<std::size_t>(std::count(name.begin(), name.end(), u' ')) < kMaxSignatureWords &&
           std::ranges::all_of(name, [](char16_t c) { return u_isalpha(c) != 0 || c == u' ' || c == u'-' || c == u'\''; });
}

// Whether a sentence opens with a pronoun that stands for someone or
// something named before it ("He will manage it", "It was late").
bool opensWithPronoun(std::u16string_view sentence) {
    static constexpr std::u16string_view kPersonal[] = {u"he", u"she", u"his", u"her", u"him", u"he's", u"she's",
                                                        u"he'll", u"she'll", u"he'd", u"she'd"};
    if (opensWithDanglingPronoun(sentence)) return true;
    std::size_t end = 0;
    while (end < sentence.size() && (u_isalpha(sentence[end]) != 0 || sentence[end] == u'\'' || sentence[end] == u'\u2019')) ++end;
    const std::u16string first = folded(sentence.substr(0, end));
    return std::ranges::find(kPersonal, first) != std::end(kPersonal);
}

// Whether a sentence asks in the order of a question, a helping verb before
// its subject ("Can you bring ...", "Are we meeting ..."), whatever it ends with.
bool asksWithoutMark(std::u16string_view sentence) {
    static constexpr std::u16string_view kHelpers[] = {u"can", u"could", u"would", u"will", u"do", u"does", u"did",
                                                       u"are", u"is", u"shall", u"should", u"have", u"has"};
    static constexpr std::u16string_view kSubjects[] = {u"you", u"we", u"i", u"they", u"he", u"she", u"it", u"anyone",
                                                        u"someone", u"everyone"};
    const std::u16string lower = folded(sentence);
    const std::size_t space = lower.find(u' ');
    if (space == std::u16string::npos) return false;
    std::size_t end = space + 1;
    while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
    const std::u16string_view first = std::u16string_view(lower).substr(0, space);
    const std::u16string_view second = std::u16string_view(lower).substr(space + 1, end - space - 1);
    return std::ranges::find(kHelpers, first) != std::end(kHelpers) && std::ranges::find(kSubjects, second) != std::end(kSubjects);
}

// Whether a line opens with a greeting ("Dear Mr. Okafor,", "Hi all!").
bool opensWithGreeting(std::u16string_view line) {
    static constexpr std::u16string_view kGreetings[] = {u"hi", u"hello", u"hey", u"dear", u"greetings", u"hiya",
                                                         u"good morning", u"good afternoon", u"good evening",
                                                         u"morning", u"to whom", u"yo"};
    const std::u16string lower = folded(line);
    return std::ranges::any_of(kGreetings, [&](std::u16string_view greeting) {
        return lower.starts_with(greeting) && (lower.size() == greeting.size() || u_isalpha(lower[greeting.size()]) == 0);
    });
}

// "Hello Marcus." as the greeting line "Hello Marcus,".
std::u16string greetingLine(std::u16string line) {
    constexpr std::size_t kMaxGreetingWords = 4;
    const auto words = static_cast<std::size_t>(std::count(line.begin(), line.end(), u' ')) + 1;
    if (line.ends_with(u'.') && words <= kMaxGreetingWords && opensWithGreeting(line)) line.back() = u',';
    return line;
}

}  // namespace

// "Hello," on a line of its own before the text, unless it opens with a
// greeting already; a greeting to someone named ("Dear Mr Lowe,") takes the
// place of a greeting line that names no one or someone else, and a letter
// to a person by name closes "Yours sincerely", not "Yours faithfully".
void RewritePlanner::addGreeting(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                                 std::u16string_view text, std::u16string_view name, bool asked) {
    static constexpr std::u16string_view kTitles[] = {u"mr", u"mrs", u"ms", u"miss", u"dr", u"prof", u"professor",
                                                      u"sir", u"dame", u"mx"};
    const auto first = std::find_if(parts.begin(), parts.end(), [](const Segment& s) { return s.words > 0; });
    const std::size_t at = static_cast<std::size_t>(first - parts.begin());
    std::u16string greeting = u"Hello,";
    if (!name.empty()) {
        std::u16string title = folded(name.substr(0, name.find(u' ')));
        if (title.ends_with(u'.')) title.pop_back();
        greeting = (std::ranges::find(kTitles, title) != std::end(kTitles) ? u"Dear " : u"Hello ") + std::u16string(name) + u",";
    }
    const auto gapAfter = [&](const Segment& s) { return text.substr(s.contentEnd, s.end - s.contentEnd); };
    if (first == parts.end() || opensWithGreeting(first->corrected)) {
        // Only a greeting on a line of its own is replaced: "Hi Ana, the report is ready." keeps its words.
        const bool ownLine = first != parts.end() && first->corrected.ends_with(u',') && hasLineBreak(gapAfter(*first));
        if (name.empty() || !ownLine) {
            if (!asked) return;
            throw RephraserError(RephraserErrorCode::instructionsNotHandled,
                                 "The text already opens with a greeting; the text stays as it was.");
        }
        pieces[at].text = greeting + std::u16string(gapAfter(*first));
    } else {
        pieces[at].text.insert(0, greeting + u"\n\n");
    }
    if (name.empty()) return;
    for (std::size_t k = at + 1; k < parts.size(); ++k) {
        if (parts[k].words == 0 || !pieces[k].text.starts_with(u"Yours faithfully")) continue;
        pieces[k].text = u"Yours sincerely" + pieces[k].text.substr(std::u16string_view(u"Yours faithfully").size());
    }
}

// "Best regards," after the text, unless it ends with a sign-off already (a
// name may follow the sign-off).
void RewritePlanner::addSignOff(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                                std::u16string_view text, bool asked) {
    // A letter's frame looks further up: a name with initials and a role line may stand under the sign-off.
    const std::size_t lookedAt = asked ? 3 : 6;
    std::size_t seen = 0;
    for (auto part = parts.rbegin(); part != parts.rend() && seen < lookedAt; ++part) {
        if (part->words == 0) continue;
        ++seen;
        if (isSignOff(part->corrected)) {
            if (!asked) return;
            throw RephraserError(RephraserErrorCode::instructionsNotHandled,
                                 "The text already ends with a sign-off; the text stays as it was.");
        }
    }
    if (pieces.empty()) return;
    std::u16string& last = pieces.back().text;
    std::size_t end = last.size();
    while (end > 0 && u_isWhitespace(last[end - 1])) --end;
    // A text written with Windows line ends keeps them.
    const std::u16string_view lineEnd = text.find(u"\r\n") != std::u16string_view::npos ? u"\r\n" : u"\n";
    last.insert(end, std::u16string(lineEnd) + std::u16string(lineEnd) + u"Best regards,");
}

// A formal letter greets with "Dear" and closes with "Kind regards," above the
// writer's name, where "Hello David," and a bare "Ana" under the text, or
// "Love,", are the everyday frame. A greeting to a group ("Hello everyone,")
// stays: "Dear everyone" is no formal greeting.
void RewritePlanner::frameFormally(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces) {
    static constexpr std::u16string_view kEveryday[] = {u"Hello ", u"Hi ", u"Hey ", u"Good morning ",
                                                        u"Good afternoon ", u"Good evening "};
    static constexpr std::u16string_view kGroups[] = {u"everyone", u"all", u"team", u"there", u"everybody", u"folks",
                                                      u"guys", u"both"};
    constexpr std::size_t kMostNameWords = 3;
    const auto namesOnly = [&](std::u16string_view words) {
        if (words.empty() || static_cast<std::size_t>(std::count(words.begin(), words.end(), u' ')) >= kMostNameWords) {
            return false;
        }
        for (std::size_t at = 0; at < words.size(); ++at) {
            const bool wordStart = at == 0 || words[at - 1] == u' ';
            if (wordStart && u_isupper(words[at]) == 0) return false;
            if (u_isalpha(words[at]) == 0 && words[at] != u' ' && words[at] != u'-' && words[at] != u'\'') return false;
        }
        return std::ranges::find(kGroups, folded(words)) == std::end(kGroups);
    };
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].words > 0 && !trimmedUtf16(pieces[k].text).empty()) kept.push_back(k);
    }
    if (kept.size() < 2) return;
    std::u16string& opening = pieces[kept.front()].text;
    // A note that greets inside its first sentence ("Hi there, just to let you know the shower ...") opens
    // a letter on a line of its own: "Dear Sir or Madam," where it greets no one by name.
    bool greetsInline = false, greetsNoOne = false;
    for (const std::u16string_view greeting : kEveryday) {
        const std::u16string lower = folded(opening);
        if (!lower.starts_with(folded(greeting))) continue;
        const std::size_t comma = opening.find(u',', greeting.size());
        if (comma == std::u16string::npos) break;
        std::u16string greeted = opening.substr(greeting.size(), comma - greeting.size());
        // "mr clarke" is "Mr Clarke".
        for (std::size_t at = 0; at < greeted.size(); ++at) {
            if (at == 0 || greeted[at - 1] == u' ') greeted[at] = static_cast<char16_t>(u_toupper(greeted[at]));
        }
        const bool toNoOne = folded(greeted) == u"there";
        const bool inline_ = comma + 2 < opening.size() && opening[comma + 1] == u' ' && u_isalpha(opening[comma + 2]) != 0;
        // "Hello everyone," keeps its words, on a line of its own.
        const bool toGroup = !toNoOne && std::ranges::find(kGroups, folded(greeted)) != std::end(kGroups);
        if (!namesOnly(greeted) && !(toNoOne && inline_) && !(toGroup && inline_)) break;
        const std::u16string line = toNoOne   ? std::u16string(u"Dear Sir or Madam,")
                                    : toGroup ? opening.substr(0, comma + 1)
                                              : u"Dear " + greeted + u",";
        if (!inline_) {
            opening.replace(0, comma + 1, line);
            break;
        }
        std::u16string rest = opening.substr(comma + 2);
        // "just to let you know the shower ..." is how the note began telling; a letter says why it is written.
        for (const std::u16string_view told : {u"just to let you know that ", u"just to let you know ", u"just a quick note to say that ",
                                               u"just a quick note to say "}) {
            if (folded(rest).starts_with(told)) {
                rest.replace(0, told.size(), u"I am writing to let you know that ");
                break;
            }
        }
        rest.front() = static_cast<char16_t>(u_toupper(rest.front()));
        opening = line + u"\n\n" + rest;
        greetsInline = true;
        greetsNoOne = toNoOne;
        break;
    }
    std::u16string& last = pieces[kept.back()].text;
    // Its sign-off or name, after its last sentence on the same line ("Thanks, Jordan Kemp"), closes it on
    // lines of its own.
    if (greetsInline) {
        const std::u16string closing = trimmedUtf16(last);
        const std::size_t comma = closing.find(u", ");
        const bool signs = comma != std::u16string::npos && isSignOff(closing.substr(0, comma));
        std::u16string_view name = signs ? std::u16string_view(closing).substr(comma + 2) : std::u16string_view(closing);
        // "Dawn (Ella's mum)" signs as Dawn, saying who she is.
        const std::size_t aside = name.find(u" (");
        const std::u16string_view bare = aside == std::u16string_view::npos || !name.ends_with(u')') ? name : name.substr(0, aside);
        std::u16string& before = pieces[kept[kept.size() - 2]].text;
        const std::size_t beforeEnd = before.find_last_not_of(u" \t\r\n");
        const bool sameLine = beforeEnd == std::u16string::npos || before.find(u'\n', beforeEnd) == std::u16string::npos;
        if (namesOnly(bare) && sameLine) {
            while (!before.empty() && u_isWhitespace(before.back())) before.pop_back();
            const std::size_t trailing = last.size() - (last.find_last_not_of(u" \t\r\n") + 1);
            last = u"\n\n" + std::u16string(greetsNoOne ? u"Yours faithfully," : u"Kind regards,") + u"\n" + std::u16string(name) +
                   last.substr(last.size() - trailing);
            return;
        }
    }
    std::u16string& before = pieces[kept[kept.size() - 2]].text;
    for (std::u16string* closing : {&before, &last}) {
        if (closing->starts_with(u"Love,") && isSignOff(trimmedUtf16(*closing))) {
            closing->replace(0, 4, u"Kind regards");
            return;
        }
    }
    const std::u16string closedBy = trimmedUtf16(before);
    if (isSignOff(closedBy) || closedBy.ends_with(u',') || isSignOff(trimmedUtf16(last)) ||
        !namesOnly(trimmedUtf16(parts[kept.back()].corrected))) {
        return;
    }
    last.insert(0, hasLineBreak(before) ? u"Kind regards,\n" : u"Kind regards, ");
}

// A message typed as one run of chat reads formally with its greeting and
// its sign-off on lines of their own: "Hello Mark, unfortunately, the designs
// ..." opens "Hello Mark," above the text, and "... next week. Kind regards,
// Tash" closes with "Kind regards," above the name. A note of a sentence or
// two keeps its one line.
void RewritePlanner::layOutAsLetter(std::vector<RewritePiece>& pieces) {
    constexpr std::size_t kMostGreetingWords = 5;
    constexpr std::size_t kMostNameWords = 6;
    constexpr std::size_t kFewestSentences = 3;
    const auto wordsIn = [](std::u16string_view text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), u' ')) + 1;
    };
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!trimmedUtf16(pieces[k].text).empty()) kept.push_back(k);
    }
    // Sentences, counted by their stops: one piece may hold several ("... since 9. Could someone ...? Thank you").
    std::size_t stops = 0;
    for (const std::size_t k : kept) {
        const std::u16string_view piece = pieces[k].text;
        for (std::size_t at = 0; at < piece.size(); ++at) {
            const bool ends = at + 1 == piece.size() || u_isWhitespace(piece[at + 1]) != 0;
            if ((piece[at] == u'.' || piece[at] == u'?' || piece[at] == u'!') && ends) ++stops;
        }
    }
    // A name or a sign-off under the last sentence counts as one more line.
    if (kept.empty()) return;
    const std::u16string closingLine = trimmedUtf16(pieces[kept.back()].text);
    if (!closingLine.empty() && u_isalnum(closingLine.back()) != 0) ++stops;
    if (stops < kFewestSentences) return;
    // A greeting set apart already, by the writer or on a line of its own, stays as it is.
    std::u16string& first = pieces[kept.front()].text;
    const std::u16string opening = trimmedUtf16(first);
    if (hasLineBreak(first) || !opensWithGreeting(opening)) return;
    if ((opening.ends_with(u'.') || opening.ends_with(u'!') || opening.ends_with(u',')) &&
        opening.find(u", ") == std::u16string::npos && wordsIn(opening) <= kMostGreetingWords) {
        // "Hello Sandra." as a sentence of its own.
        first = opening.substr(0, opening.size() - 1) + u",\n\n";
    } else {
        const std::size_t comma = opening.find(u", ");
        if (comma == std::u16string::npos || wordsIn(std::u16string_view(opening).substr(0, comma)) > kMostGreetingWords) return;
        first = opening.substr(0, comma + 1) + u"\n\n" + capitalizedFirst(std::u16string_view(first).substr(comma + 2));
    }
    // The sign-off, with the name after its comma, or a name alone after the last sentence.
    // The closing may share a piece with the last sentence ("... PO-88213. Thank you, Dean").
    std::u16string& lastPiece = pieces[kept.back()].text;
    const std::size_t end = lastPiece.find_last_not_of(u" \r\n\t") + 1;
    std::size_t tail = 0;
    for (const std::u16string_view stop : {u". ", u"? ", u"! "}) {
        if (const std::size_t at = std::u16string_view(lastPiece).substr(0, end).rfind(stop); at != std::u16string::npos) {
            tail = std::max(tail, at + 2);
        }
    }
    if (tail == 0 && kept.size() < 2) return;
    std::u16string body = tail > 0 ? lastPiece.substr(0, tail) : std::u16string();
    std::u16string_view last = std::u16string_view(lastPiece).substr(tail);
    std::u16string& before = tail > 0 ? body : pieces[kept[kept.size() - 2]].text;
    // A closing on a line of its own already stays.
    if (hasLineBreak(std::u16string_view(before).substr(before.find_last_not_of(u" \r\n\t") + 1))) return;
    std::u16string closing = trimmedUtf16(last);
    // "Thank you, Marco." takes no stop once the name stands on its own line.
    if (closing.ends_with(u'.') && closing.find(u'.') + 1 == closing.size()) closing.pop_back();
    const std::size_t comma = closing.find(u", ");
    const std::u16string_view name =
        comma == std::u16string::npos ? std::u16string_view(closing) : std::u16string_view(closing).substr(comma + 2);
    const bool signsOff = comma != std::u16string::npos && isSignOff(closing.substr(0, comma));
    const bool nameAlone = comma == std::u16string::npos && !isSignOff(closing);
    // "Please let me know, Tom": a last request with the name after it.
    constexpr std::size_t kMostSignatureNameWords = 3;
    const bool nameAfterRequest = comma != std::u16string::npos && !signsOff && wordsIn(name) <= kMostSignatureNameWords &&
                                  folded(closing).starts_with(u"please ");
    if (!(signsOff || nameAlone || nameAfterRequest) || name.empty() || u_isupper(name.front()) == 0 ||
        wordsIn(name) > kMostNameWords ||
        std::ranges::any_of(name, [](char16_t c) { return c == u'.' || c == u'?' || c == u'!' || c == u','; })) {
        return;
    }
    if (nameAlone || nameAfterRequest) {
        for (std::size_t at = 0; at < name.size(); ++at) {
            if ((at == 0 || name[at - 1] == u' ') && u_isupper(name[at]) == 0) return;
        }
    }
    if (nameAfterRequest) {
        lastPiece = (tail > 0 ? body : std::u16string()) + closing.substr(0, comma) + u".\n\nKind regards,\n" +
                    std::u16string(name) + lastPiece.substr(end);
        return;
    }
    while (!before.empty() && u_isWhitespace(before.back())) before.pop_back();
    before += u"\n\n";
    std::u16string signedOff = (signsOff ? closing.substr(0, comma) : std::u16string(u"Kind regards")) + u",\n" +
                               std::u16string(name) + lastPiece.substr(end);
    lastPiece = tail > 0 ? body + signedOff : signedOff;
}

// Sentences asked for ("add a line saying the key is with Imran") close the
// body: after its last sentence, before a sign-off and the name under it.
void RewritePlanner::addSentences(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                                  const std::vector<std::u16string>& sentences) {
    constexpr std::size_t kLinesUnderASignOff = 3;
    // The sentences kept, last first.
    std::vector<std::size_t> kept;
    for (std::size_t k = parts.size(); k-- > 0;) {
        if (parts[k].words > 0 && !pieces[k].text.empty()) kept.push_back(k);
    }
    if (kept.empty()) return;
    std::size_t at = 0;
    // A closing the list of sign-offs lacks ("With best wishes,", "Many thanks in advance and kind regards,") is a
    // short line ending in a comma.
    constexpr std::size_t kMostClosingWords = 7;
    const auto closes = [&](const Segment& part) {
        std::u16string_view line = part.corrected;
        while (!line.empty() && u_isWhitespace(line.back())) line.remove_suffix(1);
        // "miss you, call me soon xx": kisses end a line that takes leave.
        std::size_t lastWord = line.size();
        while (lastWord > 0 && (line[lastWord - 1] == u'x' || line[lastWord - 1] == u'X')) --lastWord;
        const bool kisses = lastWord < line.size() && line.size() - lastWord <= 3 && lastWord > 0 && line[lastWord - 1] == u' ';
        return isSignOff(line) || (!line.empty() && (line.back() == u',' || kisses) && part.words <= kMostClosingWords);
    };
    const auto endsLine = [&](std::size_t k) {
        const std::u16string_view piece = pieces[k].text;
        const std::size_t content = piece.find_last_not_of(u" \t\r\n");
        return hasLineBreak(piece.substr(content == std::u16string_view::npos ? 0 : content));
    };
    // The writer's name under a message ("Sinéad", "Mr Haddad") is a line of its own of a few capitalised
    // words and no stop: what is added goes above it, not after it.
    constexpr std::size_t kMostNameWords = 3;
    // A name may also close the message's last line after its last sentence ("... short notice. Helen").
    const auto endsSentence = [&](std::size_t k) {
        const std::u16string line = trimmedUtf16(parts[k].corrected);
        return !line.empty() && (line.back() == u'.' || line.back() == u'!' || line.back() == u'?');
    };
    const auto signsName = [&](std::size_t k) {
        const std::u16string line = trimmedUtf16(parts[k].corrected);
        const bool closesLastLine = k + 1 == parts.size() && k > 0 && endsSentence(k - 1);
        if (k == 0 || !(endsLine(k - 1) || closesLastLine) || parts[k].words > kMostNameWords || line.empty() ||
            u_ispunct(line.back())) {
            return false;
        }
        for (std::size_t at = 0; at < line.size(); ++at) {
            if ((at == 0 || line[at - 1] == u' ') && u_isupper(line[at]) == 0) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < kept.size() && i <= kLinesUnderASignOff; ++i) {
        if ((closes(parts[kept[i]]) || (i == 0 && signsName(kept[i]))) && i + 1 < kept.size()) at = i + 1;
    }
    const std::optional<std::size_t> last = kept[at];
    std::u16string& body = pieces[*last].text;
    std::size_t end = body.size();
    while (end > 0 && u_isWhitespace(body[end - 1])) --end;
    // A line that opens with a label ("Budget: we have spent ...") is about that label alone: what is added
    // goes on a line of its own after it rather than join it.
    std::size_t lineStart = *last;
    while (lineStart > 0 && !endsLine(lineStart - 1)) --lineStart;
    constexpr std::size_t kMostLabelWords = 3;
    const std::u16string_view opening = parts[lineStart].corrected;
    const std::size_t colon = opening.find(u':');
    const bool labelled = colon != std::u16string_view::npos && colon > 0 &&
                          static_cast<std::size_t>(std::count(opening.begin(), opening.begin() + static_cast<std::ptrdiff_t>(colon), u' ')) < kMostLabelWords;
    std::u16string added;
    for (const std::u16string& sentence : sentences) added += (added.empty() && labelled ? u"\n\n" : u" ") + sentence;
    body.insert(end, added);
}

namespace {

// The words of a greeting line before its comma ("Karen," is "Karen").
std::optional<std::u16string_view> greetingWords(std::u16string_view line) {
    while (!line.empty() && u_isWhitespace(line.back())) line.remove_suffix(1);
    if (!line.ends_with(u',')) return std::nullopt;
    line.remove_suffix(1);
    return line;
}

// Whether `line` is a name and a comma alone: "Karen,", "Mr Osei,".
bool greetsByNameAlone(std::u16string_view line) {
    constexpr std::size_t kMostNameWords = 3;
    const std::optional<std::u16string_view> words = greetingWords(line);
    if (!words || words->empty() || opensWithGreeting(*words) || isSignOff(*words) ||
        static_cast<std::size_t>(std::count(words->begin(), words->end(), u' ')) >= kMostNameWords) {
        return false;
    }
    for (std::size_t at = 0; at < words->size(); ++at) {
        const char16_t c = (*words)[at];
        if ((at == 0 || (*words)[at - 1] == u' ') && u_isupper(c) == 0) return false;
        if (u_isalpha(c) == 0 && c != u' ' && c != u'.' && c != u'-' && c != u'\'') return false;
    }
    return true;
}

// Whether a heading names what follows as a notice ("NOTICE TO PARENTS", "Important: parking"), not a name or a title.
bool namesANotice(std::u16string_view heading) {
    static constexpr std::u16string_view kNotices[] = {u"notice", u"reminder", u"important", u"attention", u"warning",
                                                       u"announcement", u"please note"};
    const std::u16string lower = folded(heading);
    return std::ranges::any_of(kNotices, [&](std::u16string_view word) { return lower.starts_with(word); });
}

// Whether a capitalised word before a comma names someone: a name, or a word no dictionary lists ("Sam", "Aoife").
bool namesSomeone(std::u16string_view word) {
    const std::string lower = basalis::toUtf8(folded(word));
    const WordLists& lists = WordLists::shared();
    return !lower.empty() && (lists.isProperName(lower) || !lists.commonness(lower));
}

// Whether a folded greeting line speaks to everyone at once ("hi all,", "hello team,").
bool greetsGroup(std::u16string_view greeting) {
    static constexpr std::u16string_view kGroups[] = {u"all", u"everyone", u"team", u"everybody", u"folks", u"guys"};
    const std::optional<std::u16string_view> words = greetingWords(greeting);
    if (!words) return false;
    // The group is the greeting's last word: "hi all,", or "team," alone.
    const std::size_t space = words->rfind(u' ');
    const std::u16string_view last = space == std::u16string_view::npos ? *words : words->substr(space + 1);
    return std::ranges::find(kGroups, last) != std::end(kGroups);
}

// The role a letter's "Dear ..." greets its readers by ("Residents", "Parents
// and Carers", "Customer"), or nullopt when it greets someone by name or title
// or everyone plainly ("Dear all").
std::optional<std::u16string> addressedRole(std::u16string_view line) {
    static constexpr std::u16string_view kDear = u"Dear ";
    static constexpr std::string_view kPlainGroups[] = {"all", "everyone", "everybody", "team", "friends", "sir",
                                                        "madam", "mr", "mrs", "ms", "miss", "dr", "prof", "mx"};
    const std::optional<std::u16string_view> words = greetingWords(line);
    if (!words || !words->starts_with(kDear) || words->size() == kDear.size()) return std::nullopt;
    const std::u16string_view role = words->substr(kDear.size());
    const WordLists& lists = WordLists::shared();
    std::size_t at = 0;
    while (at < role.size()) {
        std::size_t end = role.find(u' ', at);
        if (end == std::u16string_view::npos) end = role.size();
        const std::string word = basalis::toUtf8(folded(role.substr(at, end - at)));
        const bool joiner = word == "and" || word == "&";
        if (!joiner && (std::ranges::find(kPlainGroups, word) != std::end(kPlainGroups) || lists.isProperName(word) ||
                        !(lists.commonness(word) || lists.isOtherAcceptedSpelling(word)))) {
            return std::nullopt;
        }
        at = end + 1;
    }
    return std::u16string(role);
}

// "To everyone on the 2nd floor: the kitchen ..." and "Flatmates: the sink ..." name whom a note is for: a
// friendly note greets them there ("Hi everyone on the 2nd floor! The kitchen ...", "Hi flatmates! The sink
// ..."), and "To the people at number 9." alone as "Hello to the people at number 9!". nullopt for a note
// that names no one so.
std::optional<std::u16string> greetingTheAddressed(std::u16string_view opening) {
    static constexpr std::u16string_view kPeople[] = {
        u"flatmates", u"housemates", u"roommates", u"neighbours", u"neighbors", u"parents", u"residents", u"tenants",
        u"colleagues", u"everyone", u"everybody", u"team", u"staff", u"students", u"members", u"volunteers",
        u"players", u"guests", u"friends", u"folks", u"all"};
    constexpr std::size_t kMostAddressWords = 8;
    constexpr std::size_t kMostLabelWords = 2;
    const std::u16string lower = folded(opening);
    std::size_t end = opening.find(u": ");
    std::u16string_view rest;
    if (end != std::u16string_view::npos) {
        rest = opening.substr(end + 2);
    } else if (lower.starts_with(u"to ") && (opening.ends_with(u'.') || opening.ends_with(u'!'))) {
        end = opening.size() - 1;
    } else {
        return std::nullopt;
    }
    const std::u16string_view address = opening.substr(0, end);
    const auto words = static_cast<std::size_t>(std::count(address.begin(), address.end(), u' ')) + 1;
    if (words > kMostAddressWords || lower.starts_with(u"to whom") || lower.starts_with(u"to whoever")) return std::nullopt;
    std::u16string greeting;
    if (lower.starts_with(u"to everyone") || lower.starts_with(u"to everybody")) {
        greeting = u"Hi " + std::u16string(address.substr(3)) + u"!";
    } else if (lower.starts_with(u"to ")) {
        greeting = u"Hello " + folded(address.substr(0, 2)) + std::u16string(address.substr(2)) + u"!";
    } else {
        const std::u16string first = lower.substr(0, std::min(lower.find(u' '), end));
        if (words > kMostLabelWords || std::ranges::find(kPeople, first) == std::end(kPeople)) return std::nullopt;
        greeting = u"Hi " + folded(address) + u"!";
    }
    return rest.empty() ? greeting : greeting + u" " + capitalizedFirst(rest);
}

}  // namespace

// A message (a greeting on a line of its own) made warmer: a friendly word
// after the greeting unless it asks after the reader already, and thanks
// before the sign-off when it asks for something and thanks no one. A note
// without a greeting that ends asking a favour thanks for it there.
void RewritePlanner::warmMessage(const std::vector<Segment>& parts, std::vector<RewritePiece>& pieces,
                                 bool typographic) {
    std::vector<std::size_t> spoken;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k].words > 0 && !pieces[k].text.empty()) spoken.push_back(k);
    }
    // A note of a sentence or two needs no more words.
    constexpr std::size_t kFewestSentences = 2;
    constexpr std::size_t kWordsOfASentence = 4;
    const auto sentences = std::count_if(spoken.begin(), spoken.end(),
                                         [&](std::size_t k) { return parts[k].words >= kWordsOfASentence; });
    // Only a message greeted by name or group on a line of its own: a stiff greeting is made friendly there,
    // "Hi Mateo," greets as plainly, and the well-wish after either is what makes it warm. A letter to
    // whom it may concern knows no one to wish well.
    if (spoken.empty()) return;
    const auto says = [&](std::u16string_view phrase) {
        return std::ranges::any_of(spoken, [&](std::size_t k) { return folded(pieces[k].text).find(phrase) != std::u16string::npos; });
    };
    // A complaint or an objection stays warm in its words, not cheerful: a
    // well-wish or a bright thanks would ring false beside the grievance.
    static constexpr std::u16string_view kGrievances[] = {u"complain", u"dissatisf", u"unacceptable", u"disappoint",
                                                          u"refund", u"object to", u"compensation", u"appalled"};
    if (std::ranges::any_of(kGrievances, says)) return;
    // Nor does a cheerful word go before sad news.
    static constexpr std::u16string_view kSadNews[] = {u"passed away", u"funeral", u"condolence", u"sad news",
                                                       u"bad news", u"died"};
    if (std::ranges::any_of(kSadNews, says)) return;
    // What went wrong is said gently once: "It looks like the figures you sent were incomplete."
    for (const std::size_t k : spoken) {
        std::u16string& piece = pieces[k].text;
        const std::size_t end = piece.find_last_not_of(u" \r\n\t") + 1;
        if (std::optional<std::u16string> softened = faultSoftened(std::u16string_view(piece).substr(0, end))) {
            piece.replace(0, end, *softened);
            break;
        }
    }
    // Thanks close the last sentence before the sign-off or the name under it, when that is not the first.
    const auto thankAtTheEnd = [&](std::u16string_view thanks) {
        const auto last = std::find_if(spoken.rbegin(), spoken.rend(), [&](std::size_t k) {
            const std::u16string line = trimmedUtf16(pieces[k].text);
            return !line.empty() && (line.back() == u'.' || line.back() == u'!');
        });
        if (last == spoken.rend() || *last == spoken[0]) return;
        std::u16string& closing = pieces[*last].text;
        closing.insert(closing.find_last_not_of(u" \r\n\t") + 1, thanks);
    };
    // A mishap on the reader's side comes with an apology, and the note thanks them for bearing with it.
    for (const std::size_t k : spoken) {
        std::u16string& piece = pieces[k].text;
        const std::size_t end = piece.find_last_not_of(u" \r\n\t") + 1;
        const std::optional<std::u16string> regretted = mishapRegretted(std::u16string_view(piece).substr(0, end));
        if (!regretted) continue;
        piece.replace(0, end, *regretted);
        if (!says(u"thank")) thankAtTheEnd(u" Thanks for your patience!");
        break;
    }
    const std::u16string greeting = folded(parts[spoken[0]].corrected);
    const bool ownLine = hasLineBreak(pieces[spoken[0]].text);
    // A notice under its heading ("NOTICE TO PARENTS") reminds of its first rule and thanks for the help at its end.
    constexpr std::size_t kMostHeadingWords = 6;
    const std::u16string heading = trimmedUtf16(parts[spoken[0]].corrected);
    const bool noticeHeading = ownLine && spoken.size() > 2 && !heading.empty() && u_isalnum(heading.back()) != 0 &&
                               parts[spoken[0]].words <= kMostHeadingWords && !opensWithGreeting(heading) &&
                               !isSignOff(heading) && !greetsByNameAlone(heading) && namesANotice(heading);
    if (noticeHeading && !says(u"thank")) {
        std::u16string& first = pieces[spoken[1]].text;
        const std::size_t end = first.find_last_not_of(u" \r\n\t") + 1;
        if (std::optional<std::u16string> reminded = asReminder(std::u16string_view(first).substr(0, end))) {
            first.replace(0, end, *reminded);
        }
        thankAtTheEnd(u" Thanks for your help!");
        return;
    }
    // "Karen," alone on the first line greets her by name: "Hi Karen,".
    const bool named = ownLine && greetsByNameAlone(parts[spoken[0]].corrected) && spoken.size() > 2;
    if (named) pieces[spoken[0]].text.insert(0, u"Hi ");
    // "Dear Residents," greets a group by its role, which "Hi Residents," would
    // say as if it were a name; the letter keeps its greeting.
    const std::optional<std::u16string> role = addressedRole(parts[spoken[0]].corrected);
    if (role) {
        std::u16string& opening = pieces[spoken[0]].text;
        opening.replace(0, opening.find(u',') == std::u16string::npos ? 0 : opening.find(u','), u"Dear " + *role);
    }
    // The writer's or the sender's name on the last line of its own, under the note: "Customer Services,
    // Hollybrook Tea Co." is no sentence, whatever it ends with.
    const auto signature = [&](std::size_t k) {
        constexpr std::size_t kMostSignatureWords = 6;
        if (k != spoken.back() || k == spoken.front() || !hasLineBreak(pieces[k - 1].text) ||
            parts[k].words > kMostSignatureWords) {
            return false;
        }
        const std::u16string_view line = parts[k].corrected;
        for (std::size_t at = 0; at < line.size(); ++at) {
            const bool opensWord = (at == 0 || line[at - 1] == u' ') && u_isalnum(line[at]) != 0;
            if (opensWord && u_isupper(line[at]) == 0 && u_isdigit(line[at]) == 0) return false;
        }
        return true;
    };
    // A note that ends by asking a favour thanks for it, above the writer's name if one follows:
    // "Could you send me the photos? Thanks!"
    const auto thankForWhatItAsks = [&] {
        const auto lastSentence = std::find_if(spoken.rbegin(), spoken.rend(), [&](std::size_t k) {
            if (signature(k)) return false;
            const std::u16string line = trimmedUtf16(pieces[k].text);
            return !line.empty() && (line.back() == u'.' || line.back() == u'?' || line.back() == u'!');
        });
        if (lastSentence == spoken.rend() || says(u"thank") || says(u"please")) return;
        // A sign-off below ("Cheers,") closes the note warmly already.
        if (std::any_of(spoken.rbegin(), lastSentence, [&](std::size_t k) { return isSignOff(parts[k].corrected); })) return;
        const auto asks = [&](std::size_t k) {
            const std::u16string lower = folded(trimmedUtf16(pieces[k].text));
            // "Could you pay by 3 March? Otherwise, ..." asks before what follows from it.
            const std::size_t mark = lower.find(u'?');
            return mark != std::u16string::npos &&
                   (lower.starts_with(u"could you ") || lower.starts_with(u"could i ") ||
                    lower.starts_with(u"would you ") || lower.starts_with(u"could someone ") ||
                    lower.find(u", could you ") < mark);
        };
        // A favour asked earlier is thanked for at the end, after what the note says about it.
        if (!asks(*lastSentence) && std::ranges::none_of(spoken, asks)) return;
        std::u16string& last = pieces[*lastSentence].text;
        // An apology closes the note itself: thanks after it would ring false.
        const std::u16string closing = folded(last);
        if (closing.find(u"sorry") != std::u16string::npos || closing.find(u"apolog") != std::u16string::npos) return;
        last.insert(last.find_last_not_of(u" \r\n\t") + 1, u" Thanks!");
    };
    // A signed note that greets no one opens with a greeting: "Sam, the dishes ..." as "Hi Sam, the dishes ...",
    // anything else with "Hi there!". A chat line with no name under it stays as typed, and a heading
    // ("NOTICE TO PARENTS") opens a notice, not a message.
    const auto greetWhereNoOneIs = [&] {
        constexpr std::size_t kMostNameWords = 4;
        const std::u16string_view first = parts[spoken[0]].corrected;
        const std::u16string lastLine = trimmedUtf16(parts[spoken.back()].corrected);
        const auto words = static_cast<std::size_t>(std::count(lastLine.begin(), lastLine.end(), u' ')) + 1;
        // Every word of a name or a team is capitalised: "Riverside Leisure Centre", "Ellie", not "ask your dad".
        bool capitalised = !lastLine.empty() && u_isalnum(lastLine.back()) != 0;
        for (std::size_t at = 0; at < lastLine.size() && capitalised; ++at) {
            if ((at == 0 || lastLine[at - 1] == u' ') && u_isupper(lastLine[at]) == 0 && u_isdigit(lastLine[at]) == 0) {
                capitalised = false;
            }
        }
        const bool signedByName = (capitalised && words <= kMostNameWords && spoken.size() > 1) || signature(spoken.back());
        const bool sentence = first.ends_with(u'.') || first.ends_with(u'?') || first.ends_with(u'!');
        std::u16string& opening = pieces[spoken[0]].text;
        const std::size_t openingEnd = opening.find_last_not_of(u" \r\n\t") + 1;
        if (std::optional<std::u16string> greeted = greetingTheAddressed(std::u16string_view(opening).substr(0, openingEnd))) {
            // A notice "To all parents:" thanks them for keeping to it; a note to the flatmates may be a
            // grievance, which thanks would mock.
            const bool notice = folded(opening).starts_with(u"to ");
            opening = *greeted + opening.substr(openingEnd);
            if (notice && spoken.size() > 2 && !says(u"thank")) thankAtTheEnd(u" Thanks for your help!");
            return;
        }
        if (!sentence || opensWithGreeting(first) || folded(first).starts_with(u"to ")) return;
        std::size_t name = 0;
        while (name < opening.size() && (u_isalpha(opening[name]) != 0 || opening[name] == u' ')) ++name;
        const std::u16string_view addressed = std::u16string_view(opening).substr(0, name);
        const bool vocative = name > 0 && name < opening.size() && opening[name] == u',' && u_isupper(opening[0]) != 0 &&
                              static_cast<std::size_t>(std::count(addressed.begin(), addressed.end(), u' ')) < kMostNameWords &&
                              namesSomeone(addressed.substr(0, addressed.find(u' ')));
        // "Jamie, the rent is due" greets Jamie whoever signs it; "To everyone on the 2nd floor: ..." says
        // whom it is for already.
        if (!vocative && !(signedByName || isSignOff(lastLine))) return;
        opening.insert(0, vocative ? u"Hi " : u"Hi there! ");
    };
    if (static_cast<std::size_t>(sentences) < kFewestSentences || !ownLine ||
        !(named || opensWithGreeting(greeting)) || greeting.starts_with(u"to whom")) {
        thankForWhatItAsks();
        if (!named && !role) greetWhereNoOneIs();
        return;
    }
    const std::u16string apostrophe = typographic ? u"\u2019" : u"'";
    const std::u16string second = folded(parts[spoken[1]].corrected);
    static constexpr std::u16string_view kAskingAfter[] = {u"hope", u"how are you", u"how are things", u"how's",
                                                           u"how is everyone", u"how have you been"};
    // A refusal comes with regret, not a cheerful well-wish before it.
    static constexpr std::u16string_view kRefused[] = {u"declined", u"rejected", u"unsuccessful", u"refused",
                                                       u"not been approved", u"not approved"};
    if (std::ranges::none_of(kRefused, says) &&
        std::ranges::none_of(kAskingAfter, [&](std::u16string_view asked) { return second.find(asked) != std::u16string::npos; })) {
        // A group is wished well as one: "Hope you're all well!".
        const bool group = (role && role->ends_with(u's')) || greetsGroup(greeting);
        pieces[spoken[1]].text.insert(0, u"Hope you" + apostrophe + (group ? u"re all well! " : u"re well! "));
    }
    // The sign-off is one of the last three lines (a name and a role may follow it).
    const auto signOff = std::find_if(spoken.rbegin(), spoken.rbegin() + std::min<std::ptrdiff_t>(3, spoken.size() - 2),
                                      [&](std::size_t k) { return isSignOff(parts[k].corrected); });
    if (says(u"thank")) return;
    if (signOff == spoken.rbegin() + std::min<std::ptrdiff_t>(3, spoken.size() - 2)) {
        // No sign-off: the last sentence above the writer's name thanks for what it asks.
        thankForWhatItAsks();
        return;
    }
    if (!says(u"?") && !says(u"please")) return;
    pieces[*signOff].text.insert(0, u"Thanks so much!\n\n");
}

RewritePlanner::RewritePlanner(SpellChecker& checker, std::size_t maximumWords)
    : reviewer_(checker, 0, SpellingFixes::closest), maximumWords_(maximumWords) {}

std::vector<RewritePlanner::Segment> RewritePlanner::segments(const RewriteRequest& request,
                                                             std::optional<SentenceStyle> style,
                                                             const std::vector<WordReplacement>& replaced) {
    const std::u16string_view text = request.text;
    const std::size_t base = request.range.location;
    std::vector<std::size_t> boundaries;
    segmenter_.sentenceBoundaries(text.substr(base, request.range.length), boundaries);
    splitRunOnSentences(text.substr(base, request.range.length), boundaries);
    joinAfterTitles(text.substr(base, request.range.length), boundaries);
    {
        // A web address ("...?team=field") is never cut, nor are the words to be replaced.
        const std::u16string_view range = text.substr(base, request.range.length);
        std::vector<bool> inside(range.size() + 1, false);
        const auto keepWhole = [&](std::size_t begin, std::size_t end) {
            std::fill(inside.begin() + static_cast<std::ptrdiff_t>(begin) + 1, inside.begin() + static_cast<std::ptrdiff_t>(end), true);
        };
        for (const LiteralSpan& span : literalSpans(range)) {
            if (span.end > span.begin) keepWhole(span.begin, span.end);
        }
        const std::u16string lower = replaced.empty() ? std::u16string() : lowered(range);
        for (const WordReplacement& replacement : replaced) {
            const std::u16string from = lowered(replacement.from);
            if (from.empty()) continue;
            for (std::size_t at = lower.find(from); at != std::u16string::npos; at = lower.find(from, at + from.size())) {
                keepWhole(at, at + from.size());
            }
        }
        std::erase_if(boundaries, [&](std::size_t b) { return b < inside.size() && inside[b]; });
    }
    // Tones go sentence by sentence; lists, tables and key points item by item.
    if (!style) joinWithinListItems(text.substr(base, request.range.length), boundaries);
    std::vector<Token> tokens;
    std::vector<Segment> result;
    std::size_t total = 0;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        Segment segment;
        segment.begin = base + boundaries[i];
        segment.end = base + boundaries[i + 1];
        segment.contentEnd = segment.end;
        while (segment.contentEnd > segment.begin && u_isWhitespace(text[segment.contentEnd - 1])) --segment.contentEnd;
        segmenter_.tokenize(text.substr(segment.begin, segment.contentEnd - segment.begin), tokens);
        segment.words = static_cast<std::size_t>(
            std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::word; }));
        total += segment.words;
        result.push_back(std::move(segment));
    }
    if (total == 0) throw RephraserError(RephraserErrorCode::insufficientText);
    if (total > maximumWords_) throw RephraserError(RephraserErrorCode::excessiveText);

    const std::vector<Correction> corrections = reviewer_.corrections(text, request.range.location, request.range.end());
    auto next = corrections.begin();
    for (Segment& segment : result) {
        std::vector<Correction> inside;
        while (next != corrections.end() && next->range.location < segment.begin) ++next;
        for (; next != corrections.end() && next->range.location < segment.end; ++next) {
            if (next->range.end() > segment.contentEnd) continue;
            const std::u16string_view word = text.substr(next->range.location, next->range.length);
            if (style && next->category == "Spelling" && styleRewritesWord(*style, word)) {
                // The style has its own way with the word, but a sentence still starts with a capital.
                if (startsLowercaseOnly(word) && startsUppercase(next->replacement)) {
                    inside.push_back({next->range, capitalizedFirst(word), "Capitalization", {}});
                }
                continue;
            }
            inside.push_back(*next);
        }
        segment.corrected =
            applyCorrections(text.substr(segment.begin, segment.contentEnd - segment.begin), segment.begin, inside);
    }
    return result;
}

std::vector<RewritePiece> RewritePlanner::plan(const RewriteRequest& request) {
    RewriteType type = request.type;
    InstructionReading reading;
    if (type == RewriteType::openEnded) {
        if (request.reading) {
            reading = *request.reading;
        } else {
            if (trimmedUtf16(request.instructions).empty()) throw RephraserError(RephraserErrorCode::missingInstructions);
            reading = readInstructions(request.instructions, request.text.substr(request.range.location, request.range.length));
        }
        // Instructions the local engine cannot follow fail with their reason
        // rather than hand back the text as if it had been done.
        if (reading.refusal) throw RephraserError(reading.refusal->code, reading.refusal->message);
        type = reading.type;
    }
    // Instructions that ask only for words replaced, a part removed or a
    // greeting added change nothing else: no spelling, no capitals.
    const bool keepsWording = request.type == RewriteType::openEnded && !reading.restyles;
    const std::optional<SentenceStyle> style = keepsWording ? std::optional(SentenceStyle::spelling) : sentenceStyle(type);
    std::vector<Segment> parts = segments(request, style, reading.replacements);
    const std::u16string_view text = request.text;
    for (Segment& segment : parts) {
        if (keepsWording) segment.corrected = std::u16string(text.substr(segment.begin, segment.contentEnd - segment.begin));
        segment.corrected = withLiteralEdits(segment.corrected, reading);
    }
    // A sentence about a part asked away goes, and so does the one after it
    // that leans on it ("... bring my colleague Amir? He will manage it."):
    // left alone, its pronoun would point at nothing.
    // In a text of several paragraphs, one that opens on the part ("Car park: As many of you know, ...")
    // is that part, and goes whole: what it goes on to say would be left without its subject.
    bool topicGone = false;
    bool sectionGone = false;
    const bool severalParagraphs = std::count_if(parts.begin(), parts.end(), [&](const Segment& segment) {
        return segment.words > 0 && opensParagraph(text, segment.begin);
    }) >= 2;
    const auto aboutRemovedTopic = [&](const Segment& segment) {
        if (reading.removedTopics.empty()) return false;
        const bool about = std::any_of(reading.removedTopics.begin(), reading.removedTopics.end(),
                                       [&](const std::u16string& topic) { return mentionsTopic(segment.corrected, topic); });
        if (opensParagraph(text, segment.begin)) sectionGone = about && severalParagraphs;
        const bool leaning = topicGone && opensWithPronoun(withoutOpeningConnective(segment.corrected));
        topicGone = (about || leaning) && !hasLineBreak(text.substr(segment.contentEnd, segment.end - segment.contentEnd));
        return about || leaning || sectionGone;
    };
    // "Keep only the part about offline mode": the sentences of that part stay, with the letter's greeting
    // and sign-off lines around them.
    std::optional<InstructionScope> kept;
    if (reading.keepsOnly) {
        kept = scopeAsked(request.instructions);
        if (!kept) throw RephraserError(RephraserErrorCode::instructionsNotHandled, std::string(kCannotTellWhatToKeep));
    }
    const auto outsideKeptPart = [&](const Segment& segment) {
        constexpr std::size_t kMostFrameWords = 4;
        if (!kept || inScope(*kept, segment.corrected, {})) return false;
        const bool ownLine = (segment.begin == request.range.location || text[segment.begin - 1] == u'\n') &&
                             hasLineBreak(text.substr(segment.contentEnd, segment.end - segment.contentEnd));
        return !(ownLine && segment.words <= kMostFrameWords);
    };
    if (kept && std::none_of(parts.begin(), parts.end(), [&](const Segment& s) { return s.words > 0 && inScope(*kept, s.corrected, {}); })) {
        throw RephraserError(RephraserErrorCode::instructionsNotHandled, nothingInScope(*kept));
    }
    const bool typographic = text.substr(request.range.location, request.range.length).find(u'\u2019') !=
                             std::u16string_view::npos;
    const auto gapAfter = [&](const Segment& s) { return text.substr(s.contentEnd, s.end - s.contentEnd); };

    std::vector<RewritePiece> pieces;
    if (style) {
        // Whether something of the current line was kept: a line whose
        // sentences all go takes its line break with it.
        // The blank lines after a paragraph that went go with it.
        bool lineKept = false;
        bool paragraphKept = false;   // a line of the paragraph so far stays
        bool paragraphGone = false;
        // A concise text leaves out what only hedges, comments or says again what it said.
        constexpr std::size_t kWordsOfALongText = 150;
        std::size_t words = 0;
        for (const Segment& segment : parts) words += segment.words;
        SaidAlready said;
        // In a long text, a comment goes when the sentence before it, in its paragraph, gives the fact it judges.
        bool factBefore = false;
        // Whether the last sentence kept was a question.
        bool askedBefore = false;
        // A how-to (a "How to ..." title, or numbered steps) explains and reassures between its actions.
        const auto firstLine = std::ranges::find_if(parts, [](const Segment& part) { return part.words > 0; });
        bool howTo = firstLine != parts.end() && folded(firstLine->corrected).starts_with(u"how to ");
        std::size_t numberedLines = 0;
        const std::u16string_view range = text.substr(request.range.location, request.range.length);
        for (std::size_t at = 0; at < range.size();) {
            const std::u16string_view line = range.substr(at, range.find(u'\n', at) - at);
            if (!line.empty() && u_isdigit(line.front()) != 0 && withoutListMarker(line).size() != line.size()) ++numberedLines;
            at += line.size() + 1;
        }
        constexpr std::size_t kFewestSteps = 3;
        howTo = howTo || numberedLines >= kFewestSteps;
        // In notes, a suggestion that a decision a few lines on settles goes: the decision is what stands.
        constexpr std::size_t kLinesToTheDecision = 3;
        std::vector<bool> settled(parts.size(), false);
        for (std::size_t k = 0; k < parts.size() && style == SentenceStyle::concise; ++k) {
            for (std::size_t j = k + 1; j < parts.size() && j <= k + kLinesToTheDecision; ++j) {
                const std::u16string_view gap = gapAfter(parts[j - 1]);
                if (std::count(gap.begin(), gap.end(), u'\n') >= 2) break;
                if (settles(withoutListMarker(parts[j].corrected), withoutListMarker(parts[k].corrected))) settled[k] = true;
            }
        }
        // Remarks, feelings and statements that only say again what the sentence beside them says go whole.
        // Each is read as the rewrite words it: "As I am sure you can appreciate, this is difficult, especially
        // as ..." is no remark once its frame has gone.
        std::vector<bool> needless(parts.size(), false);
        if (style == SentenceStyle::concise) {
            std::vector<std::u16string> cut;
            cut.reserve(parts.size());
            for (const Segment& part : parts) {
                cut.push_back(part.words > 0 ? restyle(withConciseClauses(part.corrected), *style, segmenter_, typographic)
                                             : std::u16string());
            }
            std::vector<std::u16string_view> bodies;
            std::vector<std::size_t> paragraphs;
            std::size_t paragraph = 0;
            for (const Segment& part : parts) {
                bodies.push_back(withoutListMarker(cut[bodies.size()]));
                paragraphs.push_back(paragraph);
                const std::u16string_view gap = gapAfter(part);
                if (std::count(gap.begin(), gap.end(), u'\n') >= 2) ++paragraph;
            }
            needless = needlessSentences(bodies, paragraphs, segmenter_);
        }
        // Whether the sentence before, on the same line, was kept: a step's explanation follows its action.
        bool afterOnLine = false;
        std::u16string keptBefore;
        const auto cutByConcise = [&](const Segment& segment) {
            if (style != SentenceStyle::concise) return false;
            const bool longText = words >= kWordsOfALongText;
            const std::size_t k = static_cast<std::size_t>(&segment - parts.data());
            // Where to write or call is a fact, however stock the offer around it ("If you have any
            // questions, please contact hr@...").
            const bool givesAddress = segment.corrected.find(u'@') != std::u16string::npos ||
                                      segment.corrected.find(u"://") != std::u16string::npos ||
                                      folded(segment.corrected).find(u"www.") != std::u16string::npos;
            const bool cut = !givesAddress && (isDroppedByConcise(segment.corrected, segment.words, askedBefore) ||
                             onlyEasesTheMessage(segment.corrected) ||
                             isHedgeOnly(segment.corrected) ||
                             isCommentary(segment.corrected, longText) || said.restates(segment.corrected) ||
                             (longText && factBefore && isFactlessComment(segment.corrected)) || settled[k] || needless[k] ||
                             (howTo && afterOnLine && onlyExplainsTheStep(segment.corrected)) ||
                             (afterOnLine && onlyGivesAnExample(segment.corrected, keptBefore)));
            if (!cut) said.add(segment.corrected);
            if (!cut) askedBefore = trimmedUtf16(segment.corrected).ends_with(u'?');
            if (!cut) keptBefore = segment.corrected;
            factBefore = !hasLineBreak(gapAfter(segment)) && (givesFact(segment.corrected) || (cut && factBefore));
            afterOnLine = !hasLineBreak(gapAfter(segment)) && (!cut || afterOnLine);
            return cut;
        };
        // A sentence whose every word was chatter ("No idea why tbh.") goes whole.
        std::u16string restyled;
        const auto emptiedByStyle = [&](const Segment& segment) {
            if (keepsWording) return false;
            // A tone writes notes' shorthand actions as prose in either register; a summary keeps them short.
            const bool prose = style == SentenceStyle::professional || style == SentenceStyle::friendly;
            std::u16string source = prose ? withNoteLabelWritten(withNoteActionsWritten(segment.corrected)) : segment.corrected;
            if (style == SentenceStyle::concise) source = withConciseClauses(source);
            if (reading.calms) source = calmedSentence(source, segmenter_, typographic);
            // Neither a formal nor a friendly text sneers or bursts out; only a calmer one drops a threat.
            else if (prose) source = withoutHeat(source, segmenter_, typographic);
            if (style == SentenceStyle::professional) source = inFormalWords(source, segmenter_, typographic);
            restyled = restyle(source, *style, segmenter_, typographic, true, howTo);
            return std::none_of(restyled.begin(), restyled.end(), [](char16_t c) { return u_isalnum(c) != 0; });
        };
        // "Hello Karen, I hope you are well. Have you ...?" keeps its greeting for the sentence after the
        // well-wish that went: "Hello Karen, have you ...?".
        const auto greetingBeforeAWish = [&](const Segment& segment) -> std::size_t {
            if (style != SentenceStyle::concise || &segment == &parts.back() || hasLineBreak(gapAfter(segment))) return 0;
            const std::size_t greeting = salutationLength(segment.corrected);
            if (greeting == 0) return 0;
            const std::u16string_view rest = std::u16string_view(segment.corrected).substr(greeting);
            return isCommentary(rest, false) || onlyEasesTheMessage(rest) ? greeting : 0;
        };
        bool greetingWaits = false;
        bool opensLine = true;
        for (const Segment& segment : parts) {
            RewritePiece piece{{}, {segment.begin, segment.end - segment.begin}};
            const bool endsLine = hasLineBreak(gapAfter(segment)) || &segment == &parts.back();
            if (segment.words > 0 && opensParagraph(text, segment.begin)) paragraphKept = false;
            if (segment.words == 0 && style == SentenceStyle::professional && segment.contentEnd > segment.begin) {
                // An emoji standing alone after a sentence goes too.
                piece.text = restyle(segment.corrected, *style, segmenter_, typographic);
                if (piece.text.empty() && !pieces.empty() && pieces.back().text.ends_with(u' ')) pieces.back().text.pop_back();
                piece.text += gapAfter(segment);
            } else if (segment.words == 0) {
                if (!paragraphGone) {
                    const std::u16string_view original = text.substr(segment.begin, segment.end - segment.begin);
                    piece.text = withLiteralEdits(original, reading);
                    // An emoji asked away at a line's end takes the space before it.
                    if (piece.text != original && !pieces.empty() && pieces.back().text.ends_with(u' ') &&
                        trimmedUtf16(piece.text).empty()) {
                        pieces.back().text.pop_back();
                    }
                }
            } else if (const std::size_t greeting = greetingBeforeAWish(segment); greeting > 0) {
                piece.text = segment.corrected.substr(0, greeting);
                greetingWaits = true;
            } else if (aboutRemovedTopic(segment) || outsideKeptPart(segment) || cutByConcise(segment) ||
                       emptiedByStyle(segment)) {
                // A sentence on a line of its own goes with its line; one that
                // ends a line leaves the line break, and takes the space before it.
                piece.text = lineKept && hasLineBreak(gapAfter(segment)) ? std::u16string(gapAfter(segment)) : u"";
                // The last line of a paragraph whose other lines stay leaves the blank line after it.
                paragraphGone = endsLine && !lineKept && !paragraphKept;
                if (endsLine) {
                    // The spaces end the kept text before it, past sentences that went too.
                    auto before = std::find_if(pieces.rbegin(), pieces.rend(), [](const RewritePiece& p) { return !p.text.empty(); });
                    while (before != pieces.rend() && before->text.ends_with(u' ')) before->text.pop_back();
                }
            } else if (keepsWording) {
                piece.text = segment.corrected + std::u16string(gapAfter(segment));
            } else {
                // `restyled` holds the sentence as emptiedByStyle made it, on the way to this branch.
                // A greeting on a line of its own ends with a comma, however the writer ended it ("Hey Marcus!!").
                if (style == SentenceStyle::professional && hasLineBreak(gapAfter(segment))) {
                    restyled = greetingLine(std::move(restyled));
                }
                if (greetingWaits) restyled = continuingTheGreeting(std::move(restyled));
                greetingWaits = false;
                // A formal sentence ends with a full stop, however the chat left it ("see you at 3", "... thx"
                // after a sentence on its line); a line of a word or two alone is a heading or a greeting, and
                // a sign-off on a line of its own or with a name ("Kind regards, Jess") keeps its form.
                // An open question typed without its mark ("who organised this") is no statement.
                constexpr std::size_t kWordsOfAFormalSentence = 3;
                const std::u16string lowered = folded(restyled);
                const std::string opening = basalis::toUtf8(lowered.substr(0, lowered.find(u' ')));
                // A name alone after the last sentence signs the text; it takes no full stop ("… him? Mark").
                constexpr std::size_t kWordsOfAName = 2;
                const std::size_t space = restyled.find(u' ');
                const bool signsWithName = !opensLine && segment.words <= kWordsOfAName && space == restyled.rfind(u' ') &&
                                           u_isupper(restyled.front()) != 0 &&
                                           (space == std::u16string::npos ||
                                            (space + 1 < restyled.size() && u_isupper(restyled[space + 1]) != 0));
                const bool signsOff = (isSignOff(restyled) && !lowered.starts_with(u"thank")) || signsWithName;
                if (style == SentenceStyle::professional && !restyled.empty() && u_isalnum(restyled.back()) != 0 &&
                    !isOneOf(opening, kQuestionWords) && !signsOff &&
                    ((!opensLine && restyled.find(u',') == std::u16string::npos) ||
                     (segment.words >= kWordsOfAFormalSentence && !isSignOff(segment.corrected)))) {
                    restyled.push_back(u'.');
                }
                // "To whoever reads these." made "To whom it may concern," greets the sentence after it on its line.
                greetingWaits = style == SentenceStyle::professional && restyled.ends_with(u',') &&
                                !segment.corrected.ends_with(u',') && !hasLineBreak(gapAfter(segment));
                piece.text = std::move(restyled) + normalizedGap(gapAfter(segment));
            }
            if (segment.words > 0 && !piece.text.empty()) {
                lineKept = true;
                paragraphKept = true;
                paragraphGone = false;
            }
            if (endsLine) lineKept = false;
            opensLine = endsLine;
            pieces.push_back(std::move(piece));
        }
        // Paragraphs that went at the end leave no blank lines behind the last one kept.
        const auto lastKept = std::find_if(pieces.rbegin(), pieces.rend(), [](const RewritePiece& p) {
            return std::any_of(p.text.begin(), p.text.end(), [](char16_t c) { return u_isWhitespace(c) == 0; });
        });
        if (lastKept != pieces.rbegin() && lastKept != pieces.rend()) {
            while (!lastKept->text.empty() && u_isWhitespace(lastKept->text.back())) lastKept->text.pop_back();
            for (auto after = pieces.rbegin(); after != lastKept; ++after) after->text.clear();
            pieces.back().text += gapAfter(parts.back());
        }
        if (style == SentenceStyle::friendly && !keepsWording) warmMessage(parts, pieces, typographic);
        if (reading.addsGreeting || reading.asLetter) addGreeting(parts, pieces, text, reading.greetingName, !reading.asLetter);
        if (!reading.addedSentences.empty()) addSentences(parts, pieces, reading.addedSentences);
        if (reading.addsSignOff || reading.asLetter) {
            addSignOff(parts, pieces, text.substr(request.range.location, request.range.length), !reading.asLetter);
        }
        if (reading.formal && style == SentenceStyle::professional) frameFormally(parts, pieces);
        if (style == SentenceStyle::professional && !keepsWording) layOutAsLetter(pieces);
        // Notes or steps: most lines are list items (a step may run to a few sentences) or a few words long.
        constexpr std::size_t kWordsOfAShortLine = 8;
        std::size_t lines = 0, noteLines = 0;
        bool lineOpensItem = false;
        bool lineOpens = true;
        for (const Segment& segment : parts) {
            if (lineOpens) {
                // The line as written: a step's number may stand as a sentence of its own ("1.").
                std::u16string_view line = text.substr(segment.begin);
                line = line.substr(0, line.find(u'\n'));
                lineOpensItem = withoutListMarker(line).size() != line.size();
            }
            lineOpens = &segment == &parts.back() || hasLineBreak(gapAfter(segment));
            if (segment.words == 0 || !lineOpens) continue;
            ++lines;
            if (lineOpensItem || segment.words <= kWordsOfAShortLine) ++noteLines;
        }
        const bool notes = lines >= 3 && noteLines * 3 >= lines * 2;
        std::optional<std::string> why = unchangedReason(*style, notes);
        if (why && reading.calms) why = "The local model found nothing heated to calm down; the text stays as it was.";
        std::u16string rewritten;
        for (const RewritePiece& piece : pieces) rewritten += piece.text;
        // Instructions that change nothing say so rather than hand back the text as if they had been carried out:
        // a tone with its own reason, anything else with the plain fact.
        const std::u16string_view original = text.substr(request.range.location, request.range.length);
        // A tone asked in the person's own words that only mended capitals or stops ("make it warmer" giving
        // the text with "Maybe" for "maybe") did not do what was asked, and says so as well.
        const bool unchanged = rewritten == original;
        // A note that only thanks or apologises has nothing left once its courtesies go: it stays whole.
        const auto hasWords = [](std::u16string_view t) { return std::ranges::any_of(t, [](char16_t c) { return u_isalnum(c) != 0; }); };
        if (style == SentenceStyle::concise && !hasWords(rewritten) && hasWords(original)) {
            throw RephraserError(RephraserErrorCode::instructionsNotHandled, std::string(kOnlyCourtesies));
        }
        if (why && !keepsWording &&
            (unchanged || (request.type == RewriteType::openEnded && sameWords(rewritten, original)))) {
            throw RephraserError(RephraserErrorCode::instructionsNotHandled, *why);
        }
        if (unchanged && request.type == RewriteType::openEnded) {
            throw RephraserError(RephraserErrorCode::instructionsNotHandled, std::string(kChangedNothing));
        }
        return pieces;
    }

    // Lists and tables: one piece per main sentence (greetings, sign-offs and
    // names are too short to count; a table keeps its "label: details" lines);
    // key points: one piece per sentence that matters most.
    // The sentences left out join the piece before them, so the pieces still
    // tile the range.
    // A label's colon is followed by a space: the colons of "https://" and "10:30" are not labels.
    // The colon's place in the sentence without its list marker.
    // A line may set its label off with a dash instead ("Monday - Priya opens"): the place of the dash then.
    const auto startsLine = [&](const Segment& s) {
        std::size_t at = s.begin;
        while (at > request.range.location && u_isWhitespace(text[at - 1]) && text[at - 1] != u'\n') --at;
        return at == request.range.location || text[at - 1] == u'\n';
    };
    const auto labelDash = [&](std::u16string_view body) -> std::size_t {
        for (const std::u16string_view dash : {u" - ", u" \u2013 ", u" \u2014 "}) {
            if (const std::size_t at = body.find(dash); at != std::u16string_view::npos) return at + 1;
        }
        return std::u16string_view::npos;
    };
    const auto labelColon = [&](const Segment& s) -> std::optional<std::size_t> {
        const std::u16string_view body = withoutListMarker(s.corrected);
        std::size_t colon = body.find(u':');
        // A dashed line that opens the text or is a paragraph of its own ("Product Sync – 12 March" over
        // notes) is a title.
        const auto standsAlone = [&] {
            std::size_t end = s.contentEnd, breaksAfter = 0;
            while (end < request.range.end() && u_isWhitespace(text[end])) breaksAfter += text[end++] == u'\n' ? 1 : 0;
            const bool blankAfter = breaksAfter >= 2 || end >= request.range.end();
            std::size_t at = s.begin;
            std::size_t breaks = 0;
            while (at > request.range.location && u_isWhitespace(text[at - 1])) breaks += text[--at] == u'\n' ? 1 : 0;
            return at == request.range.location || (blankAfter && breaks >= 2);
        };
        if (colon == std::u16string::npos && startsLine(s) && !standsAlone()) {
            colon = labelDash(body);
            // "I got there - it was shut" is a sentence with a dash, not a label.
            if (colon != std::u16string::npos && hasFiniteVerb(body.substr(0, colon))) return std::nullopt;
        }
        // "Payments integration (owner: Vikram Patel)": a colon inside brackets labels nothing; one after them
        // does ("Day 1 (Thursday): land at 10:15").
        if (colon != std::u16string::npos) {
            const std::u16string_view label = body.substr(0, colon);
            if (std::ranges::count(label, u'(') > std::ranges::count(label, u')')) return std::nullopt;
        }
        if (colon == std::u16string::npos || colon == 0 || colon + 1 >= body.size() || !u_isWhitespace(body[colon + 1]) ||
            trimmedUtf16(body.substr(colon + 1)).empty()) {
            return std::nullopt;
        }
        std::vector<Token> tokens;
        segmenter_.tokenize(body.substr(0, colon), tokens);
        const auto words =
            std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::word; });
        if (words < 1 || words > 5) return std::nullopt;
        return colon;
    };
    // An item or point that opens with "It" names the item it stands for: it is read on its own.
    std::vector<std::u16string_view> originals;
    std::vector<bool> startsParagraph;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        originals.push_back(withoutListMarker(parts[k].corrected));
        startsParagraph.push_back(k == 0 || hasLineBreak(gapAfter(parts[k - 1])));
    }
    const std::vector<std::u16string> referents = openingReferents(originals, startsParagraph, segmenter_);
    std::vector<std::u16string> resolved;
    for (std::size_t k = 0; k < parts.size(); ++k) resolved.push_back(withReferent(originals[k], referents[k]));
    const std::vector<std::u16string_view> bodies(resolved.begin(), resolved.end());
    // A letter cut down to a few sentences keeps its frame: the greeting line above them, the sign-off
    // and the name below, also when cut to a number of words; they are no sentences of the body. Its summary
    // is the body's gist alone.
    std::optional<std::size_t> greetingLine, signOffLine;
    // A one-line note greets and signs inside its sentences ("Hi Jo, the trip is on ... Thanks, Karen"): the
    // greeting then opens what is kept on a line of its own, and the sign-off closes it on its line.
    std::u16string inlineGreeting;
    bool signsInline = false;
    if (reading.inSentences && (reading.count || reading.wordLimit)) {
        const auto ownLine = [&](std::size_t k) {
            return (k == 0 || hasLineBreak(gapAfter(parts[k - 1]))) && (k + 1 == parts.size() || hasLineBreak(gapAfter(parts[k])));
        };
        constexpr std::size_t kMostGreetingWords = 4;
        const auto first = std::ranges::find_if(parts, [](const Segment& part) { return part.words > 0; });
        if (first != parts.end()) {
            const std::size_t k = static_cast<std::size_t>(first - parts.begin());
            if (ownLine(k) && first->words <= kMostGreetingWords && trimmedUtf16(first->corrected).ends_with(u',')) greetingLine = k;
            const std::size_t greeting = salutationLength(first->corrected);
            if (!greetingLine && greeting > 0 && greeting < first->corrected.size()) {
                inlineGreeting = trimmedUtf16(std::u16string_view(first->corrected).substr(0, greeting));
                if (!inlineGreeting.ends_with(u',')) inlineGreeting.clear();
            }
        }
        const auto last = std::ranges::find_if(parts.rbegin(), parts.rend(), [](const Segment& part) { return part.words > 0; });
        if (last != parts.rend() && last + 1 != parts.rend()) {
            const std::size_t k = static_cast<std::size_t>(parts.rend() - last) - 1;
            const std::u16string closing = trimmedUtf16(parts[k].corrected);
            const std::size_t comma = closing.find(u", ");
            if (k > 0 && !hasLineBreak(gapAfter(parts[k - 1])) && comma != std::u16string::npos && isSignOff(closing.substr(0, comma)) &&
                isSignOff(closing)) {
                signOffLine = k;
                signsInline = true;
            }
        }
        // The name under it ("Sinéad") is a short line of its own with no stop; a closing the list of
        // sign-offs lacks ("Many thanks and best wishes,") is a short line ending in a comma.
        constexpr std::size_t kLinesFromTheEnd = 3, kMostNameWords = 6, kMostClosingWords = 7;
        for (std::size_t k = parts.size(), seen = 0; k-- > 0 && seen < kLinesFromTheEnd;) {
            if (parts[k].words == 0) continue;
            const std::u16string line = trimmedUtf16(parts[k].corrected);
            // The name may have a role under it ("Claire Hodgson\nProperty Manager", "Secretary, Ellesmere Rotary Club").
            const bool name = seen < 2 && (seen == 0 || signOffLine == k + 1) && parts[k].words <= kMostNameWords &&
                              !line.empty() && u_isupper(line.front()) &&
                              std::u16string_view(u".?!,:").find(line.back()) == std::u16string_view::npos;
            ++seen;
            if (!ownLine(k)) continue;
            const bool closing = isSignOff(line) || (line.ends_with(u',') && parts[k].words <= kMostClosingWords);
            if (closing || (name && k > 0)) signOffLine = k;
            if (!closing && !name) break;
        }
    }
    const auto inFrame = [&](std::size_t k) { return k == greetingLine || (signOffLine && k >= *signOffLine); };
    // A numbered step of the text ("3. Enter the supplier's legal name"), read from its line as written: the
    // number may stand as a sentence of its own ("3.").
    const auto numberedItem = [&](std::size_t k) {
        if (parts[k].words == 0) return false;
        std::size_t lineStart = parts[k].begin;
        while (lineStart > request.range.location && text[lineStart - 1] != u'\n') --lineStart;
        const std::u16string_view line = text.substr(lineStart, parts[k].contentEnd - lineStart);
        const std::size_t markerEnd = line.size() - withoutListMarker(line).size();
        return markerEnd > 0 && u_isdigit(line.front()) != 0 && markerEnd >= parts[k].begin - lineStart;
    };
    // "Shorten it to 4 steps": the reader still starts where the steps start, whatever the first one weighs,
    // and the steps stay numbered; "three bullets" of numbered steps are bullets.
    const bool stepsAsked = reading.count && folded(request.instructions).find(u"step") != std::u16string::npos;
    // Asked only of a text with a numbered step.
    const auto firstStep = [&] {
        std::size_t first = 0;
        while (!numberedItem(first)) ++first;
        return first;
    };
    const auto itemIsStep = [&](const Segment* item) { return numberedItem(static_cast<std::size_t>(item - parts.data())); };
    // A key point that opens on "He", "They" or "This is" joins the point of the sentence before it, which
    // names what it points at; flagged by keySentences for the plain key points.
    std::vector<bool> joinsPrevious(parts.size(), false);
    // "He said ...", "They've asked ...", "That's ...", "The remaining 20% ...": a pronoun of a person, one
    // shortened with its verb, or an opening on what the sentence before counted.
    // "The owner is called Fiona" after "We're staying at a cottage": the owner is the cottage's.
    const std::vector<bool> ofThePrevious = opensOnAThingOfThePrevious(bodies);
    const auto pointsBackAt = [&](std::size_t k, bool bridging = true) {
        static constexpr std::u16string_view kPointers[] = {u"he", u"she", u"his", u"her", u"it", u"they", u"that", u"this"};
        const std::u16string_view body = withoutOpeningConnective(bodies[k]);
        std::u16string first = folded(body.substr(0, body.find(u' ')));
        std::ranges::replace(first, u'\u2019', u'\'');
        const bool contracted = first.find(u'\'') != std::u16string::npos;
        first = first.substr(0, first.find(u'\''));
        const bool person = first == u"he" || first == u"she" || first == u"his" || first == u"her";
        // "I said I would consider it.": a short sentence that ends on what it acts on names it before.
        constexpr std::size_t kShortSentenceWords = 8;
        const std::u16string lower = folded(body);
        const bool endsOnIt = parts[k].words <= kShortSentenceWords &&
                              (lower.ends_with(u" it.") || lower.ends_with(u" them.") || lower.ends_with(u" that."));
        // "Some found them useful", "Please fill it in": what is acted on early in a sentence was named before
        // it. A task asked of someone by name ("Maya, could you ask them ...") is their point as it stands.
        constexpr std::size_t kEarlyLetters = 24;
        const std::u16string_view early = std::u16string_view(lower).substr(0, kEarlyLetters);
        const std::optional<OwnedTask> task = ownedTask(body);
        const bool named = task && task->asked && task->who != u"Me" && task->who != u"Someone" && task->who != u"Everyone";
        const bool actsOnThem = !named && std::ranges::any_of(std::array<std::u16string_view, 3>{u" them ", u" him ", u" it "},
                                                              [&](auto pronoun) { return early.find(pronoun) != std::u16string_view::npos; });
        // "Paysmith rejected most of these requests", "come in their PE kit on those days": the things meant
        // were named before. Not "those who ...", "those of you ...", which name their own.
        const bool pointsAtThings = [&] {
            for (const std::u16string_view pointer : {u" these ", u" those "}) {
                const std::u16string spaced = u" " + lower;
                for (std::size_t at = spaced.find(pointer); at != std::u16string::npos; at = spaced.find(pointer, at + 1)) {
                    const std::u16string_view next = std::u16string_view(spaced).substr(at + pointer.size());
                    const std::u16string_view word = next.substr(0, next.find_first_of(u" ,.;:"));
                    if (!word.empty() && word != u"who" && word != u"of" && word != u"that" && word != u"which") return true;
                }
            }
            return false;
        }();
        return opensWithDanglingPronoun(body) || person || endsOnIt || actsOnThem || pointsAtThings || isInfinitiveListItem(bodies[k]) ||
               opensOnThePrevious(originals[k]) || (bridging && ofThePrevious[k] && !startsParagraph[k]) ||
               (contracted && std::ranges::find(kPointers, first) != std::end(kPointers));
    };
    // How many sentences before a point that points back it takes to name what it points at (the "He" of
    // "He can come on Thursday" after "He said ..." after "The engineer came"), within its paragraph and
    // among the sentences that may be points; none when it cannot be named so.
    constexpr std::size_t kMostSentencesJoined = 3;
    const auto sentencesBack = [&](std::size_t k, const std::vector<double>& weights) -> std::optional<std::size_t> {
        std::size_t back = 0;
        for (std::size_t at = k; pointsBackAt(at); --at, ++back) {
            if (back + 1 >= kMostSentencesJoined || at == 0 || startsParagraph[at] || parts[at - 1].words == 0 ||
                weights[at - 1] < 0) {
                // "The budget was approved" after a title names its own thing: it stands alone.
                if (ofThePrevious[at] && !pointsBackAt(at, false)) return back;
                return std::nullopt;
            }
        }
        return back;
    };
    // A handful of the sentences that matter, not every sentence.
    const auto keySentences = [&] {
        std::vector<double> weights = sentenceWeights(bodies, segmenter_);
        if (reading.inSentences) {
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (inFrame(k)) weights[k] = -1;
            }
            // The question or request a letter ends on is what it is written for.
            for (std::size_t k = parts.size(); k-- > 0;) {
                if (parts[k].words == 0 || inFrame(k)) continue;
                if (weights[k] >= 0 && asksTheReader(bodies[k], segmenter_)) {
                    weights[k] = 1 + *std::ranges::max_element(weights);
                }
                break;
            }
        }
        // A key point is a fact of the text, not what the text holds ("This report sets out ...").
        // Nor one whose subject, after an opening phrase, points at a sentence left out ("With more space, it can ...").
        for (std::size_t k = 0; k < parts.size() && type == RewriteType::takeaways; ++k) {
            const std::size_t comma = originals[k].find(u", ");
            // "..., it would be helpful if" points at nothing: only a pronoun that does something counts.
            const std::u16string after = comma == std::u16string_view::npos ? std::u16string() : folded(originals[k].substr(comma + 2));
            const bool dummyIt = after.starts_with(u"it is ") || after.starts_with(u"it was ") ||
                                 after.starts_with(u"it would ") || after.starts_with(u"it will be ") ||
                                 after.starts_with(u"it's ") || after.starts_with(u"it may ") || after.starts_with(u"it might ");
            const bool pointsBackAfterPhrase = comma != std::u16string_view::npos && !dummyIt &&
                                               !hasFiniteVerb(originals[k].substr(0, comma)) &&
                                               opensWithDanglingPronoun(after);
            // "During those weeks ..." after a sentence that cannot come with it ("It was off the road ...").
            const bool cannotBringPrevious = opensOnThePrevious(originals[k]) &&
                                             (k == 0 || startsParagraph[k] || opensWithDanglingPronoun(bodies[k - 1]));
            // Each still counts toward the text's size: a report keeps its point a section.
            if (weights[k] >= 0 && (tellsWhatTheTextHolds(originals[k]) || pointsBackAfterPhrase || cannotBringPrevious)) {
                weights[k] = kRemarkWeight;
            }
            // An apology for a slow answer or a title line ("So, Dad's 60th!!") counts toward the text's size
            // but makes no point.
            if (weights[k] >= 0 && (isMessageChatter(originals[k]) || isTitleFragment(originals[k]))) weights[k] = kRemarkWeight;
        }
        // The name signed under a closing ("Thank you for your support,\nThe Save Elm Road Library group") is no point.
        for (std::size_t k = parts.size(); k-- > 1 && type == RewriteType::takeaways;) {
            if (parts[k].words == 0) continue;
            const std::u16string line = trimmedUtf16(parts[k].corrected);
            const bool unstopped = !line.ends_with(u'.') && !line.ends_with(u'!') && !line.ends_with(u'?');
            if (unstopped && trimmedUtf16(parts[k - 1].corrected).ends_with(u',') && weights[k] >= 0) weights[k] = -1;
            break;
        }
        // "Under 40 words": what the text opens on, then the heaviest sentences that still fit beside the
        // letter's frame.
        if (reading.inSentences && reading.wordLimit) {
            constexpr std::size_t kFewestWordsOfAStatement = 4;
            std::vector<std::size_t> words;
            std::vector<int> ranks;
            std::size_t frame = 0;
            std::optional<std::size_t> opening;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                words.push_back(parts[k].words);
                // What the reader is asked and what was decided come before any other fact.
                // "We would be grateful if you could send the photos" asks as plainly as "please send".
                // So does "we would also like".
                std::u16string lower = folded(bodies[k]);
                for (std::size_t also = lower.find(u" also "); also != std::u16string::npos; also = lower.find(u" also ", also)) {
                    lower.erase(also, 5);
                }
                const bool requests = saysWhatIsWanted(lower, segmenter_) || lower.find(u"if you could ") != std::u16string::npos ||
                                      lower.find(u"if you would ") != std::u16string::npos;
                const std::u16string dates = datesIn(bodies[k], segmenter_);
                const bool dated = hasDigit(bodies[k]) || !dates.empty();
                // A text made shorter, with no number of words asked, keeps every request in it.
                ranks.push_back(requests && reading.shareKept ? kRankKeptWhole
                                : requests || asksOrDecides(bodies[k], segmenter_) ? 2
                                : dated                                             ? 1
                                                                                    : 0);
                // "Thank you for hosting on Thursday 9 October at 7:30pm" may hold the only date: a sentence
                // with a date, a figure or a request is a fact, whatever courtesy it opens with ("thanks for
                // yesterday" names no date to keep).
                const bool namesDate = hasDigit(bodies[k]) || std::ranges::any_of(dates, [](char16_t c) { return u_isupper(c) != 0; });
                if (weights[k] < 0 && !inFrame(k) && parts[k].words > 0 && (requests || namesDate) && isCourtesyRemark(bodies[k])) {
                    weights[k] = 0;
                }
                if (inFrame(k)) frame += parts[k].words;
                else if (!opening && weights[k] >= 0 && parts[k].words >= kFewestWordsOfAStatement) opening = k;
            }
            frame += countedWords(inlineGreeting);
            return sentencesWithin(weights, words, ranks, opening, *reading.wordLimit > frame ? *reading.wordLimit - frame : 0);
        }
        // The plain key points: what a sentence does for the reader, not only its words, says whether it
        // is a point at all, and a short text bears fewer of them.
        const bool plainPoints = type == RewriteType::takeaways && !reading.count && !reading.inSentences;
        std::size_t totalWords = 0;
        for (const Segment& part : parts) totalWords += part.words;
        const std::size_t borne = keyPointCount(usableSentences(weights));
        if (plainPoints) {
            // Greetings, attendee lines, sign-offs and "I wanted to check in about ..." are no points.
            constexpr std::size_t kMessageWords = 600;
            const std::vector<SentenceRole> roles = sentenceRoles(bodies, weights, segmenter_, totalWords <= kMessageWords);
            for (std::size_t k = 0; k < parts.size(); ++k) {
                // Still counted toward the text's size, so that a report keeps its one point a section.
                if (weights[k] >= 0 && (roles[k] == SentenceRole::frame || roles[k] == SentenceRole::chatter)) {
                    weights[k] = kRemarkWeight;
                }
            }
        }
        // A comparison's points are its items and its verdict.
        std::vector<std::size_t> compared = comparisonSentences(bodies, segmenter_);
        std::erase_if(compared, [&](std::size_t k) { return weights[k] < 0; });
        // "In five bullets": as many as asked, else as many as the text bears, two and one more for each
        // kWordsPerKeyPoint words of prose (notes' items are terse: about one for each kWordsPerItemPoint
        // words); a summary in sentences is a short paragraph, markedly shorter than its text.
        std::size_t items = 0, sentences = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (weights[k] < 0) continue;
            ++sentences;
            items += originals[k].size() != parts[k].corrected.size() ? 1 : 0;
        }
        const bool notes = items * 2 >= sentences && items > 0;
        constexpr std::size_t kWordsPerKeyPoint = 50, kWordsPerItemPoint = 15, kFewestKeyPoints = 3, kBasePoints = 2;
        const std::size_t plainCount = notes ? totalWords / kWordsPerItemPoint : kBasePoints + totalWords / kWordsPerKeyPoint;
        constexpr std::size_t kWordsPerSummarySentence = 70, kFewestSummarySentences = 2, kMostSummarySentences = 5;
        const std::size_t inProse =
            std::clamp(totalWords / kWordsPerSummarySentence, kFewestSummarySentences, kMostSummarySentences);
        const std::size_t count = reading.count.value_or(
            plainPoints         ? std::min(borne, std::max(kFewestKeyPoints, plainCount))
            : reading.inSentences ? std::min(borne, inProse)
                                  : borne);
        const bool tooMany = reading.count && compared.size() > *reading.count;
        if (!compared.empty() && !tooMany) return compared;
        // A sentence that points back is a point only with the one it points at; a summary in a few
        // sentences has no room to bring that one along.
        for (std::size_t k = 0; plainPoints && k < parts.size(); ++k) {
            if (weights[k] >= 0 && !sentencesBack(k, weights)) weights[k] = kRemarkWeight;
        }
        for (std::size_t k = 0; reading.inSentences && !reading.count && k < parts.size(); ++k) {
            if (weights[k] >= 0 && pointsBackAt(k)) weights[k] = kRemarkWeight;
        }
        std::vector<std::size_t> chosen = heaviestSentences(bodies, weights, count, plainPoints);
        // Sentences joined into one point leave room for as many more points, taken once more from the heaviest.
        constexpr std::size_t kRounds = 3;
        for (std::size_t sentences = count, round = 0; plainPoints && round < kRounds; ++round) {
            joinsPrevious.assign(parts.size(), false);
            std::vector<std::size_t> joined;
            std::size_t points = 0;
            for (const std::size_t k : chosen) {
                const std::size_t back = *sentencesBack(k, weights);
                for (std::size_t at = k - back; at <= k; ++at) {
                    if (!joined.empty() && joined.back() >= at) continue;
                    joinsPrevious[at] = at + back > k;
                    points += joinsPrevious[at] ? 0 : 1;
                    joined.push_back(at);
                }
            }
            if (round + 1 == kRounds || points >= count || chosen.size() < sentences) {
                chosen = std::move(joined);
                break;
            }
            sentences += count - points;
            chosen = heaviestSentences(bodies, weights, sentences, true);
        }
        if (stepsAsked && !chosen.empty() && std::ranges::all_of(chosen, numberedItem)) {
            if (firstStep() != chosen.front()) {
                chosen.erase(std::ranges::min_element(chosen, {}, [&](std::size_t k) { return weights[k]; }));
                chosen.insert(chosen.begin(), firstStep());
            }
        }
        // What the text asks of its reader is a point of it whatever its weight, one more than the text bears at most.
        const std::size_t mostPoints = std::min(kMostKeyPoints, count + 1);
        for (std::size_t k = 0; k < bodies.size() && !reading.count && chosen.size() < mostPoints; ++k) {
            if (weights[k] >= 0 && std::ranges::find(chosen, k) == chosen.end() && asksTheReader(bodies[k], segmenter_) &&
                !pointsBackAt(k)) {
                chosen.insert(std::ranges::upper_bound(chosen, k), k);
            }
        }
        return chosen;
    };
    // A key point stands alone: no "Second," that leans on a point left out,
    // and no chat shorthand; a list keeps the text's own register.
    // The sentences a list item holds are worded one by one, without a title in front ("2. Beta feedback. 140
    // beta users ..."), so that no cut runs from one into the next.
    const auto sentenceBySentence = [](std::u16string_view item, const auto& worded) {
        std::vector<std::u16string_view> pieces = sentencesOfItem(item);
        if (pieces.size() > 1 && isTitleFragment(pieces.front())) pieces.erase(pieces.begin());
        std::u16string joined;
        for (const std::u16string_view piece : pieces) {
            const std::u16string one = worded(joined.empty() ? withoutOpeningConnective(piece) : piece);
            if (!one.empty()) joined += (joined.empty() ? u"" : u" ") + one;
        }
        return joined;
    };
    // "Right, so Claire's leaving do is on Friday": the words that take the floor in a chat are no part of an item.
    const auto withoutChatOpener = [](std::u16string_view body) {
        static constexpr std::u16string_view kOpeners[] = {u"right, so ", u"right so ", u"ok, so ", u"ok so ", u"okay, so ",
                                                           u"okay so ", u"right, ", u"okay, ", u"ok, ", u"well, ", u"anyway, "};
        const std::u16string lower = folded(body.substr(0, std::min<std::size_t>(body.size(), 12)));
        for (const std::u16string_view opener : kOpeners) {
            if (lower.starts_with(opener) && body.size() > opener.size() + 1) return body.substr(opener.size());
        }
        return body;
    };
    const auto standalone = [&](std::size_t k) {
        const std::u16string saluted(withoutSalutation(bodies[k]));
        return sentenceBySentence(type == RewriteType::bullets ? withoutChatOpener(saluted) : saluted, [&](std::u16string_view body) {
            return type == RewriteType::bullets ? withWholeBrackets(restyle(body, SentenceStyle::concise, segmenter_, typographic))
                                                : restyledOnItsOwn(body, segmenter_, typographic);
        });
    };
    const std::u16string marker = request.suppressListMarkers || reading.inSentences ? u"" : u"- ";
    // The part of the text an own instruction asks for ("the requests", "the tasks"), else all of it.
    const ListSubset subset = request.type == RewriteType::openEnded ? listSubsetAsked(request.instructions) : ListSubset{};
    // Any other part named ("only the prices", "just the downsides"): its sentences, read under their headings.
    std::optional<InstructionScope> scope;
    std::vector<std::size_t> scoped;
    if (request.type == RewriteType::openEnded &&
        ((type == RewriteType::bullets && !subset.any()) || (type == RewriteType::tables && !subset.tasks))) {
        scope = scopeAsked(request.instructions);
    }
    // "A table of the risks and owners": the risks, each with who deals with it; the tasks' owners are another table.
    bool ownersAsked = false;
    if (request.type == RewriteType::openEnded && type == RewriteType::tables && subset.tasks) {
        scope = scopeAsked(request.instructions);
        if (scope && !scope->downsides && !scope->upsides) scope.reset();
        ownersAsked = scope.has_value();
    }
    if (scope) {
        const auto isHeadingAt = [&](std::size_t k) {
            const bool ownLine = startsParagraph[k] && (k + 1 == parts.size() || hasLineBreak(gapAfter(parts[k])));
            return parts[k].words > 0 && ownLine && isHeadingLine(bodies[k], parts[k].words);
        };
        // A document's head (its title, "Prepared for ...", the author, the date) is the block of lines
        // above the first blank line when none of them is a sentence: it is about the text, no row of it.
        std::size_t headEnd = 0;
        for (std::size_t k = 0, lines = 0; k < parts.size(); ++k) {
            // A blank line may stand as a part of its own.
            if (parts[k].words == 0) {
                if (lines >= 2) headEnd = k;
                break;
            }
            const std::u16string line = trimmedUtf16(parts[k].corrected);
            const std::u16string_view gap = gapAfter(parts[k]);
            if (line.ends_with(u'.') || line.ends_with(u'?') || line.ends_with(u'!')) break;
            if (!hasLineBreak(gap)) continue;
            ++lines;
            if (std::count(gap.begin(), gap.end(), u'\n') >= 2) {
                if (lines >= 2) headEnd = k + 1;
                break;
            }
        }
        // "The recommendations" of a text with a "Recommendations" heading are what stands under it, not
        // every sentence elsewhere that mentions them.
        for (std::size_t k = headEnd; k < parts.size() && !scope->hasOwnHeading; ++k) {
            scope->hasOwnHeading = isHeadingAt(k) && headingNamesPart(*scope, bodies[k]);
        }
        std::u16string_view heading;
        std::size_t headingAt = parts.size();
        // What a heading stands over runs to the next heading in blocks of one shape: paragraphs, or list items;
        // a paragraph after its list ("Risks", two items, then "Spending so far is ...") is under none.
        std::optional<bool> sectionIsList;
        std::size_t previousEnd = 0;
        for (std::size_t k = headEnd; k < parts.size(); ++k) {
            if (parts[k].words == 0) continue;
            const std::u16string_view gap = text.substr(previousEnd, parts[k].begin - std::min(previousEnd, parts[k].begin));
            previousEnd = parts[k].contentEnd;
            if (isHeadingAt(k)) {
                heading = bodies[k];
                headingAt = k;
                sectionIsList.reset();
                continue;
            }
            const bool listItem = originals[k].size() != parts[k].corrected.size();
            if (k == headingAt + 1) sectionIsList = listItem;
            const bool newBlock = k != headingAt + 1 && std::count(gap.begin(), gap.end(), u'\n') >= 2;
            if (newBlock && sectionIsList && *sectionIsList != listItem) heading = {};
            if (inScope(*scope, bodies[k], heading)) scoped.push_back(k);
        }
        if (scoped.empty()) throw RephraserError(RephraserErrorCode::instructionsNotHandled, nothingInScope(*scope));
        // "Turn the rota into a table": a part that is every sentence of the text is the text itself, laid out whole.
        std::size_t sentences = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) sentences += parts[k].words > 0 && !isHeadingAt(k) && !bodies[k].ends_with(u':') ? 1 : 0;
        // "A table of the quotes with price and start date": the items the text compares are the part asked.
        const std::optional<ProseTable> compared = type == RewriteType::tables ? comparisonTable(bodies, segmenter_) : std::nullopt;
        const bool itemsAsked = compared && std::ranges::all_of(scoped, [&](std::size_t k) {
            return std::ranges::find(compared->rows, k) != compared->rows.end();
        });
        if ((scoped.size() == sentences || itemsAsked) && !ownersAsked) {
            scope.reset();
            scoped.clear();
        }
    }
    // A point taken out of its text in plain words ("I was wondering whether you could" asks "Could you").
    const auto plainPoint = [&](std::size_t k) {
        return sentenceBySentence(withoutSalutation(bodies[k]),
                                  [&](std::u16string_view body) { return restyledOnItsOwn(body, segmenter_, typographic); });
    };
    // The tasks a sentence hands out, read in plain words; those after ", so" count too ("..., so everyone reply").
    const auto tasksOf = [&](std::size_t k) {
        const std::u16string plain = plainPoint(k);
        std::vector<OwnedTask> found = ownedTasks(plain);
        const std::size_t so = folded(plain).find(u", so ");
        if (found.empty() && so != std::u16string::npos) found = ownedTasks(std::u16string_view(plain).substr(so + 5));
        return found;
    };
    // Points of their own, each on a line of the list.
    const auto lines = [&](const std::vector<std::u16string>& points) {
        std::u16string joined;
        for (const std::u16string& point : points) joined += (joined.empty() ? std::u16string() : u"\n" + marker) + point;
        return joined;
    };
    const auto taskLines = [&](const std::vector<OwnedTask>& found) {
        std::vector<std::u16string> points;
        for (const OwnedTask& task : found) points.push_back(taskPoint(task));
        return lines(points);
    };
    std::vector<std::size_t> taskRows;
    std::vector<OwnedTask> tasks;
    std::size_t labelledTasks = 0;   // given on "Action: Daniel to ..." lines
    // The number a line opens with as a list item ("3. Enter the ..."), 0 for none.
    const auto stepNumber = [&](std::size_t k) -> std::size_t {
        if (!startsLine(parts[k])) return 0;
        const std::u16string line = trimmedUtf16(parts[k].corrected);
        std::size_t digits = 0;
        while (digits < line.size() && digits < 3 && u_isdigit(line[digits]) != 0) ++digits;
        if (digits == 0 || withoutListMarker(line).size() == line.size()) return 0;
        return static_cast<std::size_t>(std::stoul(basalis::toUtf8(line.substr(0, digits))));
    };
    // The last sentence on the line sentence `k` is on.
    const auto lineEndAt = [&](std::size_t k) {
        while (k + 1 < parts.size() && !hasLineBreak(gapAfter(parts[k]))) ++k;
        return k;
    };
    std::vector<std::size_t> steps;   // the sentences that open numbered steps, when a table lays them out
    if (type == RewriteType::tables) {
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (parts[k].words == 0) continue;
            std::vector<OwnedTask> found = tasksOf(k);
            // "Action: Daniel to book", not "Actions: split the script (Marek)" nor a label over several
            // people's tasks ("For the barbecue: Dev's bringing burgers, Olu will bring drinks").
            const std::size_t colon = bodies[k].find(u": ");
            const bool ownerAfterLabel = colon != std::u16string_view::npos && colon + 2 < bodies[k].size() &&
                                         u_isupper(bodies[k][colon + 2]) != 0;
            labelledTasks += labelColon(parts[k]).has_value() && ownerAfterLabel && found.size() == 1 ? 1 : 0;
            for (OwnedTask& task : found) {
                taskRows.push_back(k);
                tasks.push_back(std::move(task));
            }
        }
    }
    // A complaint's history or an incident told by date: what happened when, a row per date. Laid out unasked
    // only for a text that hands out no tasks and has no headings of its own: notes and updates sort otherwise.
    const auto toldSentences = [&](bool asked) {
        const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
        std::vector<EventSentence> told;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // A heading stands over what follows it; the writer's name on the last line stands over nothing.
            const bool heading = parts[k].words > 0 && k + 1 < parts.size() && isHeadingLine(bodies[k], parts[k].words) &&
                                 hasLineBreak(gapAfter(parts[k])) &&
                                 std::any_of(parts.begin() + static_cast<std::ptrdiff_t>(k) + 1, parts.end(),
                                             [](const Segment& part) { return part.words >= 3; });
            if (heading && !asked) return std::vector<EventSentence>{};
            // "Nobody came." is a happening of two words.
            if (heading || parts[k].words < 2 || weights[k] < 0 || isFillerRemark(bodies[k]) || inFrame(k)) continue;
            told.push_back({k, standalone(k), startsParagraph[k], isQuestion(bodies[k]) || asksTheReader(bodies[k], segmenter_)});
        }
        return told;
    };
    const auto events = [&](bool asked) { return eventsTable(toldSentences(asked), asked, segmenter_); };
    const std::u16string instructed = folded(request.instructions);
    const bool whenAsked = request.type == RewriteType::openEnded && !subset.tasks &&
                           (instructed.find(u"happened") != std::u16string::npos || instructed.find(u"timeline") != std::u16string::npos ||
                            instructed.find(u"chronolog") != std::u16string::npos);
    // "The dates and what happened" names no part of the text but how to read all of it.
    if (whenAsked) {
        scope.reset();
        scoped.clear();
    }
    // "List what happened with dates": a line per happening, its date first.
    std::vector<EventSentence> toldForList;
    std::vector<DatedEvent> happenings;
    if (type == RewriteType::bullets && whenAsked) {
        toldForList = toldSentences(true);
        happenings = datedEvents(toldForList, segmenter_);
    }
    // Items worded other than as the sentence they come from: a task as who does what, requests one each.
    std::vector<std::optional<std::u16string>> worded(parts.size());
    std::vector<const Segment*> items;
    std::vector<std::u16string> texts;
    if (type == RewriteType::takeaways) {
        const std::vector<std::size_t> chosen = keySentences();
        // Tasks split into a line each while the points stay a handful.
        std::size_t lineCount = chosen.size();
        for (const std::size_t k : chosen) {
            items.push_back(&parts[k]);
            // A point that asks someone by name for something reads as their task ("Jaime: redo the
            // palette"); "Priya will send the deck" says it already.
            // A point of two sentences stays whole.
            const bool joined = joinsPrevious[k] || (k + 1 < parts.size() && joinsPrevious[k + 1]);
            const std::optional<OwnedTask> opening = ownedTask(plainPoint(k));
            std::vector<OwnedTask> found =
                opening && opening->asked && !reading.inSentences && !joined ? tasksOf(k) : std::vector<OwnedTask>{};
            // "Everyone who entered will get a refund" names who gets something, not who is to act.
            std::erase_if(found, [](const OwnedTask& task) {
                return task.who == u"Me" || task.who == u"Someone" || folded(task.what).starts_with(u"who ");
            });
            // Past the handful, the sentence stays whole.
            if (found.size() > 1 && lineCount + found.size() - 1 > kMostKeyPoints) found.clear();
            lineCount += found.empty() ? 0 : found.size() - 1;
            if (!found.empty()) worded[k] = taskLines(found);
        }
    } else if (type == RewriteType::tables && scope) {
        // Under a heading of its own a paragraph is one point: "The supplier moved the lift to 22 July. Ewan is
        // asking for a second team." is a risk and what is done about it.
        std::vector<std::size_t> rowsAt;
        std::vector<std::u16string> joined;
        for (std::size_t i = 0; i < scoped.size(); ++i) {
            const std::size_t k = scoped[i];
            if (scope->hasOwnHeading && i > 0 && scoped[i - 1] + 1 == k && !hasLineBreak(gapAfter(parts[k - 1]))) {
                joined.back() += u" " + std::u16string(bodies[k]);
                continue;
            }
            rowsAt.push_back(k);
            joined.emplace_back(bodies[k]);
        }
        std::vector<std::u16string_view> cells = bodies;
        for (std::size_t r = 0; r < rowsAt.size(); ++r) cells[rowsAt[r]] = joined[r];
        scoped = rowsAt;
        // Who owns a point is who the point, or a sentence after it in its paragraph, says acts on it.
        std::vector<std::u16string> owners;
        for (std::size_t k : scoped) {
            if (!ownersAsked) break;
            std::u16string owner;
            for (std::size_t j = k; j < parts.size() && owner.empty(); ++j) {
                if (j > k && hasLineBreak(gapAfter(parts[j - 1]))) break;
                owner = openingDoer(bodies[j]);
                // "...was hard to find; Inga has already moved it.": a clause after a semicolon opens as a
                // sentence does, and a list item may hold several sentences.
                for (std::size_t at = 0; owner.empty() && at + 2 < bodies[j].size(); ++at) {
                    if ((bodies[j][at] == u';' || bodies[j][at] == u'.') && bodies[j][at + 1] == u' ') {
                        owner = openingDoer(bodies[j].substr(at + 2));
                    }
                }
            }
            owners.push_back(std::move(owner));
        }
        const std::vector<std::u16string> rows = scopedTableLines(*scope, cells, scoped, owners);
        for (std::size_t k = 0; k < scoped.size(); ++k) {
            items.push_back(&parts[scoped[k]]);
            texts.push_back(rows[k]);
        }
    } else if (scope) {
        // A paragraph that opens "First," or "Fourth," is one item of those the text counts: the sentences
        // after its first say more of it. So does "It costs £4,500" of the item before it, in its paragraph.
        const auto opensWithOrdinal = [&](std::size_t k) {
            static constexpr std::u16string_view kOrdinals[] = {u"first,", u"firstly,", u"second,", u"secondly,",
                                                                u"third,", u"thirdly,", u"fourth,", u"fifth,",
                                                                u"sixth,", u"seventh,", u"finally,", u"lastly,"};
            const std::u16string lower = folded(bodies[k]);
            return std::ranges::any_of(kOrdinals, [&](std::u16string_view ordinal) { return lower.starts_with(ordinal); });
        };
        bool countedItem = false;
        std::size_t last = 0;
        for (const std::size_t k : scoped) {
            const bool samePara = !items.empty() && last + 1 == k && !hasLineBreak(gapAfter(parts[last]));
            if (samePara && ((countedItem && !opensWithOrdinal(k)) || opensWithDanglingPronoun(withoutOpeningConnective(withoutSalutation(bodies[k]))))) {
                const Segment* item = items.back();
                *worded[static_cast<std::size_t>(item - parts.data())] += u" " + plainPoint(k);
                last = k;
                continue;
            }
            // "The manager makes the following five recommendations." announces the items; it is none of them.
            if (k != scoped.back() && (folded(bodies[k]).find(u"the following") != std::u16string::npos || bodies[k].ends_with(u':'))) {
                continue;
            }
            items.push_back(&parts[k]);
            worded[k] = plainPoint(k);
            countedItem = opensWithOrdinal(k);
            last = k;
        }
    } else if (type == RewriteType::tables) {
        const auto labelled = std::count_if(parts.begin(), parts.end(), [&](const Segment& s) { return labelColon(s).has_value(); });
        const auto sentences = std::count_if(parts.begin(), parts.end(), [](const Segment& s) { return s.words >= 3; });
        // "Label: details" lines make the table when they are a good part of
        // the text, the rest of it then stays out; a few among prose do not.
        std::optional<ProseTable> table;
        if (subset.tasks) table = tasksTable(taskRows, tasks, segmenter_);
        bool byDate = false;
        if (whenAsked && !table) {
            table = events(true);
            byDate = table.has_value();
        }
        // Columns asked that read as tasks ("status, issue, owner, date") in a text that hands out none: the
        // table the text's own layout makes.
        // A label repeated line after line ("Action: ...") heads no row of its own: those lines are the
        // text's points, not items with details.
        std::vector<std::u16string> labels;
        for (const Segment& segment : parts) {
            if (const std::optional<std::size_t> colon = labelColon(segment))
                labels.push_back(folded(trimmedUtf16(withoutListMarker(segment.corrected).substr(0, *colon))));
        }
        std::sort(labels.begin(), labels.end());
        const auto distinctLabels = std::unique(labels.begin(), labels.end()) - labels.begin();
        const bool byLabels = !table && labelled >= 2 && labelled * 3 >= sentences && distinctLabels * 3 >= labelled * 2;
        if (!table && !byLabels) table = paragraphItemsTable(bodies, startsParagraph);
        if (!table && !byLabels) table = comparisonTable(bodies, segmenter_);
        // An itinerary, a schedule or an agenda: a row per entry, by its day or time, under its title.
        // Its entries are its lines as written, however short ("11:00 Break"); a short first line of its own
        // without a stop is its title ("Tuesday 4 June").
        if (!table && !byLabels) {
            constexpr std::size_t kMostTitleWords = 6;
            std::vector<EventSentence> entries;
            std::optional<std::size_t> title;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (parts[k].words == 0 || inFrame(k) || isFillerRemark(bodies[k])) continue;
                const std::u16string body = trimmedUtf16(bodies[k]);
                if (entries.empty() && !title && parts[k].words <= kMostTitleWords && hasLineBreak(gapAfter(parts[k])) &&
                    !body.empty() && u_isalnum(body.back()) != 0) {
                    title = k;
                    continue;
                }
                entries.push_back({k, body, startsParagraph[k], isQuestion(bodies[k]) || asksTheReader(bodies[k], segmenter_)});
            }
            table = planTable(entries, segmenter_);
            byDate = table.has_value();
            if (table && title) table->header.insert(0, trimmedUtf16(parts[*title].corrected) + u"\n\n");
        }
        // A message that hands out several tasks reads best as who does what, by when. Minutes that mark
        // their actions ("Action: ...") keep what else was said; their actions alone are asked for by name.
        if (!table && !byLabels && tasks.size() - labelledTasks >= 3) {
            table = tasksTable(taskRows, tasks, segmenter_);
            // What the message says besides the tasks of when and where ("Kick off is 2pm at ours") goes beneath.
            const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
            for (std::size_t k = 0; k < parts.size() && table; ++k) {
                const bool said = parts[k].words >= 3 && weights[k] >= 0 && !isFillerRemark(bodies[k]) && !inFrame(k) &&
                                  std::ranges::find(taskRows, k) == taskRows.end();
                if (said && (!datesIn(bodies[k], segmenter_).empty() || std::ranges::any_of(bodies[k], [](char16_t c) { return u_isdigit(c) != 0; })))
                    table->notes.emplace_back(bodies[k]);
            }
        }
        // Instructions numbered 1, 2, 3 are steps: a row each, in their order and whole. Numbered questions
        // are what a message asks, laid out below.
        if (!table && !byLabels) {
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (stepNumber(k) != steps.size() + 1) continue;
                const std::size_t lineEnd = lineEndAt(k);
                const std::u16string last = trimmedUtf16(parts[lineEnd].corrected);
                const bool asks = std::any_of(parts.begin() + static_cast<std::ptrdiff_t>(k),
                                              parts.begin() + static_cast<std::ptrdiff_t>(lineEnd) + 1,
                                              [](const Segment& s) { return s.corrected.find(u'?') != std::u16string::npos; });
                if (asks || (!last.ends_with(u'.') && !last.ends_with(u'!'))) break;
                steps.push_back(k);
            }
            constexpr std::size_t kFewestSteps = 3;
            if (steps.size() < kFewestSteps) steps.clear();
        }
        // A message that is mostly questions lays out what it asks, a row each; a question that says nothing
        // on its own ("What do you think?", "Is that OK?") comes with the sentence it asks about.
        if (!table && !byLabels && steps.empty()) {
            const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
            std::vector<std::size_t> asked;
            std::vector<std::u16string> questions;
            std::vector<bool> states(parts.size(), false);   // a sentence of weight that asks nothing
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (parts[k].words < 3 || weights[k] < 0 || isFillerRemark(bodies[k])) continue;
                // A list item may ask and then say why ("When do we get the photos? My grandmother flies ...").
                if (!trimmedUtf16(bodies[k]).ends_with(u'?') && bodies[k].find(u"? ") == std::u16string_view::npos) {
                    states[k] = true;
                    continue;
                }
                constexpr std::size_t kMostWordsOfABareQuestion = 4;
                const bool bare = parts[k].words <= kMostWordsOfABareQuestion &&
                                  std::none_of(bodies[k].begin() + 1, bodies[k].end(), [](char16_t c) {
                                      return u_isupper(c) != 0 || u_isdigit(c) != 0;
                                  });
                const bool leans = (pointsBack(bodies[k]) || bare) && !startsParagraph[k] && k > 0 && parts[k - 1].words > 0 &&
                                   !trimmedUtf16(bodies[k - 1]).ends_with(u'?');
                asked.push_back(leans ? k - 1 : k);
                questions.push_back(leans ? standalone(k - 1) + u" " + standalone(k) : standalone(k));
                if (leans) states[k - 1] = false;
            }
            constexpr std::size_t kFewestQuestions = 3;
            if (asked.size() >= kFewestQuestions && asked.size() >= static_cast<std::size_t>(std::ranges::count(states, true))) {
                table = pointsTable(bodies, asked, questions, segmenter_, PointsAre::questions);
                // What the message says before it asks ("YES I'm up for Saturday!") goes beneath the questions:
                // its weightiest statement there. One said after a question is that question's reason.
                std::optional<std::size_t> said;
                for (std::size_t k = 0; k < asked.front(); ++k) {
                    if (states[k] && (!said || weights[k] > weights[*said])) said = k;
                }
                if (table && said) table->notes.push_back(standalone(*said));
            }
        }
        if (!table && !byLabels && steps.empty() && tasks.size() < 2) {
            table = events(false);
            byDate = table.has_value();
        }
        if (!table && !byLabels && steps.empty()) {
            // Web addresses are what a reader keeps of a text: their sentences join the points.
            std::vector<std::size_t> chosen = keySentences();
            // So are the sentences that say when something happens or what it costs: a table keeps every date of
            // a rota or a plan, and every fee of a price list.
            const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
            for (std::size_t k = 0; k < bodies.size(); ++k) {
                const bool priced = std::ranges::any_of(bodies[k], [](char16_t c) { return c == u'\u00A3' || c == u'\u20AC' || c == u'$'; });
                const bool dated = parts[k].words >= 3 && weights[k] >= 0 && !isFillerRemark(bodies[k]) && !inFrame(k) &&
                                   (priced || !datesIn(bodies[k], segmenter_).empty());
                if (dated || bodies[k].find(u"://") != std::u16string_view::npos) chosen.push_back(k);
            }
            std::sort(chosen.begin(), chosen.end());
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            std::vector<std::u16string> points;
            for (const std::size_t k : chosen) points.push_back(standalone(k));
            table = pointsTable(bodies, chosen, points, segmenter_);
            // Plain prose with nothing to compare and no one or no date named makes no table worth keeping.
            if (!table) throw RephraserError(RephraserErrorCode::instructionsNotHandled, std::string(kNothingToTabulate));
        }
        if (table) {
            // "The dates and what happened on each" names the two columns a timeline has.
            if (!byDate) underAskedColumns(*table, reading.columns);
            for (std::size_t k = 0; k < table->rows.size(); ++k) {
                items.push_back(&parts[table->rows[k]]);
                texts.push_back(k == 0 ? table->header + table->lines[k] : table->lines[k]);
            }
            std::u16string notes;
            for (const std::u16string& note : table->notes) notes += (notes.empty() ? u"" : u" ") + note;
            if (!notes.empty()) texts.back() += u"\n\n" + notes;
        } else if (!steps.empty()) {
            for (const std::size_t k : steps) items.push_back(&parts[k]);
        } else {
            // Lines headed by their labels ("Friday: land at 11:20. Evening: dinner at Da Enzo.") keep a label
            // inside a line with the row of that line, as a part of its details.
            const auto headsLine = [&](const Segment& segment) { return segment.words > 0 && labelColon(segment) && startsLine(segment); };
            const bool byLines = std::count_if(parts.begin(), parts.end(), headsLine) >= 2;
            for (const Segment& segment : parts) {
                if (segment.words > 0 && labelColon(segment) && (!byLines || startsLine(segment))) items.push_back(&segment);
            }
        }
    } else if (happenings.size() >= 2) {
        for (const DatedEvent& happening : happenings) {
            const std::size_t k = toldForList[happening.first].index;
            items.push_back(&parts[k]);
            worded[k] = happening.when + u": " + happening.event;
        }
    } else if (subset.any()) {
        // Only the part asked for, in plain words: list items under "I ask that you:" are requests, and a
        // question that points back ("Could you correct that?") comes with the sentence it points at.
        bool underRequests = false;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (parts[k].words == 0) continue;
            const bool listItem = originals[k].size() != parts[k].corrected.size();
            underRequests = (underRequests && listItem) || introducesRequests(bodies[k]);
            const std::vector<std::u16string> inARow = subset.requests ? requestsInARow(bodies[k]) : std::vector<std::u16string>{};
            const std::vector<OwnedTask> found = subset.tasks ? tasksOf(k) : std::vector<OwnedTask>{};
            // "I therefore ask that you:" introduces the requests; it is none of them.
            const bool asked = subset.requests && !introducesRequests(bodies[k]) &&
                               ((underRequests && listItem) || !inARow.empty() || asksTheReader(bodies[k], segmenter_) ||
                                asksFor(bodies[k]));
            const bool question = subset.questions && isQuestion(bodies[k]);
            const std::vector<std::u16string> brought = subset.things ? thingsToBring(bodies[k]) : std::vector<std::u16string>{};
            if (found.empty() && !asked && !question && brought.empty() && !(subset.decisions && recordsDecision(bodies[k])) &&
                !(subset.dates && !datesIn(bodies[k], segmenter_).empty() && !isCourtesyRemark(bodies[k]))) {
                continue;
            }
            if (!found.empty()) {
                worded[k] = taskLines(found);
            } else if (!brought.empty()) {
                worded[k] = lines(brought);
            } else if (!inARow.empty()) {
                worded[k] = lines(inARow);
            } else if (underRequests && listItem) {
                std::u16string_view item = bodies[k];
                if (item.ends_with(u"; and")) item.remove_suffix(5);
                while (!item.empty() && (item.back() == u';' || item.back() == u',' || item.back() == u' ')) item.remove_suffix(1);
                worded[k] = capitalizedFirst(item) + (item.ends_with(u'.') ? u"" : u".");
            } else {
                worded[k] = plainPoint(k);
            }
            const std::size_t previous = items.empty() ? 0 : static_cast<std::size_t>(items.back() - parts.data()) + 1;
            const bool leaning = (question && pointsBack(bodies[k])) || needsThePrevious(bodies[k]);
            if (leaning && found.empty() && k > previous && parts[k - 1].words > 0) {
                worded[k - 1] = standalone(k - 1) + u" " + *worded[k];
                items.push_back(&parts[k - 1]);
                continue;
            }
            items.push_back(&parts[k]);
        }
    }
    // A list of things to bring from a text that names none would be a list of something else.
    if (items.empty() && subset.things && type == RewriteType::bullets) {
        throw RephraserError(RephraserErrorCode::instructionsNotHandled, std::string(kNothingToBring));
    }
    if (items.empty() && type == RewriteType::bullets) {
        // Greetings, sign-offs, headings, attendee lines and thanks make no items of a list.
        const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
        // The lines under a sign-off of its own line ("Many thanks,\nMr Hughes and the Year 6 team") sign the text.
        constexpr std::size_t kLastLinesOfAFrame = 3;
        std::size_t signedFrom = parts.size();
        for (std::size_t k = parts.size(), seen = 0; k-- > 0 && seen < kLastLinesOfAFrame;) {
            if (parts[k].words == 0) continue;
            ++seen;
            if (startsParagraph[k] && hasLineBreak(gapAfter(parts[k])) && isSignOff(trimmedUtf16(parts[k].corrected))) signedFrom = k;
        }
        // A line the writer marked as an item is one, however short ("- Buy milk").
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const bool marked = parts[k].words > 0 && originals[k].size() != parts[k].corrected.size();
            if (k >= signedFrom && !marked) continue;
            if (marked || (parts[k].words >= 3 && weights[k] >= 0 && !isFillerRemark(bodies[k]) && !closesTheList(bodies[k]))) {
                items.push_back(&parts[k]);
            }
        }
        // A long report lists its heaviest points, in its own order, not every
        // sentence; web addresses are what a reader keeps of it.
        if (items.size() > kMostListItems) {
            const auto rank = [&](const Segment* item) {
                const std::size_t k = static_cast<std::size_t>(item - parts.data());
                return std::pair(bodies[k].find(u"://") != std::u16string_view::npos, weights[k]);
            };
            std::stable_sort(items.begin(), items.end(), [&](const Segment* a, const Segment* b) { return rank(a) > rank(b); });
            items.resize(kMostListItems);
            std::sort(items.begin(), items.end());
            // "They usually consist of ..." without the sentence that says who they are reads as nothing.
            std::erase_if(items, [&](const Segment* item) {
                const std::size_t k = static_cast<std::size_t>(item - parts.data());
                return opensWithDanglingPronoun(bodies[k]) && (k == 0 || std::find(items.begin(), items.end(), item - 1) == items.end());
            });
        }
    }
    if (items.empty()) {
        for (const Segment& segment : parts) {
            if (segment.words > 0) items.push_back(&segment);
        }
    }
    // An item the text gives twice is listed once.
    if (type == RewriteType::bullets) {
        std::unordered_set<std::u16string> seen;
        std::erase_if(items, [&](const Segment* item) {
            std::u16string body = folded(trimmedUtf16(bodies[static_cast<std::size_t>(item - parts.data())]));
            while (!body.empty() && std::u16string_view(u".!;,").find(body.back()) != std::u16string_view::npos) body.pop_back();
            return !seen.insert(std::move(body)).second;
        });
    }
    // "Three bullets for the board": the heaviest items asked for, in the text's order.
    if (type == RewriteType::bullets && reading.count && items.size() > *reading.count) {
        const std::vector<double> weights = sentenceWeights(bodies, segmenter_);
        const auto weightOf = [&](const Segment* item) { return weights[static_cast<std::size_t>(item - parts.data())]; };
        std::stable_sort(items.begin(), items.end(), [&](const Segment* a, const Segment* b) { return weightOf(a) > weightOf(b); });
        items.resize(*reading.count);
        // Heaviest first: the lightest gives way to the first step.
        if (stepsAsked && std::ranges::all_of(items, itemIsStep) && std::ranges::find(items, &parts[firstStep()]) == items.end()) {
            items.back() = &parts[firstStep()];
        }
        std::sort(items.begin(), items.end());
    }

    // "Please make sure you've done the following." or "Actions from Monday's meeting: Rosa ..." opens the
    // list: it heads the items as a line of its own, no item itself.
    std::u16string leadLine;
    constexpr std::size_t kFewestLedItems = 3;
    if (type == RewriteType::bullets && request.type != RewriteType::openEnded && items.size() >= kFewestLedItems) {
        const std::size_t k = static_cast<std::size_t>(items.front() - parts.data());
        const std::u16string body = trimmedUtf16(withoutSalutation(bodies[k]));
        const std::u16string lower = folded(body);
        const std::size_t colon = body.find(u": ");
        const auto wordsOf = [](std::u16string_view text) { return static_cast<std::size_t>(std::ranges::count(text, u' ')) + 1; };
        constexpr std::size_t kMostHeadingWords = 12, kMostTitleWords = 8, kFewestItemWords = 3;
        // "A few housekeeping points now that we're back": what the items are, counted loosely.
        static constexpr std::u16string_view kCounts[] = {u"a few ", u"some ", u"a couple of ", u"quick ", u"several "};
        static constexpr std::u16string_view kKinds[] = {u"points", u"things", u"reminders", u"notes", u"updates",
                                                         u"tips", u"rules", u"bits", u"details", u"changes"};
        const std::u16string_view counted = std::u16string_view(lower).substr(lower.starts_with(u"just ") ? 5 : 0);
        const bool namesItsItems =
            std::ranges::any_of(kCounts, [&](std::u16string_view count) { return counted.starts_with(count); }) &&
            wordsOf(body) <= kMostHeadingWords && std::ranges::none_of(body, [](char16_t c) { return u_isdigit(c) != 0; }) &&
            std::ranges::any_of(kKinds, [&](std::u16string_view kind) {
                const std::size_t at = counted.find(kind);
                return at != std::u16string_view::npos && wordsOf(counted.substr(0, at)) <= 4 &&
                       (at + kind.size() == counted.size() || u_isalpha(counted[at + kind.size()]) == 0);
            });
        // "Minutes, PTA meeting 4 March.": a first line that names what follows, without a verb of its own.
        static constexpr std::u16string_view kTitleWords[] = {u"minutes", u"notes", u"agenda", u"actions", u"summary",
                                                              u"update", u"updates", u"reminders", u"checklist", u"rota",
                                                              u"timetable", u"schedule"};
        const std::u16string_view firstWord = std::u16string_view(lower).substr(0, lower.find_first_of(u" ,:."));
        const bool title = colon == std::u16string::npos && wordsOf(body) <= kMostTitleWords && !hasFiniteVerb(body) &&
                           std::ranges::find(kTitleWords, firstWord) != std::end(kTitleWords);
        if (lower.ends_with(u"the following.") || lower.ends_with(u"the following:") || lower.ends_with(u"these things.") ||
            namesItsItems || title) {
            leadLine = standalone(k);
            if (leadLine.ends_with(u'.')) leadLine.pop_back();
            if (!leadLine.ends_with(u':')) leadLine.push_back(u':');
            items.erase(items.begin());
        } else if (colon != std::u16string::npos && !hasFiniteVerb(std::u16string_view(body).substr(0, colon)) &&
                   wordsOf(std::u16string_view(body).substr(0, colon)) <= kMostHeadingWords &&
                   wordsOf(std::u16string_view(body).substr(colon + 2)) >= kFewestItemWords && !worded[k] &&
                   !itemsInProse(body) && !actionsInProse(body)) {
            const std::u16string line = standalone(k);
            if (const std::size_t at = line.find(u": "); at != std::u16string::npos && at + 2 < line.size()) {
                leadLine = line.substr(0, at + 1);
                worded[k] = capitalizedFirst(std::u16string_view(line).substr(at + 2));
            }
        }
    }

    if (type == RewriteType::bullets || type == RewriteType::takeaways) {
        // Items and points are worded concisely; an item that already has a
        // marker gets only the one, and a line without a full stop gets none.
        for (const Segment* item : items) {
            const std::size_t k = static_cast<std::size_t>(item - parts.data());
            if (worded[k]) {
                texts.push_back(marker + *worded[k]);
                continue;
            }
            std::u16string line = standalone(k);
            // "We need: badges, flip charts and coffee" lists its items, one per line under it.
            if (type == RewriteType::bullets) {
                std::optional<ProseItems> listed = actionsInProse(line);
                // Actions asked for in a row, put in a numbered list, are its numbered steps under their lead.
                const bool steps = listed && subset.numbered;
                if (!listed) listed = itemsInProse(line);
                // A list whose first sentence lists things heads the list with its lead; the things are its items,
                // and so is a thing or two added after them ("oh and sellotape we're out").
                constexpr std::size_t kMostWordsOfAThingAfter = 5;
                const bool thingsAfter = std::all_of(items.begin() + 1, items.end(), [&](const Segment* after) {
                    const std::u16string lower = folded(bodies[static_cast<std::size_t>(after - parts.data())]);
                    const bool added = lower.starts_with(u"and ") || lower.starts_with(u"oh and ") ||
                                       lower.starts_with(u"also ") || lower.starts_with(u"plus ");
                    return added && after->words <= kMostWordsOfAThingAfter;
                });
                if (listed && item == items.front() && leadLine.empty() &&
                    (steps || (thingsAfter && request.type != RewriteType::openEnded))) {
                    leadLine = listed->lead;
                    line.clear();
                    for (const std::u16string& listedItem : listed->items) {
                        line += (line.empty() ? u"" : u"\n" + marker) + capitalizedFirst(listedItem);
                    }
                    texts.push_back(marker + line);
                    continue;
                }
                if (listed) {
                    line = listed->lead;
                    const std::u16string subMarker = marker.empty() ? u"" : u"  " + marker;
                    for (const std::u16string& listedItem : listed->items) line += u"\n" + subMarker + listedItem;
                    texts.push_back(marker + line);
                    continue;
                }
            }
            // A list item, as a key point, says its fact without the hedges and comments around it.
            // Only a line of one sentence: the trimming reads what follows a "but" as the rest of it.
            const auto oneSentence = [](std::u16string_view text) {
                for (const std::u16string_view stop : {u". ", u"? ", u"! "}) {
                    const std::size_t at = text.find(stop);
                    if (at != std::u16string_view::npos && at + stop.size() < text.size()) return false;
                }
                return true;
            };
            if (type == RewriteType::bullets && oneSentence(line) &&
                (line.ends_with(u'.') || line.ends_with(u'!') || line.ends_with(u'?'))) {
                line = withoutTrailingAside(line);
            }
            if (!bodies[k].ends_with(u'.') && line.ends_with(u'.')) line.pop_back();
            // "Can you bring back my dish when you come" was asked without its mark: an item ends as it asks.
            if (!line.empty() && u_isalnum(line.back()) != 0 && asksWithoutMark(line)) line.push_back(u'?');
            // A key point that introduced a list left out ends as a sentence,
            // and keeps its fact without the comment on it.
            if (type == RewriteType::takeaways && line.ends_with(u':')) line.back() = u'.';
            const auto asPoint = [&](std::u16string text) {
                // A closing aside is the whole point's last words.
                text = withoutTrailingAside(
                    sentenceBySentence(text, [](std::u16string_view one) { return withoutAsides(withoutLeadingLabel(one)); }));
                endAsSentence(text);
                return text;
            };
            if (type == RewriteType::takeaways) {
                line = asPoint(std::move(line));
                // "Cut this down to three sentences" is a shorter text: its sentences are cut as Concise cuts them.
                if (reading.inSentences) {
                    line = restyle(withConciseClauses(line), SentenceStyle::concise, segmenter_, typographic);
                    // A list item taken into a paragraph ends as a sentence does, not run into the next.
                    while (!line.empty() && (line.back() == u';' || line.back() == u',' || u_isWhitespace(line.back()) != 0)) line.pop_back();
                    if (!line.empty() && std::u16string_view(u".?!:\u201D\")").find(line.back()) == std::u16string_view::npos) line += u'.';
                }
                // "During those weeks ..." comes with the sentence that told of them, when it is in its paragraph.
                const bool previousLeftOut = k > 0 && !startsParagraph[k] && parts[k - 1].words > 0 &&
                                             std::find(items.begin(), items.end(), &parts[k - 1]) == items.end();
                // Not when that one too leans on a sentence before it ("It was off the road ...").
                if (previousLeftOut && opensOnThePrevious(originals[k]) && !opensWithDanglingPronoun(bodies[k - 1])) {
                    line = asPoint(standalone(k - 1)) + u" " + line;
                }
                if (joinsPrevious[k] && !texts.empty()) {
                    // "The committee proposes three priorities: to make sure ...; to set up ...".
                    if (isInfinitiveListItem(bodies[k]) && texts.back().ends_with(u'.') && !line.empty()) {
                        texts.back().back() = isInfinitiveListItem(bodies[k - 1]) ? u';' : u':';
                        line.front() = static_cast<char16_t>(u_tolower(line.front()));
                    }
                    texts.back() += u" " + line;
                    continue;
                }
            }
            texts.push_back(marker + line);
        }
        // A point joined to the one before it is no item of its own.
        std::erase_if(items, [&](const Segment* item) {
            return type == RewriteType::takeaways && joinsPrevious[static_cast<std::size_t>(item - parts.data())];
        });
        if (!texts.empty() && !leadLine.empty()) texts.front().insert(0, leadLine + u"\n");
        if (!texts.empty() && greetingLine) texts.front().insert(0, trimmedUtf16(parts[*greetingLine].corrected) + u"\n\n");
        if (!texts.empty() && !inlineGreeting.empty()) texts.front().insert(0, inlineGreeting + u"\n\n");
        if (!texts.empty() && signsInline) {
            texts.back() += u" " + trimmedUtf16(parts[*signOffLine].corrected);
        } else if (!texts.empty() && signOffLine) {
            std::u16string below;
            for (std::size_t k = *signOffLine; k < parts.size(); ++k) {
                if (parts[k].words == 0) continue;
                const bool sameLine = k > *signOffLine && !hasLineBreak(gapAfter(parts[k - 1]));
                below += (below.empty() ? u"" : sameLine ? u" " : u"\n") + trimmedUtf16(parts[k].corrected);
            }
            texts.back() += u"\n\n" + below;
        }
    } else if (texts.empty()) {
        // A table of "label: details" lines; the sentences after the details on their line belong to them.
        // Lines above the first and below the last (a title, a note) stay as they were, around the table;
        // greetings, sign-offs and the writer's name do not.
        const auto lineText = [&](const Segment* from, const Segment* to) {
            std::u16string kept;
            for (const Segment* part = from; part < to; ++part) {
                if (isSignOff(trimmedUtf16(part->corrected))) break;
                const std::size_t k = static_cast<std::size_t>(part - parts.data());
                // "Hi everyone," on a line of its own greets; it is no title or note.
                constexpr std::size_t kMostGreetingWords = 4;
                const bool greets = part->words <= kMostGreetingWords && trimmedUtf16(bodies[k]).ends_with(u',');
                if (part->words == 0 || greets) continue;
                const bool sameLine = part != from && !hasLineBreak(gapAfter(*(part - 1)));
                kept += (kept.empty() ? u"" : sameLine ? u" " : u"\n") + part->corrected;
            }
            return kept;
        };
        const std::u16string above = items.empty() ? u"" : lineText(parts.data(), items.front());
        // The last row takes the sentences after its label on its line: what is below starts after them.
        const Segment* lastRowEnd = items.empty() ? nullptr : items.back() + 1;
        while (lastRowEnd && lastRowEnd < parts.data() + parts.size() && !hasLineBreak(gapAfter(*(lastRowEnd - 1)))) ++lastRowEnd;
        const std::u16string below = items.empty() ? u"" : lineText(lastRowEnd, parts.data() + parts.size());
        // A rota's labels are its days.
        const bool byDay = std::all_of(items.begin(), items.end(), [&](const Segment* item) {
            const std::u16string label = trimmedUtf16(withoutListMarker(item->corrected).substr(0, labelColon(*item).value_or(0)));
            return isWeekday(basalis::toUtf8(label));
        });
        // A plan's labels are its dates ("Day 2, Tuesday 13 May").
        const bool byWhen = !byDay && !items.empty() && std::all_of(items.begin(), items.end(), [&](const Segment* item) {
            return !datesIn(withoutListMarker(item->corrected).substr(0, labelColon(*item).value_or(0)), segmenter_).empty();
        });
        // "Day 2 (Sun)": a trip's days, counted.
        const bool byDayCount = !byDay && !byWhen && !items.empty() && std::all_of(items.begin(), items.end(), [&](const Segment* item) {
            const std::u16string_view label = withoutListMarker(item->corrected);
            return label.starts_with(u"Day ") && label.size() > 4 && u_isdigit(label[4]) != 0;
        });
        const std::u16string header = !steps.empty() ? u"| Step | What to do |\n| --- | --- |\n"
                                                      : std::u16string(u"| ") + (byDay || byDayCount ? u"Day" : byWhen ? u"When" : u"Item") +
                                                            u" | Details |\n| --- | --- |\n";
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::u16string_view content = withoutListMarker(items[k]->corrected);
            const std::size_t colon = labelColon(*items[k]).value_or(0);
            std::u16string label = steps.empty() ? std::u16string(content.substr(0, colon)) : basalis::toUtf16(std::to_string(k + 1));
            std::u16string details(steps.empty() ? content.substr(colon + 1) : content);
            const Segment* const stop = k + 1 < items.size() ? items[k + 1] : parts.data() + parts.size();
            for (const Segment* next = items[k] + 1; next < stop && !hasLineBreak(gapAfter(*(next - 1))); ++next) {
                details += u" " + next->corrected;
            }
            std::u16string row = u"| " + tableCell(label) + u" | " + tableCell(details) + u" |";
            if (k + 1 == items.size() && !below.empty()) row += u"\n\n" + below;
            texts.push_back(k == 0 ? (above.empty() ? u"" : above + u"\n\n") + header + row : row);
        }
    }

    // "Put the questions in a numbered list": each item's marker its number; steps kept from numbered steps stay numbered.
    const bool stepsKept = stepsAsked && (type == RewriteType::takeaways || type == RewriteType::bullets) &&
                           !items.empty() && std::ranges::all_of(items, itemIsStep);
    if (!marker.empty() && ((subset.numbered && type == RewriteType::bullets) || stepsKept)) {
        std::size_t number = 0;
        for (std::u16string& text : texts) {
            for (std::size_t at = 0; at != std::u16string::npos; at = text.find(u"\n- ", at + 1)) {
                const std::size_t dash = at == 0 ? 0 : at + 1;
                if (text.compare(dash, marker.size(), marker) != 0) continue;
                text.replace(dash, marker.size(), basalis::toUtf16(std::to_string(++number)) + u". ");
            }
        }
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::size_t begin = k == 0 ? request.range.location : items[k]->begin;
        const std::size_t end = k + 1 < items.size() ? items[k + 1]->begin : request.range.end();
        // Sentences asked as prose make one paragraph.
        std::u16string pieceText = k == 0 ? texts[k] : (reading.inSentences ? u" " : u"\n") + texts[k];
        // A line break after the range's last item stays, so the next paragraph keeps its place.
        if (k + 1 == items.size()) {
            const Segment& last = parts.back();
            if (hasLineBreak(gapAfter(last))) pieceText += std::u16string(gapAfter(last));
        }
        pieces.push_back({std::move(pieceText), {begin, end - begin}});
    }
    return pieces;
}

}  // namespace penloom::platform::rephraser::local
