// Reading a message's register from its words, and saying a reply's
// contractions in that register.
#include "platform/rephraser/local/MessageRegister.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include <unicode/utf16.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/RegisterEdits.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr auto kFormalMarks = std::to_array<std::string_view>(
    {"yours sincerely", "yours faithfully", "yours truly", "respectfully", "sincerely,"});
constexpr auto kChatOpenings =
    std::to_array<std::string_view>({"hey", "yo", "hiya", "heya", "sup", "omg", "lol", "oi", "howdy"});
// Words people write only to friends: shorthand and chat fillers.
constexpr auto kChatWords = std::to_array<std::string_view>(
    {"u", "ur", "lol", "haha", "hahaha", "gonna", "wanna", "gotta", "btw", "omg", "mate", "dude", "tbh",
     "pls", "plz", "thx", "ya", "cya", "xx", "xxx", "xoxo", "lmk", "bro", "yeah", "yep", "nope", "cool", "hun", "babe",
     "sis", "bruv"});
// Parents named without "your" ("Mum's 70th", "for Dad's retirement do") are the writer's and the
// reader's both: a brother or sister writes.
constexpr auto kSharedParents = std::to_array<std::string_view>({"mum", "dad", "mom", "mummy", "daddy"});

// "heyyy", "hiii": a greeting stretched for warmth.
bool isStretchedGreeting(const std::string& word) {
    for (const std::string_view base : {"hey", "hi"}) {
        if (!word.starts_with(base) || word.size() <= base.size() + 1) continue;
        const char last = base.back();
        if (word.find_first_not_of(last, base.size()) == std::string::npos) return true;
    }
    return false;
}

bool hasEmoji(const std::string& text) {
    const std::u16string wide = basalis::toUtf16(text);
    for (std::size_t i = 0; i < wide.size();) {
        UChar32 c = 0;
        U16_NEXT(wide.data(), i, wide.size(), c);
        if (c >= 0x2190 && isEmojiPart(c)) return true;
    }
    return false;
}

std::vector<std::string> lowerWordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

struct Contraction {
    std::string_view shortForm;
    std::string_view full;
};

// The forms a reply says; "’d" and "’s" read both ways only after these words.
constexpr auto kContractions = std::to_array<Contraction>({
    {"i\u2019m", "i am"},         {"i\u2019ll", "i will"},       {"i\u2019d", "i would"},
    {"i\u2019ve", "i have"},      {"we\u2019re", "we are"},      {"we\u2019ll", "we will"},
    {"we\u2019d", "we would"},    {"you\u2019re", "you are"},    {"you\u2019ll", "you will"},
    {"it\u2019s", "it is"},       {"that\u2019s", "that is"},    {"can\u2019t", "cannot"},
    {"won\u2019t", "will not"},   {"don\u2019t", "do not"},      {"doesn\u2019t", "does not"},
    {"didn\u2019t", "did not"},   {"isn\u2019t", "is not"},      {"aren\u2019t", "are not"},
    {"haven\u2019t", "have not"}, {"hasn\u2019t", "has not"},    {"wouldn\u2019t", "would not"},
    {"couldn\u2019t", "could not"}, {"shouldn\u2019t", "should not"}, {"wasn\u2019t", "was not"},
});

bool isWordByte(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '\''; }

// The word starting at `at`, its typed apostrophe read as the typographic one.
std::pair<std::size_t, std::string> wordFrom(const std::string& text, std::size_t at) {
    std::string word;
    std::size_t end = at;
    while (end < text.size()) {
        if (text.compare(end, 3, "\u2019") == 0) {
            word += "\u2019";
            end += 3;
        } else if (isWordByte(text[end])) {
            word += text[end] == '\'' ? std::string("\u2019")
                                      : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[end]))));
            ++end;
        } else {
            break;
        }
    }
    return {end, word};
}

// `replacement` with the first letter in the case `original` had.
std::string inCaseOf(const std::string_view original, std::string replacement) {
    if (!original.empty() && std::isupper(static_cast<unsigned char>(original[0]))) return capitalized(replacement);
    if (replacement.starts_with("i ") || replacement == "i") replacement[0] = 'I';
    return replacement;
}

std::string spelledOut(const std::string& reply) {
    std::string out;
    for (std::size_t i = 0; i < reply.size();) {
        if (!isWordByte(reply[i]) || (i > 0 && isWordByte(reply[i - 1]))) {
            out += reply[i++];
            continue;
        }
        const auto [end, wordRead] = wordFrom(reply, i);
        const std::string word = wordRead;
        // "Can’t they wait?" would not read as "Cannot they wait?": a negative that opens a sentence stays.
        const bool opensQuestion = std::isupper(static_cast<unsigned char>(reply[i])) && word.ends_with("n\u2019t");
        const auto* found = opensQuestion ? kContractions.end()
                                          : std::find_if(kContractions.begin(), kContractions.end(),
                                                         [&](const Contraction& c) { return c.shortForm == word; });
        out += found == kContractions.end() ? reply.substr(i, end - i)
                                             : inCaseOf(std::string_view(reply).substr(i, 1), std::string(found->full));
        i = end;
    }
    return out;
}

// Two words spelt out where a third follows, so the short form never ends a clause.
std::string contracted(const std::string& reply) {
    std::string out;
    for (std::size_t i = 0; i < reply.size();) {
        if (!isWordByte(reply[i]) || (i > 0 && isWordByte(reply[i - 1]))) {
            out += reply[i++];
            continue;
        }
        const auto [end, word] = wordFrom(reply, i);
        bool done = false;
        if (end < reply.size() && reply[end] == ' ') {
            const auto [secondEnd, second] = wordFrom(reply, end + 1);
            const bool wordFollows = secondEnd + 1 < reply.size() && reply[secondEnd] == ' ' &&
                                     std::isalnum(static_cast<unsigned char>(reply[secondEnd + 1]));
            const std::string pair = word + " " + second;
            const auto* found = std::find_if(kContractions.begin(), kContractions.end(),
                                             [&](const Contraction& c) { return c.full == pair; });
            // "I will not" shortens as "I won’t", never "I’ll not".
            const bool negated = wordFollows && wordFrom(reply, secondEnd + 1).second == "not";
            if (!second.empty() && wordFollows && !negated && found != kContractions.end() && pair != "it is" &&
                pair != "that is") {
                out += inCaseOf(std::string_view(reply).substr(i, 1), std::string(found->shortForm));
                i = secondEnd;
                done = true;
            }
        }
        if (!done) {
            // "cannot" is one word.
            const bool cannot = word == "cannot";
            out += cannot ? inCaseOf(std::string_view(reply).substr(i, 1), "can\u2019t") : reply.substr(i, end - i);
            i = end;
        }
    }
    return out;
}

}  // namespace

MessageRegister registerOf(const std::string& text) {
    const std::string lower = lowercase(text);
    const std::vector<std::string> words = lowerWordsOf(text);
    if (words.empty()) return MessageRegister::everyday;
    if (words.front() == "dear") return MessageRegister::formal;
    for (const std::string_view mark : kFormalMarks) {
        if (lower.find(mark) != std::string::npos) return MessageRegister::formal;
    }
    const std::string start = trimmed(text);
    if (std::islower(static_cast<unsigned char>(start[0])) || isOneOf(words.front(), kChatOpenings) ||
        isStretchedGreeting(words.front())) {
        return MessageRegister::casual;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (isOneOf(words[i], kChatWords)) return MessageRegister::casual;
        const bool owned = i > 0 && isOneOf(words[i - 1], std::to_array<std::string_view>({"your", "his", "her", "their", "my"}));
        // "Mum's" with its "s" read as a word of its own; a bare "Mum" signing off is the writer herself.
        if (isOneOf(words[i], kSharedParents) && !owned && i + 1 < words.size() && words[i + 1] == "s") {
            return MessageRegister::casual;
        }
    }
    // "Dad x", "... today x Lou": a kiss by the name is for family and friends.
    const std::string end = trimmed(text);
    if (end.ends_with(" x") || end.ends_with("\nx") || lower.find("\nx ") != std::string::npos ||
        lower.find("? x ") != std::string::npos || lower.find(". x ") != std::string::npos ||
        (words.size() >= 2 && (words[words.size() - 2] == "x" || words[words.size() - 2] == "xx"))) {
        return MessageRegister::casual;
    }
    if (text.find("!!") != std::string::npos || text.find("??") != std::string::npos || hasEmoji(text)) {
        return MessageRegister::casual;
    }
    return MessageRegister::everyday;
}

std::string inRegister(const std::string& reply, MessageRegister style) {
    switch (style) {
    case MessageRegister::formal: return spelledOut(reply);
    case MessageRegister::casual: return contracted(reply);
    case MessageRegister::everyday: return reply;
    }
    return reply;
}

}  // namespace penloom::platform::rephraser::local
