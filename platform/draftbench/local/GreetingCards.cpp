// Birthday cards, from a reading of the prompt's clauses about the person.
#include "platform/draftbench/local/GreetingCards.h"

#include <vector>

#include "platform/draftbench/local/CreativeDrafts.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// What the prompt tells of the person: what they love, and what else is said of them.
struct CardFacts {
    std::string name;                // "named Aarav"
    std::vector<std::string> own;    // "we're meeting at the pub on Saturday": the writer's own words
    std::vector<std::string> loved;  // "fishing", "bad jokes"
    std::vector<std::string> said;   // "bakes the best lemon cake", as the prompt says it of them
};

// "loves gardening and bakes the best lemon cake": the clause splits before a
// verb of its own; "fishing and bad jokes" stays one.
std::vector<std::string> cardClauses(const std::string& piece) {
    std::vector<std::string> clauses;
    const std::vector<Word> words = wordsOf(piece, 40);
    std::size_t from = 0;
    for (std::size_t k = 1; k + 2 < words.size(); ++k) {
        if (words[k].lower != "and") continue;
        const std::string& next = words[k + 1].lower;
        // "and we're meeting at the pub": a subject of its own starts a clause.
        const bool subject = isOneOf(next, {"we", "we're", "we'll", "i", "i'm", "i'll", "he", "she", "he's", "she's", "they", "they're"});
        const bool verb = subject || isOneOf(next, {"is", "has", "does", "goes", "was", "loves", "likes", "enjoys"}) ||
                          (next.size() > 3 && next.ends_with("s") && !next.ends_with("ss") &&
                           isOneOf(words[k + 2].lower, {"the", "a", "an", "his", "her", "their", "every", "all", "in", "on", "at",
                                                        "to", "for", "with", "from", "more", "most", "so"}));
        if (!verb) continue;
        const auto at = static_cast<std::size_t>(words[k].text.data() - piece.data());
        clauses.push_back(trimmed(piece.substr(from, at - from)));
        from = static_cast<std::size_t>(words[k + 1].text.data() - piece.data());
    }
    clauses.push_back(trimmed(piece.substr(from)));
    return clauses;
}

CardFacts cardFactsOf(const std::string& prompt) {
    CardFacts facts;
    // The first piece names the card; the pieces after it speak of the person.
    std::vector<std::string> pieces{prompt};
    for (std::string_view cut : {". ", ", ", "; ", " who ", " - ", "! "}) {
        std::vector<std::string> next;
        for (const std::string& piece : pieces) {
            for (std::string& part : piecesOf(piece, cut)) next.push_back(std::move(part));
        }
        pieces = std::move(next);
    }
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        // ", who is always late": the clause is about them.
        std::string piece = pieces[p];
        if (lowerAscii(piece).starts_with("who ")) piece.erase(0, 4);
        for (std::string clause : cardClauses(piece)) {
            while (!clause.empty() && (clause.back() == '.' || clause.back() == '!' || clause.back() == ',')) clause.pop_back();
            std::vector<Word> words = wordsOf(clause, 30);
            if (words.empty()) continue;
            // "Keep it short", "make it funny": how to write it, not what.
            if (isOneOf(words[0].lower, {"make", "keep", "write", "please", "not", "nothing", "no", "something", "funny", "short",
                                         "warm", "sweet", "heartfelt", "casual", "formal", "professional", "sign", "from", "in"}))
                continue;
            if (isOneOf(words[0].lower, {"named", "called"}) && words.size() >= 2 && startsUpper(words[1].text)) {
                facts.name = std::string(words[1].text);
                continue;
            }
            // The writer's own plans are said as they are written.
            if (isOneOf(words[0].lower, {"we", "we're", "we'll", "i", "i'm", "i'll", "let's"})) {
                facts.own.push_back(clause);
                continue;
            }
            std::size_t lead = 0;
            if (isOneOf(words[0].lower, {"he", "she", "they", "and", "also", "he's", "she's", "they're"}) || startsUpper(words[0].text))
                lead = 1;
            if (lead == 1 && words.size() >= 2 && isOneOf(words[1].lower, {"also", "really", "still"})) lead = 2;
            if (lead >= words.size()) continue;
            const std::string& verb = words[lead].lower;
            // The age has its own line.
            if (isOneOf(verb, {"turning", "turns", "turned"}) || isNumber(words[lead].text) || (verb == "is" && lead + 1 < words.size() &&
                                                                   (isNumber(words[lead + 1].text) || words[lead + 1].lower == "turning")))
                continue;
            const auto from = static_cast<std::size_t>(words[lead].text.data() - clause.data());
            std::string rest = clause.substr(from);
            if (isOneOf(verb, {"loves", "likes", "enjoys", "adores"}) && lead + 1 < words.size() &&
                !isOneOf(words[lead + 1].lower, {"her", "his", "their", "to", "it", "being"})) {
                facts.loved.push_back(trimmed(rest.substr(verb.size())));
                continue;
            }
            // Only what reads as said of them: a verb after the subject.
            if (lead == 0 && (verb.find('\'') != std::string::npos ||
                              !(verb.ends_with("s") || verb.ends_with("ed") || isOneOf(verb, {"has", "is", "was"}))))
                continue;
            // "he's training for a marathon": what is said of them, with its verb.
            if (isOneOf(words[0].lower, {"he's", "she's"})) rest = "is " + rest;
            else if (words[0].lower == "they're") rest = "are " + rest;
            facts.said.push_back(rest);
        }
    }
    return facts;
}

bool isChildAge(const std::string& age) { return !age.empty() && age.size() <= 2 && std::stoi(age) < 13; }

}  // namespace

std::string ordinalOf(const std::string& number) {
    if (number.empty() || !isNumber(number)) return number;
    const int value = std::stoi(number.substr(0, 6));
    const int tens = value % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : value % 10 == 1 ? "st" : value % 10 == 2 ? "nd" : value % 10 == 3 ? "rd" : "th";
    return number + suffix;
}

std::string birthdayCard(const Writer& w) {
    DraftPlan plan = w.plan();
    const CardFacts facts = cardFactsOf(plan.prompt);
    if (!plan.facts.recipientName && !facts.name.empty()) plan.facts.recipientName = facts.name;
    // "my twin brothers Kofi and Kwame": the card is for both.
    bool both = false;
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    for (std::size_t k = 1; k + 2 < words.size(); ++k) {
        if (!startsUpper(words[k].text) || words[k + 1].lower != "and" || !startsUpper(words[k + 2].text)) continue;
        if (plan.facts.recipientName && *plan.facts.recipientName != words[k].text) continue;
        plan.facts.recipientName = std::string(words[k].text) + " and " + std::string(words[k + 2].text);
        both = true;
        break;
    }
    const Writer writer(plan);
    const std::string age = ageIn(plan.prompt);
    const std::string opening = "Happy " + (age.empty() ? std::string() : ordinalOf(age) + " ") + "birthday" + (both ? " to you both!" : "!");
    std::vector<std::string> middle;
    if (!facts.loved.empty()) middle.push_back("I hope your day has plenty of " + andList(facts.loved) + " in it.");
    for (const std::string& said : facts.said) middle.push_back(asSentence(capitalised(toThem("she " + said, std::string()))));
    for (const std::string& own : facts.own) middle.push_back(asSentence(capitalised(own)));
    if (facts.loved.empty() && facts.said.empty()) {
        static constexpr std::string_view kMiddle[] = {
            "I hope your day is full of good food, good company and everything that makes you happy.",
            "I hope today brings you lots of laughter and time with the people you love.",
            "Wishing you a day as wonderful as you are."};
        middle.insert(middle.begin(), writer.pick(kMiddle, 2));
    }
    static constexpr std::string_view kMore[] = {"Here's to a great year ahead!", "Enjoy every minute of it!",
                                                 "Have a wonderful celebration!"};
    const std::string more = isChildAge(age) ? std::string("Have a brilliant day!") : writer.pick(kMore, 3);
    return letter(writer, {opening, joined(middle, " "), "", more, "", ""});
}

}  // namespace penloom::platform::draftbench::local
