// Replies to reviews, from the prompt's own account of the review.
#include "platform/draftbench/local/ReviewReply.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/MessageDirectives.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

using Words = std::vector<Word>;

std::size_t offsetOf(const std::string& text, const Word& word) { return static_cast<std::size_t>(word.text.data() - text.data()); }

// "2-star", "5 star", "one-star": the stars given, or nothing.
std::optional<int> starsOf(const Words& words) {
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string word = words[k].lower;
        std::string count;
        if (word.ends_with("-star")) count = word.substr(0, word.size() - 5);
        else if (isOneOf(word, {"star", "stars"}) && k > 0) count = words[k - 1].lower;
        else continue;
        static constexpr std::pair<std::string_view, int> kCounts[] = {{"1", 1}, {"one", 1}, {"2", 2}, {"two", 2}, {"3", 3},
                                                                       {"three", 3}, {"4", 4}, {"four", 4}, {"5", 5}, {"five", 5}};
        for (const auto& [name, value] : kCounts) {
            if (count == name) return value;
        }
    }
    return std::nullopt;
}

// "from a customer called Ben", "from Sarah", "by Tom": the reviewer's name, or empty.
std::string reviewerOf(const Words& words) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"called", "named"}) && startsUpper(words[k + 1].text)) return std::string(words[k + 1].text);
    }
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"from", "by"}) || !startsUpper(words[k + 1].text)) continue;
        // "from Google", "a Tripadvisor review": where it was posted is no one.
        if (isOneOf(words[k + 1].lower, {"google", "tripadvisor", "yelp", "facebook", "trustpilot", "amazon", "airbnb"})) continue;
        return std::string(words[k + 1].text);
    }
    return {};
}

// "our restaurant Olive Tree", "our bakery Crumb & Co": the business's name, or empty.
std::string businessOf(const std::string& prompt, const Words& words) {
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (words[k].lower != "our" || startsUpper(words[k + 1].text) || !startsUpper(words[k + 2].text)) continue;
        std::size_t last = k + 2;
        while (last + 1 < words.size() && !words[last].clauseEnds &&
               (startsUpper(words[last + 1].text) || words[last + 1].text == "&"))
            ++last;
        const std::size_t from = offsetOf(prompt, words[k + 2]);
        return prompt.substr(from, offsetOf(prompt, words[last]) + words[last].text.size() - from);
    }
    return {};
}

// What the reviewer said, as the prompt tells it: "who said the food was cold", "she said the lemon drizzle was
// the best she's had", "complaining that the room was noisy"; up to the end of its clause.
std::string reviewSaid(const std::string& prompt, const Words& words) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const bool says = isOneOf(words[k].lower, {"said", "says", "saying", "wrote", "complained", "complaining", "mentioned"});
        if (!says || words[k].clauseEnds) continue;
        std::size_t from = k + 1;
        if (words[from].lower == "that" && from + 1 < words.size()) ++from;
        std::size_t last = from;
        while (last + 1 < words.size() && !words[last].clauseEnds) ++last;
        const std::size_t begin = offsetOf(prompt, words[from]);
        return prompt.substr(begin, offsetOf(prompt, words[last]) + words[last].text.size() - begin);
    }
    return {};
}

// "thanking us for the birthday cake": what they thanked the business for, or empty.
std::string thankedFor(const std::string& prompt, const Words& words) {
    for (std::size_t k = 0; k + 3 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"thanking", "thanked", "thanks"}) || words[k + 1].lower != "us" || words[k + 2].lower != "for")
            continue;
        std::size_t last = k + 3;
        while (last + 1 < words.size() && !words[last].clauseEnds) ++last;
        const std::size_t begin = offsetOf(prompt, words[k + 3]);
        return prompt.substr(begin, offsetOf(prompt, words[last]) + words[last].text.size() - begin);
    }
    return {};
}

bool soundsUnhappy(const std::string& lower) {
    for (std::string_view cue : {"cold", "rude", "slow", "late", "dirty", "disappoint", "complain", "poor", "bad", "wrong",
                                 "broken", "never", "n't", "not ", "unhappy", "noisy", "overpriced", "terrible", "awful",
                                 "worst", "angry", "negative", "missing", "damaged", "refund"}) {
        if (lower.find(cue) != std::string::npos) return true;
    }
    return false;
}

// The prompt's instructions after the review is told: "Apologise, explain we were short-staffed, invite him back
// with a free dessert." Each is a clause that opens with its verb.
std::vector<std::string> instructionsOf(const std::string& prompt) {
    std::vector<std::string> found;
    const std::vector<std::string> sentences = sentencesOf(prompt);
    for (std::size_t index = 1; index < sentences.size(); ++index) {
        for (const std::string& piece : piecesOf(sentences[index], ", ")) {
            std::string clause = trimmed(piece);
            while (!clause.empty() && (clause.back() == '.' || clause.back() == '!')) clause.pop_back();
            if (clause.starts_with("and ")) clause.erase(0, 4);
            if (!clause.empty()) found.push_back(clause);
        }
    }
    return found;
}

// One instruction said to the reviewer; empty for one the reply says already (the apology, the thanks).
std::string spokenInstruction(const std::string& instruction) {
    const Words words = wordsOf(instruction, 40);
    if (words.empty()) return {};
    const std::string& verb = words[0].lower;
    if (isOneOf(verb, {"apologise", "apologize", "thank"}) && words.size() <= 2) return {};
    const auto restFrom = [&](std::size_t k) {
        return k < words.size() ? addressed(saidToThem(instruction.substr(offsetOf(instruction, words[k])))) : std::string();
    };
    // "invite him back with a free dessert": a welcome back, with what is offered.
    if (verb == "invite" && words.size() > 2 && words[2].lower == "back") {
        const std::string with = restFrom(3);
        if (with.starts_with("with ")) return "We'd love to welcome you back and offer you " + with.substr(5) + ".";
        return "We'd love to welcome you back.";
    }
    // "explain we were short-staffed", "mention the terrace opens in May": said as it stands.
    if (isOneOf(verb, {"explain", "mention", "say", "tell", "note"})) {
        std::size_t from = 1;
        if (from < words.size() && isOneOf(words[from].lower, {"him", "her", "them"})) ++from;
        if (from < words.size() && words[from].lower == "that") ++from;
        return asSentence(restFrom(from));
    }
    if (verb == "offer" && words.size() > 1) {
        std::size_t from = 1;
        if (isOneOf(words[from].lower, {"him", "her", "them"})) ++from;
        return "We'd like to offer you " + restFrom(from) + ".";
    }
    return answerSpoken(instruction);
}

}  // namespace

std::string reviewReply(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string& prompt = plan.prompt;
    const Words words = wordsOf(prompt, 200);
    const bool review = std::any_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, {"review", "reviews"}); });
    const bool replies = std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(words.size(), 4)),
                                     [](const Word& word) { return isOneOf(word.lower, {"reply", "respond", "response", "answer"}); });
    if (!review || !replies) return {};
    const std::string reviewer = reviewerOf(words);
    const std::string business = businessOf(prompt, words);
    // The review as the reviewer meant it, said to them: "the best she's had" as "the best you've had".
    const std::string said = reviewSaid(prompt, words);
    const std::string told = said.empty() ? std::string() : addressed(saidToThem(said));
    const std::string thanked = thankedFor(prompt, words);
    const std::optional<int> stars = starsOf(words);
    // "a bad review that says the wait was 40 minutes": how the prompt tells of the review counts with what it says.
    const std::vector<std::string> sentences = sentencesOf(prompt);
    const bool unhappy = stars ? *stars <= 2 : soundsUnhappy(lowerAscii(sentences.empty() ? said : sentences.front()));
    std::vector<std::string> paragraphs{reviewer.empty() ? "Hello," : "Hi " + reviewer + ","};
    std::string body;
    if (unhappy) {
        body = "Thank you for taking the time to leave a review. ";
        body += told.empty() ? "I'm sorry your visit fell short of what you expected." : "I'm so sorry that " + told + ".";
        body += " That isn't the experience we want anyone to have.";
    } else {
        body = thanked.empty() ? "Thank you so much for your lovely review!" : "Thank you so much for your lovely review, and for your kind words about " + addressed(thanked) + "!";
        if (!told.empty()) body += " We're delighted to hear that " + told + ".";
    }
    std::vector<std::string> answers;
    for (const std::string& instruction : instructionsOf(prompt)) {
        if (std::string sentence = spokenInstruction(instruction); !sentence.empty()) answers.push_back(std::move(sentence));
    }
    paragraphs.push_back(body + (answers.empty() ? std::string() : " " + joined(answers, " ")));
    const bool welcomed = std::any_of(answers.begin(), answers.end(), [](const std::string& s) { return s.find("welcome you back") != std::string::npos; });
    if (!welcomed) paragraphs.push_back(unhappy ? "We'd love the chance to put things right on your next visit." : "We look forward to seeing you again soon.");
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    paragraphs.push_back(business.empty() ? "Best wishes,\n" + placeholder("Your Name") : "Best wishes,\nThe " + business + " team");
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
