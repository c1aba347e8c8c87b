// Facts of a handed-over text, read sentence by sentence with the prompt reader.
#include "platform/draftbench/local/SourceFacts.h"

#include <algorithm>
#include <cctype>

#include "platform/draftbench/local/SourceMessage.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

bool hasDigitIn(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A sentence longer than this is prose, not a note of a fact.
constexpr std::size_t kNoteBytes = 300;

bool namesText(const std::string& lower) {
    return isOneOf(lower, {"notes", "note", "document", "text", "above", "file", "attachment", "draft", "email", "message",
                           "minutes", "details"});
}

// "Book club notes", "Team offsite": a title line, no sentence of its own.
bool isTitle(const std::string& line) {
    if (line.empty() || line.back() == '.' || line.back() == '!' || line.back() == '?' || line.find(':') != std::string::npos)
        return false;
    return wordsOf(line, 8).size() <= 5;
}

// What a title names, less the words that say it is a note: "Book club notes"
// gives "book club"; "Grandma Rosa's 80th birthday", whose names are
// capitalised, stays as written.
std::string titleSubject(const std::string& title) {
    std::vector<std::string> kept;
    const std::vector<Word> words = wordsOf(title, 8);
    const bool named = std::any_of(words.begin() + (words.empty() ? 0 : 1), words.end(), [](const Word& word) { return startsUpper(word.text); });
    for (const Word& word : words) {
        if (isOneOf(word.lower, {"notes", "note", "minutes", "agenda", "plan", "plans", "planning", "details", "info",
                                 "information", "draft", "reminder", "summary", "memo", "checklist", "prep", "preparation"}))
            continue;
        kept.push_back(kept.empty() && !named && startsUpper(word.text) && word.text.size() > 1 &&
                               !std::isupper(static_cast<unsigned char>(word.text[1]))
                           ? word.lower
                           : std::string(word.text));
    }
    return joined(kept, " ");
}

// An event named without its article ("quarterly review") as a sentence says it.
std::string withArticle(const std::string& event) {
    const std::vector<Word> words = wordsOf(event, 2);
    if (words.empty() || isOneOf(words[0].lower, {"the", "a", "an", "our", "my", "your", "their", "this", "next"}) ||
        event.find("'s") != std::string::npos || startsUpper(words[0].text))
        return event;
    return "the " + event;
}

// "from 11am to 4pm on the village green, Ashby Road": where the sentence
// goes on past its time, when the reading found no place, and the time's end.
void placeAfterTime(const std::string& sentence, Facts& facts) {
    if (!facts.time || facts.place) return;
    const std::size_t at = sentence.find(*facts.time);
    if (at == std::string::npos) return;
    std::string rest = trimmed(std::string_view(sentence).substr(at + facts.time->size()));
    const std::vector<Word> words = wordsOf(rest, 3);
    if (words.size() >= 2 && isOneOf(words[0].lower, {"to", "until", "till"}) && hasDigitIn(words[1].text)) {
        const auto end = static_cast<std::size_t>(words[1].text.data() + words[1].text.size() - rest.data());
        *facts.time += " " + rest.substr(0, end);
        rest = trimmed(std::string_view(rest).substr(end));
    }
    const std::vector<Word> next = wordsOf(rest, 1);
    if (next.empty() || !isOneOf(next[0].lower, {"on", "at", "in"})) return;
    while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
    if (!rest.empty()) facts.place = rest;
}

// "Next meeting" under "Book club notes": "our next book club meeting".
std::string eventSaid(std::string event, const std::string& subject) {
    const std::vector<Word> words = wordsOf(event, 8);
    if (words.empty() || !isOneOf(words.front().lower, {"next", "first", "last", "annual", "monthly", "weekly"})) return event;
    std::string rest = lowerAscii(event);
    if (words.size() == 2 && !subject.empty() && rest.find(lowerAscii(subject)) == std::string::npos) {
        rest = words.front().lower + " " + subject + " " + words.back().lower;
    }
    return "our " + rest;
}

}  // namespace

SourceFacts sourceFactsOf(std::string_view text) {
    SourceFacts found;
    std::string subject;
    std::size_t read = 0;
    for (const std::string& sentence : SourceMessage::of(text).facts()) {
        if (read++ == kSourceSentences) break;
        if (read == 1 && isTitle(sentence)) {
            subject = titleSubject(sentence);
            continue;
        }
        bool used = false;
        if (sentence.size() <= kNoteBytes) {
            Facts facts = readPrompt(sentence).facts;
            placeAfterTime(sentence, facts);
            Facts& kept = found.facts;
            // The first sentence that names a day, time or place is the event's: it is said with the event.
            if (!kept.day && !kept.time && !kept.place && (facts.day || facts.time || facts.place)) {
                kept.day = facts.day;
                kept.time = facts.time;
                kept.place = facts.place;
                if (facts.event) kept.event = eventSaid(*facts.event, subject);
                used = true;
            }
        }
        if (!used) found.details.push_back(sentence.back() == '.' || sentence.back() == '!' || sentence.back() == '?'
                                               ? sentence
                                               : sentence + ".");
    }
    if (!found.facts.event && !subject.empty() && (found.facts.day || found.facts.place)) found.facts.event = subject;
    if (found.facts.event) found.facts.event = withArticle(*found.facts.event);
    return found;
}

bool refersToText(std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 40);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].lower;
        if (isOneOf(word, {"notes", "document", "text", "above", "attached", "attachment", "file", "draft"})) return true;
        // "turn it into", "write it as", "make this a": the text is "it".
        if (k > 0 && isOneOf(word, {"it", "this", "these", "that"}) &&
            isOneOf(words[k - 1].lower, {"turn", "make", "write", "rewrite", "use", "convert", "put", "from"}))
            return true;
    }
    return false;
}

std::string withoutTextReference(std::string_view prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const bool basedOn = words[k].lower == "based" && words[k + 1].lower == "on";
        if (!basedOn && !isOneOf(words[k].lower, {"from", "using", "with", "of", "out"})) continue;
        std::size_t at = k + (basedOn || (words[k].lower == "out" && words[k + 1].lower == "of") ? 2 : 1);
        while (at < words.size() && isOneOf(words[at].lower, {"these", "this", "the", "my", "our", "that", "attached", "above"}))
            ++at;
        // "from the notes above", "from the attached": the text, named or not.
        const bool named = at < words.size() && namesText(words[at].lower);
        if (!named && !(at > k + 1 && isOneOf(words[at - 1].lower, {"attached", "above"}))) continue;
        std::size_t end = named ? at : at - 1;
        if (end + 1 < words.size() && words[end + 1].lower == "above" && !words[end].clauseEnds) ++end;
        const auto from = static_cast<std::size_t>(words[k].text.data() - prompt.data());
        const auto to = static_cast<std::size_t>(words[end].text.data() + words[end].text.size() - prompt.data());
        std::string kept = trimmed(prompt.substr(0, from));
        const std::string after = trimmed(prompt.substr(to));
        if (!after.empty()) kept += (after.front() == ',' || after.front() == '.' ? "" : " ") + after;
        return kept;
    }
    return std::string(prompt);
}

}  // namespace penloom::platform::draftbench::local
