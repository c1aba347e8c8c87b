// Toasts and the outlines of poems and stories, from the prompt's own words.
#include "platform/draftbench/local/CreativeDrafts.h"

#include <algorithm>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/SourceMessage.h"

namespace penloom::platform::draftbench::local {
namespace {

// What the piece is for or about, and the facts the prompt adds after it:
// "a toast for my parents' 35th anniversary, they ran a bakery" gives
// "my parents' 35th anniversary" and {"they ran a bakery"}.
struct Premise {
    std::string head;
    std::vector<std::string> facts;
};

Premise premiseOf(const std::string& prompt, std::initializer_list<std::string_view> markers) {
    const std::string lower = lowerAscii(prompt);
    std::size_t from = std::string::npos;
    for (std::string_view marker : markers) {
        const std::size_t at = lower.find(marker);
        if (at != std::string::npos && (from == std::string::npos || at < from - marker.size())) {
            from = at + marker.size();
            break;
        }
    }
    Premise premise;
    if (from == std::string::npos) return premise;
    std::string rest = prompt.substr(from);
    std::size_t cut = rest.size();
    for (std::string_view stop : {", ", "; ", " - ", ": "}) cut = std::min(cut, rest.find(stop));
    premise.head = trimmed(rest.substr(0, cut));
    while (!premise.head.empty() && (premise.head.back() == '.' || premise.head.back() == '!')) premise.head.pop_back();
    if (cut < rest.size()) {
        for (std::string piece : piecesOf(rest.substr(cut + 1), ",")) {
            for (std::string_view lead : {"; ", ";", "- ", "and ", "mention that ", "mention ", "mentioning ", "include "}) {
                if (lowerAscii(piece).starts_with(lead)) piece = trimmed(piece.substr(lead.size()));
            }
            while (!piece.empty() && (piece.back() == '.' || piece.back() == ';' || piece.back() == '!')) piece.pop_back();
            if (!piece.empty()) premise.facts.push_back(piece);
        }
    }
    return premise;
}

// A piece written from a handed-over text ("write it as a haiku") is about
// that text: its subject, and its sentences as the facts to include.
void takeSource(Premise& premise, const DraftPlan& plan) {
    const std::string& source = plan.original ? *plan.original : plan.documents;
    if (!premise.head.empty() || trimmed(source).empty()) return;
    const SourceMessage message = SourceMessage::of(source);
    premise.head = message.subject();
    for (std::string fact : message.facts()) {
        while (!fact.empty() && (fact.back() == '.' || fact.back() == '!')) fact.pop_back();
        if (!fact.empty()) premise.facts.push_back(std::move(fact));
    }
}

// Capitalised names in a phrase: "my best friend Dmitri and his bride Leila".
std::vector<std::string> namesOf(const std::string& phrase) {
    std::vector<std::string> names;
    const std::vector<Word> words = wordsOf(phrase, 30);
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!startsUpper(words[k].text) || isOneOf(words[k].lower, {"i", "i'm", "mum", "mom", "dad"})) continue;
        std::string name(words[k].text);
        if (name.ends_with("'s")) name.erase(name.size() - 2);
        // "Sir Reginald": one name of two words.
        if (!names.empty() && k > 0 && startsUpper(words[k - 1].text) && !words[k - 1].text.ends_with("'s") &&
            phrase.find(names.back() + " " + name) != std::string::npos)
            names.back() += " " + name;
        else
            names.push_back(name);
    }
    return names;
}

std::string andList(const std::vector<std::string>& names) {
    if (names.size() < 2) return names.empty() ? std::string() : names.front();
    return joined(std::vector<std::string>(names.begin(), names.end() - 1), ", ") + " and " + names.back();
}

// "who taught maths for 35 years" about Henrik: "Henrik taught maths for 35 years."
std::string factSentence(const std::string& fact, const std::string& name) {
    const std::string lower = lowerAscii(fact);
    if (lower.starts_with("who ") && !name.empty()) return asSentence(name + " " + fact.substr(4));
    if ((lower.starts_with("a ") || lower.starts_with("an ")) && !name.empty()) return asSentence(name + " is " + fact);
    return asSentence(fact);
}

std::string occasionIn(const std::string& lower) {
    for (std::string_view occasion : {"wedding", "anniversary", "birthday", "retirement", "graduation", "engagement",
                                      "farewell", "leaving", "christening"}) {
        if (lower.find(occasion) != std::string::npos) return std::string(occasion);
    }
    return {};
}

std::string possessive(const std::string& name) { return name + (name.ends_with("s") ? "'" : "'s"); }

}  // namespace

std::string toastDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string lower = lowerAscii(plan.prompt);
    Premise premise = premiseOf(plan.prompt, {"toast for ", "toast to ", "toast at ", "speech for ", "speech at ", "toast "});
    // "Henrik, who taught maths": the clause is about the person.
    if (const std::size_t who = premise.head.find(" who "); who != std::string::npos) {
        premise.facts.insert(premise.facts.begin(), premise.head.substr(who + 1));
        premise.head.erase(who);
    }
    const std::string occasion = occasionIn(lower);
    std::vector<std::string> names = namesOf(premise.head);
    const std::string first = names.empty() ? std::string() : names.front();
    // What we celebrate: "my brother Omar's 40th birthday", "Henrik's retirement".
    std::string celebrated = premise.head;
    const std::string lowerHead = lowerAscii(celebrated);
    for (std::string_view party : {"a retirement party for ", "the retirement party for ", "a leaving party for ",
                                   "a birthday party for ", "a farewell party for "}) {
        if (lowerHead.starts_with(party)) celebrated = possessive(celebrated.substr(party.size())) + " " + occasion;
    }
    const bool leaving = occasion == "leaving" || occasion == "farewell" || lower.find(" leaving ") != std::string::npos;
    const std::string me = plan.facts.sender.value_or(placeholder("Your Name"));
    std::string opening = "Good evening, everyone. For those who don't know me, I'm " + me + ".";
    if (celebrated.empty()) opening += " We're here tonight to celebrate " + placeholder("Occasion") + ".";
    else if (leaving) opening += " We're here tonight to wish " + celebrated + " well.";
    else if (!occasion.empty() && lowerAscii(celebrated).find(occasion) == std::string::npos)
        opening += " We're here tonight to celebrate " +
                   (names.size() >= 2 ? "the " + occasion + " of " + celebrated : possessive(celebrated) + " " + occasion) + ".";
    else opening += " We're here tonight to celebrate " + celebrated + ".";
    std::vector<std::string> paragraphs{opening};
    std::vector<std::string> said;
    for (const std::string& fact : premise.facts) said.push_back(factSentence(fact, first));
    if (said.empty() || plan.length == Length::full) said.push_back(placeholder("A favourite memory or story"));
    if (plan.length != Length::brief) paragraphs.push_back(joined(said, " "));
    // Whom the glasses are raised to: the names, or the people the occasion is of.
    std::string toasted = andList(names);
    if (toasted.empty()) {
        // "my daughter's wedding, her husband is called Marco": my daughter and Marco.
        std::string people = premise.head;
        if (const std::size_t apostrophe = people.find('\''); apostrophe != std::string::npos) people.erase(apostrophe);
        std::vector<std::string> toastedPeople{people.empty() ? placeholder("Name") : people};
        // "her name is Clara and her husband is Tom": the names said of them.
        std::vector<std::string> said;
        for (const std::string& fact : premise.facts) {
            const std::vector<Word> words = wordsOf(fact, 30);
            for (std::size_t k = 1; k < words.size(); ++k) {
                const bool last = k + 1 == words.size() || words[k + 1].lower == "and" || words[k].clauseEnds;
                if (startsUpper(words[k].text) && last && isOneOf(words[k - 1].lower, {"is", "called", "named"}))
                    said.emplace_back(words[k].text);
            }
        }
        if (!said.empty()) toastedPeople = said;
        toasted = andList(toastedPeople);
    }
    std::string wish = occasion == "wedding" || occasion == "anniversary" || occasion == "engagement"
                           ? ", and to many happy years together"
                       : occasion == "retirement" ? ", and a long and happy retirement"
                       : occasion == "birthday"   ? ", and a very happy birthday"
                       : occasion == "graduation" ? ", and everything that comes next"
                       : leaving                  ? ", and everything ahead"
                                                  : "";
    paragraphs.push_back("So please raise your glasses: to " + toasted + wish + "!");
    return joined(paragraphs, "\n\n");
}

std::string verseOutline(const Writer& w) {
    const DraftPlan& plan = w.plan();
    w.markOutline();
    const std::string lower = lowerAscii(plan.prompt);
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    const auto asks = [&](std::initializer_list<std::string_view> forms) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, forms); });
    };
    Premise premise = premiseOf(plan.prompt, {"about ", "for ", "on ", "celebrating "});
    takeSource(premise, plan);
    if (const std::size_t who = premise.head.find(" who "); who != std::string::npos) {
        // "my brother Tom who is always late": Tom is always late.
        const std::vector<std::string> named = namesOf(premise.head.substr(0, who));
        premise.facts.insert(premise.facts.begin(), named.empty() ? premise.head.substr(who + 1)
                                                                  : named.back() + premise.head.substr(who + 4));
        premise.head.erase(who);
    }
    const bool dedicated = premise.head.empty() ? false : lower.find("for " + lowerAscii(premise.head)) != std::string::npos;
    std::string title = premise.head.empty() ? placeholder("Title") : capitalised(premise.head);
    if (dedicated) title = "For " + premise.head;
    const std::vector<std::string> names = namesOf(premise.head);
    const std::string who = names.empty() ? std::string("the main character") : names.front();
    const std::string tone = asks({"funny", "silly", "humorous"}) ? "funny " : "";
    std::vector<std::string> lines;
    bool byLine = true;
    if (asks({"haiku"})) {
        lines = {"[Line 1, five syllables: what you see]", "[Line 2, seven syllables: what happens, or what you notice]",
                 "[Line 3, five syllables: a closing image or feeling]"};
    } else if (asks({"limerick"})) {
        lines = {"[Line 1: introduce " + who + "; it sets the rhyme]", "[Line 2: what happens; rhymes with line 1]",
                 "[Line 3, short: the twist begins]", "[Line 4, short: rhymes with line 3]",
                 "[Line 5: the " + tone + "punchline; rhymes with lines 1 and 2]"};
    } else if (asks({"sonnet"})) {
        lines = {"[Lines 1-4: the subject as you see it]", "[Lines 5-8: a closer look, or a memory]",
                 "[Lines 9-12: the turn: what it means to you]", "[Lines 13-14: a closing couplet]"};
    } else {
        byLine = false;
        const std::string rhyme = asks({"rhyming", "rhyme", "rhymes"}) ? ", in rhyming lines" : "";
        lines.push_back("[Stanza 1" + rhyme + ": a " + tone + "picture that opens the poem]");
        int stanza = 2;
        for (const std::string& fact : premise.facts) lines.push_back("[Stanza " + std::to_string(stanza++) + ": " + fact + "]");
        if (premise.facts.empty()) lines.push_back("[Stanza 2: a memory or a detail that only you would notice]");
        const bool wish = asks({"birthday", "anniversary", "wedding", "baby", "retirement", "graduation"});
        lines.push_back("[Last stanza: " + std::string(wish ? "a wish for the years ahead" : "a closing image") + "]");
    }
    std::vector<std::string> parts{"**" + title + "**", byLine ? joined(lines, "\\\n") : joined(lines, "\n\n")};
    if (byLine && !premise.facts.empty()) parts.push_back("To include: " + joined(premise.facts, "; ") + ".");
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    return joined(parts, "\n\n");
}

std::string storyOutline(const Writer& w) {
    const DraftPlan& plan = w.plan();
    w.markOutline();
    const std::string lower = lowerAscii(plan.prompt);
    Premise premise = premiseOf(plan.prompt, {"story about ", "story opening about ", "story opening: ", "story of ",
                                              "story set ", "opening set ", "about ", ": "});
    takeSource(premise, plan);
    if (premise.head.empty() && plan.facts.topic) premise.head = *plan.facts.topic;
    // The main character, short: "Pim" of "a hedgehog called Pim who ...", "the lighthouse keeper".
    std::string character = "your main character";
    std::string who = premise.head.substr(0, std::min(premise.head.find(" who "), premise.head.find(" discovers ")));
    for (std::string_view named : {" called ", " named "}) {
        if (const std::size_t at = who.find(named); at != std::string::npos) {
            character = trimmed(who.substr(at + named.size()));
            break;
        }
    }
    if (character == "your main character" && !who.empty()) {
        std::string noun = who;
        for (std::string_view place : {" in ", " on ", " from ", " at ", " with ", " set "}) noun = noun.substr(0, noun.find(place));
        const std::string lowerNoun = lowerAscii(noun);
        if (lowerNoun.starts_with("a ") || lowerNoun.starts_with("an ")) character = definite(noun);
        else if (startsUpper(noun)) character = noun;
    }
    const bool children = lower.find("bedtime") != std::string::npos || lower.find("children") != std::string::npos ||
                          lower.find("kids") != std::string::npos || lower.find("year-old") != std::string::npos;
    // A children's story opens on its premise; its title is then the character's name.
    const bool onceUponATime = children && lowerAscii(who).starts_with("a");
    const bool named = !character.empty() && startsUpper(character);
    std::string title = premise.head.empty() ? placeholder("Title") : capitalised(premise.head);
    if (onceUponATime && named) title = character;
    std::vector<std::string> parts{"**" + title + "**"};
    if (onceUponATime) {
        // The premise, told in the past: "a hedgehog called Pim who was afraid of the dark".
        std::string told = " " + trimmed(premise.head) + " ";
        for (const auto& [now, then] : {std::pair<std::string_view, std::string_view>{" is ", " was "}, {" are ", " were "},
                                        {" can't ", " couldn't "}, {" cannot ", " could not "}, {" has ", " had "}}) {
            for (std::size_t at = told.find(now); at != std::string::npos; at = told.find(now, at + then.size()))
                told.replace(at, now.size(), then);
        }
        parts.push_back("Once upon a time, there was" + told.substr(0, told.size() - 1) + ".");
    }
    const bool openingOnly = lower.find("opening") != std::string::npos || lower.find("first lines") != std::string::npos ||
                             lower.find("first paragraph") != std::string::npos;
    if (openingOnly) {
        parts.push_back("[First sentences: " + character + " on an ordinary day, and where they are]");
        parts.push_back("[A detail of the place that sets the mood]");
        parts.push_back("[The moment something unexpected happens]");
    } else {
        parts.push_back("[Beginning: " + character + " and an ordinary day]");
        parts.push_back("[Middle: what goes wrong at first, and who or what helps]");
        parts.push_back("[Turning point: the moment things change]");
        parts.push_back(children ? "[Ending: a calm, reassuring close, good for bedtime]"
                                 : "[Ending: how it ends for " + character + ", and what has changed]");
    }
    for (const std::string& fact : premise.facts) parts.push_back("[Include: " + fact + "]");
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    return joined(parts, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
