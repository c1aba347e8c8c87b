// Statements of fact a message prompt makes, kept in the draft.
#include "platform/draftbench/local/StatedFacts.h"

#include <algorithm>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/FactAudit.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// "Friendly tone, mention Kwame by name.", "Keep it under 100 words.": a note on how to write, anywhere in it.
bool directsTheWriting(const std::vector<Word>& words) {
    for (const Word& word : words) {
        if (isOneOf(word.lower, {"mention", "mentioning", "tone", "include", "including", "keep", "ask", "tell", "say",
                                 "sign", "remind", "offer", "formal", "informal", "casual", "friendly", "polite",
                                 "professional", "brief", "words", "sentences", "paragraph", "paragraphs", "emoji",
                                 "emojis", "hashtag", "hashtags", "sincere", "warm", "upbeat", "apologetic", "firm"}))
            return true;
    }
    return false;
}

// "It will now arrive on 14 November.", "The deadline is 3 May.": a statement
// that opens on its subject and says something of it. A list of details with
// no verb ("Friday 20 September, 6pm, the Old Mill.") or the tail of a
// sentence cut at an abbreviation ("Okonkwo, apologising that ...") is none.
bool isPlainStatement(const std::vector<Word>& words) {
    if (words.size() < 4 || !isOneOf(words[0].lower, {"it", "it's", "this", "the", "we", "we're", "we've", "we'll", "i",
                                                       "i'm", "i've", "i'll", "my", "our", "there", "everything"}))
        return false;
    for (const Word& word : words) {
        if (isOneOf(word.lower, {"is", "are", "was", "were", "will", "would", "has", "have", "had", "can", "could",
                                 "should", "must", "did", "does", "need", "needs", "starts", "ends", "arrives", "opens",
                                 "closes", "runs", "costs", "takes", "moves", "goes", "comes", "isn't", "wasn't",
                                 "won't", "can't", "didn't", "hasn't", "haven't"}) ||
            (word.lower.size() > 4 && word.lower.ends_with("ed")))
            return true;
    }
    return false;
}

bool speaksOfSomeoneElse(const std::vector<Word>& words) {
    for (const Word& word : words) {
        if (isOneOf(word.lower, {"he", "she", "him", "his", "her", "hers", "he's", "she's", "they", "them", "their",
                                 "they're", "you", "your"}))
            return true;
    }
    return false;
}

bool holdsALostFact(std::string_view statement, const std::vector<std::string>& lost) {
    const std::string lower = lowerAscii(statement);
    return std::ranges::any_of(lost, [&](const std::string& fact) { return lower.find(fact) != std::string::npos; });
}

// A statement as a sentence of the draft, without the comma it stopped at.
std::string statedSentence(std::string text) {
    text = trimmed(text);
    while (!text.empty() && (text.back() == ',' || text.back() == ';')) text.pop_back();
    return asSentence(text);
}

// "pointing out that the delivery was short and asking when ..." as "the
// delivery was short": what follows the reporting words, to the next "and"
// that opens another -ing instruction or the sentence's end.
std::string reported(std::string_view sentence) {
    const std::string lower = lowerAscii(sentence);
    for (std::string_view opener : {"pointing out that ", "explaining that ", "mentioning that ", "saying that ",
                                    "noting that ", "letting them know that ", "letting him know that ",
                                    "letting her know that "}) {
        const std::size_t at = lower.find(opener);
        if (at == std::string::npos) continue;
        const std::size_t from = at + opener.size();
        std::size_t to = sentence.size();
        for (const Word& word : wordsOf(sentence.substr(from), 80)) {
            if (word.lower.size() <= 4 || !word.lower.ends_with("ing")) continue;
            const auto offset = static_cast<std::size_t>(word.text.data() - sentence.data());
            if (lowerAscii(sentence.substr(from, offset - from)).ends_with("and ")) {
                to = offset - 4;
                break;
            }
        }
        return std::string(sentence.substr(from, to - from));
    }
    return {};
}

// "Give them my number, 07700 900456, if anything's a problem." as "My
// number is 07700 900456 if anything's a problem."
std::string givenDetail(std::string_view sentence) {
    const std::vector<Word> words = wordsOf(sentence, 40);
    if (words.size() < 4 || words[0].lower != "give" ||
        !isOneOf(words[1].lower, {"them", "him", "her", "everyone", "people", "us", "the"}))
        return {};
    std::size_t k = words[1].lower == "the" ? 3 : 2;
    if (k >= words.size() || words[k].lower != "my") return {};
    std::string thing;
    for (++k; k < words.size() && !hasDigit(words[k].text) && words[k].text.find('@') == std::string_view::npos; ++k) {
        if (!thing.empty()) thing += ' ';
        thing += words[k].lower;
        if (words[k].clauseEnds) {
            ++k;
            break;
        }
    }
    if (thing.empty() || k >= words.size() ||
        !isOneOf(thing, {"number", "phone number", "mobile", "mobile number", "email", "email address", "address"}))
        return {};
    const auto from = static_cast<std::size_t>(words[k].text.data() - sentence.data());
    std::string rest(sentence.substr(from));
    // The value ends at the comma set after it ("07700 900456, if ...").
    if (const std::size_t comma = rest.find(", "); comma != std::string::npos) rest.erase(comma, 1);
    return "My " + thing + " is " + rest;
}

std::vector<std::string> statements(std::string_view prompt, const std::vector<std::string>& lost) {
    std::vector<std::string> out;
    const std::vector<std::string> sentences = sentencesOf(prompt);
    for (std::size_t i = 0; i < sentences.size() && out.size() < 2; ++i) {
        const std::string& sentence = sentences[i];
        std::string statement = reported(sentence);
        if (statement.empty()) statement = givenDetail(sentence);
        if (statement.empty() && i > 0) {
            const std::vector<Word> words = wordsOf(sentence, 60);
            if (isPlainStatement(words) && !directsTheWriting(words)) statement = sentence;
        }
        if (statement.empty() || !holdsALostFact(statement, lost)) continue;
        if (speaksOfSomeoneElse(wordsOf(statement, 80))) continue;
        out.push_back(statedSentence(statement));
    }
    return out;
}

}  // namespace

std::string withStatedFacts(const std::string& draft, std::string_view prompt) {
    const std::vector<std::string> lost = lostFacts(draft, prompt);
    if (lost.empty()) return draft;
    const std::vector<std::string> said = statements(prompt, lost);
    if (said.empty()) return draft;
    std::vector<std::string> paragraphs = piecesOf(draft, "\n\n");
    // The first paragraph after a greeting line ("Dear Mr Brennan,").
    std::size_t body = 0;
    if (paragraphs.size() > 1 && paragraphs[0].find('\n') == std::string::npos && paragraphs[0].ends_with(','))
        body = 1;
    if (body >= paragraphs.size() || paragraphs[body].find('\n') != std::string::npos) return draft;
    std::vector<std::string> sentences = sentencesOf(paragraphs[body]);
    if (sentences.empty()) return draft;
    std::size_t at = 1;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        if (trimmed(sentences[k]).ends_with('?')) {
            at = k;
            break;
        }
    }
    sentences.insert(sentences.begin() + static_cast<std::ptrdiff_t>(at), said.begin(), said.end());
    paragraphs[body] = joined(sentences, " ");
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
