// Toasts and the outlines of poems and stories, from the prompt's own words.
#include "platform/draftbench/local/CreativeDrafts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/SourceMessage.h"
#include "platform/draftbench/local/StoryArc.h"
#include "platform/draftbench/local/VerseLines.h"

namespace penloom::platform::draftbench::local {
namespace {

// What the piece is for or about, and the facts the prompt adds after it:
// "a toast for my parents' 35th anniversary, they ran a bakery" gives
// "my parents' 35th anniversary" and {"they ran a bakery"}.
struct Premise {
    std::string head;
    std::vector<std::string> facts;
    std::string named;  // "her name is Clara": the name the facts give
    // "mention her love of crime novels": things of theirs to recall, each a noun phrase.
    std::vector<std::string> recalled;
};

// "we met in Dublin and she loves dancing": two facts, each with its subject.
std::vector<std::string> clausesOf(const std::string& fact) {
    std::vector<std::string> clauses;
    std::size_t from = 0;
    const std::string lower = lowerAscii(fact);
    for (std::size_t at = lower.find(" and "); at != std::string::npos; at = lower.find(" and ", at + 5)) {
        const std::vector<Word> next = wordsOf(std::string_view(fact).substr(at + 5), 2);
        const bool subject = next.size() == 2 && (isOneOf(next[0].lower, {"she", "he", "they", "we", "i", "she's", "he's", "they're"}) ||
                                                  (isOneOf(next[0].lower, {"her", "his", "their"}) && isOneOf(next[1].lower, {"name", "names"})));
        if (!subject) continue;
        clauses.push_back(trimmed(fact.substr(from, at - from)));
        from = at + 5;
    }
    clauses.push_back(trimmed(fact.substr(from)));
    return clauses;
}

// The sentences of a text, split where a sentence ends before a capital; "Mr. Lee" is one name.
std::vector<std::string> premiseSentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::size_t from = 0;
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 2)) {
        const std::size_t word = text.rfind(' ', at);
        const std::size_t start = word == std::string::npos || word < from ? from : word + 1;
        const std::string before = lowerAscii(text.substr(start, at - start));
        // "she's a paramedic. keep it warm and short": a word to the writer starts a sentence in lower case too.
        const std::vector<Word> next = wordsOf(std::string_view(text).substr(std::min(at + 2, text.size())), 1);
        const bool toWriter = !next.empty() && isOneOf(next[0].lower, {"keep", "make", "please", "mention", "include", "nothing",
                                                                       "not", "no", "funny", "short", "ideally", "try"});
        if (at + 2 >= text.size() || (!std::isupper(static_cast<unsigned char>(text[at + 2])) && !toWriter) ||
            isOneOf(before, {"mr", "mrs", "ms", "dr", "st", "prof"}))
            continue;
        sentences.push_back(trimmed(text.substr(from, at - from)));
        from = at + 2;
    }
    sentences.push_back(trimmed(text.substr(from)));
    return sentences;
}

// "start funny", "end heartfelt", "under 2 minutes", "light-hearted": how the
// piece should sound or how long it should run, told to the writer.
bool saysOnlyHowToWrite(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 12);
    if (words.empty()) return false;
    const std::size_t from = isOneOf(words[0].lower, {"start", "end", "open", "close", "finish", "begin", "ending", "starting"}) ? 1 : 0;
    if (from == words.size()) return false;
    return std::all_of(words.begin() + static_cast<std::ptrdiff_t>(from), words.end(), [](const Word& word) {
        return isNumber(word.text) ||
               isOneOf(word.lower, {"short", "brief", "funny", "light-hearted", "lighthearted", "heartfelt", "warm", "sweet",
                                    "touching", "moving", "sincere", "serious", "emotional", "playful", "witty", "humorous",
                                    "cheeky", "sentimental", "simple", "casual", "formal", "upbeat", "gentle", "not", "too",
                                    "very", "but", "and", "a", "bit", "under", "over", "about", "minutes", "minute", "words",
                                    "lines", "on", "note", "with", "joke", "jokes", "laugh", "one", "two", "three", "five",
                                    "long", "cheesy", "soppy", "tone", "max", "maximum", "of", "humour", "humor", "at",
                                    "the", "start", "end", "i", "want", "it", "clean", "verses", "verse", "stanzas",
                                    "stanza", "four", "six", "rhyming", "rhymes", "poem", "line", "light", "little", "touch",
                                    "embarrassing", "cringey", "cringe", "rude", "mushy", "awkward", "top", "ending", "starting", "finishing",
                                    "then", "heartwarming", "ends", "starts", "finishes"});
    });
}

// A verb in the past, or an adverb that opens a verb phrase: a piece that carries on the subject before it.
bool continuesSubject(const std::string& word) {
    return (word.size() > 4 && word.ends_with("ed")) ||
           isOneOf(word, {"got", "met", "ran", "won", "built", "had", "made", "took", "went", "became", "bought", "spent",
                          "taught", "left", "grew", "found", "kept", "lost", "drove", "gave", "wrote", "brought", "began",
                          "came", "still", "never", "always", "once", "later"});
}

bool opensWithVerb(const std::string& fact);

Premise premiseOf(const std::string& prompt, std::initializer_list<std::string_view> markers) {
    const std::string lower = lowerAscii(prompt);
    std::size_t from = std::string::npos;
    for (std::string_view marker : markers) {
        // "About 16 lines", "for 2 minutes": how long, not what the piece is about.
        std::size_t at = lower.find(marker);
        while (at != std::string::npos && at + marker.size() < lower.size() &&
               std::isdigit(static_cast<unsigned char>(lower[at + marker.size()])))
            at = lower.find(marker, at + 1);
        if (at != std::string::npos) {
            from = at + marker.size();
            break;
        }
    }
    Premise premise;
    if (from == std::string::npos) return premise;
    std::string rest = prompt.substr(from);
    std::size_t cut = rest.size();
    for (std::string_view stop : {", ", "; ", " - ", ": "}) cut = std::min(cut, rest.find(stop));
    // A further sentence ("... wedding. We met at university") is a fact, not part of the occasion; "Mr. Lee" is not one.
    for (std::size_t at = rest.find(". "); at != std::string::npos && at < cut; at = rest.find(". ", at + 2)) {
        const std::size_t word = rest.rfind(' ', at);
        const std::string before = lowerAscii(rest.substr(word == std::string::npos ? 0 : word + 1, at - (word == std::string::npos ? 0 : word + 1)));
        if (at + 2 < rest.size() && std::isupper(static_cast<unsigned char>(rest[at + 2])) && !isOneOf(before, {"mr", "mrs", "ms", "dr", "st", "prof"})) {
            cut = at;
            break;
        }
    }
    premise.head = trimmed(rest.substr(0, cut));
    while (!premise.head.empty() && (premise.head.back() == '.' || premise.head.back() == '!')) premise.head.pop_back();
    if (cut < rest.size()) {
        // Each further sentence is split into its pieces too: "... lost a bet. Start funny, end heartfelt".
        std::vector<std::string> pieces;
        for (const std::string& sentence : premiseSentences(rest.substr(cut + 1))) {
            for (std::string& piece : piecesOf(sentence, ",")) pieces.push_back(std::move(piece));
        }
        for (std::string piece : pieces) {
            const std::vector<Word> opening = wordsOf(piece, 3);
            if (opening.size() == 3 && isOneOf(opening[0].lower, {"mention", "mentioning", "include"}) &&
                isOneOf(opening[1].lower, {"her", "his", "their", "the", "our", "how"})) {
                std::string thing = trimmed(piece.substr(static_cast<std::size_t>(opening[1].text.data() - piece.data())));
                while (!thing.empty() && (thing.back() == '.' || thing.back() == '!')) thing.pop_back();
                premise.recalled.push_back(std::move(thing));
                continue;
            }
            for (std::string_view lead : {"; ", ";", "- ", "and ", "mention that ", "mention ", "mentioning ", "include "}) {
                if (lowerAscii(piece).starts_with(lead)) piece = trimmed(piece.substr(lead.size()));
            }
            while (!piece.empty() && (piece.back() == '.' || piece.back() == ';' || piece.back() == '!')) piece.pop_back();
            // "keep it short and sweet" says how to write it, not what.
            const std::string lowerPiece = lowerAscii(piece);
            // "nothing embarrassing about exes", "no swearing": what to leave out is obeyed, not said.
            for (std::string_view how : {"keep it ", "make it ", "make sure ", "not too ", "no more than ", "please ", "in rhyme",
                                         "rhyming", "short and sweet", "nothing ", "no ", "don't ", "do not ", "avoid ", "without "}) {
                if (lowerPiece.starts_with(how)) piece.clear();
            }
            if (saysOnlyHowToWrite(piece)) piece.clear();
            if (piece.empty()) continue;
            const std::vector<Word> lead = wordsOf(piece, 2);
            // "..., which turned into their first date": a relative clause is more of the fact before it, never a sentence alone.
            if (!premise.facts.empty() && !lead.empty() && lead[0].text == "which") {
                premise.facts.back() += ", " + piece;
                continue;
            }
            // "He was a carpenter in Krakow, then in Chicago": the place goes on the fact before it.
            if (!premise.facts.empty() && lead.size() == 2 && lead[0].text == "then" &&
                isOneOf(lead[1].lower, {"in", "at", "to", "on", "for"})) {
                premise.facts.back() += ", " + piece;
                continue;
            }
            // "They met on a ferry, got married a year later, still argue about it": each verb shares the subject before it.
            if (!premise.facts.empty() && !lead.empty() && !startsUpper(lead[0].text) && continuesSubject(lead[0].lower)) {
                const std::string subject = premise.facts.back().substr(0, premise.facts.back().find(' '));
                if (isOneOf(lowerAscii(subject), {"they", "she", "he", "we", "i"})) piece = subject + " " + piece;
            }
            // "she loves gardening, crossword puzzles and her dog": the things after the first are more of what she loves.
            const std::vector<Word> opener = wordsOf(piece, 2);
            if (!premise.facts.empty() && !opener.empty() && !startsUpper(opener[0].text) && !opensWithVerb(piece) &&
                !isOneOf(opener[0].lower, {"she", "he", "they", "we", "i", "who"})) {
                const std::vector<Word> before = wordsOf(premise.facts.back(), 4);
                if (before.size() >= 2 && isOneOf(before[1].lower, {"loves", "likes", "enjoys", "adores"})) {
                    premise.facts.back() += ", " + piece;
                    continue;
                }
            }
            for (std::string& clause : clausesOf(piece)) {
                // "her name is Clara": whom the piece is for, not a fact to tell them.
                const std::vector<Word> words = wordsOf(clause, 5);
                if (words.size() == 4 && isOneOf(words[0].lower, {"her", "his", "their"}) && words[1].lower == "name" &&
                    words[2].lower == "is" && startsUpper(words[3].text)) {
                    premise.named = std::string(words[3].text);
                    continue;
                }
                // "She's Amelia", "he is Oliver": the same.
                const std::size_t nameAt = words.size() == 2 && isOneOf(words[0].lower, {"she's", "he's"})                  ? 1
                                           : words.size() == 3 && isOneOf(words[0].lower, {"she", "he"}) && words[1].lower == "is" ? 2
                                                                                                                                    : 0;
                if (nameAt != 0 && startsUpper(words[nameAt].text)) {
                    premise.named = std::string(words[nameAt].text);
                    continue;
                }
                premise.facts.push_back(std::move(clause));
            }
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
        if (!startsUpper(words[k].text) || isOneOf(words[k].lower, {"i", "i'm", "mum", "mom", "dad", "we", "you", "he", "she", "they",
                                                                     "it", "our", "my", "the", "his", "her", "their", "a", "an"}))
            continue;
        // "in Bologna", "since May": a place or a time, not a person.
        if (k > 0 && isOneOf(words[k - 1].lower, {"in", "at", "from", "to", "since", "near", "on"})) continue;
        // "Mrs. Fairweather": the title and the name are one name, as written.
        if (isOneOf(words[k].lower, {"mr", "mrs", "ms", "miss", "dr", "prof", "sir", "dame"}) && k + 1 < words.size() &&
            startsUpper(words[k + 1].text)) {
            const auto from = static_cast<std::size_t>(words[k].text.data() - phrase.data());
            const auto to = static_cast<std::size_t>(words[k + 1].text.data() + words[k + 1].text.size() - phrase.data());
            std::string name = phrase.substr(from, to - from);
            if (name.ends_with("'s")) name.erase(name.size() - 2);
            names.push_back(name);
            ++k;
            continue;
        }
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

bool opensWithWord(const std::string& phrase, std::initializer_list<std::string_view> set) {
    const std::vector<Word> words = wordsOf(phrase, 1);
    return !words.empty() && isOneOf(words[0].lower, set);
}

// "studied marine biology", "plays the drums", "wants to study engineering": a fact that opens with its verb
// and needs the person as its subject. An "-s" word is read as a verb unless a list or an "of" follows it
// ("cats and dogs", "lots of friends").
bool opensWithVerb(const std::string& fact) {
    const std::vector<Word> words = wordsOf(fact, 2);
    if (words.size() < 2 || startsUpper(words[0].text)) return false;
    const std::string& first = words[0].lower;
    return continuesSubject(first) ||
           (first.size() > 3 && first.ends_with("s") && !first.ends_with("ss") && !first.ends_with("us") && !first.ends_with("is") &&
            !first.ends_with("'s") && !isOneOf(words[1].lower, {"and", "or", "of", "&"}));
}

// "first in the family to go to university", "youngest of five": a rank the person holds.
bool isRank(const std::string& fact) {
    const std::vector<Word> words = wordsOf(fact, 2);
    return words.size() == 2 && isOneOf(words[0].lower, {"first", "youngest", "oldest", "eldest", "only", "last"}) &&
           isOneOf(words[1].lower, {"in", "of", "to", "one", "person", "woman", "man", "girl", "boy", "child"});
}

// "who taught maths for 35 years" about Henrik: "Henrik taught maths for 35 years."
// `everyone` names all the people toasted: "Rosa and Miguel". `subject` is the
// name, or "she" or "he" where the name has been said; `past` tells of someone
// no longer here.
std::string factSentence(const std::string& fact, const std::string& subject, const std::string& everyone, bool past = false) {
    const std::string lower = lowerAscii(fact);
    const std::string name = subject.empty() ? subject : capitalised(subject);
    // "married in Valencia in 1985" of Rosa and Miguel: whose it is, said.
    const std::string first = lower.substr(0, lower.find(' '));
    if (!everyone.empty() && isOneOf(first, {"married", "born", "engaged", "wed", "founded", "raised", "trained", "based", "known"}))
        return asSentence(everyone + (everyone.find(" and ") != std::string::npos ? " were " : " was ") + fact);
    if (lower.starts_with("who ") && !name.empty()) return asSentence(name + " " + fact.substr(4));
    // "she loves dancing" of Hannah: "Hannah loves dancing".
    if ((first == "she" || first == "he") && !name.empty()) return asSentence(name + fact.substr(first.size()));
    if ((first == "she's" || first == "he's") && !name.empty()) return asSentence(name + " is" + fact.substr(first.size()));
    // "We met at university", said by their friend: "Dario and I met at university".
    if (lower.starts_with("we ") && !name.empty()) return asSentence(name + " and I " + fact.substr(3));
    if ((lower.starts_with("we've ") || lower.starts_with("we're ")) && !name.empty() && name != "She" && name != "He")
        return asSentence(name + " and I " + (lower.starts_with("we've ") ? "have " : "are ") + fact.substr(6));
    if (name.empty()) return asSentence(fact);
    // "a school librarian for 35 years": the years are still running.
    if (first == "a" || first == "an") {
        const bool lasting = lower.find(" for ") != std::string::npos && lower.find(" years") != std::string::npos;
        return asSentence(name + (past ? " was " : lasting ? " has been " : " is ") + fact);
    }
    // "first in the family to go to university": a rank is the person's.
    if (isRank(fact)) return asSentence(name + (past ? " was the " : name == "She" || name == "He" ? "'s the " : " is the ") + fact);
    if (opensWithVerb(fact)) return asSentence(name + " " + fact);
    // "have 3 kids" of a couple: the plain verb agrees with "they".
    if (name == "They" && isOneOf(first, {"have", "love", "live", "like", "share", "enjoy", "own", "keep", "are", "were", "spend",
                                          "go", "run", "make", "never", "always"}))
        return asSentence(name + " " + fact);
    return asSentence(fact);
}

std::string occasionIn(const std::string& lower) {
    for (std::string_view occasion : {"anniversary", "wedding", "birthday", "retirement", "graduation", "engagement",
                                      "farewell", "leaving", "christening"}) {
        if (lower.find(occasion) != std::string::npos) return std::string(occasion);
    }
    return {};
}

std::string possessive(const std::string& name) { return name + (name.ends_with("s") ? "'" : "'s"); }

// What a poem is about or for, and the facts the prompt wants in it: "my
// brother Tom who is always late" is about Tom, and "Tom is always late".
Premise versePremise(const DraftPlan& plan) {
    Premise premise = premiseOf(plan.prompt, {"about ", "for ", "on ", "celebrating ", "goodbye to ", "farewell to ", "to thank ", "to welcome ", "to congratulate "});
    takeSource(premise, plan);
    premise.facts.insert(premise.facts.end(), premise.recalled.begin(), premise.recalled.end());
    if (const std::size_t who = premise.head.find(" who "); who != std::string::npos) {
        const std::vector<std::string> named = namesOf(premise.head.substr(0, who));
        premise.facts.insert(premise.facts.begin(), named.empty() ? premise.head.substr(who + 5)
                                                                  : named.back() + premise.head.substr(who + 4));
        premise.head.erase(who);
    } else {
        // "my sister Leah graduating from nursing school in May": what the one named is doing is a fact about them.
        const std::vector<Word> words = wordsOf(premise.head, 30);
        for (std::size_t k = 1; k + 1 < words.size(); ++k) {
            const std::string& lower = words[k].lower;
            if (!startsUpper(words[k - 1].text) || words[k - 1].startsSentence || words[k - 1].clauseEnds || lower.size() < 6 ||
                !lower.ends_with("ing") || isOneOf(lower, {"wedding", "morning", "evening", "spring", "christening", "building"}))
                continue;
            const auto at = static_cast<std::size_t>(words[k].text.data() - premise.head.data());
            premise.facts.insert(premise.facts.begin(), std::string(words[k - 1].text) + " is " + premise.head.substr(at));
            premise.head = trimmed(premise.head.substr(0, at));
            break;
        }
    }
    return premise;
}

std::string verseTitle(const DraftPlan& plan, const Premise& premise) {
    if (premise.head.empty()) return placeholder("Title");
    std::string head = premise.head;
    // "a retirement card for Pete": the poem is for Pete; "my grandma's 90th birthday card": the card is where it goes, not its title.
    for (std::string_view card : {" card for ", " card to "}) {
        if (const std::size_t at = lowerAscii(head).find(card); at != std::string::npos && opensWithWord(head, {"a", "an", "the", "my", "our"}))
            head.erase(0, at + card.size());
    }
    for (std::string_view card : {" card message", " card"}) {
        if (lowerAscii(head).ends_with(card)) head.erase(head.size() - card.size());
    }
    // "my grandma's 90th birthday": what the writer calls her is her name here.
    const std::vector<Word> words = wordsOf(head, 3);
    if (words.size() >= 2 && words[0].lower == "my") {
        std::string kin = words[1].lower;
        if (kin.ends_with("'s")) kin.resize(kin.size() - 2);
        if (isOneOf(kin, {"grandma", "grandad", "granddad", "grandpa", "granny", "gran", "nan", "nana", "mum", "mom", "dad", "mummy", "daddy"}))
            head = capitalised(head.substr(static_cast<std::size_t>(words[1].text.data() - head.data())));
    }
    const bool dedicated = lowerAscii(plan.prompt).find("for " + lowerAscii(premise.head)) != std::string::npos ||
                           lowerAscii(plan.prompt).find("card for " + lowerAscii(head)) != std::string::npos;
    return dedicated ? "For " + head : capitalised(head);
}

bool ofPeople(const VerseTheme& theme) { return isOneOf(theme.name, {"birthday", "love", "retirement", "mother", "friendship"}); }

// The theme of the first word of the prompt that names one; the person a
// poem is for ("my mum") only when it names no occasion ("my mum's birthday").
const VerseTheme* themeOf(const std::string& prompt) {
    const VerseTheme* person = nullptr;
    for (const Word& word : wordsOf(prompt, 60)) {
        for (const VerseTheme& theme : verseThemes()) {
            if (std::find(theme.words.begin(), theme.words.end(), word.lower) == theme.words.end()) continue;
            if (!isOneOf(theme.name, {"mother", "friendship"})) return &theme;
            if (!person) person = &theme;
        }
    }
    return person;
}

// The capitalised place after "in" or "at": "autumn in Kyoto".
std::string placeIn(const std::string& phrase) {
    const std::vector<Word> words = wordsOf(phrase, 40);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"in", "at"}) || !startsUpper(words[k + 1].text) || isWeekday(words[k + 1].lower) ||
            isMonth(words[k + 1].lower))
            continue;
        std::string place(words[k + 1].text);
        for (std::size_t next = k + 2; next < words.size() && startsUpper(words[next].text) && !words[next - 1].clauseEnds; ++next)
            place += " " + std::string(words[next].text);
        return place;
    }
    return {};
}

// A stanza holding one of the prompt's facts about the person a poem is for.
// The lines after a fact, which rhyme with each other: a poem says each once, in turn.
constexpr std::string_view kFactTails[] = {
    "And we wouldn't change a thing;\nYou make the most ordinary day\nFeel like the start of spring.",
    "And that's a part of you;\nIt's one of all the many things\nThat make us love you too.",
    "The way you've always been;\nThe kindest, brightest, dearest soul\nThat we have ever seen."};
constexpr std::string_view kRetirementTails[] = {
    "We'll always think of you;\nThe memories you gave us\nAre ones we'll hold on to.",
    "And that was always you;\nThere wasn't any job so big\nThat you could not see through.",
    "We'll keep it all in mind;\nThe best of friends and colleagues\nWe know we'll ever find."};

std::string factStanza(const VerseTheme* theme, const std::string& given, const std::string& name, std::size_t turn) {
    const std::string tail(kFactTails[turn % std::size(kFactTails)]);
    const std::string retiredTail(kRetirementTails[turn % std::size(kRetirementTails)]);
    // "for a postman who delivered to our street for 25 years": the poem is to them, so the clause is what they did.
    std::string fact = given;
    if (const std::size_t who = lowerAscii(given).find(" who "); who != std::string::npos &&
        opensWithWord(given, {"for", "a", "an", "our", "the", "my"}))
        fact = given.substr(who + 5);
    const std::string lower = lowerAscii(fact);
    const bool retiring = theme && theme->name == "retirement";
    // "our caretaker for 32 years": the years of work behind, not a memory of love.
    if (retiring && lower.starts_with("our ") && lower.find(" years") != std::string::npos)
        return capitalised(fact) + ",\nOf work done well and true;\nThe place won't be the same" +
               (name.empty() ? std::string() : ", " + name) + ",\nWithout someone like you.";
    // "our school caretaker": who they are to us, which the years of work behind go on from.
    if (retiring && lower.starts_with("our ") && !opensWithVerb(fact.substr(4)) && wordsOf(fact, 6).size() <= 4 && lower.find(" we ") == std::string::npos)
        return capitalised(fact) + ",\n" + retiredTail;
    // "the rainy day we met in Kyoto": a memory shared.
    // "we have been married 25 years": the writer's own clause, said as it is.
    if (lower.starts_with("we ")) {
        return capitalised(fact) + ",\nAnd through it all, it's true:\nThe best thing that I ever did\nWas sharing it with you.";
    }
    if (lower.find(" we ") != std::string::npos || lower.starts_with("when ") || lower.starts_with("how ") ||
        lower.starts_with("our ") || lower.starts_with("that ") || lower.starts_with("the day ") || lower.starts_with("the night ")) {
        // Only a love poem's memory takes the breath away; any other keeps it.
        if (theme && theme->name != "love")
            return "We still remember " + fact + "\nAs if it were today;\nThe memories you gave us\nWill never fade away.";
        return "I still remember " + fact + "\nAs if it were today;\nAnd all these years, you're still the one\n"
               "Who takes my breath away.";
    }
    // "is retiring after 31 years in accounting": the years of work behind.
    if (const std::size_t after = lower.find("after "); after != std::string::npos && retiring) {
        return capitalised(fact.substr(after)) + ",\nOf work done well and true;\nThe place won't be the same" +
               (name.empty() ? std::string() : ", " + name) + ",\nWithout someone like you.";
    }
    // "30 years of Friday fish and chips": a thing of theirs that is no clause is remembered as it is.
    const bool clause = opensWithVerb(fact) || isRank(fact) ||
                        isOneOf(lower.substr(0, lower.find(' ')), {"she", "he", "she's", "he's", "is", "has", "was", "who", "a", "an"}) ||
                        (!name.empty() && fact.starts_with(name + " "));
    if (!clause) {
        // "to my wife Margarethe", "Ingrid": only whom the poem is for, which the poem already says.
        const std::vector<Word> words = wordsOf(fact, 6);
        if (words.size() <= 4 && !words.empty() && startsUpper(words.back().text)) return {};
        if (theme && theme->name == "retirement") return capitalised(fact) + ",\n" + retiredTail;
        return capitalised(fact) + ",\n" + tail;
    }
    const std::string said = capitalised(lower.starts_with("a ") || lower.starts_with("an ") ? "you're " + fact : toThem(fact, name));
    // "delivered to our street for 25 years": the years of work behind, said to them.
    if (retiring && lower.find(" years") != std::string::npos)
        return said + ",\nOf work done well and true;\nThe place won't be the same" + (name.empty() ? std::string() : ", " + name) +
               ",\nWithout someone like you.";
    const std::vector<Word> words = wordsOf(lower, 4);
    const bool step = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"starting", "starts", "finishing", "finished", "graduating", "graduated", "passed",
                                    "passing", "moving", "becoming", "leaving", "retiring", "joining", "won"});
    });
    if (step) return said + ",\nAnd we're so proud of you;\nWhatever comes tomorrow,\nWe know you'll see it through.";
    return said + ",\n" + (retiring ? retiredTail : tail);
}

// A stanza's lines as the document breaks them.
std::string brokenLines(const std::string& stanza) {
    std::string text;
    for (char c : stanza) text += c == '\n' ? std::string("\\\n") : std::string(1, c);
    return text;
}

std::string haiku(const Writer& w, const VerseTheme& theme, const std::string& title) {
    const std::uint64_t at = stableHash(lowerAscii(w.plan().prompt)) + static_cast<std::uint64_t>(w.plan().variant);
    const std::string lines = std::string(theme.opening[at % theme.opening.size()]) + "\n" +
                              std::string(theme.middle[(at / 3) % theme.middle.size()]) + "\n" +
                              std::string(theme.closing[(at / 9) % theme.closing.size()]);
    return "**" + title + "**\n\n" + brokenLines(lines);
}

// Five lines, AABBA: the person or animal named, what the prompt says of
// them, and a cheerful close. Unnamed, there is no one to write it about.
// Five lines, AABBA, of someone unnamed: "a plumber from Leeds", "a baker
// from Bristol whose bread never rises".
std::string unnamedLimerick(const Writer& w, const Premise& premise, const std::string& title) {
    std::string character = premise.head;
    std::string trait = premise.facts.empty() ? std::string() : capitalised(premise.facts.front());
    const std::string lowerCharacter = lowerAscii(character);
    for (std::string_view relative : {" whose ", " who ", " that "}) {
        const std::size_t at = lowerCharacter.find(relative);
        if (at == std::string::npos) continue;
        std::string rest = character.substr(at + relative.size());
        // "whose bread never rises": their bread.
        trait = relative == " whose " ? "Their " + rest : capitalised(rest);
        character.erase(at);
        break;
    }
    std::vector<Word> words = wordsOf(character, 12);
    std::size_t from = 0;
    while (from < words.size() && isOneOf(words[from].lower, {"a", "an", "the", "one", "some"})) ++from;
    std::string noun;
    std::string place;
    for (std::size_t k = from; k < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"from", "in", "of"}) && k + 1 < words.size() && startsUpper(words[k + 1].text)) {
            for (std::size_t p = k + 1; p < words.size() && startsUpper(words[p].text); ++p)
                place += (place.empty() ? "" : " ") + std::string(words[p].text);
            break;
        }
        if (!startsUpper(words[k].text) || k == from) noun += (noun.empty() ? "" : " ") + std::string(words[k].text);
        else return {};
    }
    if (noun.empty() || noun.find(' ') != noun.rfind(' ')) return {};
    const std::string article = isOneOf(std::string_view(noun).substr(0, 1), {"a", "e", "i", "o", "u"}) ? "An " : "A ";
    const std::string from_ = place.empty() ? std::string() : " from " + place;
    const std::uint64_t at = stableHash(lowerAscii(w.plan().prompt)) + static_cast<std::uint64_t>(w.plan().variant);
    static constexpr std::string_view kAfter[] = {"In a most unusual way,", "Every night and every day,", "And won't change, come what may,"};
    const std::string middle = trait.empty() ? std::string("Made us laugh every day\nIn the most unexpected way;")
                                             : trait + ", so they say,\n" + std::string(kAfter[(at / 3) % 3]);
    std::string lines;
    switch (at % 3) {
        case 0:
            lines = "There once was " + lowerAscii(article) + noun + " of renown,\n" +
                    (place.empty() ? std::string("Quite the talk of the whole of the town;") : "From " + place + ", quite the talk of the town;") +
                    "\n" + middle + "\nAnd that's still the best story in town!";
            break;
        case 1:
            lines = article + noun + from_ + ", full of charm,\nCaused a good deal of cheerful alarm:\n" + middle +
                    "\nBut it never did anyone harm!";
            break;
        default:
            lines = article + noun + from_ + ", so bright,\nWas always a joy and delight;\n" + middle +
                    "\nAnd we laughed from the morning till night!";
    }
    return "**" + title + "**\n\n" + brokenLines(lines);
}

// "famous for his spreadsheets and his terrible puns": the things someone is known for, as the prompt says them.
std::vector<std::string> knownFor(const std::string& prompt) {
    for (std::string_view marker : {"famous for ", "known for ", "famed for ", "legendary for "}) {
        std::string said = phraseAfter(prompt, marker, {".", ";", "!", "\n"});
        if (!said.empty()) return listPieces(said);
    }
    return {};
}

// Five lines, AABBA, for someone retiring: the rhymes are fixed words at the line ends, and the prompt's facts (the
// years, where they worked, what they are known for) stand inside the lines, so every line says something true of them.
std::string retirementLimerick(const std::string& prompt, const std::string& name, const std::string& title) {
    const std::vector<Word> words = wordsOf(prompt, 80);
    std::string years;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (isNumber(words[k].text) && words[k + 1].lower == "years") years = std::string(words[k].text);
    }
    // "in the accounts department": where the office will miss them.
    std::string place = phraseAfter(prompt, "years in ", {".", ",", ";", " and ", "\n"});
    // "Maureen's retirement from the library".
    for (std::string_view from : {"retirement from ", "retiring from "}) {
        if (place.empty()) place = phraseAfter(prompt, from, {".", ",", ";", " and ", " after ", "\n"});
    }
    if (place.empty() || wordsOf(place, 8).size() > 5) place = "the office";
    const bool she = hasAnyWord(prompt, 80, {"she", "she's", "her"});
    const bool he = hasAnyWord(prompt, 80, {"he", "he's", "his", "him"});
    const std::string pronoun = she && !he ? "she" : he && !she ? "he" : "they";
    const std::string possessive = pronoun == "she" ? "her" : pronoun == "he" ? "his" : "their";
    std::vector<std::string> known = knownFor(prompt);
    for (std::string& thing : known) {
        while (!thing.empty() && thing.back() == '.') thing.pop_back();
        // "his terrible puns": said of them, the thing keeps its own possessive.
        const std::vector<Word> first = wordsOf(thing, 1);
        if (!first.empty() && !isOneOf(first[0].lower, {"his", "her", "their", "the", "a", "an"})) thing = possessive + " " + thing;
    }
    std::vector<std::string> lines;
    lines.push_back(years.empty() ? "Our " + name + " is retiring today," : "After " + years + " years, " + name + " retires today,");
    lines.push_back("And " + place + " won't be the same, we all say;");
    if (known.size() >= 2) {
        lines.push_back("Famed for " + known[0] + ", a treat,");
        lines.push_back("And " + known[1] + ", hard to beat,");
    } else if (known.size() == 1) {
        lines.push_back("Famed for " + known[0] + ", a treat,");
        lines.push_back("As a colleague, " + pronoun + (pronoun == "they" ? "'re" : "'s") + " hard to beat,");
    } else {
        lines.push_back("Always kind, always calm, always neat,");
        lines.push_back("As a colleague, " + pronoun + (pronoun == "they" ? "'re" : "'s") + " hard to beat,");
    }
    lines.push_back("So here's to long, lazy days: hooray!");
    return "**" + title + "**\n\n" + brokenLines(joined(lines, "\n"));
}

std::string limerick(const Writer& w, const Premise& premise, const std::string& title) {
    const std::vector<std::string> names = namesOf(premise.head);
    if (names.empty()) return unnamedLimerick(w, premise, title);
    const std::string& name = names.front();
    if (hasAnyWord(w.plan().prompt, 80, {"retiring", "retirement", "retires", "retire"})) return retirementLimerick(w.plan().prompt, name, title);
    // "a cat named Sir Reginald", "my friend Omar": what the named one is.
    std::string noun = "character";
    const std::vector<Word> words = wordsOf(premise.head, 20);
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!name.starts_with(std::string(words[k].text))) continue;
        const std::size_t before = isOneOf(words[k - 1].lower, {"named", "called"}) && k >= 2 ? k - 2 : k - 1;
        if (!startsUpper(words[before].text) && !isOneOf(words[before].lower, {"a", "an", "the", "my", "our", "about", "for"}))
            noun = words[before].lower;
        break;
    }
    static constexpr std::string_view kRhymes[][3] = {
        {"{name} was a {noun} of renown,", "Quite the talk of the whole of the town;", "And that's still the best story in town!"},
        {"{name}, a {noun} full of charm,", "Caused a good deal of cheerful alarm:", "But it never did anyone harm!"},
        {"{name} was a {noun} so bright,", "Who was always a joy and delight;", "And we laughed from the morning till night!"}};
    const std::uint64_t at = stableHash(lowerAscii(w.plan().prompt)) + static_cast<std::uint64_t>(w.plan().variant);
    const auto& rhyme = kRhymes[at % 3];
    std::string middle;
    if (!premise.facts.empty()) {
        std::string fact = premise.facts.front();
        if (!fact.starts_with(name + " ")) fact = name + " " + fact;
        static constexpr std::string_view kAfter[] = {"In a most unusual way,", "Every night and every day,",
                                                      "And won't change, come what may,"};
        middle = fact + ", so they say,\n" + std::string(kAfter[(at / 3) % 3]);
    } else if (noun == "cat" || noun == "kitten") {
        middle = "Slept the whole of the day,\nThen chased every shadow away;";
    } else if (noun == "dog" || noun == "puppy") {
        middle = "Barked at the post every day,\nAnd chased all the pigeons away;";
    } else {
        middle = "Made us laugh every day\nIn the most unexpected way;";
    }
    const std::string lines = fill(fill(std::string(rhyme[0]), "name", name), "noun", noun) + "\n" + std::string(rhyme[1]) +
                              "\n" + middle + "\n" + std::string(rhyme[2]);
    return "**" + title + "**\n\n" + brokenLines(lines);
}

// Words that tell of a death.
constexpr std::string_view kDeathWords[] = {"passed away", "died", "in memory of", "in loving memory", "funeral", "memorial",
                                            "passing of", "we lost", "we've lost"};

// A poem in quatrains from the theme's stanzas, with the person's name, age
// and the prompt's facts about them in their places.
// "a 4-line verse", "four lines", "8 lines long": the lines asked for, or none.
std::size_t linesAsked(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    static constexpr std::string_view kCounts[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                                                   "eleven", "twelve"};
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string count;
        if (words[k].lower.ends_with("-line")) count = words[k].lower.substr(0, words[k].lower.size() - 5);
        else if (k + 1 < words.size() && isOneOf(words[k + 1].lower, {"line", "lines"})) count = words[k].lower;
        for (std::size_t n = 0; n < 12; ++n)
            if (count == kCounts[n]) return n + 1;
        for (std::size_t n = 1; n <= 40; ++n)
            if (count == std::to_string(n)) return n;
    }
    return 0;
}

std::string quatrains(const Writer& w, const VerseTheme* theme, const Premise& premise, const std::string& title) {
    const DraftPlan& plan = w.plan();
    const std::vector<std::string> names = namesOf(premise.head);
    std::string name = names.empty() ? premise.named : names.front();
    // Unnamed family are called what the family calls them: "dear Mum".
    for (const Word& word : wordsOf(premise.head, 12)) {
        std::string said = word.lower.ends_with("'s") ? word.lower.substr(0, word.lower.size() - 2) : word.lower;
        if (name.empty() && isOneOf(said, {"mum", "mom", "dad", "grandma", "granny", "grandad", "grandpa", "nan", "nana"}))
            name = capitalised(said);
    }
    const bool forSomeone = theme == nullptr || ofPeople(*theme);
    if (!theme && name.empty()) return {};
    const std::string place = placeIn(plan.prompt);
    const std::string age = ageIn(plan.prompt);
    std::vector<std::string> usable;
    // "our dog Pickles": no laugh like a song, no candles to blow out.
    const std::vector<Word> headWords = wordsOf(premise.head, 12);
    const bool animal = std::any_of(headWords.begin(), headWords.end(), [](const Word& word) {
        return isOneOf(word.lower, {"dog", "cat", "puppy", "kitten", "pet", "hamster", "rabbit", "horse", "pony", "tortoise", "parrot"});
    });
    if (theme) {
        for (std::string_view stanza : theme->stanzas) {
            const auto needs = [&](std::string_view key) { return stanza.find(key) != std::string_view::npos; };
            if ((needs("{name}") && name.empty()) || (needs("{age}") && age.empty()) || (needs("{place}") && place.empty()))
                continue;
            if (animal && (needs("Your laugh") || needs("candles") || needs("kindness"))) continue;
            usable.emplace_back(stanza);
        }
    }
    std::vector<std::string> stanzas;
    std::vector<std::string> factStanzas;
    // A poem for one who has died remembers them: the theme's verse of a living day would be false of them.
    const std::string lowerPrompt = lowerAscii(plan.prompt);
    const bool mourned = !name.empty() && std::any_of(std::begin(kDeathWords), std::end(kDeathWords), [&](std::string_view said) {
        return lowerPrompt.find(said) != std::string::npos;
    });
    if (mourned) {
        stanzas.push_back("We said goodbye to {name},\nAnd the house is far too still;\nThere's a space in every room now\n"
                          "That no one else can fill.");
        for (const std::string& fact : premise.facts) {
            const std::string lowerFact = lowerAscii(fact);
            if (std::any_of(std::begin(kDeathWords), std::end(kDeathWords),
                            [&](std::string_view said) { return lowerFact.find(said) != std::string::npos; }))
                continue;
            std::string line = capitalised(factSentence(fact, name, std::string(), true));
            while (!line.empty() && (line.back() == '.' || line.back() == '!')) line.pop_back();
            stanzas.push_back(line + ",\nAnd those are the days we keep;\nThe memories you gave us\nRun gentle, warm and deep.");
        }
        stanzas.push_back("So rest now, dear {name}, rest easy,\nAnd know that this is true:\nWe were so lucky to have had\n"
                          "The years we had with you.");
    } else if (forSomeone) {
        // Opening, the facts about them, then the rest in order.
        if (!theme) stanzas.push_back("This poem is for {name},\nJust a few lines, it's true,\nBut every word is meant,\nAnd every word's for you.");
        std::vector<std::string> facts;
        for (const std::string& fact : premise.facts) {
            // The age has its own stanza.
            if (!age.empty() && fact.find(age) != std::string::npos) continue;
            if (std::string stanza = factStanza(theme, fact, name, facts.size()); !stanza.empty()) facts.push_back(std::move(stanza));
        }
        const std::size_t opening = usable.empty() ? 0 : 1;
        stanzas.insert(stanzas.end(), usable.begin(), usable.begin() + static_cast<std::ptrdiff_t>(opening));
        stanzas.insert(stanzas.end(), facts.begin(), facts.end());
        factStanzas = facts;
        stanzas.insert(stanzas.end(), usable.begin() + static_cast<std::ptrdiff_t>(opening), usable.end());
        if (!theme) stanzas.push_back("So here's to you, dear {name},\nFrom all of us who care:\nWherever your road may lead you,\nWe'll always be right there.");
    } else {
        // A setting's stanza first, then the others in their order, less one the prompt chooses.
        const std::uint64_t at = stableHash(lowerAscii(plan.prompt)) + static_cast<std::uint64_t>(plan.variant);
        std::vector<std::string> rest;
        for (const std::string& stanza : usable) {
            if (stanza.find("{place}") != std::string::npos) stanzas.push_back(stanza);
            else rest.push_back(stanza);
        }
        if (stanzas.size() + rest.size() > 3 && !rest.empty()) rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at % rest.size()));
        // A regeneration opens on another stanza.
        if (!rest.empty()) {
            std::rotate(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(plan.variant) % rest.size()),
                        rest.end());
        }
        stanzas.insert(stanzas.end(), rest.begin(), rest.end());
        // "my dog Biscuit who steals socks": what the prompt says of them, after the opening stanza.
        if (!name.empty() && !premise.facts.empty()) {
            std::vector<std::string> told;
            for (const std::string& fact : premise.facts) {
                std::string line = capitalised(factSentence(fact, name, std::string()));
                while (!line.empty() && (line.back() == '.' || line.back() == '!')) line.pop_back();
                told.push_back(line + ":\nThat's " + name + ", through and through;\nAnd anyone who knows " + name +
                               "\nWill tell you that it's true.");
            }
            stanzas.insert(stanzas.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, stanzas.size())), told.begin(),
                           told.end());
        }
    }
    // A short poem keeps its opening, its first fact and its close.
    if (stanzas.size() > 3 && (plan.length == Length::brief || lowerAscii(plan.prompt).find("short") != std::string::npos))
        stanzas.erase(stanzas.begin() + 2, stanzas.end() - 1);
    // "a 4-line verse", "8 lines": as many quatrains as the lines asked for; one alone is the stanza about them.
    if (const std::size_t wanted = (linesAsked(plan.prompt) + 3) / 4; wanted > 0 && stanzas.size() > wanted) {
        if (wanted == 1) stanzas = {stanzas[std::min<std::size_t>(1, stanzas.size() - 1)]};
        // What the prompt says of them goes in before the theme's own verse.
        else if (factStanzas.size() + 1 >= wanted) {
            const std::string close = stanzas.back();
            stanzas.assign(factStanzas.begin(), factStanzas.begin() + static_cast<std::ptrdiff_t>(wanted - 1));
            stanzas.push_back(close);
        }
        // More: the stanzas about them from the second on, and the close.
        else stanzas.erase(std::copy(stanzas.begin() + 1, stanzas.begin() + static_cast<std::ptrdiff_t>(wanted), stanzas.begin()), stanzas.end() - 1);
    }
    std::vector<std::string> parts{"**" + title + "**"};
    for (std::string stanza : stanzas) {
        stanza = fill(fill(fill(std::move(stanza), "name", name), "age", age), "place", place);
        parts.push_back(brokenLines(stanza));
    }
    if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
    return joined(parts, "\n\n");
}

// A poem written from the verse this model knows; empty when it knows
// nothing of the subject.
std::string writtenVerse(const Writer& w, const Premise& premise) {
    const DraftPlan& plan = w.plan();
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    const auto asks = [&](std::string_view form) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return word.lower == form; });
    };
    // A handed-over text is no theme this model has verse for.
    if (asks("sonnet") || plan.task != DraftPlan::Task::write || plan.original || !trimmed(plan.documents).empty()) return {};
    const VerseTheme* theme = themeOf(plan.prompt);
    const std::string title = verseTitle(plan, premise);
    if (asks("limerick")) return limerick(w, premise, title);
    if (asks("haiku")) return theme ? haiku(w, *theme, title) : std::string();
    return quatrains(w, theme, premise, title);
}

// "finds a letter in a bottle" told in the past: "found a letter in a
// bottle"; "can pick up" becomes "could pick up". Empty when the phrase does
// not open with a verb known here.
std::string toldInThePast(const std::string& event) {
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"finds", "found"},   {"is", "was"},         {"are", "were"},     {"has", "had"},      {"gets", "got"},
        {"sees", "saw"},      {"meets", "met"},      {"wakes", "woke"},   {"hears", "heard"},  {"takes", "took"},
        {"makes", "made"},    {"goes", "went"},      {"comes", "came"},   {"falls", "fell"},   {"loses", "lost"},
        {"runs", "ran"},      {"becomes", "became"}, {"leaves", "left"},  {"buys", "bought"},  {"builds", "built"},
        {"can", "could"},     {"can't", "couldn't"}, {"doesn't", "didn't"}, {"don't", "didn't"}, {"isn't", "wasn't"}, {"begins", "began"}, {"catches", "caught"}, {"digs", "dug"},
        {"forgets", "forgot"}};
    static constexpr std::string_view kRegular[] = {"discovers", "receives", "inherits", "opens", "moves", "learns",
                                                    "notices", "realises", "realizes", "starts", "returns", "decides",
                                                    "travels", "stumbles", "wants", "tries", "appears", "answers",
                                                    "names", "rescues", "adopts"};
    std::string told;
    bool first = true;
    bool relative = false;  // "a key that opens every door": the verb after "that" is told in the past too
    for (const std::string& word : piecesOf(event, " ")) {
        const std::string lower = lowerAscii(word);
        std::string said = word;
        for (const auto& [now, then] : kIrregular) {
            if (lower == now) said = std::string(then);
        }
        const bool known = std::find(std::begin(kRegular), std::end(kRegular), lower) != std::end(kRegular);
        if ((first || (relative && known)) && said == word) {
            if (!known) return {};
            said = lower == "tries" ? "tried" : lower.ends_with("es") && !lower.ends_with("ves") && !lower.ends_with("ces") &&
                                                        !lower.ends_with("ses") && !lower.ends_with("rs")
                                                    ? lower.substr(0, lower.size() - 2) + "ed"
                                                : lower.ends_with("es") ? lower.substr(0, lower.size() - 1) + "d"
                                                                        : lower.substr(0, lower.size() - 1) + "ed";
        }
        told += (first ? "" : " ") + said;
        first = false;
        // "finds a kitten and names her Pepper": a verb after "and" is told in the past too.
        relative = isOneOf(lower, {"that", "which", "who", "and"});
    }
    return told;
}

// "share" or "shares" as "shared", "finds" as "found"; empty for a word
// already past or none a verb is known to be: "was", "afraid".
std::string pastOfVerb(const std::string& verb) {
    if (const std::string told = toldInThePast(verb); !told.empty() && told != verb) return told;
    const std::string lower = lowerAscii(verb);
    if (lower.size() < 3 || lower.ends_with("ed") || isOneOf(lower, {"was", "were", "had", "is", "are", "can", "could", "would", "will",
                                                                     "never", "always", "only", "just", "still", "also", "really", "lives"}))
        return lower == "lives" ? "lived" : std::string();
    // Only the verbs of small stories read as such here.
    static constexpr std::string_view kRegular[] = {"share", "live", "love", "want", "play", "dream", "wish", "help", "look", "like",
                                                    "hate", "collect", "dance", "paint", "bake", "talk", "walk", "work", "save", "visit"};
    std::string base = lower.ends_with("s") ? lower.substr(0, lower.size() - 1) : lower;
    if (std::find(std::begin(kRegular), std::end(kRegular), base) == std::end(kRegular)) return {};
    return base.ends_with("e") ? base + "d" : base + "ed";
}

// "she", "he" or "they", from the premise's own words.
std::string pronounOf(const std::string& premise) {
    for (Word word : wordsOf(premise, 40)) {
        // "my son's birthday" is his.
        if (word.lower.ends_with("'s")) word.lower.resize(word.lower.size() - 2);
        if (isOneOf(word.lower, {"she", "her", "herself", "girl", "woman", "grandmother", "mother", "queen", "princess",
                                 "wife", "sister", "daughter", "widow", "aunt"}))
            return "she";
        if (isOneOf(word.lower, {"he", "his", "him", "himself", "boy", "man", "fisherman", "grandfather", "father", "king",
                                 "prince", "husband", "brother", "son", "widower", "uncle"}))
            return "he";
    }
    return "they";
}

// The opening of a story about someone to whom something happens: an
// ordinary day, the moment it happens, and the question it leaves.
std::string storyOpening(const Writer& w, const std::string& character, const std::string& place, const std::string& pronoun,
                         const std::string& happened) {
    const std::string they = capitalised(pronoun);
    const std::string in = place.empty() ? std::string() : " in " + place;
    static constexpr std::string_view kOrdinary[] = {
        "{Morning} began like any other. {Character} had no reason to think this day would be different from the "
        "one before.",
        "It was the kind of grey, quiet day on which nothing much is supposed to happen{in}. {Character} went about it as "
        "usual, one small task after another.",
        "{Character} had always liked the hour when {town} was still half asleep. Nothing about that morning seemed "
        "unusual."};
    static constexpr std::string_view kMoment[] = {"Then, late that afternoon, ", "Then, just as the light began to fade, ",
                                                   "Then, without any warning, "};
    std::string ordinary = w.pick(kOrdinary, 40);
    ordinary = fill(fill(std::move(ordinary), "Character", capitalised(character)), "in", in);
    ordinary = fill(std::move(ordinary), "town", place.empty() ? std::string("the world") : place);
    ordinary = fill(std::move(ordinary), "Morning", place.empty() ? std::string("The morning") : "In " + place + ", the morning");
    // "they was afraid": "they" takes "were".
    // A "they" of one named person reads as someone else: the name is said instead.
    const std::string subject = pronoun == "they" ? character : pronoun;
    const std::string moment = w.pick(kMoment, 41) + subject + " " + happened + ".";
    const std::string after = "For a long moment " + subject + " stood quite still, not sure what to make of it. " + they +
                              " did not know it yet, but nothing would be quite the same again.";
    return ordinary + "\n\n" + moment + "\n\n" + after;
}

// A bedtime story the model knows the shape of: being afraid of the dark, or
// losing something dear. Empty for any other premise.
std::string bedtimeStory(const std::string& name, const std::string& pronoun, const std::string& premise) {
    const std::string lower = lowerAscii(premise);
    const std::string they = capitalised(pronoun);
    const std::string their = pronoun == "she" ? "her" : pronoun == "he" ? "his" : "their";
    if (lower.find("afraid of the dark") != std::string::npos || lower.find("scared of the dark") != std::string::npos) {
        return "Every evening, as the sun went down and the shadows grew long, " + name +
               " curled up into a tight little ball and wished for the morning to come.\n\n"
               "One night, a wise old owl landed on the branch above. \"Why are you hiding?\" asked the owl.\n\n"
               "\"Because it's so big and black out there,\" whispered " + name + ", \"and I'm so small.\"\n\n"
               "The owl smiled. \"Come with me,\" it said. \"I'll show you what the night is hiding.\"\n\n"
               "So " + name + " followed the owl, one small step at a time. Up above, the stars came out, one by one. "
               "Fireflies blinked like tiny lanterns, and the moon poured silver over the grass.\n\n"
               "\"The night isn't empty,\" said the owl softly. \"It's just the world, resting.\"\n\n" +
               name + " looked up at the stars, and the wobbly, worried feeling grew smaller and smaller, until it was gone.\n\n"
               "That night, " + name + " snuggled down in a cosy bed, looked out at the twinkling sky and fell fast asleep. "
               "Goodnight, " + name + ".";
    }
    // "who wants to make friends": the wish, a first try that goes wrong, a kind friend, and the wish come true.
    // Told by name, so that a "they" needs no verb of its own.
    for (std::string_view wants : {"wants to ", "want to ", "wanted to "}) {
        const std::size_t at = lower.find(wants);
        if (at == std::string::npos) continue;
        const std::string wish = trimmed(premise.substr(at + wants.size()));
        if (wish.empty()) return {};
        std::string own;
        for (const std::string& word : piecesOf(wish, " "))
            own += (own.empty() ? "" : " ") + (isOneOf(lowerAscii(word), {"his", "her", "their"}) ? std::string("my") : word);
        std::string helper = "rabbit";
        for (std::string_view animal : {"rabbit", "squirrel", "mouse"}) {
            if (lower.find(animal) != std::string::npos) continue;
            helper = animal;
            break;
        }
        return "Every morning, " + name + " woke up and thought, \"Maybe today will be the day I " + own + ".\" But every day "
               "something held " + name + " back, and the day slipped quietly by.\n\n"
               "Then one sunny morning, " + name + " took a deep breath and decided that today was the day to really try.\n\n"
               "It didn't go quite right at first. " + name + " got in a muddle, went a little pink, and very nearly turned round "
               "and went home.\n\n"
               "But just then, a friendly voice said, \"Hello! Can I help?\" It was a little " + helper + " with a kind smile. "
               "Together, one small step at a time, they tried again, and before the sun went down " + name + " had managed to " +
               wish + " at last.\n\n"
               "That night, " + name + " snuggled down, tired and happy, and fell fast asleep. Goodnight, " + name + ".";
    }
    for (std::string_view lost : {"can't find ", "cannot find ", "lost "}) {
        const std::size_t at = lower.find(lost);
        if (at == std::string::npos) continue;
        std::string thing = trimmed(premise.substr(at + lost.size()));
        for (std::string_view owner : {"her ", "his ", "their ", "its ", "a ", "the "}) {
            if (lowerAscii(thing).starts_with(owner)) thing.erase(0, owner.size());
        }
        if (thing.empty() || thing.find(' ') != std::string::npos) return {};
        return they + " looked under the bed. " + they + " looked behind the door. " + they +
               " even looked inside the wellington boots by the back step. But the " + thing + " was nowhere to be seen.\n\n"
               "\"Can I help?\" asked a friendly little mouse. So together they looked high and low, in the garden and by "
               "the pond, until the sun began to set.\n\n"
               "Then the mouse pointed. There, tucked safely under " + name + "'s pillow, was the " + thing + ", exactly where " +
               pronoun + " had put it to keep it safe.\n\n" + name + " laughed and gave " + their +
               " new friend a big thank-you hug. Then " + pronoun + " snuggled down, happy and warm, and fell fast asleep. "
               "Goodnight, " + name + ".";
    }
    return {};
}

// The opening of a story that names a setting or a character but nothing
// that happens: an ordinary moment there, and an event of the story's kind.
std::string settingOpening(const std::string& lowerPrompt, const std::string& setting, const std::string& character,
                           const std::string& pronoun, const std::string& premiseEvent) {
    struct Genre {
        std::initializer_list<std::string_view> words;
        std::string_view routine;
        std::string_view event;
    };
    static const Genre kGenres[] = {
        {{"mystery", "detective", "crime", "murder", "thriller"},
         "{Character} had hoped for a quiet few hours: nobody to talk to, nothing to do but watch the dark go by.",
         "Just after midnight, someone pressed an envelope into {their} hand and was gone before {they} could turn. {Their} "
         "name was on it, in handwriting {they} had not seen for twenty years."},
        {{"sci-fi", "science", "space", "robot", "alien", "aliens", "future"},
         "{Character} kept the same routine every day: check the systems, log the weather, send the report that nobody ever "
         "answered.",
         "Then, just after the second sunset, the radio crackled with three short pulses from out on the plain, where nothing "
         "and no one was supposed to be."},
        {{"fantasy", "magic", "magical", "dragon", "dragons", "wizard", "witch", "fairy"},
         "{Character} had walked the same path a thousand times and knew every stone of it.",
         "But that evening, as the light began to fade, the old standing stone by the gate began to hum, and the air above it "
         "shimmered like heat on a summer road."},
        {{"ghost", "horror", "haunted", "spooky", "scary"},
         "{Character} had been told the place was empty, and for the first few hours it seemed to be.",
         "Then, from the room at the top of the stairs, the one with the locked door, came the sound of someone slowly "
         "playing the piano."},
    };
    std::string routine = "{Character} had no reason to think this day would be any different from the one before.";
    std::string event = "Then the phone rang, and a voice {they} had not heard in twenty years said {their} name.";
    for (const Genre& genre : kGenres) {
        const std::vector<Word> words = wordsOf(lowerPrompt, 40);
        if (std::none_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, genre.words); })) continue;
        routine = std::string(genre.routine);
        event = std::string(genre.event);
        break;
    }
    if (!premiseEvent.empty()) event = premiseEvent;
    const std::string their = pronoun == "she" ? "her" : pronoun == "he" ? "his" : "their";
    // "On Mars, the lighthouse keeper kept ...".
    std::string text = (setting.empty() ? std::string() : setting + ", ") + routine + " " + event;
    text = fill(fill(std::move(text), "Character", setting.empty() ? capitalised(character) : character), "their", their);
    text = fill(std::move(text), "Their", capitalised(their));
    return fill(std::move(text), "they", pronoun);
}

}  // namespace

std::string ageIn(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    for (std::size_t k = 0; k < words.size(); ++k) {
        // "a 5-year-old", "my 7 year old".
        const std::string& word = words[k].lower;
        if (const std::size_t dash = word.find("-year-old"); dash != std::string::npos && dash > 0 && isNumber(word.substr(0, dash)))
            return word.substr(0, dash);
        if (k + 2 < words.size() && isNumber(words[k].text) && words[k + 1].lower == "year" && words[k + 2].lower.starts_with("old"))
            return word;
        // "she's 25 today", "he is 40 on Friday".
        if (isOneOf(word, {"is", "she's", "he's", "i'm", "you're"}) && k + 1 < words.size() && isNumber(words[k + 1].text) &&
            words[k + 1].text.size() <= 3 &&
            (words[k + 1].clauseEnds || k + 2 == words.size() ||
             isOneOf(words[k + 2].lower, {"today", "tomorrow", "on", "this", "next", "and", "in", "years"})))
            return std::string(words[k + 1].text);
        const std::string& lower = words[k].lower;
        const bool ordinal = lower.size() > 2 && std::isdigit(static_cast<unsigned char>(lower[0])) &&
                             (lower.ends_with("th") || lower.ends_with("st") || lower.ends_with("nd") || lower.ends_with("rd"));
        // "my dad's 70th": an ordinal after whose day it is, ending its clause.
        if (ordinal && k > 0 && (words[k - 1].lower.ends_with("'s") || words[k - 1].lower.ends_with("\u2019s")) &&
            (words[k].clauseEnds || k + 1 == words.size()))
            return lower.substr(0, lower.size() - 2);
        if (k + 1 == words.size()) break;
        if (isOneOf(words[k].lower, {"turns", "turning", "turned"}) && isNumber(words[k + 1].text)) return std::string(words[k + 1].text);
        if (ordinal && words[k + 1].lower == "birthday")
            return lower.substr(0, lower.size() - 2);
    }
    if (std::none_of(words.begin(), words.end(), [](const Word& word) { return word.lower == "birthday"; })) return {};
    // "birthday card for mum, 60": a number on its own after the person, at the end.
    if (words.size() >= 3 && isNumber(words.back().text) && words.back().text.size() <= 3 && words[words.size() - 2].clauseEnds)
        return std::string(words.back().text);
    // "for my niece Zainab, 8, who loves horses": a number set off by commas after the name.
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (isNumber(words[k].text) && words[k].text.size() <= 3 && words[k].clauseEnds && words[k - 1].clauseEnds &&
            startsUpper(words[k - 1].text))
            return std::string(words[k].text);
    }
    return {};
}

namespace {

// "you love gardening and lives in Cornwall": a verb joined by "and" to one
// said to them agrees too ("and live in Cornwall"). Only a word followed by
// a preposition or a determiner is read as a verb: "cats and dogs" stays.
std::string agreedAfterAnd(const std::string& said) {
    const std::string lowerSaid = lowerAscii(said);
    if (!lowerSaid.starts_with("you ") && !lowerSaid.starts_with("you're ") && !lowerSaid.starts_with("you've ")) return said;
    const std::vector<Word> words = wordsOf(said, 40);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        const std::string& verb = words[k].lower;
        if (words[k - 1].lower != "and" || words[k].clauseEnds || !verb.ends_with("s") || verb.ends_with("ss") || verb.size() < 3)
            continue;
        const bool irregular = isOneOf(verb, {"has", "is", "does", "goes"});
        // "and supports Hibs": a name after it reads as what the verb acts on.
        if (!irregular && !startsUpper(words[k + 1].text) &&
            !isOneOf(words[k + 1].lower, {"in", "on", "at", "to", "for", "with", "the", "a", "an", "her", "his",
                                          "their", "every", "all", "from", "by", "out", "up", "around", "near"}))
            continue;
        const std::string base = verb == "has"    ? "have"
                                 : verb == "is"   ? "are"
                                 : verb == "does" ? "do"
                                 : verb == "goes" ? "go"
                                 : verb.ends_with("ies") ? verb.substr(0, verb.size() - 3) + "y"
                                 : verb.ends_with("ches") || verb.ends_with("shes") || verb.ends_with("xes")
                                     ? verb.substr(0, verb.size() - 2)
                                     : verb.substr(0, verb.size() - 1);
        const auto at = static_cast<std::size_t>(words[k].text.data() - said.data());
        out.append(said, copied, at - copied);
        out += base;
        copied = at + words[k].text.size();
    }
    out.append(said, copied);
    return out;
}

}  // namespace

std::string toThem(const std::string& fact, const std::string& name) {
    std::string said = fact;
    if (!name.empty() && said.starts_with(name + " ")) said.erase(0, name.size() + 1);
    // "She loves her garden", "he's been fixing the printer": the pronoun is already the subject.
    const std::string first = lowerAscii(said.substr(0, said.find(' ')));
    if (isOneOf(first, {"she", "he"})) {
        // "She loves her garden": the garden is theirs too.
        said = " " + said.substr(first.size() + 1) + " ";
        for (std::string_view own : {" her ", " his "}) {
            for (std::size_t at = said.find(own); at != std::string::npos; at = said.find(own, at + 6)) said.replace(at, own.size(), " your ");
        }
        said = trimmed(said);
    }
    else if (isOneOf(first, {"she's", "he's"})) return agreedAfterAnd(saidToThem("she's " + said.substr(first.size() + 1)));
    return agreedAfterAnd(saidToThem("she " + said));
}

constexpr std::string_view kWeddingRoles[] = {"best man", "maid of honour", "maid of honor", "matron of honour", "bridesmaid",
                                              "father of the bride", "mother of the bride", "groom's speech", "bride's speech"};

std::string toastDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    // "a best-man speech" names the part as "a best man speech" does.
    std::string lower = lowerAscii(plan.prompt);
    std::replace(lower.begin(), lower.end(), '-', ' ');
    const std::vector<Word> words = wordsOf(plan.prompt, 80);
    Premise premise = premiseOf(plan.prompt, {"toast for ", "toast to ", "toast at ", "speech for ", "speech at ", "opening for ", "opener for ", "toast "});
    // "Best man speech opening, my brother Luke marrying Hana, ...": whom it is for follows the comma.
    if (premise.head.empty() && premise.facts.empty()) {
        premise = premiseOf(plan.prompt, {", "});
        // "opening, about 150 words, for my brother Callum ...": a length is no one the speech is for.
        if (saysOnlyHowToWrite(premise.head)) premise.head.clear();
    }
    // "groom is called Pedro": the name is whom the speech is for.
    {
        const std::vector<Word> head = wordsOf(premise.head, 6);
        const std::size_t from = !head.empty() && head[0].lower == "the" ? 1 : 0;
        if (head.size() >= from + 3 && isOneOf(head[from].lower, {"groom", "bride"}) && head[from + 1].lower == "is") {
            const std::size_t at = isOneOf(head[from + 2].lower, {"called", "named"}) ? from + 3 : from + 2;
            if (at + 1 == head.size() && startsUpper(head[at].text)) premise.head = std::string(head[at].text);
        }
    }
    // "a small village school class": the people we are here for are ours.
    for (std::string_view determiner : {"a ", "an "}) {
        const std::string lowerHead = lowerAscii(premise.head);
        if (lowerHead.starts_with(determiner) && lowerHead.find(" party for ") == std::string::npos)
            premise.head = "our " + premise.head.substr(determiner.size());
    }
    // "my sister Chloe marrying Tom", "Kwame, who is marrying Saoirse": the partner joins the names toasted.
    std::string partner;
    if (const std::size_t marrying = lower.find("marrying "); marrying != std::string::npos) {
        const std::vector<Word> after = wordsOf(std::string_view(plan.prompt).substr(marrying + 9), 3);
        if (!after.empty() && startsUpper(after[0].text)) partner = std::string(after[0].text);
        // "a best man speech opening, about 150 words, for my brother Callum marrying Priyanka": whom it is for comes before.
        if (const std::size_t for_ = lower.rfind(" for ", marrying); premise.head.empty() && for_ != std::string::npos)
            premise.head = trimmed(plan.prompt.substr(for_ + 5, marrying - for_ - 5));
        for (std::string_view clause : {" who is marrying ", " who's marrying ", " marrying ", " is marrying "}) {
            if (const std::size_t at = lowerAscii(premise.head).find(clause); at != std::string::npos) premise.head.erase(at);
        }
        std::erase_if(premise.facts, [](const std::string& fact) { return lowerAscii(fact).find("marrying ") != std::string::npos; });
    }
    // "Henrik, who taught maths": the clause is about the person.
    if (const std::size_t who = premise.head.find(" who "); who != std::string::npos) {
        premise.facts.insert(premise.facts.begin(), premise.head.substr(who + 1));
        premise.head.erase(who);
    }
    // The speaker's part at a wedding says the occasion: "best man speech for my brother Kofi".
    const bool weddingRole = std::any_of(std::begin(kWeddingRoles), std::end(kWeddingRoles),
                                         [&](std::string_view role) { return lower.find(role) != std::string::npos; });
    std::string occasion = partner.empty() ? occasionIn(lower) : std::string("wedding");
    if (occasion.empty() && weddingRole) occasion = "wedding";
    std::vector<std::string> names = namesOf(premise.head);
    // "..., Ahmed and Leila, they met ...": a fact that only names them says whom the glasses are raised to.
    std::erase_if(premise.facts, [&](const std::string& fact) {
        const std::vector<Word> words = wordsOf(fact, 8);
        const bool onlyNames = !words.empty() && std::all_of(words.begin(), words.end(), [](const Word& word) {
            return startsUpper(word.text) || word.lower == "and";
        });
        if (onlyNames && names.empty()) names = namesOf(fact);
        return onlyNames;
    });
    // "my daughter's graduation party. She's Amelia": the name the facts give.
    if (names.empty() && !premise.named.empty()) names.push_back(premise.named);
    if (!partner.empty()) names.push_back(partner);
    const std::string first = names.empty() ? std::string() : names.front();
    // One person named once; after that "she" or "he" where the prompt's words tell which.
    const std::string pronoun = names.size() == 1 ? pronounOf(premise.head) : std::string("they");
    // Of a couple, the one the speech is for: "my brother Callum"; a best man speaks for the groom, a bridesmaid for the bride.
    std::string firstPronoun = pronounOf(premise.head);
    if (firstPronoun == "they" && !partner.empty()) {
        if (lower.find("best man") != std::string::npos || lower.find("groom") != std::string::npos) firstPronoun = "he";
        else if (lower.find("maid of") != std::string::npos || lower.find("bridesmaid") != std::string::npos ||
                 lower.find("matron of") != std::string::npos)
            firstPronoun = "she";
    }
    // What we celebrate: "my brother Omar's 40th birthday", "Henrik's retirement".
    std::string celebrated = premise.head;
    // "the team dinner celebrating 100,000 downloads": we celebrate the downloads, not the dinner.
    if (const std::size_t at = lowerAscii(celebrated).find(" celebrating "); at != std::string::npos) celebrated.erase(0, at + 13);
    const std::string lowerHead = lowerAscii(celebrated);
    for (std::string_view party : {"a retirement party for ", "the retirement party for ", "a leaving party for ",
                                   "a birthday party for ", "a farewell party for "}) {
        if (lowerHead.starts_with(party)) celebrated = possessive(celebrated.substr(party.size())) + " " + occasion;
    }
    // "my daughter's graduation party": we celebrate the graduation, not the party we are at.
    if (!occasion.empty() && lowerAscii(celebrated).ends_with(occasion + " party")) celebrated.erase(celebrated.size() - 6);
    const bool leaving = occasion == "leaving" || occasion == "farewell" || lower.find(" leaving ") != std::string::npos ||
                         lower.find(" moving to ") != std::string::npos || lower.find(" moving away") != std::string::npos;
    const std::string me = plan.facts.sender.value_or(placeholder("Your Name"));
    // A toast, or a party or dinner, is in the evening and raises glasses; a speech at a school or a workplace need not.
    const bool party = lower.find("toast") != std::string::npos || weddingRole ||
                       isOneOf(occasion, {"wedding", "anniversary", "engagement"}) ||
                       std::any_of(words.begin(), words.end(), [](const Word& word) {
                           return isOneOf(word.lower, {"party", "dinner", "evening", "tonight", "reception", "drinks", "do"});
                       });
    const std::string now = party ? "tonight" : "today";
    std::string opening = std::string(party ? "Good evening" : "Hello") + ", everyone. For those who don't know me, I'm " + me + ".";
    // The speaker's part at a wedding: "Kwame's best man".
    for (std::string_view role : kWeddingRoles) {
        if (lower.find(role) == std::string::npos || names.empty()) continue;
        opening.pop_back();
        opening += ", and I have the honour of being " + possessive(names.front()) + " " + std::string(role) + ".";
        break;
    }
    const std::string here = " We're here " + now + " to ";
    // "Tom's wedding to Priya on Saturday" is spoken on the day: "here tonight" already says when.
    for (std::string_view day : {" on ", " this ", " next "}) {
        const std::size_t at = lowerAscii(celebrated).rfind(day);
        if (at == std::string::npos) continue;
        const std::vector<Word> rest = wordsOf(std::string_view(celebrated).substr(at + day.size()), 3);
        if (rest.size() == 1 && (isWeekday(rest[0].lower) || rest[0].lower == "weekend")) celebrated.erase(at);
    }
    const bool group = names.empty() && (lowerAscii(celebrated).starts_with("our ") || lowerAscii(celebrated).starts_with("the "));
    if (celebrated.empty()) opening += here + "celebrate " + placeholder("Occasion") + ".";
    else if (!partner.empty()) opening += here + "celebrate the wedding of " + celebrated + " and " + partner + ".";
    else if (leaving) opening += here + "wish " + celebrated + " well.";
    else if (!occasion.empty() && lowerAscii(celebrated).find(occasion) == std::string::npos)
        opening += here + "celebrate " +
                   (names.size() >= 2 || group ? "the " + occasion + " of " + celebrated : possessive(celebrated) + " " + occasion) + ".";
    else opening += here + "celebrate " + celebrated + ".";
    std::vector<std::string> paragraphs{opening};
    std::vector<std::string> said;
    // Whom the one celebrated marries: the partner named, or "my brother Luca's wedding to Sienna".
    std::string other = partner;
    if (const std::size_t to = lowerAscii(premise.head).find("wedding to "); other.empty() && to != std::string::npos) {
        const std::string rest = premise.head.substr(to + 11);
        const std::vector<Word> after = wordsOf(rest, 1);
        if (!after.empty() && startsUpper(after[0].text)) other = std::string(after[0].text);
    }
    for (const std::string& fact : premise.facts) {
        // "I'm the best man": the opening has said the speaker's part.
        const std::string lowerFact = lowerAscii(fact);
        if ((lowerFact.starts_with("i'm ") || lowerFact.starts_with("i am ")) && opening.find("honour of being") != std::string::npos &&
            std::any_of(std::begin(kWeddingRoles), std::end(kWeddingRoles), [&](std::string_view role) { return lowerFact.find(role) != std::string::npos; }))
            continue;
        // "after 38 years at St Luke's", "30 years on the children's ward": the years the one retiring gave.
        const std::vector<Word> opens = wordsOf(fact, 3);
        const std::size_t number = !opens.empty() && opens[0].lower == "after" ? 1 : 0;
        if (occasion == "retirement" && !first.empty() && opens.size() > number + 1 && isNumber(opens[number].text) &&
            opens[number + 1].lower == "years") {
            said.push_back(asSentence(first + " is retiring after " + fact.substr(static_cast<std::size_t>(opens[number].text.data() - fact.data()))));
            continue;
        }
        // "He's a firefighter, she's a vet" of Luca marrying Sienna: "she" is the partner.
        const std::string opener = opens.empty() ? std::string() : opens[0].lower;
        const bool hers = opener == "she" || opener == "she's";
        const bool his = opener == "he" || opener == "he's";
        if (!other.empty() && ((hers && firstPronoun == "he") || (his && firstPronoun == "she"))) {
            said.push_back(factSentence(fact, other, andList(names)));
            continue;
        }
        // "they met at a pub quiz", first said of a couple: "Callum and Aoife met at a pub quiz".
        if (said.empty() && opener == "they" && (names.size() >= 2 || (names.size() == 1 && !other.empty()))) {
            said.push_back(asSentence((names.size() >= 2 ? andList(names) : names.front() + " and " + other) + fact.substr(4)));
            continue;
        }
        // "my parents ... have 3 kids": with no name, the ones celebrated are still who the note is about.
        const std::string subject = first.empty() ? pronounOf(premise.head) : said.empty() || pronoun == "they" ? first : pronoun;
        said.push_back(factSentence(fact, subject, andList(names)));
    }
    // "her love of crime novels" recalled to the room: "Ruth's love of crime novels".
    for (std::string thing : premise.recalled) {
        const std::string opener = lowerAscii(thing.substr(0, thing.find(' ')));
        if (!first.empty() && names.size() == 1 && isOneOf(opener, {"her", "his"})) thing = possessive(first) + thing.substr(opener.size());
        said.push_back("And who could forget " + thing + "?");
    }
    // With nothing said of them: what the occasion means, and a memory only the speaker has, unless asked to keep it short.
    const bool short_ = plan.length == Length::brief || lower.find("short") != std::string::npos ||
                        lower.find("brief") != std::string::npos;
    {
        // "25th anniversary": the years together.
        std::string years;
        for (std::size_t k = 0; k + 1 < words.size(); ++k) {
            const std::string& number = words[k].lower;
            if (isOneOf(words[k + 1].lower, {"anniversary", "wedding"}) && number.size() > 2 && std::isdigit(static_cast<unsigned char>(number[0])) &&
                isNumber(number.substr(0, number.size() - 2)))
                years = number.substr(0, number.size() - 2);
        }
        const std::string meaning =
            occasion == "anniversary" ? "To stay side by side " + (years.empty() ? std::string("through all those years") : "for " + years + " years") +
                                            ", with so much love and laughter along the way, is something truly worth celebrating."
            : occasion == "wedding"   ? "Today two people we love have promised each other a life together, and there is "
                                        "nothing better to celebrate."
            // Said to the one celebrated: only where no story about them has been told in the third person.
            : occasion == "birthday"  ? (said.empty() ? "Another year of you is something we are all very glad of." : "")
            : occasion == "retirement" ? "After all those years of hard work, there is finally time to enjoy, and nobody has "
                                         "earned it more."
            : occasion == "graduation" ? "Getting here took years of hard work, and today we get to say how proud we are."
                                       : std::string();
        // The story the facts tell, then what the day means: each its own paragraph.
        // What the prompt tells of them is said however short the speech.
        if (!said.empty()) paragraphs.push_back(joined(said, " "));
        if (plan.length != Length::brief && !meaning.empty() && (said.empty() || !short_)) paragraphs.push_back(meaning);
        // A funny toast needs the story only the speaker knows.
        const bool funny = std::any_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, {"funny", "humorous", "fun", "light-hearted", "lighthearted"}); });
        // Stories the prompt tells are the speech's own: a blank for another is asked only of a speech with fewer than two.
        if ((said.empty() && meaning.empty() && !short_) || (funny && !short_ && said.size() < 2) || plan.length == Length::full)
            paragraphs.push_back(placeholder(funny ? "A funny story about them" : "A favourite memory or story"));
    }
    // Whom the glasses are raised to: the names, or the people the occasion is of.
    // A wedding with one of the couple named is toasted as the couple.
    std::string toasted = occasion == "wedding" && names.size() == 1 ? std::string("the happy couple") : andList(names);
    if (toasted.empty()) {
        // "my daughter's wedding, her husband is called Marco": my daughter and Marco.
        std::string people = premise.head;
        if (const std::size_t at = lowerAscii(people).find(" celebrating "); at != std::string::npos) people.erase(0, at + 13);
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
    // A speech without drinks ends on the wish itself.
    const std::string wished = occasion == "retirement" ? "wishing " + toasted + " a long and happy retirement"
                               : occasion == "birthday" ? "wishing " + toasted + " a very happy birthday"
                               : occasion == "graduation" ? "congratulating " + toasted + ", and wishing them all the best for what comes next"
                               : leaving                  ? "wishing " + toasted + " all the best for everything ahead"
                                                          : std::string();
    if (!party && !wished.empty()) paragraphs.push_back("So please join me in " + wished + "!");
    else paragraphs.push_back("So please raise your glasses: to " + toasted + wish + "!");
    return joined(paragraphs, "\n\n");
}

std::string eulogyDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    Premise premise = premiseOf(plan.prompt, {"eulogy for ", "eulogy opening for ", "eulogy about ", "eulogy to ", "eulogy "});
    // "a eulogy opening paragraph for my grandfather": the part of the eulogy asked for is no one remembered.
    {
        const std::vector<Word> head = wordsOf(premise.head, 4);
        std::size_t k = 0;
        while (k < head.size() && isOneOf(head[k].lower, {"opening", "paragraph", "intro", "introduction", "speech", "part", "section"})) ++k;
        if (k > 0 && k < head.size() && isOneOf(head[k].lower, {"for", "about", "of", "to"}) && k + 1 < head.size())
            premise.head = trimmed(premise.head.substr(static_cast<std::size_t>(head[k + 1].text.data() - premise.head.data())));
    }
    if (const std::size_t who = premise.head.find(" who "); who != std::string::npos) {
        premise.facts.insert(premise.facts.begin(), premise.head.substr(who + 1));
        premise.head.erase(who);
    }
    const std::vector<std::string> names = namesOf(premise.head);
    const std::string name = names.empty() ? std::string() : names.front();
    const std::string remembered = premise.head.empty() ? placeholder("Name") : premise.head;
    std::vector<std::string> paragraphs{"Thank you all for being here today to remember " + remembered + "."};
    std::vector<std::string> said;
    const std::string pronoun = pronounOf(premise.head);
    for (const std::string& fact : premise.facts)
        said.push_back(factSentence(fact, said.empty() || pronoun == "they" ? name : pronoun, std::string(), true));
    for (std::string thing : premise.recalled) said.push_back("We remember " + thing + ".");
    if (!said.empty()) paragraphs.push_back(joined(said, " "));
    paragraphs.push_back(placeholder("A memory of " + (name.empty() ? std::string("them") : name) + " that you would like to share"));
    paragraphs.push_back((name.empty() ? capitalised(remembered) : name) + " will be missed more than words can say, and remembered with love by all of us.");
    if (!plan.details.empty()) paragraphs.push_back(joined(plan.details, " "));
    return joined(paragraphs, "\n\n");
}

std::string verseDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const Premise premise = versePremise(plan);
    if (std::string written = writtenVerse(w, premise); !written.empty()) return written;
    w.markOutline();
    const std::vector<Word> words = wordsOf(plan.prompt, 40);
    const auto asks = [&](std::initializer_list<std::string_view> forms) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, forms); });
    };
    const std::string title = verseTitle(plan, premise);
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

std::string storyDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    const std::string lower = lowerAscii(plan.prompt);
    Premise premise = premiseOf(plan.prompt, {"story about ", "story opening about ", "story opening: ", "story of ",
                                              "story set ", "opening set ", "about ", ": ", " set "});
    takeSource(premise, plan);
    premise.facts.insert(premise.facts.end(), premise.recalled.begin(), premise.recalled.end());
    if (premise.head.empty() && plan.facts.topic) premise.head = *plan.facts.topic;
    // The main character, short: "Pim" of "a hedgehog called Pim who ...", "the lighthouse keeper".
    std::string character = "your main character";
    std::string who = premise.head.substr(0, std::min(premise.head.find(" who "), premise.head.find(" discovers ")));
    // "a lighthouse keeper finds a letter in a bottle": the one it happens to, then what happens.
    std::string doneBy;
    if (const std::vector<Word> heads = wordsOf(who, 30);
        who.find(" called ") == std::string::npos && who.find(" named ") == std::string::npos && heads.size() >= 3 &&
        (isOneOf(heads[0].lower, {"a", "an", "the", "my", "our"}) || startsUpper(heads[0].text))) {
        for (std::size_t k = 1; k + 1 < heads.size() && k < 8; ++k) {
            // "a baker in a small village wakes up ...": a premise with a setting is read as one.
            if (isOneOf(heads[k].lower, {"where", "when", "that", "which", "it", "there", "and", "in", "on", "at", "from", "near", "aboard"})) break;
            const auto at = static_cast<std::size_t>(heads[k].text.data() - who.data());
            if (toldInThePast(who.substr(at)).empty()) continue;
            doneBy = who.substr(at);
            who = trimmed(who.substr(0, at));
            break;
        }
    }
    // "dated 1962", "signed by her grandmother": more of what happens, not a sentence of its own.
    std::vector<std::string> detail;
    if (!doneBy.empty()) {
        std::erase_if(premise.facts, [&](const std::string& fact) {
            const std::vector<Word> first = wordsOf(fact, 1);
            const bool participle = !first.empty() && (first[0].lower.ends_with("ed") ||
                                                       isOneOf(first[0].lower, {"written", "hidden", "left", "sent", "torn", "found", "given"}));
            if (participle) detail.push_back(fact);
            return participle;
        });
    }
    for (std::string_view named : {" called ", " named "}) {
        if (const std::size_t at = who.find(named); at != std::string::npos) {
            // "a cargo pilot named Reyes wakes up alone": the name is its capitalised words.
            const std::string rest = trimmed(who.substr(at + named.size()));
            std::vector<std::string> name;
            for (const Word& word : wordsOf(rest, 6)) {
                if (!startsUpper(word.text)) break;
                name.emplace_back(word.text);
                if (word.clauseEnds) break;
            }
            character = name.empty() ? rest : joined(name, " ");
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
    const std::string pronoun = pronounOf(premise.head);
    const bool openingOnly = lower.find("opening") != std::string::npos || lower.find("first lines") != std::string::npos ||
                             lower.find("first paragraph") != std::string::npos;
    // The event of the premise: "finds a letter in a bottle addressed to her".
    std::string event;
    std::size_t eventAt = premise.head.find(" who ");
    if (!doneBy.empty()) event = doneBy;
    else if (eventAt != std::string::npos) event = premise.head.substr(eventAt + 5);
    else if (const std::string place = placeIn(who); !place.empty()) {
        eventAt = who.find(place);
        event = trimmed(premise.head.substr(eventAt + place.size()));
    }
    std::string happened = event.empty() ? std::string() : toldInThePast(event);
    for (const std::string& more : detail) happened += ", " + more;
    // The premise, told in the past: "a hedgehog called Pim who was afraid of the dark".
    std::string told = " " + trimmed(premise.head) + " ";
    for (const auto& [now, then] : {std::pair<std::string_view, std::string_view>{" is ", " was "}, {" are ", " were "},
                                    {" can't ", " couldn't "}, {" cannot ", " could not "}, {" has ", " had "}}) {
        for (std::size_t at = told.find(now); at != std::string::npos; at = told.find(now, at + then.size()))
            told.replace(at, now.size(), then);
    }
    // "who share an umbrella" told in the past; two of them "were".
    if (const std::size_t relative = told.find(" who "); relative != std::string::npos) {
        const std::size_t verbAt = relative + 5;
        const std::size_t verbEnd = told.find(' ', verbAt);
        const std::string verb = told.substr(verbAt, verbEnd - verbAt);
        if (const std::string past = pastOfVerb(verb); !past.empty()) told.replace(verbAt, verb.size(), past);
    }
    const bool several = told.substr(0, told.find(" who ")).find(" and ") != std::string::npos;
    const std::string onceUpon = std::string("Once upon a time, there ") + (several ? "were" : "was") + told.substr(0, told.size() - 1) + ".";
    std::vector<std::string> parts{"**" + title + "**"};
    // A children's story of a shape the model knows is told whole, an opening too; one not named is
    // called as a picture book would: "Little Dragon".
    const std::string storyName = named ? character : character.starts_with("the ") ? "Little " + capitalised(character.substr(4)) : std::string();
    if (onceUponATime && !storyName.empty() && storyName.find(' ', 7) == std::string::npos) {
        if (std::string story = bedtimeStory(storyName, pronoun, premise.head); !story.empty()) {
            if (!named) parts.front() = "**" + storyName + "**";
            parts.push_back(onceUpon);
            // An opening stops where the story turns, for the person to go on.
            std::vector<std::string> told = piecesOf(story, "\n\n");
            if (openingOnly && told.size() > 3) told.resize(3);
            parts.push_back(joined(told, "\n\n"));
            if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
            return joined(parts, "\n\n");
        }
    }
    // "who is afraid of the sea" is what the character is, not something that happens to them: a trait of
    // the opening, with an event of the story's kind.
    const bool state = opensWithWord(happened, {"was", "were", "had", "could", "couldn't", "didn't", "wasn't", "loved", "hated", "wanted"});
    if (openingOnly && state && !premise.head.empty() && (named || character.starts_with("the "))) {
        parts.push_back(asSentence(capitalised(character) + " " + happened) + " " +
                        settingOpening(lower, std::string(), character, pronoun, std::string()));
        for (const std::string& fact : premise.facts) parts.push_back(asSentence(fact));
        if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
        return joined(parts, "\n\n");
    }
    if (openingOnly && !happened.empty() && !premise.head.empty() && (named || character.starts_with("the "))) {
        // Its title names the character: "The Lighthouse Keeper".
        const std::string place = placeIn(who);
        std::string heading;
        for (const std::string& word : piecesOf(character, " ")) heading += (heading.empty() ? "" : " ") + capitalised(word);
        if (!place.empty()) heading += " in " + place;
        parts = {"**" + heading + "**", storyOpening(w, character, place, pronoun, happened)};
        for (const std::string& fact : premise.facts) parts.push_back(asSentence(fact));
        if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
        return joined(parts, "\n\n");
    }
    // A setting or a character with nothing happening yet: the story's kind supplies the event.
    if (openingOnly && happened.empty() && !premise.head.empty()) {
        std::string setting;
        const std::string lowerHead = lowerAscii(premise.head);
        if (lowerHead.starts_with("on ") || lowerHead.starts_with("in ") || lowerHead.starts_with("at ") || lowerHead.starts_with("aboard "))
            setting = capitalised(premise.head);
        else if (const std::size_t on = std::min({lowerHead.find(" on "), lowerHead.find(" in "), lowerHead.find(" at ")});
                 on != std::string::npos && character != "your main character")
            setting = capitalised(trimmed(premise.head.substr(on + 1)));
        const bool someone = character != "your main character";
        // "in Istanbul and one day a clock starts running backwards", "in a small Icelandic village wakes up to
        // find her shop filled with snow": what happens there is the story's event, not part of its setting.
        std::string premiseEvent;
        const std::vector<std::string> settingWords = piecesOf(setting, " ");
        for (std::size_t k = 2; k < settingWords.size() && premiseEvent.empty(); ++k) {
            const std::string lowerWord = lowerAscii(settingWords[k]);
            std::size_t from = k;
            if (lowerWord == "and") ++from;
            if (from + 1 < settingWords.size() && lowerAscii(settingWords[from]) == "one" &&
                lowerAscii(settingWords[from + 1]) == "day")
                from += 2;
            if (from == k && lowerWord != "and") {
                // A verb of the character's: "wakes up to find ...".
                const std::vector<std::string> rest(settingWords.begin() + static_cast<std::ptrdiff_t>(k), settingWords.end());
                if (const std::string told = toldInThePast(joined(rest, " ")); !told.empty()) {
                    premiseEvent = "That morning, " + (someone ? pronoun : character) + " " + told + ".";
                }
            } else {
                // A clause of its own: "a clock starts running backwards".
                const std::vector<std::string> clause(settingWords.begin() + static_cast<std::ptrdiff_t>(from), settingWords.end());
                for (std::size_t v = 1; v < clause.size() && premiseEvent.empty(); ++v) {
                    const std::vector<std::string> verbOn(clause.begin() + static_cast<std::ptrdiff_t>(v), clause.end());
                    if (const std::string told = toldInThePast(joined(verbOn, " ")); !told.empty()) {
                        const std::vector<std::string> subject(clause.begin(), clause.begin() + static_cast<std::ptrdiff_t>(v));
                        premiseEvent = "That morning, " + joined(subject, " ") + " " + told + ".";
                    }
                }
            }
            if (!premiseEvent.empty()) {
                const std::vector<std::string> place(settingWords.begin(), settingWords.begin() + static_cast<std::ptrdiff_t>(k));
                setting = joined(place, " ");
            }
        }
        if (!setting.empty() || (someone && startsUpper(character))) {
            parts.push_back(settingOpening(lower, setting, someone ? character : "Clara", someone ? pronoun : "she",
                                           premiseEvent));
            for (const std::string& fact : premise.facts) parts.push_back(asSentence(fact));
            if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
            return joined(parts, "\n\n");
        }
    }
    // A whole story of someone to whom something happens is told to its close.
    if (!openingOnly && !state && !happened.empty() && !premise.head.empty() && (named || character.starts_with("the "))) {
        // "a kid who finds a kitten and names her Pepper": "her" is the kitten's, so only the character's own words tell.
        StoryCast cast{character, pronounOf(who), placeIn(who), happened};
        // "forgot his secret recipe": his own things say who he is; "her" may be another's ("named her Pepper").
        for (const Word& word : wordsOf(happened, 30)) {
            if (cast.pronoun != "they") break;
            if (isOneOf(word.lower, {"his", "himself"})) cast.pronoun = "he";
            else if (word.lower == "herself") cast.pronoun = "she";
        }
        parts = {"**" + storyTitle(cast) + "**", storyOpening(w, character, cast.place, cast.pronoun, happened)};
        for (const std::string& fact : premise.facts) parts.push_back(asSentence(fact));
        parts.push_back(storyAfterEvent(cast));
        if (!plan.details.empty()) parts.push_back(joined(plan.details, " "));
        return joined(parts, "\n\n");
    }
    w.markOutline();
    if (onceUponATime) parts.push_back(onceUpon);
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
