// Birthday and occasion cards, from a reading of the prompt's clauses about the person.
#include "platform/draftbench/local/GreetingCards.h"

#include <algorithm>
#include <array>
#include <cctype>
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
            // "who just finished engineering": the adverb stays with its verb.
            const std::size_t verbAt = lead + 1 < words.size() && isOneOf(words[lead].lower, {"just", "recently", "finally"}) ? lead + 1 : lead;
            const std::string& verb = words[verbAt].lower;
            // "Layla and Mira", "Tom, Dad's best friend": names with no verb say nothing of them.
            if (lead == 1 && (startsUpper(words[verbAt].text) || isOneOf(verb, {"and", "or", "&", "the", "a", "an", "of", "with"})))
                continue;
            // The age has its own line.
            if (isOneOf(verb, {"turning", "turns", "turned"}) || isNumber(words[verbAt].text) || (verb == "is" && verbAt + 1 < words.size() &&
                                                                   (isNumber(words[verbAt + 1].text) || words[verbAt + 1].lower == "turning")))
                continue;
            const auto from = static_cast<std::size_t>(words[lead].text.data() - clause.data());
            std::string rest = clause.substr(from);
            if (isOneOf(verb, {"loves", "likes", "enjoys", "adores"}) && verbAt + 1 < words.size() &&
                !isOneOf(words[verbAt + 1].lower, {"her", "his", "their", "to", "it", "being"})) {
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

// The card's occasion, how it opens and what it wishes; the first whose word the prompt has.
struct CardOccasion {
    std::array<std::string_view, 3> words;  // unused places are empty
    std::string_view opening;
    std::string_view wish;
};

constexpr CardOccasion kCardOccasions[] = {
    {{"graduation", "graduating", "graduated"}, "Congratulations on your graduation!",
     "You've worked so hard for this, and you should be really proud of yourself."},
    {{"engagement", "engaged"}, "Congratulations on your engagement!", "Wishing you both every happiness for the future."},
    {{"anniversary"}, "Happy anniversary!", "Here's to many more happy years together!"},
    {{"wedding", "married"}, "Congratulations on your wedding!", "Wishing you both a lifetime of love and happiness together."},
    {{"baby", "newborn", "birth"}, "Congratulations on your new baby!", "Wishing you all so much joy as a family."},
    {{"promotion", "promoted"}, "Congratulations on your promotion!", "It's so well deserved."},
    {{"leaving"}, "It won't be the same without you!",
     "Good luck with everything that comes next, and please stay in touch!"},
};

const CardOccasion* occasionOf(const std::vector<Word>& words) {
    for (const CardOccasion& occasion : kCardOccasions) {
        for (const Word& word : words) {
            if (std::find(occasion.words.begin(), occasion.words.end(), word.lower) != occasion.words.end()) return &occasion;
        }
    }
    return nullptr;
}

// "her promotion to head of sales": what the prompt adds to a word of the occasion, up to the end of its clause.
std::string occasionDetail(const std::string& prompt, const std::vector<Word>& words, const CardOccasion& occasion) {
    std::size_t at = 0;
    while (at + 2 < words.size() && (words[at].clauseEnds || !isOneOf(words[at + 1].lower, {"to", "as", "from", "in", "at"}) ||
                                     std::find(occasion.words.begin(), occasion.words.end(), words[at].lower) == occasion.words.end()))
        ++at;
    if (at + 2 >= words.size()) return {};
    std::size_t last = at + 2;
    while (!words[last].clauseEnds && last + 1 < words.size()) ++last;
    const auto from = static_cast<std::size_t>(words[at + 1].text.data() - prompt.data());
    const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
    return prompt.substr(from, end - from);
}

// "our 25th wedding anniversary": the ordinal before the anniversary; empty when none.
std::string anniversaryYears(const std::vector<Word>& words) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const std::string& lower = words[k].lower;
        const bool ordinal = lower.size() > 2 && std::isdigit(static_cast<unsigned char>(lower[0])) &&
                             (lower.ends_with("th") || lower.ends_with("st") || lower.ends_with("nd") || lower.ends_with("rd"));
        if (!ordinal) continue;
        if (words[k + 1].lower == "anniversary" || (k + 2 < words.size() && words[k + 2].lower == "anniversary")) return lower;
    }
    return {};
}

// "on the birth of their son Arjun", "on their new baby boy, Finn": the arrival as the prompt tells it, said to the
// parents ("the birth of your son Arjun"); empty when the prompt names none.
std::string arrivalOf(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    for (std::string_view marker : {"on the birth of ", "on the arrival of ", "on their new ", "on her new ", "on his new "}) {
        const std::size_t at = lower.find(marker);
        if (at == std::string::npos) continue;
        std::string arrival = prompt.substr(at + 3);
        if (const std::size_t stop = arrival.find(". "); stop != std::string::npos) arrival.erase(stop);
        while (!arrival.empty() && (arrival.back() == '.' || arrival.back() == '!')) arrival.pop_back();
        return addressed(arrival);
    }
    return {};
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

void greetWhoseDayItIs(DraftPlan& plan) {
    if (plan.facts.recipientName || plan.facts.relation) return;
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"my", "our"})) continue;
        std::string_view owner = words[k + 1].text;
        for (std::string_view possessive : {"'s", "\u2019s"}) {
            if (owner.ends_with(possessive)) owner.remove_suffix(possessive.size());
        }
        if (owner.size() == words[k + 1].text.size() || !isCloseRelation(std::string(owner))) continue;
        const std::string& day = words[k + 2].lower;
        const bool ordinal = !day.empty() && std::isdigit(static_cast<unsigned char>(day[0])) &&
                             (day.ends_with("th") || day.ends_with("st") || day.ends_with("nd") || day.ends_with("rd"));
        if (ordinal || isOneOf(day, {"birthday", "retirement", "graduation", "engagement", "wedding", "promotion", "anniversary"})) {
            plan.facts.relation = std::string(owner);
            return;
        }
    }
}

std::string birthdayCard(const Writer& w) {
    DraftPlan plan = w.plan();
    const CardFacts facts = cardFactsOf(plan.prompt);
    if (!plan.facts.recipientName && !facts.name.empty()) plan.facts.recipientName = facts.name;
    greetWhoseDayItIs(plan);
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

bool isOccasionCard(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    return std::any_of(words.begin(), words.end(), [](const Word& word) { return word.lower == "card"; }) &&
           occasionOf(words) != nullptr;
}

std::string occasionOpening(const std::string& text) {
    const CardOccasion* occasion = occasionOf(wordsOf(text, 30));
    return occasion == nullptr ? std::string() : std::string(occasion->opening);
}

std::string occasionCard(const Writer& w) {
    DraftPlan plan = w.plan();
    const CardFacts facts = cardFactsOf(plan.prompt);
    if (!plan.facts.recipientName && !facts.name.empty()) plan.facts.recipientName = facts.name;
    greetWhoseDayItIs(plan);
    const Writer writer(plan);
    const std::vector<Word> words = wordsOf(plan.prompt, 60);
    const CardOccasion* occasion = occasionOf(words);
    if (occasion == nullptr) return {};
    std::string opening(occasion->opening);
    if (const std::string years = anniversaryYears(words); !years.empty() && opening == "Happy anniversary!")
        opening = "Happy " + years + " anniversary!";
    else if (const std::string baby = arrivalOf(plan.prompt); !baby.empty() && occasion->words[0] == "baby")
        opening = "Congratulations on " + baby + "!";
    else if (const std::string detail = occasionDetail(plan.prompt, words, *occasion); !detail.empty() && opening.starts_with("Congratulations on "))
        opening = opening.substr(0, opening.size() - 1) + " " + addressed(detail) + "!";
    // What the prompt tells of them, said to them; what they love has no natural place on such a card.
    std::vector<std::string> middle;
    // "they're getting married in Seville in June" beside "on your wedding in Seville in June": said once.
    const auto toldInOpening = [&](const std::string& said) {
        std::size_t named = 0;
        for (const Word& word : wordsOf(said, 30)) {
            if (!startsUpper(word.text) && !hasDigit(word.lower)) continue;
            if (opening.find(word.text) == std::string::npos) return false;
            ++named;
        }
        return named > 0;
    };
    for (const std::string& said : facts.said) {
        if (toldInOpening(said)) continue;
        std::string toYou = capitalised(toThem("she " + said, std::string()));
        // "You just finished engineering": done just now is said with "have".
        if (toYou.starts_with("You just ") && toYou.find("ed ", 9) != std::string::npos) toYou.insert(3, "'ve");
        middle.push_back(asSentence(toYou));
    }
    for (const std::string& own : facts.own) middle.push_back(asSentence(capitalised(own)));
    middle.emplace_back(occasion->wish);
    return letter(writer, {opening, joined(middle, " "), "", "", "", ""});
}

}  // namespace penloom::platform::draftbench::local
