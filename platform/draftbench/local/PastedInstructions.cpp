// Pasted instructions are found as whole sentences of the draft that the
// prompt holds too, opening with a verb that only a writer is asked to do or
// made of nothing but words about tone and length.
#include "platform/draftbench/local/PastedInstructions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "platform/draftbench/local/MessageDirectives.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// Verbs that tell the writer what to put in: nobody writes them to a reader.
// ("Add the eggs", "Use a radiator key", "Sign the form" are steps a reader follows.)
constexpr std::array<std::string_view, 3> kWritingVerbs = {"mention", "acknowledge", "include"};
// Words that only say how the draft should sound or how long it should be.
constexpr std::string_view kStyleWords[] = {
    "sentence", "sentences", "paragraph", "paragraphs", "tone", "max",
    "short", "shorter", "brief", "long", "funny", "light-hearted", "lighthearted", "heartfelt", "warm", "formal",
    "light", "relaxed", "chatty", "concise", "sincere", "respectful", "over", "the", "top",
    "informal", "casual", "friendly", "polite", "professional", "playful", "serious", "sweet", "simple", "upbeat",
    "humorous", "witty", "cheerful", "gentle", "kind", "firm", "not", "too", "very", "but", "and", "a", "bit", "under",
    "minutes", "minute", "words", "lines", "with", "hashtags", "emojis", "please", "couple", "of", "few", "some",
    "ok", "okay", "fine", "emoji", "hashtag", "humble", "cheesy", "cringey", "cringy", "grovelling", "groveling", "enthusiastic",
    "grateful", "apologetic", "clear", "direct", "cheeky", "silly", "tone", "modest", "positive"};

// Words that join the words of a style and say none of their own; numbers are such words too.
bool isJoiner(const Word& word) {
    const bool number = !word.lower.empty() && std::all_of(word.lower.begin(), word.lower.end(), [](char c) { return c >= '0' && c <= '9'; });
    return number || isOneOf(word.lower, {"not", "too", "very", "but", "and", "a", "bit", "under", "with", "please", "couple", "of",
                                          "few", "some"});
}

// "(tel. 4411)" cut at its full stop leaves "4411)": numbers alone say nothing of the style.
bool isStyleOnly(const std::vector<Word>& words) {
    if (std::all_of(words.begin(), words.end(), isJoiner)) return false;
    return std::all_of(words.begin(), words.end(), [](const Word& word) {
        // "2-3 sentences": a range is a number too.
        const bool number = !word.lower.empty() && word.lower.front() != '-' && std::all_of(word.lower.begin(), word.lower.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '-';
        });
        return number || std::find(std::begin(kStyleWords), std::end(kStyleWords), word.lower) != std::end(kStyleWords);
    });
}

bool asksOfTheWriting(std::string_view sentence) {
    const std::vector<Word> words = wordsOf(sentence, 40);
    if (words.empty()) return false;
    const std::size_t first = words[0].lower == "please" && words.size() > 1 ? 1 : 0;
    if (std::find(kWritingVerbs.begin(), kWritingVerbs.end(), words[first].lower) != kWritingVerbs.end()) return true;
    // "Don't want to make it awkward", "I don't want to nag": how it should come across, not a fact.
    const std::size_t own = words[first].lower == "i" ? first + 1 : first;
    if (words.size() > own + 3 && isOneOf(words[own].lower, {"don't", "dont", "do"}) &&
        (words[own + 1].lower == "want" || (words[own + 1].lower == "not" && words[own + 2].lower == "want"))) {
        const std::size_t to = words[own + 1].lower == "want" ? own + 2 : own + 3;
        if (to + 1 < words.size() && words[to].lower == "to" &&
            isOneOf(words[to + 1].lower, {"make", "sound", "be", "nag", "come", "seem", "pressure", "rush", "push", "guilt", "pester"}))
            return true;
    }
    // "Keep it short", "Make it warm": the text's sound; "Keep it for 30 days" is a step.
    if ((words[first].lower == "keep" || words[first].lower == "make") && words.size() > first + 2 &&
        (words[first + 1].lower == "it" || words[first + 1].lower == "this"))
        return isStyleOnly(std::vector<Word>(words.begin() + static_cast<std::ptrdiff_t>(first) + 2, words.end()));
    // "Start funny", "End heartfelt": where the text should go, in its tone words.
    if (isOneOf(words[first].lower, {"start", "end", "open", "close", "finish", "begin"}) && words.size() > first + 1)
        return isStyleOnly(std::vector<Word>(words.begin() + static_cast<std::ptrdiff_t>(first) + 1, words.end()));
    return isStyleOnly(words);
}

// "Offer to ...", "Suggest ...": what the writer is to say, told to the writer.
bool asksToSay(std::string_view sentence) {
    const std::vector<Word> words = wordsOf(sentence, 2);
    return !words.empty() && isOneOf(words[0].lower, {"offer", "suggest", "recommend", "apologise", "apologize"});
}

// "Free bun with every coffee, a couple of emojis ok.": a last clause only about the style goes.
std::string withoutStyleTail(std::string_view sentence, const std::string& lowerPrompt) {
    const std::size_t comma = sentence.rfind(", ");
    if (comma == std::string_view::npos) return std::string(sentence);
    std::string_view tail = sentence.substr(comma + 2);
    const char stop = !tail.empty() && (tail.back() == '.' || tail.back() == '!' || tail.back() == '?') ? tail.back() : '\0';
    if (stop) tail.remove_suffix(1);
    const std::vector<Word> words = wordsOf(tail, 12);
    if (words.empty() || lowerPrompt.find(lowerAscii(tail)) == std::string::npos || !isStyleOnly(words)) return std::string(sentence);
    std::string kept(sentence.substr(0, comma));
    if (stop) kept += stop;
    return kept;
}

// Where the sentence starting at `from` ends: past its closing mark, or at the line's end.
std::size_t sentenceEnd(std::string_view text, std::size_t from) {
    for (std::size_t k = from; k < text.size(); ++k) {
        if (text[k] == '\n') return k;
        if ((text[k] == '.' || text[k] == '!' || text[k] == '?') && (k + 1 == text.size() || text[k + 1] == ' ' || text[k + 1] == '\n'))
            return k + 1;
    }
    return text.size();
}

// The line without its pasted instructions; the indent before its first sentence stays.
std::string keptOfLine(std::string_view line, const std::string& lowerPrompt) {
    std::string kept;
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ') kept += line[at++];
    while (at < line.size()) {
        if (line[at] == ' ') {
            kept += line[at++];
            continue;
        }
        const std::size_t end = sentenceEnd(line, at);
        const std::string_view sentence = line.substr(at, end - at);
        std::string_view body = sentence;
        while (!body.empty() && (body.back() == '.' || body.back() == '!' || body.back() == '?')) body.remove_suffix(1);
        // "Please keep it short." where the prompt said "keep it short".
        std::string asked = lowerAscii(body);
        if (asked.starts_with("please ")) asked.erase(0, 7);
        // "I don't want to make it awkward" where the prompt left the "I" out.
        if (asked.starts_with("i ") && lowerPrompt.find(asked) == std::string::npos) asked.erase(0, 2);
        const bool pasted = asked.size() > 2 && lowerPrompt.find(asked) != std::string::npos;
        // "Offer to return the favour.", "Suggest Thursday morning instead.": done in the writer's voice, even where
        // its "his" was already turned to "your".
        if (asksToSay(body)) {
            if (const std::string spoken = answerSpoken(std::string(sentence)); !spoken.empty() && lowerAscii(spoken) != lowerAscii(sentence)) {
                kept += spoken;
                at = end;
                continue;
            }
        }
        if (pasted && asksOfTheWriting(body)) {
            // The space that led to it goes with it.
            while (!kept.empty() && kept.back() == ' ') kept.pop_back();
            at = end;
            while (at < line.size() && line[at] == ' ') ++at;
            continue;
        }
        kept.append(withoutStyleTail(sentence, lowerPrompt));
        at = end;
    }
    return kept;
}

}  // namespace

std::string withoutPastedInstructions(std::string_view draft, std::string_view prompt) {
    const std::string lowerPrompt = lowerAscii(prompt);
    std::string result;
    result.reserve(draft.size());
    bool lineDropped = false;
    std::size_t at = 0;
    while (at <= draft.size()) {
        std::size_t end = draft.find('\n', at);
        if (end == std::string_view::npos) end = draft.size();
        const std::string_view line = draft.substr(at, end - at);
        const std::string kept = keptOfLine(line, lowerPrompt);
        const bool blank = kept.find_first_not_of(' ') == std::string::npos;
        if (blank && !line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            // A paragraph of nothing but instructions goes with the blank line after it.
            lineDropped = true;
        } else if (!(blank && lineDropped)) {
            result.append(kept);
            if (end < draft.size()) result += '\n';
            lineDropped = false;
        } else {
            lineDropped = false;
        }
        if (end == draft.size()) break;
        at = end + 1;
    }
    while (!result.empty() && result.back() == '\n' && !draft.ends_with('\n')) result.pop_back();
    return result;
}

}  // namespace penloom::platform::draftbench::local
