// Facts of a prompt, and what a draft kept of them.
#include "platform/draftbench/local/FactAudit.h"

#include <algorithm>
#include <set>

#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// Capitalised words that carry no fact: the instruction and its politeness.
bool isInstructionWord(std::string_view lower) {
    // Takes an already lowercased word and matches it whole, so "Please" or "Hi" that open a
    // clause mid-sentence are not taken for names.
    return isOneOf(lower, {"i", "i'm", "i'll", "i've", "i'd", "please", "pls", "hey", "hi", "hello", "can", "could",
                           "write", "draft", "message", "email", "text", "note", "tell", "ask", "remind", "thank",
                           "thanks", "apologise", "apologize", "invite", "request", "complain", "let", "notice",
                           "announcement", "post", "reply", "dear", "mr", "mrs", "ms", "dr", "prof", "professor", "re",
                           "ps", "ok", "okay", "the", "a", "an", "my", "our", "and", "or", "but", "so", "to", "for"});
}

// Strips a trailing straight or curly "'s" so "Northwind's" and "Northwind" give one fact; the
// size check leaves a bare "'s" untouched.
std::string withoutPossessive(std::string_view word) {
    std::string out(word);
    for (std::string_view ending : {"'s", "\u2019s"}) {
        if (out.size() > ending.size() && out.ends_with(ending)) out.resize(out.size() - ending.size());
    }
    return out;
}

// Each of these words opens a phrase in withoutRepeatedPhrase and also ends the phrase before it.
bool isPreposition(std::string_view lower) { return isOneOf(lower, {"on", "at", "by", "in", "from", "until", "before"}); }

// One sentence without a prepositional phrase of up to four words said already in it.
std::string withoutRepeatedPhrase(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 200);
    std::vector<std::string> seen;
    std::string out;
    std::size_t copied = 0;
    // A phrase runs from a preposition over at most three more words, stopping before the next
    // preposition or after a word that ends a clause. For "at 3:30 on Wednesday on Wednesday at
    // 3:30" the phrases are "at 3:30", "on wednesday", "on wednesday" and "at 3:30"; the last two
    // were seen, so the result is "at 3:30 on Wednesday".
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!isPreposition(words[k].lower) || words[k].clauseEnds) continue;
        std::size_t end = k + 1;
        while (end < words.size() && end < k + 4 && !isPreposition(words[end].lower)) {
            const bool stop = words[end].clauseEnds;
            ++end;
            if (stop) break;
        }
        std::string phrase;
        bool fact = false;
        for (std::size_t j = k; j < end; ++j) {
            phrase += words[j].lower + " ";
            fact = fact || hasDigit(words[j].text) || isWeekday(words[j].lower) || isMonth(words[j].lower);
        }
        // Only phrases holding a digit, weekday or month are compared, so "in the end in the end"
        // stays as written.
        if (!fact) continue;
        if (std::find(seen.begin(), seen.end(), phrase) == seen.end()) {
            seen.push_back(phrase);
            continue;
        }
        // Said already: drop it with the space before it.
        std::size_t from = static_cast<std::size_t>(words[k].text.data() - sentence.data());
        const std::size_t to = static_cast<std::size_t>(words[end - 1].text.data() - sentence.data()) + words[end - 1].text.size();
        // Steps back over one space, but never into text already copied or skipped.
        if (from > copied && sentence[from - 1] == ' ') --from;
        out.append(sentence, copied, from - copied);
        copied = to;
        // Resumes after the dropped phrase so none of its words opens a new one.
        k = end - 1;
    }
    out.append(sentence, copied);
    return out;
}

// "about about" as "about"; "had had" and "that that" can be meant.
std::string withoutDoubledWord(const std::string& text) {
    const std::vector<Word> words = wordsOf(text, 2000);
    std::string out;
    std::size_t copied = 0;
    // Starts at the second word because each word is compared with the one before it.
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (words[k].lower != words[k - 1].lower || words[k - 1].clauseEnds || isOneOf(words[k].lower, {"had", "that"}) ||
            hasDigit(words[k].text))
            continue;
        const auto prevEnd = static_cast<std::size_t>(words[k - 1].text.data() - text.data()) + words[k - 1].text.size();
        const auto end = static_cast<std::size_t>(words[k].text.data() - text.data()) + words[k].text.size();
        // Only a pair separated by nothing but spaces is merged, so "about, about" is left alone.
        // The first copy is kept up to its end and the spaces and second copy are skipped: "about
        // about it" becomes "about it".
        if (text.find_first_not_of(' ', prevEnd) != end - words[k].text.size()) continue;
        out.append(text, copied, prevEnd - copied);
        copied = end;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::vector<std::string> hardFacts(std::string_view prompt) {
    std::vector<std::string> facts;
    const std::vector<Word> words = wordsOf(prompt, 400);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        // A capital counts as a name only off the first word and off a sentence start.
        const bool named = startsUpper(word.text) && k > 0 && !word.startsSentence && !isInstructionWord(word.lower);
        // "may" and "march" never count as calendar words; a capitalised "May" inside a sentence
        // still counts as a name.
        const bool calendar = isWeekday(word.lower) || (isMonth(word.lower) && word.lower != "may" && word.lower != "march");
        if (!hasDigit(word.text) && !named && !calendar) continue;
        std::string fact = lowerAscii(withoutPossessive(word.text));
        // Facts are lowercased and kept once, in the order the prompt first gives them.
        if (std::find(facts.begin(), facts.end(), fact) == facts.end()) facts.push_back(fact);
    }
    return facts;
}

std::vector<std::string> lostFacts(const std::string& draft, std::string_view prompt) {
    const std::string lower = lowerAscii(draft);
    std::vector<std::string> lost = hardFacts(prompt);
    // A fact counts as kept wherever it occurs as a substring of the lowercased draft.
    std::erase_if(lost, [&](const std::string& fact) { return lower.find(fact) != std::string::npos; });
    return lost;
}

int shortfall(const std::string& draft, std::string_view prompt) {
    int score = 2 * static_cast<int>(lostFacts(draft, prompt).size());
    // Each '[' is paired with the next ']' after it; an unclosed '[' ends the scan.
    for (std::size_t at = draft.find('['); at != std::string::npos; at = draft.find('[', at + 1)) {
        const std::size_t end = draft.find(']', at);
        if (end == std::string::npos) break;
        // A place for what the person may not have said (a name, a date, a time, a place) is fair;
        // one for what the message is about ("[Request]", "[Details]") is not.
        const std::string_view name = std::string_view(draft).substr(at + 1, end - at - 1);
        bool fair = false;
        // The match is case-sensitive: "[Your Name]" is fair, "[name]" is not. One lost fact,
        // "[Your Name]" and "[Details]" give 2 + 0 + 1 = 3.
        for (std::string_view kind : {"Name", "Date", "Time", "Location", "Email", "Phone", "Number", "Address"}) {
            fair = fair || name.find(kind) != std::string_view::npos;
        }
        if (!fair) ++score;
    }
    return score;
}

std::string withoutRepeats(const std::string& draft) {
    std::vector<std::string> paragraphs;
    std::set<std::string> said;
    for (const std::string& paragraph : piecesOf(draft, "\n\n")) {
        std::vector<std::string> kept;
        for (const std::string& sentence : sentencesOf(paragraph)) {
            // Short stock lines ("Thanks!") may close a letter after an opening that says the same.
            if (sentence.size() > 24 && !said.insert(lowerAscii(sentence)).second) continue;
            kept.push_back(withoutRepeatedPhrase(sentence));
        }
        // A paragraph of lines (a list, a greeting, a signature) keeps its breaks.
        if (paragraph.find('\n') != std::string::npos) {
            paragraphs.push_back(paragraph);
            continue;
        }
        if (!kept.empty()) paragraphs.push_back(joined(kept, " "));
    }
    // Doubled words are removed last, across paragraph joins too.
    return withoutDoubledWord(joined(paragraphs, "\n\n"));
}

}  // namespace penloom::platform::draftbench::local
