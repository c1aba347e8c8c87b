// Sentences of a prompt that speak to the writer, read as settings.
#include "platform/draftbench/local/StyleRequests.h"

#include <algorithm>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

bool isStyleWord(const std::string& word) {
    return isOneOf(word, {"short", "shorter", "brief", "concise", "succinct", "simple", "quick", "warm", "warmer",
                          "friendly", "friendlier", "casual", "relaxed", "informal", "light", "lighter", "fun", "playful",
                          "cheerful", "upbeat", "positive", "enthusiastic", "festive", "kind", "gentle", "sincere",
                          "heartfelt", "personal", "polite", "formal", "professional", "respectful", "businesslike",
                          "serious", "firm", "clear", "direct", "honest", "sweet", "longer", "detailed", "upbeat",
                          "apologetic", "grateful", "low-key", "more", "less", "a", "not", "under", "to", "nice",
                          "tactful", "calm", "neutral", "official"});
}

// Reads a style sentence's words into `style`; false when the sentence is no request about the writing.
bool readStyle(const std::vector<Word>& words, StyleRequests& style) {
    std::size_t k = 0;
    while (k < words.size() && isOneOf(words[k].lower, {"please", "and", "also", "oh", "but", "just", "pls", "plz"})) ++k;
    if (k >= words.size()) return false;
    const std::string& first = words[k].lower;
    const std::string next = k + 1 < words.size() ? words[k + 1].lower : std::string();
    const bool keep = first == "keep" && isOneOf(next, {"it", "this", "the"});
    const bool make = first == "make" && isOneOf(next, {"it", "this"}) && k + 2 < words.size() &&
                      (isStyleWord(words[k + 2].lower) || words[k + 2].lower == "sound");
    const bool be = isOneOf(first, {"be", "sound"}) && isStyleWord(next);
    const bool toned = (first == "use" && isOneOf(next, {"a", "an"})) || first == "tone" ||
                       (first == "in" && isOneOf(next, {"a", "an"}) && words.back().lower == "tone");
    // "Short and sweet.", "Warm but brief please.", "Professional tone.": style words and nothing else ("Short notice,
    // sorry." is news).
    const bool bare = isStyleWord(first) && std::all_of(words.begin() + static_cast<std::ptrdiff_t>(k), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"and", "but", "please", "very", "too", "yet", "not", "overly", "pls", "plz", "tone"}) ||
               (isStyleWord(word.lower) && !isOneOf(word.lower, {"a", "to", "under"}));
    });
    if (!keep && !make && !be && !toned && !bare && !(first == "no" && next == "more") && !(first == "not" && next == "too"))
        return false;
    for (std::size_t at = k; at < words.size(); ++at) {
        const std::string& word = words[at].lower;
        if (isOneOf(word, {"formal", "professional", "polite", "businesslike", "official", "serious", "respectful"}))
            style.tone = Tone::formal;
        else if (isOneOf(word, {"friendly", "friendlier", "casual", "warmer", "warm", "relaxed", "informal", "fun",
                                "playful", "cheerful", "enthusiastic", "festive", "upbeat", "lighter", "light"}))
            style.tone = Tone::friendly;
        else if (isOneOf(word, {"short", "shorter", "brief", "concise", "succinct", "under"}) ||
                 (word == "no" && at + 1 < words.size() && words[at + 1].lower == "more"))
            style.length = Length::brief;
        else if (isOneOf(word, {"longer", "detailed"})) style.length = Length::full;
    }
    return true;
}

// "Mention that I'll bring the cake." as "I'll bring the cake"; empty when the sentence asks no such thing.
std::string mentioned(const std::string& sentence, const std::vector<Word>& words) {
    std::size_t k = 0;
    while (k < words.size() && isOneOf(words[k].lower, {"please", "and", "also", "oh", "pls", "plz"})) ++k;
    if (k + 1 < words.size() && words[k].lower == "make" && words[k + 1].lower == "sure") {
        k += 2;
        if (k < words.size() && words[k].lower == "to") ++k;
    }
    if (k >= words.size() || !isOneOf(words[k].lower, {"mention", "include", "add", "say"})) return {};
    ++k;
    if (k < words.size() && words[k].lower == "that") ++k;
    // "Say thanks to Ana" and "add a joke" ask for words of the writer's own; only a told fact is taken.
    if (k >= words.size() || words[k - 1].lower != "that") return {};
    std::string told = trimmed(std::string_view(sentence).substr(static_cast<std::size_t>(words[k].text.data() - sentence.data())));
    while (!told.empty() && (told.back() == '.' || told.back() == '!')) told.pop_back();
    return told;
}

// " Thank everyone." of "Keep it short and thank everyone."; empty when the sentence asks only for a style.
std::string instructionAfterStyle(const std::string& sentence, const std::vector<Word>& words) {
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k - 1].lower != "and" || !isOneOf(words[k].lower, {"thank", "mention", "say", "include", "ask", "congratulate",
                                                                      "invite", "tell", "remind", "apologise", "apologize", "offer",
                                                                      "suggest"}))
            continue;
        return " " + capitalised(std::string(std::string_view(sentence).substr(static_cast<std::size_t>(words[k].text.data() - sentence.data()))));
    }
    return {};
}

}  // namespace

StyleRequests styleRequestsOf(const std::string& prompt) {
    StyleRequests style;
    const std::vector<std::string> sentences = sentencesOf(prompt);
    std::size_t from = 0;
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        const std::string& sentence = sentences[index];
        const std::size_t at = prompt.find(sentence, from);
        if (at == std::string::npos) break;
        const std::size_t end = at + sentence.size();
        const std::vector<Word> words = wordsOf(sentence, 40);
        if (index > 0) {
            const std::string told = mentioned(sentence, words);
            if (!told.empty() || readStyle(words, style)) {
                if (!told.empty()) style.mentions.push_back(told);
                style.rest += trimmed(std::string_view(prompt).substr(from, at - from));
                from = end;
                // "Keep it under a minute and thank everyone.": what to say after the style stays in the prompt.
                if (told.empty()) style.rest += instructionAfterStyle(sentence, words);
                continue;
            }
        }
        style.rest.append(prompt, from, end - from);
        from = end;
    }
    style.rest.append(prompt, from);
    style.rest = trimmed(style.rest);
    return style;
}

}  // namespace penloom::platform::draftbench::local
