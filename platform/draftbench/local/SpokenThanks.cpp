// Thanks asked of a speaker, said in the speaker's voice.
#include "platform/draftbench/local/SpokenThanks.h"

#include <cctype>
#include <cstddef>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

bool isThanksVerb(std::string_view lower) { return isOneOf(lower, {"thank", "congratulate"}); }

// Another instruction to the writer, which ends the one before it: "thank the staff and mention the raffle".
bool isInstructionVerb(std::string_view lower) {
    return isThanksVerb(lower) || isOneOf(lower, {"mention", "say", "tell", "include", "keep", "make", "end", "start", "finish",
                                                 "add", "ask", "remind", "invite", "welcome", "announce", "explain"});
}

// Where a word ends in the prompt, and whether a sentence ends right after it.
std::size_t endOf(const std::string& prompt, const Word& word) {
    return static_cast<std::size_t>(word.text.data() - prompt.data()) + word.text.size();
}

bool endsSentence(const std::string& prompt, const Word& word) {
    const std::size_t end = endOf(prompt, word);
    for (std::size_t at = end; at < prompt.size() && prompt[at] != ' '; ++at) {
        if (prompt[at] == '.' || prompt[at] == '!' || prompt[at] == '?' || prompt[at] == ';' || prompt[at] == '\n') return true;
    }
    return end < prompt.size() && prompt[end] == '\n';
}

// "the sponsors, Harbor Bank and Greenleaf Foods" stays as written; a bare plural is the people in the room:
// "parents and staff" as "all the parents and staff".
std::string thankedSentence(const std::string& object) {
    const std::string lower = lowerAscii(object);
    const std::string first = lower.substr(0, lower.find(' '));
    if (isOneOf(first, {"everyone", "everybody"}) || lower.starts_with("you all")) {
        const std::size_t space = object.find(' ', first == "you" ? 4 : 0);
        const std::string more = space == std::string::npos ? std::string() : object.substr(space);
        return "Thank you, everyone" + more + ".";
    }
    const bool bare = !startsUpper(object) &&
                      !isOneOf(first, {"the", "a", "an", "my", "our", "his", "her", "their", "your", "him", "them", "this", "that",
                                       "these", "those", "each", "every", "both"});
    return "I'd also like to thank " + std::string(bare ? "all the " : "") + object + ".";
}

}  // namespace

SpokenThanks spokenThanksOf(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 400);
    SpokenThanks out;
    std::size_t copied = 0;  // how much of the prompt is in `rest`
    std::size_t k = 1;
    while (k < words.size()) {
        const bool opensClause = words[k - 1].clauseEnds || (words[k - 1].lower == "and" && k > 1);
        if (!isThanksVerb(words[k].lower) || !opensClause || k + 1 >= words.size() || words[k].clauseEnds) {
            ++k;
            continue;
        }
        // The instruction runs to the end of its sentence, or to the next instruction after "and" or a comma.
        std::size_t last = k + 1;
        while (last + 1 < words.size() && !endsSentence(prompt, words[last])) {
            const bool next = isInstructionVerb(words[last + 1].lower);
            if (next && words[last].clauseEnds) break;
            // "..., we gave out 12,000 parcels": a clause with its own subject is news, not whom to thank.
            if (words[last].clauseEnds && isOneOf(words[last + 1].lower, {"i", "i've", "i'm", "we", "we've", "we're", "they", "he", "she",
                                                                          "it", "there"}))
                break;
            if (next && words[last].lower == "and" && last > k + 1) {
                --last;
                break;
            }
            ++last;
        }
        const std::size_t begin = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data());
        std::string object = trimmed(std::string_view(prompt).substr(begin, endOf(prompt, words[last]) - begin));
        while (!object.empty() && (object.back() == ',' || object.back() == ';')) object.pop_back();
        // "thank you to the sponsors" is already said in the speaker's words.
        if (object.empty() || (lowerAscii(object).starts_with("you ") && !lowerAscii(object).starts_with("you all"))) {
            k = last + 1;
            continue;
        }
        out.sentences.push_back(words[k].lower == "thank" ? thankedSentence(object) : "Congratulations to " + object + "!");
        // Out of the rest goes the instruction with the "and" or the comma that joined it.
        std::size_t cut = static_cast<std::size_t>(words[k].text.data() - prompt.data());
        if (words[k - 1].lower == "and") cut = static_cast<std::size_t>(words[k - 1].text.data() - prompt.data());
        while (cut > copied && (prompt[cut - 1] == ' ' || prompt[cut - 1] == ',')) --cut;
        out.rest += prompt.substr(copied, cut - copied);
        copied = endOf(prompt, words[last]);
        k = last + 1;
    }
    out.rest += prompt.substr(copied);
    // A sentence that held only instructions leaves its full stop: "... party.. Under 150 words."
    std::string tidy;
    for (char c : out.rest) {
        const bool stop = c == '.' || c == '!' || c == ';' || c == ',';
        while (stop && !tidy.empty() && tidy.back() == ' ') tidy.pop_back();
        if (stop && !tidy.empty() && (tidy.back() == '.' || tidy.back() == '!')) continue;
        tidy += c;
    }
    out.rest = trimmed(tidy);
    return out;
}

}  // namespace penloom::platform::draftbench::local
