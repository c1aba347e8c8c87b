// The clause and sentence cuts of a concise rewrite.
#include "platform/rephraser/local/ConciseCuts.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/HedgeLexicon.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::u16string_view kLinks[] = {u"and ", u"but ", u"so ", u"or "};

struct Clause {
    std::u16string_view text;   // as written, trimmed
    std::u16string plain;       // folded, without a leading link or soft words
    bool startsWithBut = false;
};

bool namesOrCounts(std::u16string_view clause, bool first) {
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (u_isdigit(clause[i]) != 0) return true;
        // A capital inside the sentence names someone; the pronoun "I" does not.
        const bool wordStart = i == 0 || u_isalpha(clause[i - 1]) == 0;
        if (!wordStart || u_isupper(clause[i]) == 0 || (first && i == 0)) continue;
        const bool pronoun = clause[i] == u'I' && (i + 1 == clause.size() || u_isalpha(clause[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

std::u16string plainClause(std::u16string_view text) {
    std::u16string lower = folded(text);
    for (const std::u16string_view link : kLinks) {
        if (lower.starts_with(link)) {
            lower.erase(0, link.size());
            break;
        }
    }
    std::u16string plain;
    std::size_t at = 0;
    while (at < lower.size()) {
        std::size_t end = lower.find(u' ', at);
        if (end == std::u16string::npos) end = lower.size();
        const std::u16string_view word = std::u16string_view(lower).substr(at, end - at);
        if (!word.empty() && !isSoftWord(word)) {
            if (!plain.empty()) plain += u' ';
            plain += word;
        }
        at = end + 1;
    }
    return plain;
}

// Whether `opening` is only a greeting or an interjection ("Hi Dana", "OK").
bool greets(std::u16string_view opening) {
    static constexpr std::u16string_view kGreetings[] = {u"hi", u"hello", u"hey", u"dear", u"morning", u"thanks",
                                                         u"ok", u"okay", u"yes", u"no", u"sorry", u"good morning",
                                                         u"good afternoon", u"good evening"};
    const std::u16string lower = folded(opening);
    return std::ranges::any_of(kGreetings, [&](std::u16string_view greeting) {
        return lower.starts_with(greeting) && (lower.size() == greeting.size() || lower[greeting.size()] == u' ');
    });
}

bool isAside(const Clause& clause) { return isHedgeClause(clause.plain); }

bool opensWithHedge(const Clause& clause) { return local::opensWithHedge(std::u16string_view(clause.plain)); }

bool isHedge(const Clause& clause) {
    return isAside(clause) || opensWithHedge(clause);
}

// The sentence's clauses between ", " (the commas of "3,412" split nothing),
// its closing punctuation apart; none when a quotation or brackets make the
// commas someone else's.
bool splitClauses(std::u16string_view sentence, std::vector<Clause>& clauses, std::u16string_view& ending) {
    clauses.clear();
    if (sentence.find_first_of(u"\"\u201C\u201D()") != std::u16string_view::npos) return false;
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u'.' || sentence[end - 1] == u'!' || sentence[end - 1] == u'?')) --end;
    ending = sentence.substr(end);
    const std::u16string_view body = sentence.substr(0, end);
    std::size_t at = 0;
    while (at <= body.size()) {
        std::size_t comma = body.find(u", ", at);
        if (comma == std::u16string_view::npos) comma = body.size();
        std::u16string_view text = body.substr(at, comma - at);
        while (!text.empty() && u_isWhitespace(text.front())) text.remove_prefix(1);
        while (!text.empty() && u_isWhitespace(text.back())) text.remove_suffix(1);
        const bool first = clauses.empty();
        Clause clause{text, plainClause(text), folded(text).starts_with(u"but ")};
        // A clause that names someone or a figure is never only a hedge.
        if (namesOrCounts(text, first)) clause.plain.clear();
        clauses.push_back(std::move(clause));
        at = comma + 2;
    }
    return true;
}

}  // namespace

std::u16string withoutHedgeClauses(std::u16string_view sentence) {
    std::vector<Clause> clauses;
    std::u16string_view ending;
    if (!splitClauses(sentence, clauses, ending) || clauses.size() < 2) return std::u16string(sentence);
    std::size_t from = 0;
    // "Hi Dan, I was thinking, but it might ..." keeps its greeting before what follows the lead-in.
    const bool greeted = greets(clauses.front().text);
    bool leadInGone = false;
    // "I might be wrong about this, so please correct me if I am, but it seems ..." starts at "it seems".
    for (std::size_t k = 1; k < clauses.size(); ++k) {
        if (!clauses[k].startsWithBut) continue;
        // "Sorry, I know this is probably a silly question, but": an apology that only leads in goes too.
        if (std::all_of(clauses.begin() + (greeted ? 1 : 0), clauses.begin() + static_cast<std::ptrdiff_t>(k),
                        [](const Clause& c) { return isHedge(c) || c.plain == u"sorry"; }) &&
            (!greeted || k > 1)) {
            from = k;
            clauses[k].text.remove_prefix(4);
            leadInGone = greeted;
        }
        break;
    }
    std::u16string out;
    bool any = false;
    bool asideBefore = false;
    if (leadInGone) {
        out = std::u16string(clauses.front().text);
        any = true;
    }
    for (std::size_t k = from; k < clauses.size(); ++k) {
        // An aside goes with its commas ("which, if I'm honest, feels" gives
        // "which feels"); the sentence keeps at least one clause.
        const bool last = k + 1 == clauses.size();
        // A hedge after the first clause goes too ("It should be 15%, but I
        // might be wrong about that, so ..."), unless it leads to what follows.
        const bool hedge = (isAside(clauses[k]) && !clauses[k].startsWithBut) || (k > from && opensWithHedge(clauses[k]));
        if (hedge && !(last && !any)) {
            asideBefore = any;
            continue;
        }
        // "15%, but I might be wrong, so I'd value" keeps the comma before "so", and "Hi Dana, as we all
        // know, the vendor" the one after the greeting.
        const std::u16string lower = folded(clauses[k].text);
        const bool linked = std::ranges::any_of(kLinks, [&](std::u16string_view link) { return lower.starts_with(link); });
        // Only the greeting alone keeps its comma: "Hi Dan, it might be a good idea for us to ..." reads on.
        const bool greetingAlone = greets(out) && out.find(u", ") == std::u16string::npos;
        if (any) out += asideBefore && !linked && !greetingAlone ? u" " : u", ";
        out += clauses[k].text;
        any = true;
        asideBefore = false;
    }
    if (from > 0 && !leadInGone && !out.empty()) out = capitalizedFirst(out);
    return out + std::u16string(ending);
}

std::u16string withRunOnSplit(std::u16string_view sentence) {
    // A sentence this long that goes on twice with "and then" tells a story a step a sentence.
    constexpr std::size_t kWordsOfARunOn = 30;
    constexpr std::size_t kFewestThens = 2;
    const std::u16string lower = folded(sentence);
    if (lower.size() != sentence.size() || sentence.find_first_of(u"\"\u201C\u201D") != std::u16string_view::npos) {
        return std::u16string(sentence);
    }
    std::vector<std::size_t> thens;
    for (std::size_t at = lower.find(u" and then "); at != std::u16string::npos; at = lower.find(u" and then ", at + 1)) {
        thens.push_back(at > 0 && lower[at - 1] == u',' ? at - 1 : at);
    }
    const std::size_t words = static_cast<std::size_t>(std::ranges::count(sentence, u' ')) + 1;
    if (thens.size() < kFewestThens || words < kWordsOfARunOn) return std::u16string(sentence);
    std::u16string out;
    std::size_t copied = 0;
    for (const std::size_t at : thens) {
        out.append(sentence.substr(copied, at - copied));
        out += u". Then ";
        copied = lower.find(u" and then ", at) + 10;
    }
    out.append(sentence.substr(copied));
    return out;
}

std::u16string withoutBracketAsides(std::u16string_view sentence) {
    constexpr std::size_t kLongestAside = 80;
    std::u16string out;
    std::size_t copied = 0;
    for (std::size_t open = sentence.find(u" ("); open != std::u16string_view::npos; open = sentence.find(u" (", open + 1)) {
        const std::size_t close = sentence.find(u')', open + 2);
        if (close == std::u16string_view::npos || close - open > kLongestAside || open < copied) continue;
        const std::u16string_view inside = sentence.substr(open + 2, close - open - 2);
        // Only an aside that hedges goes: "(chair)" or "(they wanted the sage green)" may be the fact itself.
        if (inside.empty() || open == 0 || inside.find(u'(') != std::u16string_view::npos || !isHedgeAside(inside)) continue;
        out.append(sentence.substr(copied, open - copied));
        copied = close + 1;
    }
    out.append(sentence.substr(copied));
    return out;
}

bool isHedgeOnly(std::u16string_view sentence) {
    std::vector<Clause> clauses;
    std::u16string_view ending;
    if (!splitClauses(sentence, clauses, ending) || clauses.size() < 2 || ending == u"?") return false;
    return std::ranges::all_of(clauses, [](const Clause& c) { return isHedge(c); });
}

namespace {

// "Hope your week is going well!", "I hope you and the team had a lovely
// break.": a hope about the reader's days, in words of nothing but that.
bool wishesTheReaderWell(std::u16string_view lower) {
    static constexpr std::u16string_view kWellBeing[] = {
        u"you", u"your", u"you're", u"you've", u"this", u"all", u"everyone", u"things", u"the", u"team", u"family",
        u"week", u"weekend", u"day", u"morning", u"month", u"year", u"holiday", u"holidays", u"break", u"trip",
        u"is", u"are", u"was", u"were", u"had", u"have", u"having", u"doing", u"going", u"went", u"been", u"keeping",
        u"well", u"good", u"great", u"fine", u"ok", u"okay", u"lovely", u"nice", u"restful", u"relaxing", u"fun",
        u"a", u"and", u"so", u"far", u"off", u"to", u"start", u"finds", u"email", u"e-mail", u"message", u"in",
        u"health", u"spirits", u"safe", u"both", u"at", u"home", u"with", u"nicely", u"smoothly", u"busy", u"not",
        u"too", u"happy", u"new", u"that"};
    std::size_t at = lower.starts_with(u"i ") ? 2 : 0;
    const std::u16string_view rest = lower.substr(at);
    if (!rest.starts_with(u"hope ") && !rest.starts_with(u"trust ")) return false;
    at = lower.find(u' ', at) + 1;
    std::size_t words = 0;
    while (at < lower.size()) {
        std::size_t end = lower.find(u' ', at);
        if (end == std::u16string_view::npos) end = lower.size();
        std::u16string_view word = lower.substr(at, end - at);
        while (!word.empty() && u_isalpha(word.back()) == 0) word.remove_suffix(1);
        if (!word.empty() && std::ranges::find(kWellBeing, word) == std::end(kWellBeing)) return false;
        ++words;
        at = end + 1;
    }
    return words >= 2;
}

}  // namespace

bool isCommentary(std::u16string_view sentence, bool longText) {
    // ("As I mentioned, X" is X with an aside: its aside goes, not the sentence.)
    static constexpr std::u16string_view kRestating[] = {u"in other words", u"to put it another way",
                                                         u"put another way", u"that is to say", u"to put it simply"};
    static constexpr std::u16string_view kWellWishes[] = {
        u"i hope this finds you", u"hope this finds you", u"i hope this email finds you",
        u"i hope this message finds you", u"i trust this finds you", u"i hope you're doing well",
        u"i hope you are doing well", u"hope you're doing well", u"hope you are doing well", u"i hope you're well",
        u"i hope you are well", u"hope you're well", u"hope you are well", u"i hope all is well",
        u"hope all is well", u"i hope you had a", u"hope you had a", u"i hope you're having", u"hope you're having",
        u"i hope you are having"};
    // The stock offer to answer questions that closes a letter, when it names no one to ask.
    static constexpr std::u16string_view kStockOffers[] = {
        u"please do not hesitate to contact", u"please don't hesitate to contact", u"do not hesitate to contact",
        u"don't hesitate to contact", u"please feel free to contact", u"feel free to contact",
        u"please feel free to reach out", u"feel free to reach out", u"if you have any questions",
        u"if you have any further questions", u"should you have any questions", u"should you have any further questions",
        u"let me know if you have any questions", u"let us know if you have any questions",
        u"please let me know if you have any questions", u"please let us know if you have any questions"};
    const std::u16string lower = folded(sentence);
    const auto opens = [&](std::u16string_view opening) { return lower.starts_with(opening); };
    if (std::ranges::any_of(kStockOffers, opens) && !namesOrCounts(sentence, true)) return true;
    const bool asks = lower.find(u'?') != std::u16string::npos || lower.find(u"please") != std::u16string::npos;
    if (asks || std::any_of(lower.begin(), lower.end(), [](char16_t c) { return u_isdigit(c) != 0; })) return false;
    // An event's cheer: "It should be a fun night and it would be great to see as many of you there as possible!"
    static constexpr std::u16string_view kCheers[] = {
        u"it should be a fun", u"it should be a great", u"it should be a lovely", u"it should be a good",
        u"it would be great to see as many", u"it would be lovely to see as many", u"hope to see as many of you",
        u"we hope to see as many of you", u"i hope to see as many of you", u"hope to see you all there",
        u"we hope to see you there"};
    // Read without its intensifiers: "It should be a really fun night".
    std::u16string plainer = lower;
    for (const std::u16string_view intensifier : {std::u16string_view(u"really "), std::u16string_view(u"very ")}) {
        for (std::size_t at = plainer.find(intensifier); at != std::u16string::npos; at = plainer.find(intensifier, at)) {
            plainer.erase(at, intensifier.size());
        }
    }
    const bool cheers = std::ranges::any_of(kCheers, [&](std::u16string_view opening) { return plainer.starts_with(opening); });
    if (std::ranges::any_of(kRestating, opens) || std::ranges::any_of(kWellWishes, opens) || cheers ||
        (!namesOrCounts(sentence, true) && wishesTheReaderWell(lower))) {
        return true;
    }
    if (!longText) return false;
    // "This report sets out what the pilot did": the text telling what it holds.
    static constexpr std::u16string_view kSelves[] = {u"this report ", u"this review ", u"this section ",
                                                      u"this document ", u"this paper ", u"this note ", u"this update ",
                                                      u"the following ", u"this chapter "};
    static constexpr std::u16string_view kTellings[] = {u"sets out", u"set out", u"describes", u"summarises",
                                                        u"summarizes", u"presents", u"outlines", u"explains", u"covers",
                                                        u"looks at", u"examines", u"discusses", u"gives an overview",
                                                        u"provides an overview", u"is structured", u"is organised",
                                                        u"is organized"};
    for (const std::u16string_view self : kSelves) {
        if (!lower.starts_with(self)) continue;
        const std::u16string_view rest = std::u16string_view(lower).substr(self.size());
        if (std::ranges::any_of(kTellings, [&](std::u16string_view telling) { return rest.starts_with(telling); })) return true;
    }
    // 'One agent told us: "..."': an example quoted where the facts around it make the point.
    const std::size_t quote = sentence.find_first_of(u"\"\u201C");
    if (quote == std::u16string_view::npos || quote == 0) return false;
    const std::u16string_view before = sentence.substr(0, quote);
    return before.find(u':') != std::u16string_view::npos || lower.find(u" said") < quote ||
           lower.find(u" told") < quote;
}

namespace {

constexpr std::u16string_view kFunctionWords[] = {
    u"that", u"this", u"these", u"those", u"with", u"from", u"have", u"been", u"were", u"will", u"would",
    u"could", u"should", u"there", u"their", u"they", u"them", u"what", u"which", u"when", u"where", u"while",
    u"about", u"into", u"than", u"then", u"also", u"more", u"most", u"some", u"such", u"only", u"very", u"just",
    u"over", u"after", u"before", u"because", u"being", u"does", u"each", u"other", u"your", u"ours", u"here",
    u"much", u"many", u"well", u"still", u"even", u"made", u"make"};

// The words of a sentence that carry its content, crudely stemmed ("launched" and "launch" are one).
std::vector<std::u16string> contentWords(std::u16string_view sentence) {
    std::vector<std::u16string> words;
    std::size_t at = 0;
    while (at < sentence.size()) {
        while (at < sentence.size() && u_isalnum(sentence[at]) == 0) ++at;
        std::size_t end = at;
        while (end < sentence.size() && (u_isalnum(sentence[end]) != 0 || sentence[end] == u'.' || sentence[end] == u',') &&
               !((sentence[end] == u'.' || sentence[end] == u',') &&
                 (end + 1 >= sentence.size() || u_isdigit(sentence[end + 1]) == 0))) {
            ++end;
        }
        if (end == at) break;
        std::u16string word = folded(sentence.substr(at, end - at));
        const bool figure = u_isdigit(word.front()) != 0;
        if (figure || (word.size() >= 4 && std::ranges::find(kFunctionWords, word) == std::end(kFunctionWords))) {
            for (const std::u16string_view suffix : {u"ing", u"ed", u"ly", u"es", u"s"}) {
                if (!figure && word.size() > suffix.size() + 3 && word.ends_with(suffix)) {
                    word.resize(word.size() - suffix.size());
                    break;
                }
            }
            words.push_back(std::move(word));
        }
        at = end;
    }
    return words;
}

}  // namespace

namespace {

std::vector<std::u16string> closingWords(std::u16string_view sentence) {
    std::u16string lower = folded(sentence);
    std::replace(lower.begin(), lower.end(), u'\u2019', u'\'');
    std::vector<std::u16string> words;
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && u_isalpha(lower[at]) == 0 && lower[at] != u'\'') ++at;
        std::size_t end = at;
        while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'')) ++end;
        if (end > at) words.emplace_back(lower.substr(at, end - at));
        at = end;
    }
    return words;
}

bool isOneOf(std::span<const std::u16string_view> list, const std::u16string& word) {
    return std::ranges::find(list, word) != list.end();
}

// "you can", "you'll", "you are able", "you're free": the reader doing something, not faring well.
bool readerActsFrom(const std::vector<std::u16string>& words, std::size_t at) {
    static constexpr std::u16string_view kGroups[] = {u"all", u"both", u"guys", u"two", u"folks", u"everyone"};
    static constexpr std::u16string_view kModals[] = {u"can", u"could", u"will", u"would", u"might", u"may"};
    static constexpr std::u16string_view kReady[] = {u"able", u"free", u"available", u"coming", u"joining",
                                                     u"attending", u"going"};
    static constexpr std::u16string_view kAre[] = {u"are", u"'re"};
    if (at >= words.size()) return false;
    std::u16string word = words[at];
    if (word.starts_with(u"you'")) {
        if (word == u"you'll" || word == u"you'd") return true;
        if (word == u"you're") return at + 1 < words.size() && isOneOf(kReady, words[at + 1]);
        return false;
    }
    if (word != u"you" && word != u"everyone" && word != u"everybody") return false;
    ++at;
    while (at < words.size() && isOneOf(kGroups, words[at])) ++at;
    if (at >= words.size()) return false;
    if (isOneOf(kModals, words[at])) return true;
    return isOneOf(kAre, words[at]) && at + 1 < words.size() && isOneOf(kReady, words[at + 1]);
}

// What follows "let me know" when it only offers help: "if you have any
// questions", "if you need anything", "if there's anything I can do".
bool offersHelp(const std::vector<std::u16string>& words, std::size_t at) {
    static constexpr std::u16string_view kNeeds[] = {u"have", u"need", u"needs", u"require", u"want", u"think",
                                                     u"run", u"hit", u"get", u"got", u"spot", u"see", u"find"};
    static constexpr std::u16string_view kAnything[] = {
        u"any", u"anything", u"questions", u"question", u"queries", u"concerns", u"problems", u"issues",
        u"further", u"more", u"other", u"help", u"assistance", u"else", u"something"};
    if (at >= words.size()) return false;
    if (words[at] == u"should") return true;  // "should you need anything"
    if (words[at] != u"if") return false;
    ++at;
    if (at < words.size() && (words[at] == u"i" || words[at] == u"we")) return true;  // "if I can help"
    if (at < words.size() && (words[at] == u"there" || words[at] == u"there's" || words[at] == u"anything" ||
                              words[at] == u"something" || words[at] == u"any")) {
        return true;
    }
    if (at < words.size() && (words[at] == u"you" || words[at] == u"you've")) ++at;
    if (at < words.size() && isOneOf(kNeeds, words[at])) ++at;
    if (at < words.size() && words[at] == u"of") ++at;  // "think of anything"
    if (at < words.size() && (words[at] == u"into" || words[at] == u"stuck")) return true;
    return at < words.size() && isOneOf(kAnything, words[at]);
}

}  // namespace

bool asksTheReaderToAct(std::u16string_view sentence, bool afterQuestion) {
    static constexpr std::u16string_view kLeadIns[] = {u"i", u"we", u"so", u"and", u"just", u"do", u"please",
                                                       u"really", u"very", u"much", u"truly", u"sincerely"};
    const std::vector<std::u16string> words = closingWords(sentence);
    std::size_t at = 0;
    while (at < words.size() && isOneOf(kLeadIns, words[at])) ++at;
    if (at < words.size() && (words[at] == u"hope" || words[at] == u"hoping")) {
        ++at;
        if (at < words.size() && words[at] == u"that") ++at;
        return readerActsFrom(words, at);
    }
    if (at + 3 <= words.size() && words[at] == u"let" && (words[at + 1] == u"me" || words[at + 1] == u"us") &&
        words[at + 2] == u"know") {
        // "Let me know if that's ok." after "Could we meet at 3?" asks that question again.
        static constexpr std::u16string_view kWhatWasAsked[] = {u"that", u"this",  u"it", u"that's",
                                                                u"it's", u"thats", u"its"};
        constexpr std::size_t kMostWordsOfAConfirmation = 8;
        // A bare "let me know" ("let me know xx") after a question points back at it too.
        const bool bare = std::all_of(words.begin() + static_cast<std::ptrdiff_t>(at + 3), words.end(),
                                      [](const std::u16string& w) { return w.find_first_not_of(u'x') == w.npos; });
        const bool confirmsThat = at + 4 < words.size() && (words[at + 3] == u"if" || words[at + 3] == u"whether") &&
                                  isOneOf(kWhatWasAsked, words[at + 4]) && words.size() <= kMostWordsOfAConfirmation;
        const bool confirms = bare || confirmsThat;
        return !offersHelp(words, at + 3) && !(afterQuestion && confirms);
    }
    const std::u16string_view trimmed = sentence.substr(0, sentence.find_last_not_of(u" \t\r\n") + 1);
    return trimmed.ends_with(u'?');
}

bool givesFact(std::u16string_view sentence) { return namesOrCounts(sentence, true); }

bool isFactlessComment(std::u16string_view sentence) {
    // Words that make a sentence ask, decide or hand out something.
    static constexpr std::u16string_view kActs[] = {
        u"please", u"must", u"need", u"needs", u"should", u"decided", u"agreed", u"approve", u"approved", u"owner",
        u"responsible", u"deadline", u"due", u"asked", u"request", u"requested", u"could", u"can", u"won't",
        u"not", u"no", u"never", u"but", u"because", u"if", u"unless", u"until", u"by", u"before", u"after"};
    // Openings that point back at what was said or give a stance on it.
    static constexpr std::u16string_view kPointers[] = {u"this", u"that", u"it", u"these", u"those", u"which", u"such"};
    static constexpr std::u16string_view kStances[] = {
        u"we believe", u"we think", u"we feel", u"we hope", u"we welcome", u"we are confident", u"we're confident",
        u"i believe", u"i think", u"i feel", u"i hope", u"overall", u"all in all", u"in general", u"as always",
        u"as ever", u"needless", u"of course", u"clearly", u"obviously", u"it is clear", u"it's clear"};
    // Words of judgement.
    static constexpr std::u16string_view kJudgements[] = {
        u"good", u"great", u"excellent", u"significant", u"important", u"successful", u"success", u"positive",
        u"impressive", u"encouraging", u"promising", u"remarkable", u"notable", u"welcome", u"priority", u"key",
        u"crucial", u"vital", u"essential", u"pleased", u"proud", u"happy", u"delighted", u"strong", u"solid",
        u"improvement", u"achievement", u"milestone", u"result", u"progress", u"concern", u"worrying",
        u"disappointing", u"unfortunate", u"challenging", u"difficult", u"helpful", u"useful", u"valuable"};
    constexpr std::size_t kMostWordsOfAComment = 14;
    if (sentence.ends_with(u'?') || sentence.ends_with(u':') || namesOrCounts(sentence, true)) return false;
    const std::u16string lower = folded(sentence);
    std::vector<std::u16string_view> words;
    for (std::size_t at = 0; at < lower.size();) {
        while (at < lower.size() && u_isalpha(lower[at]) == 0 && lower[at] != u'\'') ++at;
        std::size_t end = at;
        while (end < lower.size() && (u_isalpha(lower[end]) != 0 || lower[end] == u'\'')) ++end;
        if (end > at) words.push_back(std::u16string_view(lower).substr(at, end - at));
        at = end;
    }
    if (words.size() < 3 || words.size() > kMostWordsOfAComment) return false;
    const auto among = [](std::span<const std::u16string_view> list) {
        return [list](std::u16string_view word) { return std::ranges::find(list, word) != list.end(); };
    };
    if (std::ranges::any_of(words, among(kActs))) return false;
    const bool judges = std::ranges::any_of(words, among(kJudgements));
    const bool pointsBack = among(kPointers)(words.front());
    const bool stance = std::ranges::any_of(kStances, [&](std::u16string_view opening) {
        return lower.starts_with(opening) && (lower.size() == opening.size() || u_isalpha(lower[opening.size()]) == 0);
    });
    return stance || (pointsBack && judges) || (judges && words.size() <= 10);
}

bool SaidAlready::restates(std::u16string_view sentence) const {
    const std::u16string lower = folded(sentence);
    if (!sentence.ends_with(u'.') || lower.find(u"please") != std::u16string::npos) return false;
    // A sentence that says it repeats itself ("As mentioned above, ...") is
    // taken at its word: short as it may be, it goes when the sentences before
    // give all its words between them.
    constexpr std::u16string_view kRepeatMarkers[] = {u"as mentioned", u"as i mentioned", u"as i said", u"as stated",
                                                      u"as noted", u"as i noted", u"as previously"};
    const bool marked = std::ranges::any_of(kRepeatMarkers, [&](std::u16string_view marker) {
        return lower.starts_with(marker) && lower.size() > marker.size() && (lower[marker.size()] == u' ' || lower[marker.size()] == u',');
    });
    if (marked) {
        const std::size_t comma = lower.find(u',');
        if (comma == std::u16string::npos) return false;
        const std::vector<std::u16string> rest = contentWords(sentence.substr(comma + 1));
        return rest.size() >= 2 && std::ranges::all_of(rest, [&](const std::u16string& word) {
            return std::ranges::any_of(recent_, [&](const auto& said) { return said.contains(word); });
        });
    }
    // Four content words at least; a short sentence may be a point of its own.
    constexpr std::size_t kFewestWords = 4;
    const std::vector<std::u16string> words = contentWords(sentence);
    if (words.size() < kFewestWords) return false;
    // Prose, not a line of names or a heading: most content words are written in lower case.
    std::size_t capitalized = 0;
    for (std::size_t i = 1; i < sentence.size(); ++i) {
        capitalized += u_isupper(sentence[i]) != 0 && u_isalpha(sentence[i - 1]) == 0 ? 1 : 0;
    }
    if (capitalized * 2 >= words.size()) return false;
    return std::ranges::any_of(recent_, [&](const std::unordered_set<std::u16string>& said) {
        std::size_t seen = 0;
        for (const std::u16string& word : words) {
            const bool known = said.contains(word);
            // A figure not given there is news.
            if (!known && u_isdigit(word.front()) != 0) return false;
            seen += known ? 1 : 0;
        }
        // Nearly every content word said already.
        return seen * 5 >= words.size() * 4;
    });
}

void SaidAlready::add(std::u16string_view sentence) {
    // A restatement follows closely what it restates.
    constexpr std::size_t kSentencesRemembered = 4;
    std::unordered_set<std::u16string> words;
    for (std::u16string& word : contentWords(sentence)) words.insert(std::move(word));
    recent_.push_back(std::move(words));
    if (recent_.size() > kSentencesRemembered) recent_.pop_front();
}

}  // namespace penloom::platform::rephraser::local
