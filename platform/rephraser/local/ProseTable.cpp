// Comparison and points tables over ICU word tokens; each sentence is scanned once.
#include "platform/rephraser/local/ProseTable.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/FactChanges.h"
#include "platform/rephraser/local/KeySentences.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

// Named rather than anonymous: unity builds put this file next to others with
// helpers of the same names.
namespace prose {

constexpr std::array<std::u16string_view, 7> kWeekdays = {u"monday", u"tuesday", u"wednesday", u"thursday",
                                                          u"friday", u"saturday", u"sunday"};
constexpr std::array<std::u16string_view, 12> kMonths = {u"january", u"february", u"march",     u"april",
                                                         u"may",     u"june",     u"july",      u"august",
                                                         u"september", u"october", u"november", u"december"};
constexpr std::array<std::u16string_view, 6> kDayWords = {u"today", u"tomorrow", u"tonight", u"yesterday", u"noon",
                                                          u"midnight"};
// "Monday", and "Mondays" of what happens every week.
bool isWeekdayWord(std::u16string_view folded) {
    return std::find(kWeekdays.begin(), kWeekdays.end(), folded) != kWeekdays.end() ||
           (folded.ends_with(u's') && std::find(kWeekdays.begin(), kWeekdays.end(), folded.substr(0, folded.size() - 1)) != kWeekdays.end());
}
// Words that may sit inside a date ("the 18th of July", "Monday 16 March at 10:00").
constexpr std::array<std::u16string_view, 4> kDateBridges = {u"of", u"the", u"at", u","};
// Words that join the two ends of a span of dates or times ("15–22 April", "from 12 March to 19 March").
constexpr std::array<std::u16string_view, 7> kRangeMarks = {u"\u2013", u"\u2014", u"-", u"to", u"until", u"till", u"and"};
// Words that cannot start an attribute of a compared item.
constexpr std::array<std::u16string_view, 64> kNotAttributes = {
    u"no", u"not", u"also", u"only", u"just", u"still", u"very", u"more", u"most", u"less", u"all", u"both",
    u"each", u"some", u"any", u"many", u"much", u"even", u"almost",
    u"which", u"who", u"that", u"but", u"so", u"and", u"or", u"the", u"a", u"an", u"with", u"for", u"while",
    u"whereas", u"because", u"although", u"though", u"if", u"when", u"as", u"since", u"then", u"to", u"in",
    u"of", u"at", u"on", u"by", u"from", u"into", u"after", u"before", u"over", u"under", u"during", u"without",
    u"within", u"its", u"it", u"they", u"we", u"you", u"i", u"he", u"she"};
// Counts and ranks written in words ("two bedrooms", "second floor", "ground floor").
constexpr std::array<std::u16string_view, 24> kCountsAndRanks = {
    u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine", u"ten", u"first", u"second",
    u"third", u"fourth", u"fifth", u"sixth", u"seventh", u"eighth", u"ninth", u"tenth", u"ground", u"top", u"lower", u"upper"};
constexpr std::array<std::u16string_view, 5> kArticles = {u"the", u"a", u"an", u"our", u"their"};

template <std::size_t N>
bool isOneOf(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The words, numbers and punctuation of a sentence, without spaces.
struct Words {
    std::u16string_view text;
    std::vector<Token> tokens;
    std::vector<std::u16string> folded;

    Words(std::u16string_view sentence, Segmenter& segmenter) : text(sentence) {
        std::vector<Token> all;
        segmenter.tokenize(sentence, all);
        for (const Token& token : all) {
            if (token.kind == TokenKind::space || token.kind == TokenKind::lineBreak) continue;
            tokens.push_back(token);
            folded.push_back(local::folded(at(tokens.size() - 1)));
        }
    }
    std::u16string_view at(std::size_t k) const { return text.substr(tokens[k].begin, tokens[k].end - tokens[k].begin); }
    bool isWord(std::size_t k) const { return tokens[k].kind == TokenKind::word; }
    bool isNumber(std::size_t k) const { return tokens[k].kind == TokenKind::number; }
    std::u16string_view span(std::size_t first, std::size_t last) const {
        return text.substr(tokens[first].begin, tokens[last].end - tokens[first].begin);
    }
};

bool hasDigit(std::u16string_view word) {
    return std::any_of(word.begin(), word.end(), [](char16_t c) { return u_isdigit(c) != 0; });
}

// "22nd", "18th".
bool isOrdinal(std::u16string_view folded) {
    if (folded.size() < 3 || !hasDigit(folded)) return false;
    const std::u16string_view suffix = folded.substr(folded.size() - 2);
    return suffix == u"st" || suffix == u"nd" || suffix == u"rd" || suffix == u"th";
}

// Adds `phrase` to a comma-joined `list` unless the list holds it already.
void appendOnce(std::u16string& list, std::u16string_view phrase) {
    if (list.find(phrase) != std::u16string::npos) return;
    if (!list.empty()) list += u", ";
    list += phrase;
}

// The dates and times a sentence names, each as written, joined by commas.
std::u16string whenOf(const Words& words) {
    const std::size_t n = words.tokens.size();
    std::vector<bool> dated(n, false);
    const auto isMonth = [&](std::size_t k) { return k < n && isOneOf(kMonths, words.folded[k]); };
    // The token next to `k` on that side, across one bridge word.
    const auto near = [&](std::size_t k, int step, auto&& test) {
        for (int hop = 1; hop <= 2; ++hop) {
            const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(k) + step * hop;
            if (j < 0 || j >= static_cast<std::ptrdiff_t>(n)) return false;
            if (test(static_cast<std::size_t>(j))) return true;
            if (!isOneOf(kDateBridges, words.folded[static_cast<std::size_t>(j)])) return false;
        }
        return false;
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::u16string& word = words.folded[k];
        const bool numeric = words.isNumber(k) || isOrdinal(word);
        if (isWeekdayWord(word) || isOneOf(kDayWords, word)) dated[k] = true;
        // "may" and "march" are words too: a month only with a capital or next to a day's number.
        if (isMonth(k) && ((word != u"may" && word != u"march") || startsUppercase(words.at(k)))) dated[k] = true;
        if (numeric && (near(k, 1, isMonth) || near(k, -1, isMonth))) {
            dated[k] = true;
            if (isMonth(k + 1)) dated[k + 1] = true;
        }
        if (isOrdinal(word) && near(k, -1, [&](std::size_t j) { return isOneOf(kWeekdays, words.folded[j]); })) {
            dated[k] = true;
        }
        // "by the 20th", "on the 21st": a day of the month; "the 3rd floor" is no date.
        if (isOrdinal(word) && k > 0 && words.folded[k - 1] == u"the" &&
            (k + 1 == n || !words.isWord(k + 1) || words.folded[k + 1] == u"of" || words.folded[k + 1] == u"and" ||
             isMonth(k + 1))) {
            dated[k - 1] = dated[k] = true;
        }
        if (words.isNumber(k) && k + 2 < n && words.folded[k + 1] == u":" && words.isNumber(k + 2)) {
            dated[k] = dated[k + 1] = dated[k + 2] = true;
        }
        if (words.isNumber(k) && k + 1 < n && (words.folded[k + 1] == u"pm" || words.folded[k + 1] == u"am")) {
            dated[k] = dated[k + 1] = true;
        }
        if (words.isNumber(k) && word.size() == 4 && (word.starts_with(u"19") || word.starts_with(u"20"))) dated[k] = true;
        // "2pm", "10am", and "7:30am" whose minutes carry the half of the day.
        if (words.isWord(k) && word.size() >= 3 && word.size() <= 4 && (word.ends_with(u"am") || word.ends_with(u"pm")) &&
            std::all_of(word.begin(), word.end() - 2, [](char16_t c) { return u_isdigit(c) != 0; })) {
            dated[k] = true;
            if (k >= 2 && words.folded[k - 1] == u":" && words.isNumber(k - 2)) dated[k - 1] = dated[k - 2] = true;
        }
    }
    // A span's ends are one date: "15" of "15–22 April" and "9" of "9 and 16 March" are days of that month,
    // and "12 March to 19 March" is one cell, not two dates that lose which way the change went.
    for (std::size_t k = n; k-- > 0;) {
        if (k + 2 >= n || !isOneOf(kRangeMarks, words.folded[k + 1]) || !dated[k + 2]) continue;
        const bool numberToNumber = words.isNumber(k) && words.isNumber(k + 2);
        if (numberToNumber || (dated[k] && words.folded[k + 1] != u"and")) dated[k] = dated[k + 1] = true;
    }
    std::u16string when;
    for (std::size_t k = 0; k < n;) {
        if (!dated[k]) {
            ++k;
            continue;
        }
        std::size_t last = k;
        for (std::size_t j = k + 1; j < n; ++j) {
            if (dated[j]) last = j;
            else if (!isOneOf(kDateBridges, words.folded[j]) || words.folded[j] == u",") break;
        }
        appendOnce(when, words.span(k, last));
        k = last + 1;
    }
    return when;
}

bool isTimeWord(std::u16string_view folded) {
    return isWeekdayWord(folded) || isOneOf(kMonths, folded) || isOneOf(kDayWords, folded);
}

// Whether the word at `k` opens a sentence (a point may hold two).
bool opensSentence(const Words& words, std::size_t k) {
    if (k == 0) return true;
    const std::u16string& before = words.folded[k - 1];
    return before == u"." || before == u"!" || before == u"?" || before == u":";
}

// The most common words ("The", "It") are never names, whatever their capital.
constexpr std::size_t kCommonestWords = 100;

// The names a sentence mentions (runs of capitalised words, "Wi-Fi" one of
// them), joined by commas. A word that opens a sentence counts when the text
// names it inside a sentence too, or when a capitalised word follows it
// ("Rachel Moore").
// Words that put what follows them at a place ("in Leeds", "near the Harbour").
bool isPlacePreposition(std::u16string_view folded) {
    static constexpr std::array<std::u16string_view, 14> kPlaces = {
        u"in", u"at", u"near", u"from", u"into", u"across", u"around", u"via", u"outside", u"inside", u"towards", u"toward",
        u"opposite", u"beside"};
    return std::find(kPlaces.begin(), kPlaces.end(), folded) != kPlaces.end();
}

bool isDeterminer(std::u16string_view folded) {
    static constexpr std::array<std::u16string_view, 10> kDeterminers = {
        u"the", u"a", u"an", u"our", u"your", u"their", u"its", u"this", u"that", u"every"};
    return std::find(kDeterminers.begin(), kDeterminers.end(), folded) != kDeterminers.end();
}

bool isAuxiliary(std::u16string_view folded) {
    static constexpr std::array<std::u16string_view, 16> kAuxiliaries = {
        u"is", u"was", u"are", u"were", u"be", u"has", u"had", u"have", u"will", u"would", u"can", u"could",
        u"should", u"may", u"might", u"must"};
    return std::find(kAuxiliaries.begin(), kAuxiliaries.end(), folded) != kAuxiliaries.end();
}

bool isPersonTitle(std::u16string_view folded) {
    static constexpr std::array<std::u16string_view, 6> kTitles = {u"dr", u"mr", u"mrs", u"ms", u"prof", u"mx"};
    return std::find(kTitles.begin(), kTitles.end(), folded) != kTitles.end();
}

// What namesOf reads the whole text for: the words named inside a sentence, those written in lower case
// somewhere, and the dictionary that tells a name from a word ("Residents", "Testing" are words).
struct TextNames {
    std::unordered_set<std::u16string> namedInside;
    std::unordered_set<std::u16string> writtenLower;
    std::unordered_set<std::u16string> actingAsPeople;   // capitalised words the text shows acting as someone
    SpellChecker& dictionary;
};

// Whether the capitalised run `first`..`last` stands where a person does: after "ask", "with", "Dear",
// or before a verb ("Grace reminded", "Tom will", "Tom to book", "Mum's asking").
bool actsAsPerson(const Words& words, std::size_t first, std::size_t last) {
    static constexpr std::array<std::u16string_view, 12> kBeforePeople = {
        u"with", u"ask", u"asked", u"tell", u"told", u"thanks", u"thank", u"dear", u"hi", u"hello", u"hey", u"you"};
    if (first > 0 && std::find(kBeforePeople.begin(), kBeforePeople.end(), words.folded[first - 1]) != kBeforePeople.end()) {
        return true;
    }
    const std::size_t n = words.tokens.size();
    if (words.folded[last].ends_with(u"'s") || words.folded[last].ends_with(u"\u2019s")) return true;
    if (last + 1 >= n || !words.isWord(last + 1) || startsUppercase(words.at(last + 1))) return false;
    const std::u16string& next = words.folded[last + 1];
    if (next == u"to") return last + 2 < n && words.isWord(last + 2) && startsLowercaseOnly(words.at(last + 2));
    return isAuxiliary(next) || next == u"and" || (next.size() > 3 && (next.ends_with(u"s") || next.ends_with(u"ed")));
}

// Whether the run `first`..`last` is only English words ("Book", "Kitchen Porter", "Sorry"), which name
// a person only where the text shows them acting as one; otherwise they are a button, a role or a word.
bool isWordsNotSomeone(const Words& words, std::size_t first, std::size_t last, const TextNames& text) {
    bool anyWord = false;
    for (std::size_t j = first; j <= last; ++j) {
        if (!words.isWord(j)) continue;
        std::u16string_view word = words.folded[j];
        for (const std::u16string_view possessive : {std::u16string_view(u"'s"), std::u16string_view(u"\u2019s")}) {
            if (word.ends_with(possessive)) word.remove_suffix(possessive.size());
        }
        if (text.actingAsPeople.contains(std::u16string(word)) || !text.dictionary.isCorrect(basalis::toUtf8(word))) return false;
        anyWord = true;
    }
    return anyWord && !actsAsPerson(words, first, last);
}

// Whether the word at `j`, opening a sentence, is someone doing something: no English word and never
// written in lower case in the text, followed by a verb ("Priya drafts", "Mei reported", "Ahmed is").
bool opensAsDoer(const Words& words, std::size_t j, const TextNames& names) {
    const std::u16string& word = words.folded[j];
    if (j + 1 >= words.tokens.size() || !words.isWord(j + 1) || startsUppercase(words.at(j + 1))) return false;
    if (names.writtenLower.contains(word) || names.dictionary.isCorrect(basalis::toUtf8(word))) return false;
    const std::u16string& next = words.folded[j + 1];
    // "Hannah and Joe will set up": the first of two people who act together.
    if (next == u"and" && j + 3 < words.tokens.size() && words.isWord(j + 2) && startsUppercase(words.at(j + 2)) &&
        !names.dictionary.isCorrect(basalis::toUtf8(words.folded[j + 2]))) {
        return actsAsPerson(words, j + 2, j + 2);
    }
    return isAuxiliary(next) || (next.size() > 3 && (next.ends_with(u"s") || next.ends_with(u"ed")));
}

// `namesAThing` is set when the sentence names a button or a role by its capitalised name.
std::u16string namesOf(const Words& words, const TextNames& text, bool& namesAThing) {
    const std::unordered_set<std::u16string>& namedInside = text.namedInside;
    std::u16string names;
    const std::size_t n = words.tokens.size();
    std::size_t placeEnd = n;   // the last word of the place named last
    // Words in quotation marks are labels, a button's or an event's ("click \"Save as draft\""), not names.
    std::vector<bool> quoted(n, false);
    bool inQuotes = false;
    for (std::size_t k = 0; k < n; ++k) {
        const std::u16string_view token = words.at(k);
        if (token == u"\"" || token == u"\u201C" || token == u"\u201D") inQuotes = token == u"\"" ? !inQuotes : token == u"\u201C";
        quoted[k] = inQuotes;
    }
    for (std::size_t k = 0; k < n;) {
        const auto isName = [&](std::size_t j) {
            if (quoted[j] || !words.isWord(j) || !startsUppercase(words.at(j)) || isAllUppercase(words.at(j))) return false;
            if (words.folded[j] == u"i" || words.folded[j].starts_with(u"i'") || isTimeWord(words.folded[j])) return false;
            const std::optional<std::size_t> rank = commonWordRank(basalis::toUtf8(words.folded[j]));
            if (rank && *rank < kCommonestWords) return false;
            // "Personally, I feel": a sentence's opening adverb names no one.
            if (opensSentence(words, j) && words.folded[j].ends_with(u"ly") && !namedInside.contains(words.folded[j])) return false;
            if (!opensSentence(words, j) || namedInside.contains(words.folded[j])) return true;
            // "Castle & Sons": a firm's name, whatever its first word.
            if (j + 2 < n && words.folded[j + 1] == u"&" && startsUppercase(words.at(j + 2))) return true;
            if (rank) return false;
            return (j + 1 < n && words.isWord(j + 1) && startsUppercase(words.at(j + 1))) || opensAsDoer(words, j, text);
        };
        // "Dr. Harriet Quaye", "Mrs. J. Abernathy": the title, its initials and their full stops belong to the name.
        std::size_t afterTitle = k + 2;
        while (afterTitle + 1 < n && words.isWord(afterTitle) && words.at(afterTitle).size() == 1 &&
               startsUppercase(words.at(afterTitle)) && words.folded[afterTitle + 1] == u".") {
            afterTitle += 2;
        }
        // After a title any capitalised word is the name ("Mrs. H. Green", "Mr. T. Obi").
        const bool titled = isPersonTitle(words.folded[k]) && afterTitle < n && k + 1 < n && words.folded[k + 1] == u"." &&
                            words.isWord(afterTitle) && startsUppercase(words.at(afterTitle)) && !quoted[afterTitle];
        if (!titled && !isName(k)) {
            // "Direct Shield quoted": an uncommon English word that opens the sentence before capitals is a
            // name's first word, and its tail alone ("Shield") names nothing.
            const std::optional<std::size_t> rank =
                words.isWord(k) ? commonWordRank(basalis::toUtf8(words.folded[k])) : std::nullopt;
            const bool opensRun = opensSentence(words, k) && startsUppercase(words.at(k)) && !quoted[k] && rank && *rank >= kCommonestWords;
            ++k;
            while (opensRun && k < n && words.isWord(k) && startsUppercase(words.at(k)) && !quoted[k]) ++k;
            continue;
        }
        std::size_t last = titled ? afterTitle : k;
        // "Wi-Fi", and "Joon-ho" written without spaces.
        const auto joined = [&](std::size_t j) {
            return words.tokens[j].end == words.tokens[j + 1].begin && words.tokens[j + 1].end == words.tokens[j + 2].begin;
        };
        // "Brook & Daughter Ltd": one name across its ampersand.
        const auto linked = [&](std::size_t j) {
            return j + 2 < n && ((words.folded[j + 1] == u"-" && (isName(j + 2) || (joined(j) && words.isWord(j + 2)))) ||
                                 (words.folded[j + 1] == u"&" && isName(j + 2)));
        };
        while (last + 1 < n && (isName(last + 1) || linked(last))) last += isName(last + 1) ? 1 : 2;
        // "near Ribeira", "at St Anne's Hall, Mill Lane": a place, not someone
        // the point names; "the Leeds warehouse": a name that only qualifies a thing.
        // After "the", a name is the sentence's subject when a verb follows it ("The Kestrel Pro costs").
        const auto qualifies = [&] {
            if (k == 0 || !isDeterminer(words.folded[k - 1]) || last + 1 >= n || !words.isWord(last + 1)) return false;
            const std::u16string& next = words.folded[last + 1];
            return !isAuxiliary(next) && !next.ends_with(u"s") && !next.ends_with(u"ed");
        };
        const bool place = k > 0 && (isPlacePreposition(words.folded[k - 1]) || qualifies() ||
                                     (words.folded[k - 1] == u"," && placeEnd + 2 == k));
        // "The Netherlands", "the Board", "the Crown is booked": a person takes no article.
        const bool thing = !titled && k > 0 && isDeterminer(words.folded[k - 1]);
        if (place) {
            placeEnd = last;
        } else if (thing) {
            namesAThing = true;
        } else if (!titled && isWordsNotSomeone(words, k, last, text)) {
            // "Press Book", "Staff > Add person": what the reader clicks or is, not who.
            namesAThing = true;
        } else {
            std::u16string_view name = words.span(k, last);
            // "Sara's sign-off" names Sara.
            for (const std::u16string_view possessive : {std::u16string_view(u"'s"), std::u16string_view(u"\u2019s")}) {
                if (name.ends_with(possessive)) name.remove_suffix(possessive.size());
            }
            appendOnce(names, name);
        }
        k = last + 1;
    }
    return names;
}

std::u16string row(const std::vector<std::u16string>& cells) {
    std::u16string line = u"|";
    for (const std::u16string& cell : cells) line += u" " + (cell.empty() ? std::u16string(u"\u2013") : tableCell(cell)) + u" |";
    return line;
}

std::u16string headerOf(const std::vector<std::u16string>& names) {
    std::u16string header = row(names) + u"\n|";
    for (std::size_t k = 0; k < names.size(); ++k) header += u" --- |";
    return header + u"\n";
}

struct Attribute {
    std::u16string key;      // what it gives ("Price", "When"), else its verb, folded
    std::u16string clause;   // the part as written
    std::u16string value;    // its figure or date with what follows, else what follows the verb
    std::u16string noun;     // its last word, folded
    std::u16string measure;  // what its figure's unit measures, folded, when it has one
    bool measured = false;   // keyed by what it gives
};

struct Item {
    std::size_t sentence = 0;
    std::size_t last = 0;   // its last sentence: the next one may name it again to go on ("It has ...")
    std::u16string name;
    std::vector<Attribute> attributes;
};

// "Northwind Cloud costs 420 EUR a month, includes daily backups and has a
// data centre in Frankfurt": the item's name, then clauses that each start
// with a lower-case verb.
// The name a sentence opens with, after any article: a name of its own
// ("Northwind", "Aero 14") or of two capitalised words ("Central Library");
// not a capitalised first word such as "It" or "Most".
struct OpeningName {
    std::size_t first = 0;   // its first token
    std::size_t end = 0;     // one past its last
    std::size_t next = 0;    // the token after it and any "'s" ("Aero 14's battery")
    std::size_t trim = 0;    // letters of a "'s" inside its last word, left out of the name

    bool possessive() const { return next != end || trim > 0; }
    std::u16string text(const Words& words) const {
        const std::u16string_view span = words.span(first, end - 1);
        return std::u16string(span.substr(0, span.size() - trim));
    }
};

std::optional<OpeningName> openingName(const Words& words) {
    const std::size_t n = words.tokens.size();
    std::size_t k = 0;
    // "The one on Cromwell Road is ...", "Finally the one in Millbrook Court ...": an item told apart by
    // where it is goes by the place's name.
    static constexpr std::array<std::u16string_view, 4> kLeads = {u"finally", u"lastly", u"then", u"next"};
    static constexpr std::array<std::u16string_view, 3> kWhere = {u"in", u"on", u"at"};
    std::size_t one = n > 0 && isOneOf(kLeads, words.folded[0]) ? 1 : 0;
    if (one > 0 && one < n && words.folded[one] == u",") ++one;
    if (one + 3 < n && isOneOf(kArticles, words.folded[one]) && words.folded[one + 1] == u"one" && isOneOf(kWhere, words.folded[one + 2]) &&
        words.isWord(one + 3) && startsUppercase(words.at(one + 3))) {
        k = one + 3;
    } else if (k < n && isOneOf(kArticles, words.folded[k]) && startsUppercase(words.at(k))) {
        ++k;
    }
    const std::size_t nameBegin = k;
    std::size_t capitals = 0;
    bool uncommon = false;
    // "Co-op": a word glued on by a hyphen is part of the name, whatever its case.
    const auto hyphenated = [&](std::size_t j) {
        return j > nameBegin && words.isWord(j) && words.folded[j - 1] == u"-" && words.tokens[j].begin == words.tokens[j - 1].end;
    };
    // "Castle & Sons": an ampersand between capitalised words joins one name; so does the stop of an initial ("D. Carter").
    const auto joins = [&](std::size_t j) {
        const bool beforeName = j > nameBegin && j + 1 < n && words.isWord(j + 1) && startsUppercase(words.at(j + 1));
        const bool initial = words.folded[j] == u"." && words.at(j - 1).size() == 1 && u_isupper(words.at(j - 1).front()) != 0;
        // "The Crown at Little Hadley", "Bank of England": a place's name may run on past "at" or "of".
        const bool linking = (words.folded[j] == u"at" || words.folded[j] == u"of") && j > 0 && words.isWord(j - 1) &&
                             (startsUppercase(words.at(j - 1)) || hyphenated(j - 1));
        return words.folded[j] == u"-" || (beforeName && (words.folded[j] == u"&" || initial || linking));
    };
    // "Pixel 8a", "iPhone SE": a model's name may hold a word that opens with a figure or has a capital inside.
    const auto modelWord = [&](std::size_t j) {
        const std::u16string_view word = words.at(j);
        return k > nameBegin ? u_isdigit(word.front()) != 0
                             : word.size() > 2 && u_islower(word.front()) != 0 && std::any_of(word.begin() + 1, word.end(), [](char16_t c) {
                                   return u_isupper(c) != 0;
                               });
    };
    while (k < n && (words.isNumber(k) || (words.isWord(k) && (startsUppercase(words.at(k)) || modelWord(k) || hyphenated(k))) || joins(k))) {
        if (words.isWord(k)) {
            ++capitals;
            uncommon = uncommon || !commonWordRank(basalis::toUtf8(words.folded[k])).has_value();
        }
        ++k;
    }
    if (capitals < 2 && !uncommon) return std::nullopt;
    const bool possessive = k + 1 < n && (words.folded[k] == u"'" || words.folded[k] == u"\u2019") && words.folded[k + 1] == u"s";
    // "Compact's" is one word: the name is "Compact" and what follows is the item's part.
    const std::u16string& last = words.folded[k - 1];
    const bool inWord = last.size() > 2 && (last.ends_with(u"'s") || last.ends_with(u"\u2019s"));
    return OpeningName{nameBegin, k, possessive ? k + 2 : k, inWord ? std::size_t{2} : std::size_t{0}};
}

// What a figure's unit measures, for a column's name: the unit itself when
// it is none of these ("Seats").
std::u16string measureOf(std::u16string_view unit) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kMeasures[] = {
        {u"euro", u"Price"}, {u"eur", u"Price"}, {u"\u20AC", u"Price"}, {u"dollar", u"Price"}, {u"usd", u"Price"},
        {u"$", u"Price"}, {u"pound", u"Price"}, {u"gbp", u"Price"}, {u"\u00A3", u"Price"}, {u"chf", u"Price"},
        {u"kg", u"Weight"}, {u"g", u"Weight"}, {u"gram", u"Weight"}, {u"kilo", u"Weight"}, {u"kilogram", u"Weight"},
        {u"lb", u"Weight"}, {u"minute", u"Time"}, {u"min", u"Time"}, {u"hour", u"Time"}, {u"h", u"Time"},
        {u"second", u"Time"}, {u"day", u"Days"}, {u"week", u"Weeks"}, {u"month", u"Months"}, {u"cm", u"Size"}, {u"mm", u"Size"}, {u"inch", u"Size"},
        {u"km", u"Distance"}, {u"mile", u"Distance"}, {u"w", u"Power"}, {u"watt", u"Power"}, {u"gb", u"Storage"},
        {u"tb", u"Storage"}, {u"%", u"Percent"}, {u"db", u"Noise"}, {u"decibel", u"Noise"}, {u"mah", u"Battery"},
        {u"star", u"Rating"}, {u"litre", u"Capacity"}, {u"liter", u"Capacity"}, {u"ml", u"Capacity"}};
    for (const auto& [name, measure] : kMeasures) {
        if (unit == name) return std::u16string(measure);
    }
    return capitalizedFirst(unit);
}

// A figure's unit, folded and singular ("euros" gives "euro"), with the
// token span of the figure as written; nothing for a bare number, a date or
// a time.
struct Figure {
    std::u16string unit;
    std::size_t first = 0, last = 0;
};

std::optional<Figure> figureAt(const Words& words, std::size_t k) {
    const std::size_t n = words.tokens.size();
    if (!words.isNumber(k)) return std::nullopt;
    static constexpr std::array<std::u16string_view, 3> kCurrencySigns = {u"\u20AC", u"$", u"\u00A3"};
    if (k > 0 && isOneOf(kCurrencySigns, words.folded[k - 1])) {
        return Figure{words.folded[k - 1], k - 1, k};
    }
    if (k + 1 >= n) return std::nullopt;
    const std::u16string& next = words.folded[k + 1];
    if (next == u"%") return Figure{next, k, k + 1};
    // "a 14-inch screen", "a 10-year guarantee": the unit joined on by a hyphen.
    if (next == u"-" && k + 2 < n && words.isWord(k + 2) && words.tokens[k + 1].begin == words.tokens[k].end &&
        words.tokens[k + 2].begin == words.tokens[k + 1].end && !isTimeWord(words.folded[k + 2])) {
        std::u16string unit = words.folded[k + 2];
        if (unit.size() > 3 && unit.ends_with(u"s") && !unit.ends_with(u"ss")) unit.pop_back();
        return Figure{unit, k, k + 2};
    }
    if (!words.isWord(k + 1) || isTimeWord(next) || isOneOf(kNotAttributes, next) || next == u"pm" || next == u"am" ||
        (k > 0 && words.folded[k - 1] == u":")) {
        return std::nullopt;
    }
    std::u16string unit = next;
    if (unit.size() > 3 && unit.ends_with(u"s") && !unit.ends_with(u"ss")) unit.pop_back();
    if (unit == u"inche") unit = u"inch";
    return Figure{unit, k, k + 1};
}

// A figure's own column, folded: the noun it qualifies ("a 24 month contract",
// "100GB data", "16 GB of memory"), else what its unit measures.
std::u16string figureKey(const Words& words, const Figure& figure, std::size_t last) {
    std::size_t next = figure.last + 1;
    if (next + 1 <= last && words.folded[next] == u"of") ++next;
    // "16GB RAM": a noun written in capitals names the figure as one in lower case does.
    const auto acronym = [&](std::u16string_view word) {
        return word.size() >= 2 && word.size() <= 4 && std::all_of(word.begin(), word.end(), [](char16_t c) { return u_isupper(c) != 0; });
    };
    // "a 14-inch OLED screen": the noun is the lower-case word after the capitals.
    if (next + 1 == last && acronym(words.at(next)) && words.isWord(last) && startsLowercaseOnly(words.at(last))) ++next;
    const bool noun = next <= last && next + 1 >= last && words.isWord(next) && (startsLowercaseOnly(words.at(next)) || acronym(words.at(next))) &&
                      !isOneOf(kNotAttributes, words.folded[next]) && words.folded[next] != u"too";
    const std::u16string measure = folded(measureOf(figure.unit));
    return noun && measure != u"price" ? words.folded[next] : measure;
}

// The first figure among tokens `first`..`last`; "100GB" and "35GB" carry their unit in the word.
std::optional<Figure> firstFigure(const Words& words, std::size_t first, std::size_t last) {
    for (std::size_t k = first; k <= last; ++k) {
        if (auto figure = figureAt(words, k); figure && figure->first >= first && figure->last <= last) return figure;
        const std::u16string& word = words.folded[k];
        if (!words.isWord(k) || word.empty() || u_isdigit(word.front()) == 0 || isOrdinal(word)) continue;
        std::size_t digits = 0;
        while (digits < word.size() && (u_isdigit(word[digits]) != 0 || word[digits] == u'.')) ++digits;
        const std::u16string unit = word.substr(digits);
        if (unit == u"am" || unit == u"pm" || unit.empty()) continue;
        return Figure{unit, k, k};
    }
    return std::nullopt;
}

// "7:30am", "6pm": a time whose hour and half of the day are one word.
bool holdsClockTime(const Words& words, std::size_t first, std::size_t last) {
    for (std::size_t k = first; k <= last; ++k) {
        const std::u16string& word = words.folded[k];
        if (word.size() > 2 && u_isdigit(word.front()) != 0 && (word.ends_with(u"am") || word.ends_with(u"pm"))) return true;
    }
    return false;
}

bool holdsNumber(const Words& words, std::size_t first, std::size_t last) {
    for (std::size_t k = first; k <= last; ++k) {
        if (words.isNumber(k) || (words.isWord(k) && u_isdigit(words.folded[k].front()) != 0)) return true;
    }
    return false;
}

// "Northwind Cloud costs 420 EUR a month, includes daily backups and has a
// data centre in Frankfurt": the item's name, then clauses that each start
// with a lower-case verb; "is £579, with ...; it weighs 1.3kg" cuts at the
// semicolon too. A clause that gives figures is cut where each one
// starts ("is £25 a month with unlimited data and a 24 month contract"), and
// a part with a figure or a date is keyed by what it gives, not by its verb,
// so that "quoted £4,800" and "came in at £4,200" share a column.
std::optional<Item> itemOf(std::u16string_view sentence, Segmenter& segmenter) {
    const Words words(sentence, segmenter);
    const std::size_t n = words.tokens.size();
    const auto startsClause = [&](std::size_t j) {
        return j < n && words.isWord(j) && startsLowercaseOnly(words.at(j)) && !isOneOf(kNotAttributes, words.folded[j]);
    };
    const auto name = openingName(words);
    if (!name || name->possessive() || !startsClause(name->end)) return std::nullopt;
    std::size_t k = name->end;
    // "The Vodafone plan costs": the plain noun after the name is part of what is compared.
    const auto verbLike = [&](std::size_t j) {
        return j < n && words.isWord(j) && startsLowercaseOnly(words.at(j)) &&
               (isAuxiliary(words.folded[j]) || words.folded[j] == u"costs" || words.folded[j] == u"gives");
    };
    if (!verbLike(k) && !words.folded[k].ends_with(u"s") && !words.folded[k].ends_with(u"ed") && verbLike(k + 1)) ++k;
    // "Casa do Rio", "Villa de la Paz": a name goes on past its particles to its next capitalised word.
    static constexpr std::array<std::u16string_view, 12> kParticles = {u"do", u"da", u"de", u"del", u"della", u"di",
                                                                       u"du", u"la", u"le", u"von", u"van", u"der"};
    while (k == name->end) {
        std::size_t j = k;
        while (j < n && isOneOf(kParticles, words.folded[j])) ++j;
        if (j == k || j >= n || !words.isWord(j) || !startsUppercase(words.at(j))) break;
        while (j < n && words.isWord(j) && startsUppercase(words.at(j))) ++j;
        if (!startsClause(j)) break;
        k = j;
    }
    Item item;
    item.name = std::u16string(words.span(name->first, k - 1));
    if (k == name->end) item.name = name->text(words);
    std::size_t end = n;
    while (end > k && (words.folded[end - 1] == u"." || words.folded[end - 1] == u"!")) --end;
    const auto isConnective = [&](std::size_t j) {
        return words.folded[j] == u"and" || words.folded[j] == u"but" || words.folded[j] == u"with";
    };
    // One part of a clause: keyed by its figure, its dates or, failing both, its verb.
    const auto part = [&](std::size_t first, std::size_t last, bool opensClause) {
        while (first < last && (isConnective(first) || words.folded[first] == u"," || words.folded[first] == u";")) ++first;
        while (last > first && words.folded[last] == u",") --last;
        // "with breakfast" against "no breakfast": the "with" says which.
        const std::size_t said = first > 0 && words.folded[first - 1] == u"with" ? first - 1 : first;
        Attribute attribute;
        attribute.clause = std::u16string(words.span(first, last));
        std::size_t from = first;
        while (from < last && (isAuxiliary(words.folded[from]) || isOneOf(kArticles, words.folded[from]))) ++from;
        std::size_t to = last;
        while (to > from && (words.folded[to] == u"too" || words.folded[to] == u"also" || words.folded[to] == u"only")) --to;
        const Words partWords(attribute.clause, segmenter);
        const bool money = std::any_of(words.folded.begin() + static_cast<std::ptrdiff_t>(first),
                                       words.folded.begin() + static_cast<std::ptrdiff_t>(last) + 1, [](const std::u16string& w) {
                                           return w == u"\u20AC" || w == u"$" || w == u"\u00A3" || w == u"eur" || w == u"euros" ||
                                                  w == u"pounds" || w == u"dollars" || w == u"usd" || w == u"gbp";
                                       });
        attribute.noun = words.folded[last];
        attribute.measured = true;
        if (const auto figure = firstFigure(words, first, last); figure || money) {
            attribute.key = figure ? figureKey(words, *figure, last) : std::u16string(u"price");
            attribute.measure = figure ? folded(measureOf(figure->unit)) : std::u16string(u"price");
            if (figure) from = figure->first;
            attribute.value = std::u16string(words.span(from, to));
        } else if (!whenOf(partWords).empty() || holdsClockTime(words, first, last)) {
            attribute.key = u"when";
            attribute.value = std::u16string(words.span(from, to));
        } else if (first < last && isOneOf(kCountsAndRanks, words.folded[first]) && words.isWord(first + 1) &&
                   startsLowercaseOnly(words.at(first + 1))) {
            // "two bedrooms", "one bedroom plus a study", "ground floor": a count or a rank in words is keyed
            // by what it counts, one column whatever the number.
            std::u16string noun = words.folded[first + 1];
            if (noun.size() > 3 && noun.ends_with(u"s") && !noun.ends_with(u"ss")) noun.pop_back();
            attribute.key = std::move(noun);
            attribute.value = std::u16string(words.span(first, to));
        } else if (opensClause) {
            attribute.measured = false;
            // "re-tile": the verb is the hyphenated word whole.
            std::size_t verbEnd = first;
            while (verbEnd + 2 <= last && words.folded[verbEnd + 1] == u"-" && words.isWord(verbEnd + 2)) verbEnd += 2;
            attribute.key = verbEnd == first ? words.folded[first] : folded(words.span(first, verbEnd));
            if (verbEnd + 1 <= last) attribute.value = std::u16string(words.span(verbEnd + 1, last));
        } else {
            // "unlimited data", "no breakfast": what the part has or lacks names it.
            attribute.measured = false;
            attribute.key = attribute.noun;
            attribute.value = std::u16string(words.span(said == first ? from : said, to));
        }
        item.attributes.push_back(std::move(attribute));
    };
    std::size_t clauseBegin = k;
    const auto close = [&](std::size_t last) {
        if (last < clauseBegin) return;
        // Cut before a part that holds a number, or after one that does.
        std::size_t partBegin = clauseBegin;
        for (std::size_t j = clauseBegin + 1; j < last; ++j) {
            if (words.folded[j] != u"," && words.folded[j] != u";" && !isConnective(j)) continue;
            if (words.folded[j] == u"," && j + 1 < last && isConnective(j + 1)) continue;
            if (!holdsNumber(words, clauseBegin, last)) continue;
            // In a clause of figures every comma, "with" and "but" starts a part; "and" only next to a figure.
            std::size_t nextNumber = j + 1;
            while (nextNumber <= last && words.folded[nextNumber] != u"," && !isConnective(nextNumber) &&
                   !holdsNumber(words, nextNumber, nextNumber)) {
                ++nextNumber;
            }
            const bool nextHolds = nextNumber <= last && holdsNumber(words, nextNumber, nextNumber);
            if (words.folded[j] == u"and" && !holdsNumber(words, partBegin, j - 1) && !nextHolds) continue;
            // "comes with a 7-year warranty" says one thing: a verb alone is no part.
            if (j == partBegin + 1) continue;
            part(partBegin, j - 1, partBegin == clauseBegin);
            partBegin = j;
        }
        part(partBegin, last, partBegin == clauseBegin);
    };
    // A new clause starts after a comma, "and" or "but" at a lower-case word that can be a verb.
    for (std::size_t j = k + 1; j < end; ++j) {
        if (words.folded[j] != u"," && words.folded[j] != u"and" && words.folded[j] != u"but") continue;
        std::size_t next = j + 1;
        if (words.folded[j] == u"," && next < end && (words.folded[next] == u"and" || words.folded[next] == u"but")) ++next;
        if (next >= end || !startsClause(next)) continue;
        close(j - 1);
        clauseBegin = next;
        j = next;
    }
    close(end - 1);
    if (item.attributes.empty()) return std::nullopt;
    return item;
}

// What the text's verdict says of each of `names`: the clause of a sentence
// that names the item and judges it ("Overall, the Dustwise Orbit gave the
// best value for a home with pets, while ..." gives "gave the best value for
// a home with pets"); empty for an item no verdict names.
// Whether a clause judges what it names ("is worth the extra money").
bool judges(std::u16string_view clause) {
    static constexpr std::array<std::u16string_view, 14> kJudging = {
        u" best ", u" worth ", u" fine ", u" recommend", u" choice", u" pick ", u" go for ", u" get ", u" suits ",
        u" ideal ", u" better ", u" value ", u" pay off ", u" pays off "};
    const std::u16string lower = u" " + folded(clause) + u" ";
    return std::any_of(kJudging.begin(), kJudging.end(),
                       [&](std::u16string_view word) { return lower.find(word) != std::u16string::npos; });
}

constexpr std::u16string_view kVerdictLeads[] = {u"in short", u"overall", u"in summary", u"to sum up", u"all in all",
                                                 u"in the end", u"verdict", u"our verdict", u"in a nutshell"};

std::vector<std::u16string> verdictsOn(const std::vector<std::u16string_view>& sentences,
                                       const std::vector<std::u16string>& names) {
    static constexpr std::array<std::u16string_view, 6> kClauseBreaks = {u", while ", u"; ", u", but ", u", whereas ",
                                                                         u", and ", u", though "};
    std::vector<std::u16string> verdicts(names.size());
    // A line that sums the items up says the verdict on each ("In short: the
    // Dustra for small budgets, the Orbelle for most homes, and the Kessler if
    // you can afford it"): a clause per item, named short; other judging
    // clauses speak for the items it leaves out.
    for (const std::u16string_view sentence : sentences) {
        const std::u16string lower = folded(sentence);
        const auto lead = std::find_if(std::begin(kVerdictLeads), std::end(kVerdictLeads),
                                       [&](std::u16string_view l) { return lower.starts_with(l); });
        if (lead == std::end(kVerdictLeads)) continue;
        std::u16string_view rest = sentence.substr(lead->size());
        while (!rest.empty() && (rest.front() == u':' || rest.front() == u',' || rest.front() == u' ')) rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == u'.' || rest.back() == u'!')) rest.remove_suffix(1);
        for (std::size_t from = 0; from < rest.size();) {
            std::size_t to = std::min(rest.find(u", ", from), rest.find(u"; ", from));
            if (to == std::u16string_view::npos) to = rest.size();
            std::u16string_view clause = rest.substr(from, to - from);
            from = to + 2;
            if (clause.starts_with(u"and ")) clause.remove_prefix(4);
            for (std::size_t k = 0; k < names.size(); ++k) {
                // The name's first word is how a summing-up line names the item.
                const std::u16string_view first = std::u16string_view(names[k]).substr(0, names[k].find(u' '));
                const std::size_t at = clause.find(first);
                const std::size_t after = at + first.size();
                if (at == std::u16string_view::npos || !verdicts[k].empty() ||
                    (after < clause.size() && u_isalnum(clause[after]) != 0)) {
                    continue;
                }
                // What follows the name, past the rest of it ("the Dustra V7 for ...").
                std::u16string_view said = clause.substr(after);
                const std::u16string_view restOfName = std::u16string_view(names[k]).substr(first.size());
                if (said.starts_with(restOfName)) said.remove_prefix(restOfName.size());
                while (!said.empty() && said.front() == u' ') said.remove_prefix(1);
                for (std::u16string_view verb : {u"is ", u"are ", u"was "}) {
                    if (said.starts_with(verb)) said.remove_prefix(verb.size());
                }
                if (!said.empty() && u_islower(said.front()) != 0) verdicts[k] = capitalizedFirst(said);
            }
        }
    }
    for (const std::u16string_view sentence : sentences) {
        std::u16string_view body = sentence;
        while (!body.empty() && (body.back() == u'.' || body.back() == u'!')) body.remove_suffix(1);
        // Split into clauses, each judged on its own.
        std::vector<std::u16string_view> clauses;
        const std::u16string lower = folded(body);
        std::size_t start = 0;
        for (std::size_t at = 0; at < lower.size(); ++at) {
            for (const std::u16string_view cut : kClauseBreaks) {
                if (std::u16string_view(lower).substr(at).starts_with(cut)) {
                    clauses.push_back(body.substr(start, at - start));
                    start = at + cut.size();
                    at = start;
                    break;
                }
            }
        }
        clauses.push_back(body.substr(start));
        for (std::u16string_view clause : clauses) {
            if (!judges(clause)) continue;
            for (std::size_t k = 0; k < names.size(); ++k) {
                const std::size_t at = clause.find(names[k]);
                if (at == std::u16string_view::npos || !verdicts[k].empty()) continue;
                // "Fine & Fitted came in at £12,300": a judging word in the name judges nothing.
                std::u16string unnamed(clause);
                unnamed.erase(at, names[k].size());
                if (!judges(unnamed)) continue;
                std::u16string_view before = clause.substr(0, at);
                for (std::u16string_view lead : {u"Overall, ", u"In short, ", u"In the end, ", u"All in all, ", u"So "}) {
                    if (before.starts_with(lead)) before.remove_prefix(lead.size());
                }
                const std::u16string leadFolded = folded(before);
                // "the Dustwise Orbit gave ...": what follows the name says it.
                if (leadFolded.empty() || leadFolded == u"the " || leadFolded == u"a ") {
                    std::u16string_view after = clause.substr(at + names[k].size());
                    while (!after.empty() && after.front() == u' ') after.remove_prefix(1);
                    for (std::u16string_view verb : {u"is ", u"are ", u"was "}) {
                        if (after.starts_with(verb)) after.remove_prefix(verb.size());
                    }
                    if (!after.empty() && u_islower(after.front()) != 0) verdicts[k] = capitalizedFirst(after);
                } else {
                    verdicts[k] = capitalizedFirst(clause.substr(static_cast<std::size_t>(before.data() - clause.data())));
                }
                // "..., which has 12 desks" tells of something else.
                if (const std::size_t aside = verdicts[k].find(u", which "); aside != std::u16string::npos) verdicts[k].resize(aside);
                // A clause of figures is the other columns' ("quoted £9,600 for fitting ..., but he's been
                // recommended"): its verdict is the last part of it that judges.
                std::u16string figures = verdicts[k];
                if (const std::size_t named = figures.find(names[k]); named != std::u16string::npos) figures.erase(named, names[k].size());
                if (hasDigit(figures)) {
                    const std::u16string whole = std::move(verdicts[k]);
                    verdicts[k].clear();
                    std::size_t from = 0;
                    for (std::size_t at = 0; at <= whole.size(); ++at) {
                        const bool cut = at == whole.size() || whole.compare(at, 2, u", ") == 0 || whole.compare(at, 5, u" but ") == 0;
                        if (!cut || at < from) continue;
                        const std::u16string_view piece = std::u16string_view(whole).substr(from, at - from);
                        if (judges(piece) && !hasDigit(piece)) {
                            verdicts[k] = capitalizedFirst(piece);
                        }
                        from = at + (at < whole.size() && whole[at] == u',' ? 2 : 5);
                    }
                }
            }
        }
    }
    return verdicts;
}

// Sentences that go on about the item in hand ("That made the biggest difference", "It's also the loudest").
constexpr std::array<std::u16string_view, 6> kGoingOn = {u"it", u"it's", u"that", u"this", u"also", u"they"};

// Words that judge an item on a measure the text gives no figure for.
constexpr std::pair<std::u16string_view, std::u16string_view> kQualities[] = {
    {u"loudest", u"Noise"}, {u"quietest", u"Noise"}, {u"noisiest", u"Noise"}, {u"lightest", u"Weight"},
    {u"heaviest", u"Weight"}, {u"fastest", u"Speed"}, {u"slowest", u"Speed"}};

// Items told of in prose, their figures in sentences of their own ("The
// Dustra S7 was the cheapest at 279 euros, but its battery lasted 40
// minutes."): an item opens its sentence by name, and a next sentence that
// opens with "It", "Its" or "The" and a plain noun ("The battery lasted ...")
// goes on about it (so do "That ..." and "It's ..."). Its columns are the units two items at least give
// figures in, named after what the figures measure ("Battery" for "its
// battery lasted 90 minutes"), then a column per measure two items are
// judged on in words ("the loudest").
std::optional<ProseTable> figuresTable(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter) {
    struct Told {
        std::size_t sentence = 0;
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> figures;   // unit, as written
        std::vector<std::pair<std::u16string_view, std::u16string>> qualities;   // measure, the word
        std::u16string said;   // what its first sentence says of it, after its name
        std::u16string when;   // the dates and times that sentence names
    };
    std::vector<Told> items;
    std::unordered_map<std::u16string, std::size_t> byName;
    // Per unit, how often each noun a sentence opens its figure with ("battery") names it.
    std::unordered_map<std::u16string, std::unordered_map<std::u16string, std::size_t>> topics;
    std::optional<std::size_t> current;
    std::unordered_set<std::u16string> stray;   // units of figures outside every item's sentences
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const Words words(sentences[i], segmenter);
        if (words.tokens.empty()) continue;
        const auto name = openingName(words);
        const std::size_t n = words.tokens.size();
        // "Its battery", "The battery": a sentence about a part of the item in hand.
        const bool aboutPart = n > 1 && (words.folded[0] == u"its" || words.folded[0] == u"the") && words.isWord(1) &&
                               startsLowercaseOnly(words.at(1));
        std::optional<std::size_t> topic = aboutPart ? std::optional<std::size_t>(1) : std::nullopt;
        // A product or a place has a name of two words or a figure ("Kelvo X2"); "Weekend use" or "In
        // April" opening a sentence of a report is no item.
        const bool itemName = name && !isOneOf(kNotAttributes, words.folded[name->first]) &&
                              (name->end - name->first >= 2 || hasDigit(words.at(name->first)));
        if (itemName && name->next < n && words.isWord(name->next) && startsLowercaseOnly(words.at(name->next))) {
            const std::u16string named = name->text(words);
            const auto [found, added] = byName.emplace(named, items.size());
            if (added) {
                std::size_t last = n - 1;
                while (last > name->next && (words.folded[last] == u"." || words.folded[last] == u"!")) --last;
                items.push_back(Told{i, named, {}, {}, std::u16string(words.span(name->next, last)), whenOf(words)});
            }
            current = found->second;
            if (name->possessive()) topic = name->next;
        } else if (!aboutPart && !isOneOf(kGoingOn, words.folded.front())) {
            current.reset();
        }
        if (!current) {
            // A figure told of no item ("We also asked Brook & Daughter Ltd, who quoted £4,600") would be lost.
            for (std::size_t k = 0; k < n; ++k) {
                if (const auto figure = figureAt(words, k)) stray.insert(figure->unit);
            }
            continue;
        }
        // "They can start on 3 June": when the item starts or is due may come in a sentence after its first.
        if (items[*current].when.empty()) items[*current].when = whenOf(words);
        for (std::size_t k = name ? name->next : 0; k < n; ++k) {
            // "Its lid is stiff, and it was the loudest at 70 decibels": the lid is not what the figure measures.
            if (words.folded[k] == u",") topic.reset();
            if (const auto quality = std::find_if(std::begin(kQualities), std::end(kQualities),
                                                  [&](const auto& q) { return q.first == words.folded[k]; });
                quality != std::end(kQualities)) {
                items[*current].qualities.emplace_back(quality->second, words.folded[k]);
            }
            if (const auto figure = figureAt(words, k)) {
                std::u16string written(words.span(figure->first, figure->last));
                // "10-year" beside "5 years": the figure as a length of time reads the same in every row.
                if (figure->last == figure->first + 2 && words.folded[figure->first + 1] == u"-" &&
                    (figure->unit == u"year" || figure->unit == u"month" || figure->unit == u"week" || figure->unit == u"day"))
                    written = std::u16string(words.at(figure->first)) + u" " + figure->unit + (words.folded[figure->first] == u"1" ? u"" : u"s");
                items[*current].figures.emplace_back(figure->unit, std::move(written));
                // The noun names the sentence's first figure only; failing one, the noun the figure qualifies
                // ("a 10-year guarantee") names it.
                const std::size_t after = figure->last + 1;
                if (!topic && after < n && words.isWord(after) && startsLowercaseOnly(words.at(after)) &&
                    !isOneOf(kNotAttributes, words.folded[after]) && figure->last > figure->first && words.folded[figure->first + 1] == u"-")
                    topic = after;
                if (topic) ++topics[figure->unit][words.folded[*topic]];
                topic.reset();
            }

        }
    }
    std::unordered_map<std::u16string, std::size_t> itemsGiving;
    std::vector<std::u16string> units;
    for (const Told& item : items) {
        std::unordered_set<std::u16string> given;
        for (const auto& [unit, text] : item.figures) {
            if (given.insert(unit).second && ++itemsGiving[unit] == 2) units.push_back(unit);
        }
    }
    std::erase_if(items, [&](const Told& item) {
        return std::none_of(item.figures.begin(), item.figures.end(), [&](const auto& f) { return itemsGiving[f.first] >= 2; });
    });
    // Quotes or offers compared by one figure ("Harlow Plumbing came in at £2,350 including tiling") keep
    // what each says besides it in a column of its own, and their dates when two at least give one.
    const bool byOneFigure =
        units.size() == 1 && measureOf(units.front()) == u"Price" && items.size() >= 2 && !stray.contains(units.front());
    if (items.size() < 2 || (units.size() < 2 && !byOneFigure)) return std::nullopt;
    const bool dated = std::count_if(items.begin(), items.end(), [](const Told& item) { return !item.when.empty(); }) >= 2;
    std::vector<std::u16string> names{u"Item"};
    std::unordered_map<std::u16string, std::size_t> column;
    for (const std::u16string& unit : units) {
        std::u16string measure = measureOf(unit);
        // Prices are prices whatever they are the price of.
        if (measure != u"Price") {
            const auto& named = topics[unit];
            const auto most = std::max_element(named.begin(), named.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            if (most != named.end()) measure = capitalizedFirst(most->first);
        }
        // Two units of one measure ("kg" and "g") keep their own names.
        if (std::find(names.begin(), names.end(), measure) != names.end()) measure = capitalizedFirst(unit);
        column.emplace(unit, names.size());
        names.push_back(std::move(measure));
    }
    // "the loudest", "the quietest": a column of its own when two items at least are judged by it.
    std::vector<std::u16string_view> measures;
    for (const auto& quality : kQualities) {
        const auto judgedBy = std::count_if(items.begin(), items.end(), [&](const Told& item) {
            return std::any_of(item.qualities.begin(), item.qualities.end(), [&](const auto& q) { return q.first == quality.second; });
        });
        const bool named = std::find(names.begin(), names.end(), quality.second) != names.end();
        if (judgedBy >= 2 && !named && std::find(measures.begin(), measures.end(), quality.second) == measures.end()) {
            measures.push_back(quality.second);
        }
    }
    const std::size_t firstMeasure = names.size();
    for (const std::u16string_view measure : measures) names.emplace_back(measure);
    std::vector<std::u16string> itemNames;
    for (const Told& item : items) itemNames.push_back(item.name);
    const std::vector<std::u16string> verdicts = verdictsOn(sentences, itemNames);
    const bool judged = std::any_of(verdicts.begin(), verdicts.end(), [](const auto& v) { return !v.empty(); });
    const std::size_t whenColumn = names.size();
    if (dated) names.emplace_back(u"When");
    const std::size_t detailsColumn = names.size();
    if (byOneFigure) names.emplace_back(u"Details");
    if (judged) names.emplace_back(u"Verdict");
    ProseTable table;
    table.header = headerOf(names);
    for (std::size_t r = 0; r < items.size(); ++r) {
        const Told& item = items[r];
        std::vector<std::u16string> cells(names.size());
        cells[0] = item.name;
        if (judged) cells.back() = verdicts[r];
        if (dated) cells[whenColumn] = item.when;
        if (byOneFigure) cells[detailsColumn] = capitalizedFirst(item.said);
        table.items.push_back(item.name);
        // An item's first figure in a unit is the one the text gives it; later
        // ones are of its parts ("the replacement bags at €15").
        for (const auto& [unit, text] : item.figures) {
            const auto found = column.find(unit);
            if (found != column.end() && cells[found->second].empty()) cells[found->second] = text;
        }
        for (const auto& [measure, word] : item.qualities) {
            const auto at = std::find(measures.begin(), measures.end(), measure);
            if (at != measures.end() && cells[firstMeasure + static_cast<std::size_t>(at - measures.begin())].empty()) {
                cells[firstMeasure + static_cast<std::size_t>(at - measures.begin())] = capitalizedFirst(word);
            }
        }
        table.rows.push_back(item.sentence);
        table.lines.push_back(row(cells));
    }
    return table;
}

}  // namespace prose

std::optional<std::u16string> openingItemName(std::u16string_view sentence, Segmenter& segmenter) {
    const prose::Words words(sentence, segmenter);
    const auto name = prose::openingName(words);
    if (!name || name->next >= words.tokens.size() || !words.isWord(name->next) ||
        !startsLowercaseOnly(words.at(name->next))) {
        return std::nullopt;
    }
    const std::u16string_view span = words.span(0, name->end - 1);
    return std::u16string(span.substr(0, span.size() - name->trim));
}

std::u16string datesIn(std::u16string_view sentence, Segmenter& segmenter) {
    return prose::whenOf(prose::Words(sentence, segmenter));
}

std::vector<std::size_t> comparisonSentences(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter) {
    const std::optional<ProseTable> table = comparisonTable(sentences, segmenter);
    // Products and places ("Aerosweep S5", "Central Library"): notes that
    // tell what Elena and Lin will do compare no items.
    const auto named = [](const std::u16string& item) {
        return item.find(u' ') != std::u16string::npos ||
               std::any_of(item.begin(), item.end(), [](char16_t c) { return u_isdigit(c) != 0; });
    };
    if (!table || table->rows.empty() || !std::all_of(table->items.begin(), table->items.end(), named)) return {};
    std::vector<std::size_t> chosen;
    if (table->rows.front() > 0) chosen.push_back(0);
    chosen.insert(chosen.end(), table->rows.begin(), table->rows.end());
    for (std::size_t i = table->rows.back() + 1; i < sentences.size(); ++i) {
        const bool names = std::any_of(table->items.begin(), table->items.end(), [&](const std::u16string& item) {
            return sentences[i].find(item) != std::u16string_view::npos;
        });
        if (names && prose::judges(sentences[i])) chosen.push_back(i);
    }
    return chosen;
}

std::optional<ProseTable> tasksTable(const std::vector<std::size_t>& rows, const std::vector<OwnedTask>& tasks,
                                     Segmenter& segmenter) {
    ProseTable table;
    table.header = prose::headerOf({u"Task", u"Who", u"When"});
    // Notes often give a task twice, in their minutes and again under "Action items": one row, the first.
    const auto days = [](std::u16string_view when) {
        std::u16string digits;
        for (const char16_t c : when) {
            if (u_isdigit(c) != 0) digits.push_back(c);
        }
        return digits;
    };
    std::vector<std::pair<std::u16string, std::u16string>> given;   // who, the digits of when
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        const std::u16string when = datesIn(tasks[k].what, segmenter);
        std::pair<std::u16string, std::u16string> key{tasks[k].who, days(when)};
        if (!key.second.empty() && std::find(given.begin(), given.end(), key) != given.end()) continue;
        given.push_back(std::move(key));
        const std::u16string line = prose::row({capitalizedFirst(tasks[k].what), tasks[k].who, when});
        if (!table.rows.empty() && table.rows.back() == rows[k]) {
            table.lines.back() += u"\n" + line;
            continue;
        }
        table.rows.push_back(rows[k]);
        table.lines.push_back(line);
    }
    if (given.size() < 2) return std::nullopt;
    return table;
}

std::u16string tableRow(const std::vector<std::u16string>& cells) { return prose::row(cells); }

std::u16string tableHeader(const std::vector<std::u16string>& names) { return prose::headerOf(names); }

std::u16string tableCell(std::u16string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && u_isWhitespace(text[begin])) ++begin;
    while (end > begin && u_isWhitespace(text[end - 1])) --end;
    std::u16string cell;
    for (const char16_t c : text.substr(begin, end - begin)) {
        if (c == u'|') cell.push_back(u'\\');
        cell.push_back(c == u'\n' ? u' ' : c);
    }
    return cell;
}

std::optional<ProseTable> comparisonTable(const std::vector<std::u16string_view>& sentences, Segmenter& segmenter) {
    using namespace prose;
    // "Finally, the Harbour Fold-E is ...": the word that leads to the last item is no part of its sentence,
    // where items are told of over several sentences.
    std::vector<std::u16string_view> opened = sentences;
    std::deque<std::u16string> renamed;   // the sentences opened on a name, held here
    for (std::u16string_view& sentence : opened) {
        for (const std::u16string_view lead : {u"Finally, ", u"Lastly, ", u"Also, ", u"Next, ", u"Then, "}) {
            if (!sentence.starts_with(lead)) continue;
            sentence.remove_prefix(lead.size());
            // The article then goes too, as the name opens the sentence ("Harbour Fold-E is ...").
            for (const std::u16string_view article : {u"the ", u"a ", u"an "}) {
                if (sentence.starts_with(article) && sentence.size() > article.size() && u_isupper(sentence[article.size()]) != 0) {
                    sentence.remove_prefix(article.size());
                }
            }
            break;
        }
        // "A local guy, Pete Sadler, quoted ...", "The third was a local builder, Kevin Marsh, who quoted ...":
        // the name between the commas opens what is told of him.
        constexpr std::ptrdiff_t kMostDescribingSpaces = 6, kMostNameSpaces = 2;
        const std::size_t comma = sentence.find(u", ");
        // Described, not named: a lower-case word follows the article.
        const std::size_t space = sentence.find(u' ');
        const bool described = (sentence.starts_with(u"A ") || sentence.starts_with(u"An ") || sentence.starts_with(u"The ") ||
                                sentence.starts_with(u"Our ")) &&
                               space + 1 < sentence.size() && u_islower(sentence[space + 1]) != 0;
        if (comma == std::u16string_view::npos || !described ||
            std::count(sentence.begin(), sentence.begin() + static_cast<std::ptrdiff_t>(comma), u' ') > kMostDescribingSpaces) {
            continue;
        }
        const std::size_t nameEnd = sentence.find(u", ", comma + 2);
        if (nameEnd == std::u16string_view::npos) continue;
        const std::u16string_view name = sentence.substr(comma + 2, nameEnd - comma - 2);
        bool capitalised = !name.empty();
        for (std::size_t at = 0; at < name.size() && capitalised; ++at) {
            if (at == 0 || name[at - 1] == u' ') capitalised = u_isupper(name[at]) != 0;
        }
        if (capitalised && std::count(name.begin(), name.end(), u' ') <= kMostNameSpaces) {
            std::u16string_view told = sentence.substr(nameEnd + 1);
            if (told.starts_with(u" who ")) told.remove_prefix(4);
            sentence = renamed.emplace_back(std::u16string(name) + std::u16string(told));
        }
    }
    // "at £999 (with the student discount it comes to £899).": an aside that closes the sentence is no part
    // of what it compares; it goes beneath the table under the item's name. One inside ("Minnows (ages 6-8)
    // train ...") stays where it is.
    std::vector<std::u16string_view> plain = sentences;
    std::deque<std::u16string> unasided;
    std::unordered_map<std::size_t, std::u16string> asides;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::size_t open = plain[i].find(u" (");
        const std::size_t close = open == std::u16string_view::npos ? open : plain[i].find(u')', open);
        if (close == std::u16string_view::npos || plain[i].substr(close + 1).find_first_not_of(u" .!?") != std::u16string_view::npos) continue;
        asides.emplace(i, std::u16string(plain[i].substr(open + 2, close - open - 2)));
        plain[i] = unasided.emplace_back(std::u16string(plain[i].substr(0, open)) + std::u16string(plain[i].substr(close + 1)));
    }
    // An item named again in the next sentence with figures of other measures ("The MacBook Air M2 is £999.
    // It has a 13.6-inch screen, ...") is told over both; told again on a measure it was given, or in
    // words, it is a narrative.
    std::vector<Item> items;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        auto item = itemOf(plain[i], segmenter);
        if (!item) continue;
        item->sentence = item->last = i;
        Item* before = items.empty() ? nullptr : &items.back();
        const bool goesOn = before && before->last + 1 == i && folded(before->name) == folded(item->name) &&
                            std::all_of(item->attributes.begin(), item->attributes.end(), [&](const Attribute& attribute) {
                                return attribute.measured && std::none_of(before->attributes.begin(), before->attributes.end(),
                                                                          [&](const Attribute& given) { return given.key == attribute.key; });
                            });
        if (goesOn) {
            before->last = i;
            std::move(item->attributes.begin(), item->attributes.end(), std::back_inserter(before->attributes));
        } else {
            items.push_back(std::move(*item));
        }
    }
    std::erase_if(items, [](const Item& item) { return item.attributes.size() < 2; });
    // "has no contract" beside others' "24 month contract": a verb's part goes where another item's
    // figure of the same thing went.
    // Keyed by the noun it names ("a 4.3 litre basket"), a figure no other item's figure shares goes under
    // what its unit measures, where others' figures are.
    std::unordered_map<std::u16string, std::size_t> keyUses;
    std::unordered_set<std::u16string> nounKeys;
    for (const Item& item : items) {
        for (const Attribute& attribute : item.attributes) {
            ++keyUses[attribute.key];
            if (attribute.measured || attribute.key == attribute.noun) nounKeys.insert(attribute.key);
        }
    }
    for (Item& item : items) {
        for (Attribute& attribute : item.attributes) {
            // "opens 7 to 6.30" beside "open 8 to 6": one verb.
            if (!attribute.measured && attribute.key.size() > 3 && attribute.key.ends_with(u"s") &&
                keyUses.contains(attribute.key.substr(0, attribute.key.size() - 1)))
                attribute.key.pop_back();
            if (!attribute.measured && attribute.key != attribute.noun && nounKeys.contains(attribute.noun)) attribute.key = attribute.noun;
            if (attribute.measured && !attribute.measure.empty() && keyUses[attribute.key] < 2 && keyUses[attribute.measure] >= 1 &&
                attribute.measure != attribute.key) {
                attribute.key = attribute.measure;
            }
        }
    }
    // "256GB storage" beside the others' "512GB SSD" and "16GB RAM": a figure no other item names as it
    // does goes under the one column of its measure that its item leaves empty.
    std::unordered_map<std::u16string, std::u16string> keyMeasure;
    for (const Item& item : items) {
        for (const Attribute& attribute : item.attributes) {
            if (!attribute.measured || attribute.measure.empty()) continue;
            const auto [at, added] = keyMeasure.emplace(attribute.key, attribute.measure);
            if (!added && at->second != attribute.measure) at->second.clear();
        }
    }
    for (Item& item : items) {
        for (Attribute& attribute : item.attributes) {
            if (!attribute.measured || attribute.measure.empty() || keyUses[attribute.key] >= 2) continue;
            std::vector<std::u16string> empty;
            for (const auto& keyed : keyMeasure) {
                const std::u16string& key = keyed.first;
                const bool given = std::any_of(item.attributes.begin(), item.attributes.end(), [&](const Attribute& other) { return other.key == key; });
                if (keyed.second == attribute.measure && keyUses[key] >= 2 && !given) empty.push_back(key);
            }
            if (empty.size() == 1) attribute.key = empty.front();
        }
    }
    // The columns: attributes that at least two items give, in order of first use.
    std::unordered_map<std::u16string, std::size_t> itemsGiving;
    for (const Item& item : items) {
        std::unordered_set<std::u16string> given;
        for (const Attribute& attribute : item.attributes) {
            if (given.insert(attribute.key).second) ++itemsGiving[attribute.key];
        }
    }
    std::vector<std::u16string> keys;
    std::unordered_map<std::u16string, std::size_t> column;
    for (const Item& item : items) {
        for (const Attribute& attribute : item.attributes) {
            // "is closest", "has a garden": a bare "is" or "has" names no column, only what the clause says does.
            if (!attribute.measured && isAuxiliary(attribute.key)) continue;
            if (itemsGiving[attribute.key] >= 2 && column.emplace(attribute.key, keys.size() + 1).second) {
                keys.push_back(attribute.key);
            }
        }
    }
    const auto isColumn = [&](const Attribute& attribute) { return column.contains(attribute.key); };
    std::erase_if(items, [&](const Item& item) { return std::none_of(item.attributes.begin(), item.attributes.end(), isColumn); });
    // Two items that share two attributes at least: one shared word is a coincidence.
    // A row per item: a name given twice ("Oakhurst became ...", "Oakhurst had ...")
    // is a narrative about it, and a clause that opens on a mark is no value.
    std::unordered_set<std::u16string> itemNames;
    const bool rowPerItem = std::all_of(items.begin(), items.end(), [&](const Item& item) {
        return itemNames.insert(folded(item.name)).second &&
               std::none_of(item.attributes.begin(), item.attributes.end(), [](const Attribute& attribute) {
                   return !attribute.value.empty() && u_ispunct(attribute.value.front()) != 0;
               });
    });
    if (!rowPerItem) return std::nullopt;
    // A price told outside the items' sentences ("We also asked Brook & Daughter Ltd, who quoted £4,600")
    // would be lost: the figures' table finds the item it belongs to.
    // One that names the items it is of ("Sunny Days charges £4.50 extra a day for lunch") goes beneath the table whole.
    bool strayPrice = false;
    std::vector<std::u16string> priceNotes;
    for (std::size_t i = 0; i < sentences.size() && column.contains(u"price") && !strayPrice; ++i) {
        if (std::any_of(items.begin(), items.end(), [&](const Item& item) { return item.sentence <= i && i <= item.last; })) continue;
        const Words words(sentences[i], segmenter);
        if (words.tokens.empty()) continue;
        const auto figure = firstFigure(words, 0, words.tokens.size() - 1);
        const bool price = figure && measureOf(figure->unit) == u"Price";
        const bool ofItems = std::any_of(items.begin(), items.end(), [&](const Item& item) { return sentences[i].find(item.name) != std::u16string_view::npos; });
        if (price && ofItems) priceNotes.emplace_back(sentences[i]);
        else strayPrice = price;
    }
    // Items told of over several sentences ("It weighs 2.6 kg.", "Its tank holds 2 litres.") are the
    // figures' table's, which reads those sentences too.
    const bool toldOn = std::any_of(items.begin(), items.end(), [&](const Item& item) {
        std::size_t after = item.sentence + 1;
        while (after < sentences.size() && Words(sentences[after], segmenter).tokens.empty()) ++after;
        if (after >= sentences.size()) return false;
        const Words next(sentences[after], segmenter);
        // "It weighs 2.6 kg." may come to this with the item named again: "The Dustra S7 weighs 2.6 kg."
        const auto named = openingName(next);
        return std::find(kGoingOn.begin(), kGoingOn.end(), next.folded.front()) != kGoingOn.end() || next.folded.front() == u"its" ||
               (named && named->text(next) == item.name);
    });
    // Unless it would lose measures an item named again gave in sentences of their own ("The MacBook Air M2
    // has 8GB of memory and 256GB of storage"), which only these clauses read.
    const bool namedAgain = std::any_of(items.begin(), items.end(), [](const Item& item) { return item.last > item.sentence; });
    if (toldOn) {
        std::optional<ProseTable> told = figuresTable(opened, segmenter);
        const auto columns = told ? std::count(told->header.begin(), told->header.begin() + static_cast<std::ptrdiff_t>(told->header.find(u'\n')), u'|') - 2 : 0;
        if (told && (!namedAgain || static_cast<std::size_t>(columns) >= keys.size())) return told;
    }
    if (items.size() < 2 || keys.size() < 2 || strayPrice) return figuresTable(opened, segmenter);

    const bool others = std::any_of(items.begin(), items.end(), [&](const Item& item) {
        return !std::all_of(item.attributes.begin(), item.attributes.end(), isColumn);
    });
    std::vector<std::u16string> names{u"Item"};
    for (const std::u16string& key : keys) {
        // Dates and times said with "open" or "closes" are opening hours.
        const bool hours = key == u"when" && std::any_of(items.begin(), items.end(), [&](const Item& item) {
            return std::any_of(item.attributes.begin(), item.attributes.end(), [&](const Attribute& attribute) {
                const std::u16string clause = folded(attribute.clause);
                return attribute.key == key && (clause.find(u"open") != std::u16string::npos || clause.find(u"close") != std::u16string::npos);
            });
        });
        // "RAM", as the text writes it.
        std::u16string capitals = key;
        for (char16_t& c : capitals) c = static_cast<char16_t>(u_toupper(c));
        const bool written = std::any_of(items.begin(), items.end(), [&](const Item& item) {
            return std::any_of(item.attributes.begin(), item.attributes.end(), [&](const Attribute& attribute) {
                return attribute.key == key && attribute.clause.find(capitals) != std::u16string::npos;
            });
        });
        // "open 8 to 6", "rated Good": the verb's noun heads the column.
        std::u16string verbNoun = key == u"open" ? u"Hours" : key == u"rated" ? u"Rating" : u"";
        // Hours that every item says of the same thing ("the battery lasts about 18 hours", "9 hours of battery")
        // are that thing's.
        if (key == u"time") {
            std::optional<std::unordered_set<std::u16string>> shared;
            for (const Item& item : items) {
                for (const Attribute& attribute : item.attributes) {
                    if (attribute.key != key) continue;
                    const Words clause(attribute.clause, segmenter);
                    std::unordered_set<std::u16string> nouns;
                    static constexpr std::array<std::u16string_view, 14> kNoThing = {
                        u"about", u"around", u"roughly", u"nearly", u"almost", u"over", u"under", u"with", u"from",
                        u"lasts", u"last", u"takes", u"gets", u"runs"};
                    for (std::size_t j = 0; j < clause.tokens.size(); ++j) {
                        constexpr std::size_t kShortestNoun = 4;
                        const std::u16string& word = clause.folded[j];
                        const std::u16string singular = word.ends_with(u's') ? word.substr(0, word.size() - 1) : word;
                        if (clause.isWord(j) && startsLowercaseOnly(clause.at(j)) && word.size() >= kShortestNoun && !isTimeWord(word) &&
                            measureOf(singular) != u"Time" && !prose::isOneOf(kNotAttributes, word) && !prose::isOneOf(kNoThing, word)) {
                            nouns.insert(word);
                        }
                    }
                    if (!shared) {
                        shared = std::move(nouns);
                    } else {
                        std::erase_if(*shared, [&](const std::u16string& noun) { return !nouns.contains(noun); });
                    }
                }
            }
            if (shared && shared->size() == 1) verbNoun = capitalizedFirst(*shared->begin());
        }
        names.push_back(hours ? std::u16string(u"Hours") : !verbNoun.empty() ? verbNoun : written ? capitals : capitalizedFirst(key));
    }
    if (others) names.emplace_back(u"Other details");
    ProseTable table;
    table.notes = std::move(priceNotes);
    table.header = headerOf(names);
    for (const Item& item : items) {
        std::vector<std::u16string> cells(names.size());
        cells[0] = item.name;
        table.items.push_back(item.name);
        for (const Attribute& attribute : item.attributes) {
            const auto found = column.find(attribute.key);
            std::u16string& cell = found == column.end() ? cells.back() : cells[found->second];
            if (!cell.empty()) cell += u"; ";
            cell += found == column.end() ? attribute.clause : attribute.value;
        }
        table.rows.push_back(item.sentence);
        table.lines.push_back(row(cells));
        for (std::size_t i = item.sentence; i <= item.last; ++i) {
            if (const auto aside = asides.find(i); aside != asides.end()) table.notes.push_back(item.name + u": " + aside->second + u".");
        }
    }
    return table;
}

// The most words a points table's points have on average (more when the
// text's own headings sort them), and a point that runs to more sentences
// keeps its first past this many.
constexpr std::size_t kLongestMeanPoint = 22;
constexpr std::size_t kLongestMeanSortedPoint = 26;
constexpr std::size_t kLongestPoint = 30;

namespace {

std::size_t wordCount(const prose::Words& words) {
    std::size_t count = 0;
    for (std::size_t t = 0; t < words.tokens.size(); ++t) count += words.isWord(t) ? 1 : 0;
    return count;
}

// A section's heading: a short line of words without an end mark or a label's colon ("What's late", "Risks").
bool isSectionHeading(std::u16string_view line) {
    constexpr std::size_t kMostHeadingSpaces = 5;
    std::size_t end = line.size();
    while (end > 0 && u_isWhitespace(line[end - 1]) != 0) --end;
    if (end == 0 || std::u16string_view(u".!?:;,").find(line[end - 1]) != std::u16string_view::npos) return false;
    const std::u16string_view body = line.substr(0, end);
    return body.find(u':') == std::u16string_view::npos &&
           static_cast<std::size_t>(std::count(body.begin(), body.end(), u' ')) <= kMostHeadingSpaces &&
           std::any_of(body.begin(), body.end(), [](char16_t c) { return u_isalpha(c) != 0; });
}

// How long a point allows, as written: "within 30 days", "48 hours", "ten working days".
std::vector<std::u16string_view> limitsOf(const prose::Words& words) {
    static constexpr std::array<std::u16string_view, 14> kUnits = {
        u"minute", u"minutes", u"hour", u"hours", u"day", u"days", u"week", u"weeks", u"month", u"months",
        u"year", u"years", u"mins", u"hrs"};
    static constexpr std::array<std::u16string_view, 3> kKinds = {u"working", u"business", u"calendar"};
    static constexpr std::array<std::u16string_view, 11> kCounts = {u"two", u"three", u"four", u"five", u"six", u"seven",
                                                                     u"eight", u"nine", u"ten", u"twelve", u"fourteen"};
    static constexpr std::array<std::u16string_view, 4> kPeriods = {u"first", u"last", u"past", u"previous"};
    std::vector<std::u16string_view> limits;
    for (std::size_t k = 0; k + 1 < words.tokens.size(); ++k) {
        if (!words.isNumber(k) && !prose::isOneOf(kCounts, words.folded[k])) continue;
        std::size_t unit = k + 1;
        if (unit + 1 < words.tokens.size() && prose::isOneOf(kKinds, words.folded[unit])) ++unit;
        // "its first twelve months" is a period looked back on, not how long something takes or is allowed;
        // "two days per week" is said whole, as how often.
        const bool period = k > 0 && prose::isOneOf(kPeriods, words.folded[k - 1]);
        if (!prose::isOneOf(kUnits, words.folded[unit]) || period) continue;
        const bool often = unit + 2 < words.tokens.size() && (words.folded[unit + 1] == u"a" || words.folded[unit + 1] == u"per") &&
                           prose::isOneOf(kUnits, words.folded[unit + 2]);
        limits.push_back(words.span(k, often ? unit + 2 : unit));
    }
    return limits;
}

// The sums of money a point names, as written.
std::u16string amountsOf(std::u16string_view point) {
    std::u16string amounts;
    for (const FactSpan& fact : factsIn(point, FactKind::amount)) prose::appendOnce(amounts, point.substr(fact.begin, fact.end - fact.begin));
    return amounts;
}

// Where a point says to get in touch: an e-mail address, a phone number (nine digits or more, spaced or
// not) or an extension, each as written.
std::u16string contactsOf(std::u16string_view point) {
    constexpr std::size_t kFewestPhoneDigits = 9;
    std::u16string contacts;
    const auto isEdge = [](char16_t c) { return u_isalnum(c) == 0; };
    for (std::size_t at = 0; at < point.size();) {
        const std::size_t end = std::min(point.find(u' ', at), point.size());
        std::u16string_view word = point.substr(at, end - at);
        while (!word.empty() && isEdge(word.back())) word.remove_suffix(1);
        while (!word.empty() && isEdge(word.front())) word.remove_prefix(1);
        const std::size_t sign = word.find(u'@');
        if (sign != std::u16string_view::npos && sign > 0 && word.find(u'.', sign) != std::u16string_view::npos) {
            prose::appendOnce(contacts, word);
        }
        at = end + 1;
    }
    for (std::size_t at = 0; at < point.size(); ++at) {
        if (!(u_isdigit(point[at]) || point[at] == u'+') || (at > 0 && u_isalnum(point[at - 1]))) continue;
        std::size_t end = at, digits = 0, last = at;
        while (end < point.size() && (u_isdigit(point[end]) || point[end] == u' ' || point[end] == u'+' || point[end] == u'-')) {
            if (u_isdigit(point[end])) {
                ++digits;
                last = end + 1;
            }
            ++end;
        }
        if (digits >= kFewestPhoneDigits && (last >= point.size() || u_isalpha(point[last]) == 0)) {
            prose::appendOnce(contacts, point.substr(at, last - at));
        }
        at = std::max(at, last);
    }
    const std::u16string lower = folded(point);
    for (const std::u16string_view lead : {u"extension ", u"ext. ", u"ext "}) {
        const std::size_t at = lower.find(lead);
        if (at == std::u16string::npos || (at > 0 && u_isalpha(lower[at - 1]))) continue;
        std::size_t end = at + lead.size();
        while (end < point.size() && u_isdigit(point[end])) ++end;
        if (end > at + lead.size()) prose::appendOnce(contacts, point.substr(at, end - at));
    }
    return contacts;
}

}  // namespace

std::optional<ProseTable> pointsTable(const std::vector<std::u16string_view>& sentences,
                                      const std::vector<std::size_t>& chosen, const std::vector<std::u16string>& points,
                                      Segmenter& segmenter, PointsAre kind) {
    using namespace prose;
    const SpellCheckerPool::Lease dictionary = SpellCheckerPool::shared().borrow();
    TextNames textNames{{}, {}, {}, *dictionary};
    std::unordered_set<std::u16string>& namedInside = textNames.namedInside;
    std::unordered_set<std::u16string>& writtenLower = textNames.writtenLower;
    for (const std::u16string_view sentence : sentences) {
        const Words words(sentence, segmenter);
        for (std::size_t k = 1; k < words.tokens.size(); ++k) {
            if (words.isWord(k) && !opensSentence(words, k) && startsUppercase(words.at(k))) namedInside.insert(words.folded[k]);
        }
        for (std::size_t k = 0; k < words.tokens.size(); ++k) {
            if (words.isWord(k) && !startsUppercase(words.at(k))) writtenLower.insert(words.folded[k]);
            if (words.isWord(k) && startsUppercase(words.at(k)) && actsAsPerson(words, k, k)) {
                textNames.actingAsPeople.insert(words.folded[k]);
            }
        }
    }
    // The heading each sentence stands under, for a status update's "What's done", "Risks".
    std::vector<std::u16string> sectionOf(sentences.size());
    std::u16string heading;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (isSectionHeading(sentences[i])) heading = tableCell(sentences[i]);
        sectionOf[i] = heading;
    }
    std::unordered_set<std::u16string> sections;
    // Each row: the point, then who, when, how much and whom to contact.
    constexpr std::size_t kFacts = 4;
    std::vector<std::array<std::u16string, kFacts + 1>> cells;
    std::array<bool, kFacts> anyFact{};
    std::size_t placed = 0, words = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        // A cell holds the fact without the hedges and asides around it.
        std::u16string point = withoutTrailingAside(points[k]);
        Words pointWords(point, segmenter);
        if (kind == PointsAre::points && wordCount(pointWords) > kLongestPoint) {
            // Its first sentence as the segmenter finds it: "Mr." and "Dr. A." end none.
            std::vector<std::size_t> bounds;
            segmenter.sentenceBoundaries(point, bounds);
            if (bounds.size() > 2) {
                std::size_t stop = bounds[1];
                while (stop > 0 && u_isWhitespace(point[stop - 1]) != 0) --stop;
                point.resize(stop);
                pointWords = Words(point, segmenter);
            }
        }
        std::u16string when = whenOf(pointWords);
        for (const std::u16string_view limit : limitsOf(pointWords)) appendOnce(when, limit);
        bool namesAThing = false;
        std::array<std::u16string, kFacts + 1> row{point, namesOf(pointWords, textNames, namesAThing), std::move(when),
                                                   amountsOf(point), contactsOf(point)};
        // A point that names a button or a role is as specific as one that names a person, though only people
        // go in the names column.
        bool placedHere = namesAThing;
        for (std::size_t f = 0; f < kFacts; ++f) {
            anyFact[f] = anyFact[f] || !row[f + 1].empty();
            placedHere = placedHere || !row[f + 1].empty();
        }
        placed += placedHere ? 1 : 0;
        words += wordCount(pointWords);
        if (!sectionOf[chosen[k]].empty()) sections.insert(sectionOf[chosen[k]]);
        cells.push_back(std::move(row));
    }
    // A table is worth keeping when a good part of its rows name someone, a
    // date, a sum or a contact, or sort under the text's own headings, and its
    // points are short; paragraphs of prose in cells are not.
    const bool bySection = sections.size() >= 2;
    // A column that says the same on every row ("Link", "Link") tells nothing.
    std::unordered_set<std::u16string> placings;
    for (const auto& row : cells) {
        if (std::any_of(row.begin() + 1, row.end(), [](const std::u16string& cell) { return !cell.empty(); })) {
            placings.insert(row[1] + u"|" + row[2] + u"|" + row[3] + u"|" + row[4]);
        }
    }
    const bool named = placed >= 2 && placings.size() >= 2 && placed * 2 >= chosen.size() &&
                       words <= kLongestMeanPoint * chosen.size();
    const bool asked = kind == PointsAre::questions;
    if (chosen.size() < 2 || !(asked || named || (bySection && words <= kLongestMeanSortedPoint * chosen.size()))) return std::nullopt;
    static constexpr std::array<std::u16string_view, kFacts> kFactNames = {u"Names", u"When", u"Amount", u"Contact"};
    std::vector<std::u16string> names;
    if (bySection) names.emplace_back(u"Section");
    names.emplace_back(asked ? u"Question" : u"Point");
    for (std::size_t f = 0; f < kFacts; ++f) {
        if (anyFact[f]) names.emplace_back(kFactNames[f]);
    }
    const auto factless = [&](std::size_t k) {
        return std::all_of(cells[k].begin() + 1, cells[k].end(), [](const std::u16string& cell) { return cell.empty(); });
    };
    std::size_t factRows = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) factRows += factless(k) ? 0 : 1;
    // Only where the rows hold most of the points: a text mostly of plain statements (a how-to's steps) keeps
    // them in order, a row each.
    const bool withNotes = !asked && !bySection && factRows >= 2 && factRows * 2 >= chosen.size();
    ProseTable table;
    table.header = headerOf(names);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (withNotes && factless(k)) {
            table.notes.push_back(points[k]);
            continue;
        }
        std::vector<std::u16string> line;
        if (bySection) line.push_back(sectionOf[chosen[k]]);
        line.push_back(cells[k][0]);
        for (std::size_t f = 0; f < kFacts; ++f) {
            if (anyFact[f]) line.push_back(cells[k][f + 1]);
        }
        table.rows.push_back(chosen[k]);
        table.lines.push_back(row(line));
    }
    return table;
}

}  // namespace penloom::platform::rephraser::local
