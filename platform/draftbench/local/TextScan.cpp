// Linear text scanning for the local model.
#include "platform/draftbench/local/TextScan.h"

#include <algorithm>

namespace penloom::platform::draftbench::local {
namespace {

// Every byte of a multi-byte UTF-8 character is 0x80 or above, so "café" scans as one word and is
// never cut in the middle of a character.
bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only these four bytes count as blank; any other control byte is treated as punctuation by
// wordsOf and ends a clause.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Whether the full stop at `at` belongs to an abbreviation rather than ending a
// sentence: a title before a name ("Mr. Okafor", "St. Mary's"), "approx. 40",
// or the stops of "e.g." and "i.e.".
bool isAbbreviationStop(std::string_view text, std::size_t at) {
    // Steps back over the letters and digits just before the stop to find the word it closes; for
    // "Dr. Lee" with the stop at 2, begin becomes 0 and the word is "dr".
    std::size_t begin = at;
    while (begin > 0 && isWordByte(text[begin - 1])) --begin;
    const std::string word = lowerAscii(text.substr(begin, at - begin));
    // A stop with no word before it, as in "..." or ". ", always ends a sentence.
    if (word.empty()) return false;
    std::size_t next = at + 1;
    while (next < text.size() && text[next] == ' ') ++next;
    // A stop at the end of the text or of a line ends the sentence even after "Mr" or "e.g".
    if (next == text.size() || text[next] == '\n') return false;
    // A title counts only when at least one space and then a capital follow, so "Dr. Lee" keeps
    // the sentence going but "dr. and then" ends it.
    if (isOneOf(word, {"mr", "mrs", "ms", "mx", "dr", "prof", "st"})) return next > at + 1 && isUpper(text[next]);
    if (isOneOf(word, {"approx", "nr"})) return next > at + 1 && isDigit(text[next]);
    // "e.g." and "i.e.": a single letter between stops, before more of the sentence.
    const bool inner = word.size() == 1 && at + 1 < text.size() && isWordByte(text[at + 1]);
    const bool last = word.size() == 1 && begin >= 2 && text[begin - 1] == '.' && isWordByte(text[begin - 2]) &&
                      (begin < 3 || !isWordByte(text[begin - 3]));
    if (!inner && !last) return false;
    const std::size_t first = inner ? begin : begin - 2;
    const std::string pair = lowerAscii(text.substr(first, 3));
    return pair == "e.g" || pair == "i.e";
}

}  // namespace

// Works in one pass, stops once `limit` words are found, and each Word's text is a view into
// `text`, so the words are only valid while the caller's text lives.
std::vector<Word> wordsOf(std::string_view text, std::size_t limit) {
    std::vector<Word> words;
    // The first word of the text always starts a sentence.
    bool sentenceStart = true;
    std::size_t at = 0;
    while (at < text.size() && words.size() < limit) {
        // "#4471" is one word: an order or ticket number.
        const bool numberSign = text[at] == '#' && at + 1 < text.size() && isDigit(text[at + 1]);
        if (!isWordByte(text[at]) && !numberSign) {
            const char c = text[at];
            // An abbreviation's stop is skipped entirely: it neither starts a new sentence nor
            // ends the clause of the word before it.
            if (c == '.' && isAbbreviationStop(text, at)) {
                ++at;
                continue;
            }
            if (c == '.' || c == '!' || c == '?' || c == '\n') sentenceStart = true;
            // "15% off", "spend $312 on": a sign of a number ends no clause.
            const bool signOfNumber = (c == '%' && at > 0 && isDigit(text[at - 1])) || (c == '$' && at + 1 < text.size() && isDigit(text[at + 1]));
            // Any other punctuation after a word ends its clause: in "apples, pears" the word
            // "apples" gets clauseEnds. Spaces, quotes, hyphens and signs of numbers do not.
            if (!words.empty() && !isBlank(c) && c != '"' && c != '\'' && c != '-' && !signOfNumber) words.back().clauseEnds = true;
            // A line break is blank, so it is excluded above; it still ends the clause here.
            if (!words.empty() && c == '\n') words.back().clauseEnds = true;
            ++at;
            continue;
        }
        const std::size_t begin = at;
        // The '#' stays in the word's text, so "#4471" is kept whole.
        if (numberSign) ++at;
        while (at < text.size()) {
            if (isWordByte(text[at])) {
                ++at;
            } else if (at + 1 < text.size() && isWordByte(text[at + 1]) &&
                       (text[at] == '\'' || text[at] == '-' || (text[at] == ':' && isDigit(text[at - 1])) ||
                        // "2,000 pounds", "14.50": one number.
                        ((text[at] == ',' || text[at] == '.') && isDigit(text[at - 1]) && isDigit(text[at + 1])))) {
                ++at;
            } else {
                break;
            }
        }
        Word word;
        // Both the length and the offset come from `begin`, which lets callers recover a word's
        // position by pointer arithmetic.
        word.text = text.substr(begin, at - begin);
        word.lower = lowerAscii(word.text);
        word.startsSentence = sentenceStart;
        // Only the first word after a sentence break is flagged.
        sentenceStart = false;
        words.push_back(std::move(word));
    }
    return words;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only ASCII letters change; bytes of other characters pass through untouched.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string capitalised(std::string text) {
    // Raises only the first byte and only if it is a lowercase ASCII letter; the rest keeps its
    // case, so "dIY" becomes "DIY".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string titleCased(const std::string& phrase) {
    std::string out;
    // Splitting on single spaces drops empty pieces, so runs of spaces collapse to one in the
    // result.
    for (const std::string& word : piecesOf(phrase, " ")) {
        // The first word is always capitalised, even "the"; later small words are lowered, so "The
        // Art Of tea" becomes "The Art of Tea".
        const bool small = !out.empty() && isOneOf(lowerAscii(word), {"a", "an", "the", "and", "of", "in", "on", "at", "to", "for", "from"});
        out += (out.empty() ? "" : " ") + (small ? lowerAscii(word) : capitalised(word));
    }
    return out;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), word) != set.end();
}

bool hasAnyWord(std::string_view text, std::size_t limit, std::initializer_list<std::string_view> set) {
    for (const Word& word : wordsOf(text, limit)) {
        if (isOneOf(word.lower, set)) return true;
    }
    return false;
}

bool isWeekday(std::string_view lower) {
    // One trailing "s" is dropped before comparing, so "fridays" matches; the input must already
    // be lower case.
    const std::string_view plain = lower.ends_with("s") ? lower.substr(0, lower.size() - 1) : lower;
    return isOneOf(plain, {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"});
}

bool isMonth(std::string_view lower) {
    return isOneOf(lower, {"january", "february", "march", "april", "may", "june", "july", "august", "september",
                           "october", "november", "december"});
}

bool startsUpper(std::string_view word) { return !word.empty() && word[0] >= 'A' && word[0] <= 'Z'; }

// Only bare digits count: "2,000", "14.50" and "#12" are not numbers here, and neither is an empty
// word.
bool isNumber(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        if (!isDigit(c)) return false;
    }
    return true;
}

std::vector<std::string> sentencesOf(std::string_view text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    // Each piece runs from the previous cut to `end`, so the blank that follows a stop falls into
    // the next piece, where trimming removes it.
    const auto take = [&](std::size_t end) {
        std::string sentence = trimmed(text.substr(start, end - start));
        if (!sentence.empty()) found.push_back(std::move(sentence));
        start = end;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n') {
            // A line break ends a sentence even when no stop precedes it, so list lines come out
            // as separate sentences.
            take(at);
        } else if ((c == '.' || c == '!' || c == '?') && (at + 1 == text.size() || isBlank(text[at + 1])) &&
                   !(c == '.' && isAbbreviationStop(text, at))) {
            take(at + 1);
        }
    }
    // Text after the last stop still counts as a sentence; an empty remainder is dropped by
    // `take`.
    take(text.size());
    return found;
}

std::vector<std::string> piecesOf(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Using `<=` lets the stretch after the last separator be taken, even when it is empty; empty
    // pieces are then discarded.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string piece = trimmed(text.substr(start, end - start));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        start = end + separator.size();
    }
    return pieces;
}

std::vector<std::string> linesOf(std::string_view text) { return piecesOf(text, "\n"); }

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const auto& part : parts) {
        // A separator is added only once text exists, so leading empty parts add nothing: {"",
        // "a"} joins to "a".
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : text) {
        // Each byte is xored in first and then multiplied, the FNV-1a order. Unsigned overflow
        // wraps modulo 2^64, which keeps the result the same on every platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string withWordsReplaced(std::string_view text, std::span<const std::pair<std::string_view, std::string_view>> table,
                              bool typedLowerOnly) {
    std::string out;
    std::size_t copied = 0;
    // Only the first 400 words can be replaced; anything after them is copied unchanged by the
    // final append.
    for (const Word& word : wordsOf(text, 400)) {
        // Skips any word with a capital letter, so "US" stays when the table maps "us".
        if (typedLowerOnly && word.text != word.lower) continue;
        for (const auto& [from, to] : table) {
            if (word.lower != from) continue;
            // The word's view points into `text`, so its offset is found by pointer difference
            // instead of searching again.
            const auto at = static_cast<std::size_t>(word.text.data() - text.data());
            out.append(text, copied, at - copied);
            out += to;
            copied = at + word.text.size();
            // The first matching row wins; later rows with the same `from` never apply.
            break;
        }
    }
    // Copies whatever follows the last replaced word, or all of `text` when nothing matched.
    out.append(text, copied);
    return out;
}

}  // namespace penloom::platform::draftbench::local
