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
                          "tactful", "calm", "neutral", "official", "cosy", "cozy"});
}

// How a text should not sound, said after "not", "nothing" or "no": "not cringey", "nothing religious", "no
// buzzwords". Only these words are read as a tone to avoid; "No fizzy drinks please." is news.
bool isAvoidedTone(const std::string& word) {
    return isStyleWord(word) ||
           isOneOf(word, {"cringey", "cringy", "cringe", "cheesy", "corny", "soppy", "mushy", "sappy", "gushy", "gushing",
                          "pushy", "preachy", "salesy", "corporate", "stiff", "stuffy", "robotic", "desperate", "needy",
                          "aggressive", "passive", "passive-aggressive", "rude", "harsh", "angry", "cold", "blunt",
                          "sarcastic", "smug", "boastful", "braggy", "showy", "religious", "fancy", "flowery", "long",
                          "wordy", "awkward", "emotional", "dramatic", "over-the-top", "over", "the", "top", "cutesy",
                          "grovelling", "groveling", "over-apologetic", "defensive", "bitter", "accusing",
                          "accusatory", "rambling", "waffly", "emojis", "emoji", "buzzwords", "jargon", "fluff", "waffle",
                          "cliches", "clichés", "exclamation", "marks", "sound", "like", "it", "i'm", "we're", "overly",
                          "too", "much", "very"});
}

bool isNegation(const std::string& word) { return isOneOf(word, {"not", "nothing", "no", "never", "don't", "dont", "without"}); }

// "say it nicely", "word it politely": how to say it, as one adverb.
bool isMannerAdverb(const std::string& word) {
    return isOneOf(word, {"nicely", "politely", "gently", "kindly", "firmly", "warmly", "briefly", "simply", "casually",
                          "formally", "tactfully", "calmly", "sweetly", "diplomatically", "professionally", "clearly"});
}

// Style words and, after a negation, tones to avoid, and nothing else: "Humble, not cheesy.", "Firm but not passive
// aggressive.", "Simple and sincere, nothing religious.", "Not cringey please.". "Short notice, sorry." is news.
// `negated`: the words follow a negation already ("don't be ...").
bool saysOnlyTone(const std::vector<Word>& words, std::size_t from, bool negated = false) {
    bool toned = false;
    for (std::size_t at = from; at < words.size(); ++at) {
        const std::string& word = words[at].lower;
        if (isNegation(word)) {
            // "No fizzy drinks": only a tone or a writing habit follows "no".
            negated = word != "no" || (at + 1 < words.size() && isAvoidedTone(words[at + 1].lower));
            if (!negated) return false;
            continue;
        }
        if (isOneOf(word, {"and", "but", "or", "please", "pls", "plz", "yet", "tone", "just"})) {
            if (word == "but") negated = false;
            continue;
        }
        if (negated ? !isAvoidedTone(word) : !(isStyleWord(word) || isMannerAdverb(word) || isOneOf(word, {"humble", "genuine", "too", "very", "overly"})) ||
            isOneOf(word, {"a", "to", "under", "it", "the", "like"}))
            return false;
        toned = true;
    }
    return toned;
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
    // "Don't be pushy.", "don't make it sound desperate".
    const bool dont = isOneOf(first, {"don't", "dont", "never"}) && isOneOf(next, {"be", "sound", "make"}) &&
                      k + 2 < words.size() && saysOnlyTone(words, k + 2 + (next == "make" && words[k + 2].lower == "it" ? 1 : 0), true);
    // "say it nicely", "word it politely".
    const bool sayIt = isOneOf(first, {"say", "word", "phrase", "put", "write", "ask", "do"}) && next == "it" &&
                       k + 2 < words.size() && isMannerAdverb(words[k + 2].lower) && k + 3 == words.size();
    // "Cosy tone.", "Playful, cheeky tone.": a few words naming the tone.
    const bool toned = (first == "use" && isOneOf(next, {"a", "an"})) || first == "tone" ||
                       (first == "in" && isOneOf(next, {"a", "an"}) && words.back().lower == "tone") ||
                       (words.size() - k <= 4 && words.back().lower == "tone");
    // "Thnks.", "Thanks in advance!": said to whoever writes the text, never part of it.
    if (std::all_of(words.begin() + static_cast<std::ptrdiff_t>(k), words.end(), [](const Word& word) {
            return isOneOf(word.lower, {"thanks", "thank", "you", "thx", "thnx", "thnks", "thanx", "ty", "tysm", "so",
                                        "much", "in", "advance", "a", "lot", "cheers", "x", "xx"});
        }))
        return true;
    // "Short and sweet.", "Warm but brief please.", "Professional tone.", "Not cringey please.": style words and
    // nothing else ("Short notice, sorry." is news).
    const bool bare = saysOnlyTone(words, k);
    if (!keep && !make && !be && !dont && !sayIt && !toned && !bare && !(first == "no" && next == "more") &&
        !(first == "not" && next == "too"))
        return false;
    // A tone after a negation is one to avoid: "not too formal" asks for a friendlier text, "not too long" a shorter one.
    bool negated = dont;
    for (std::size_t at = k; at < words.size(); ++at) {
        const std::string& word = words[at].lower;
        if (isNegation(word)) negated = true;
        else if (word == "but") negated = false;
        if (isOneOf(word, {"formal", "professional", "polite", "businesslike", "official", "serious", "respectful", "formally",
                           "politely", "professionally"}))
            style.tone = negated ? Tone::friendly : Tone::formal;
        else if (negated) {
            if (isOneOf(word, {"long", "wordy", "rambling", "waffly", "detailed"})) style.length = Length::brief;
        } else if (isOneOf(word, {"friendly", "friendlier", "casual", "warmer", "warm", "relaxed", "informal", "fun",
                                  "playful", "cheerful", "enthusiastic", "festive", "upbeat", "lighter", "light", "warmly",
                                  "casually", "cosy", "cozy"}))
            style.tone = Tone::friendly;
        else if (isOneOf(word, {"short", "shorter", "brief", "concise", "succinct", "under", "briefly"}) ||
                 (word == "no" && at + 1 < words.size() && words[at + 1].lower == "more"))
            style.length = Length::brief;
        else if (isOneOf(word, {"longer", "detailed"})) style.length = Length::full;
    }
    return true;
}

// A request about the writing after a comma ends a sentence of the message: "..., not too formal", "..., say it
// nicely", "..., keep it short". A bare tone word that could be said of the thing itself ("ideas for a party, fun and
// cheap") stays.
bool endsAsStyle(const std::vector<Word>& words) {
    if (words.empty()) return false;
    StyleRequests probe;
    if (!readStyle(words, probe)) return false;
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isNegation(word.lower) || isMannerAdverb(word.lower) ||
               isOneOf(word.lower, {"keep", "make", "be", "sound", "formal", "polite", "professional", "casual", "friendly",
                                    "informal", "warm", "short", "brief", "concise", "sincere", "heartfelt", "respectful",
                                    "firm", "tactful", "humble"});
    });
}

// Where the sentence's trailing requests about the writing start (its comma), or npos.
std::size_t trailingStyleAt(const std::string& sentence) {
    std::size_t cut = std::string::npos;
    for (std::size_t end = sentence.size(); end > 0;) {
        const std::size_t comma = sentence.rfind(", ", end - 1);
        if (comma == std::string::npos || comma == 0) break;
        if (!endsAsStyle(wordsOf(std::string_view(sentence).substr(comma + 2, end - comma - 2), 12))) break;
        cut = comma;
        end = comma;
    }
    return cut;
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
    // "Say thanks to Ana" and "add a joke" ask for words of the writer's own; only a told fact is taken:
    // after "that", or a clause of its own after "mention" ("Mention it took 9 months", "mention the team
    // chipped in").
    if (k >= words.size()) return {};
    if (words[k - 1].lower != "that") {
        const bool clause = words[k - 1].lower == "mention" && k + 1 < words.size() &&
                            std::any_of(words.begin() + static_cast<std::ptrdiff_t>(k + 1),
                                        words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), k + 4)), [](const Word& word) {
                                            return (word.lower.size() > 4 && word.lower.ends_with("ed")) ||
                                                   isOneOf(word.lower, {"is", "are", "was", "were", "will", "took", "has", "have",
                                                                        "had", "can", "got", "made", "gave", "paid", "won"});
                                        });
        if (!clause) return {};
    }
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
        // "..., not too formal.": the message's sentence without the request after it.
        if (const std::size_t cut = trailingStyleAt(sentence); cut != std::string::npos) {
            readStyle(wordsOf(std::string_view(sentence).substr(cut + 2), 40), style);
            style.rest.append(prompt, from, at + cut - from);
            if (const char stop = sentence.back(); stop == '.' || stop == '!' || stop == '?') style.rest += stop;
            from = end;
            continue;
        }
        style.rest.append(prompt, from, end - from);
        from = end;
    }
    style.rest.append(prompt, from);
    style.rest = trimmed(style.rest);
    return style;
}

}  // namespace penloom::platform::draftbench::local
