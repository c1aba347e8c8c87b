// Turning a yes/no question around: the auxiliary follows the subject, and
// the speaker and the listener trade places.
#include "platform/rephraser/local/YesNoStatement.h"

#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/IncomingMessage.h"
#include "platform/rephraser/local/QuestionWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

namespace {

enum class Person { first, second, plural, third };

struct Subject {
    std::string said;
    Person person;
    // How many words of the question the subject takes.
    std::size_t length;
    // Named by a noun phrase, not a pronoun.
    bool nounPhrase = false;
};

constexpr auto kModals =
    std::to_array<std::string_view>({"can", "could", "would", "will", "may", "might", "shall"});
// Words after which "you" is the subject of a clause: "whether you can", "which laptop you want".
constexpr auto kSubordinators = std::to_array<std::string_view>(
    {"which", "what", "whether", "if", "when", "where", "how", "why", "because", "before", "after", "once",
     "unless", "while", "whose"});
// Words that open what is said of a subject named by a noun phrase: "Is the report *ready*?"
constexpr auto kPredicateOpeners = std::to_array<std::string_view>(
    {"still", "already", "ready", "done", "on", "in", "at", "for", "ok", "okay", "fine", "available", "free",
     "finished", "correct", "right", "possible", "open", "booked", "confirmed", "late", "going", "coming",
     "working", "able", "happy", "sure", "good", "better", "best", "worse", "enough", "due", "set",
     "included", "needed", "required", "missing", "over", "up", "true", "back", "there", "here", "planned",
     "scheduled", "too", "also", "really", "very", "cancelled", "canceled", "approved", "signed", "paid",
     "doable", "feasible", "convenient", "alright", "acceptable", "yours", "mine", "ours", "theirs"});
// Being free, coming or able: a question about the reader's time.
constexpr auto kTimeOfReader = std::to_array<std::string_view>(
    {"free", "available", "coming", "joining", "able", "around", "up"});
// Verbs of coming along: declining them is a matter of regret.
// Adverbs between a question's subject and its verb: "Does Leo *still* eat meat?".
constexpr auto kFrequencyAdverbs = std::to_array<std::string_view>(
    {"still", "usually", "always", "often", "ever", "really", "already", "normally", "sometimes", "never", "actually"});
constexpr auto kComingVerbs = std::to_array<std::string_view>(
    {"be", "join", "come", "attend", "meet", "go", "visit", "stay", "see", "have", "grab", "make"});
// Verbs of a visit to the replier's place: asked for someone else, they ask leave.
constexpr auto kVisitVerbs = std::to_array<std::string_view>(
    {"come", "visit", "call", "pop", "drop", "stop", "arrive", "deliver", "collect", "pick", "inspect", "install",
     "fit", "service", "read", "measure", "survey", "check", "repair", "fix", "bring", "start"});
constexpr auto kSubjectDeterminers =
    std::to_array<std::string_view>({"the", "a", "an", "your", "my", "our", "this", "that", "these", "those"});

bool startsWithCapital(const std::string& word) {
    return !word.empty() && std::isupper(static_cast<unsigned char>(word[0]));
}

bool startsLowercase(const std::string& word) {
    return !word.empty() && std::islower(static_cast<unsigned char>(word[0]));
}

// The question's subject as the reply says it: a pronoun, "you and Tom"
// (we), or, after a form of "be", a noun phrase ("the report").
std::optional<Subject> answeringSubject(const std::vector<std::string>& words, std::string_view auxiliary) {
    static const std::map<std::string_view, std::pair<std::string_view, Person>, std::less<>> pronouns = {
        {"you", {"I", Person::first}},      {"i", {"you", Person::second}}, {"we", {"we", Person::plural}},
        {"they", {"they", Person::plural}}, {"it", {"it", Person::third}},  {"he", {"he", Person::third}},
        {"she", {"she", Person::third}},
        // "Does anyone object?", "Has anybody got a charger?": the reader answers for themself.
        {"anyone", {"I", Person::first}},   {"anybody", {"I", Person::first}}};
    const std::string first = bareWord(words[1]);
    if (first == "you" && words.size() > 4 && bareWord(words[2]) == "and") {
        // "you and the kids" is one subject, as "you and Tom" is.
        static constexpr auto kDeterminers =
            std::to_array<std::string_view>({"the", "your", "my", "our", "his", "her", "their"});
        const bool determined = words.size() > 5 && isOneOf(bareWord(words[3]), kDeterminers);
        return Subject{"we", Person::plural, determined ? std::size_t{4} : std::size_t{3}};
    }
    // "Is that okay?" asks of "that"; "Is that report ready?" of the report.
    if (first == "that" && words.size() > 2 && isOneOf(bareWord(words[2]), kPredicateOpeners)) {
        return Subject{"that", Person::third, 1};
    }
    // "Does that work for you?", "Would this suit you?": "that" is the subject of a verb of suiting, not a determiner.
    static constexpr auto kSuitingVerbs =
        std::to_array<std::string_view>({"work", "suit", "sound", "help", "matter", "fit", "make", "seem", "look"});
    if ((first == "that" || first == "this") && words.size() > 2 && isOneOf(bareWord(words[2]), kSuitingVerbs) &&
        isOneOf(auxiliary, std::to_array<std::string_view>({"does", "did", "would", "will", "could", "might"}))) {
        return Subject{first, Person::third, 1};
    }
    if (const auto found = pronouns.find(first); found != pronouns.end()) {
        return Subject{std::string(found->second.first), found->second.second, 1};
    }
    const auto phraseTo = [&](std::size_t end, Person person) {
        std::string phrase;
        for (std::size_t i = 1; i < end; ++i) phrase += (i > 1 ? " " : "") + words[i];
        return Subject{spokenBack(phrase), person, end - 1, true};
    };
    // "Can Max come?", "Does Monday work?", "Did the update fix it?": a name,
    // or a determiner and its noun, before a verb in lower case.
    const auto namedSubject = [&](Person person) -> std::optional<Subject> {
        const bool name = startsWithCapital(words[1]) && first != "i";
        const bool determined = isOneOf(first, kSubjectDeterminers);
        std::size_t end = name ? 2 : determined ? 3 : 0;
        // "a 20-minute slot": a measure before the noun.
        if (determined && words.size() > 4 &&
            std::any_of(words[2].begin(), words[2].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            end = 4;
        }
        // "the Hartley invoice", "the Leeds office": a name before the noun is its modifier.
        if (determined && end == 3 && words.size() > 4 && startsWithCapital(words[2]) && startsLowercase(words[3]) &&
            startsLowercase(words[4])) {
            end = 4;
        }
        // "Does Tuesday at 6 still suit you?", "Does Friday morning work?": a day with its time or its part.
        if (name && isWeekday(first)) {
            static constexpr auto kPartsOfDay = std::to_array<std::string_view>({"morning", "afternoon", "evening", "night"});
            if (end < words.size() && isOneOf(bareWord(words[end]), kPartsOfDay)) ++end;
            if (end + 1 < words.size() && bareWord(words[end]) == "at" && !words[end + 1].empty() &&
                std::isdigit(static_cast<unsigned char>(words[end + 1][0]))) {
                end += 2;
                if (end < words.size() && (bareWord(words[end]) == "am" || bareWord(words[end]) == "pm")) ++end;
            }
        }
        // "the week of 10 March": the noun with what it is of.
        if (determined && end < words.size() && bareWord(words[end]) == "of") {
            ++end;
            while (end < words.size() && (std::isdigit(static_cast<unsigned char>(words[end][0])) ||
                                          startsWithCapital(words[end]) || isOneOf(bareWord(words[end]), kSubjectDeterminers))) {
                ++end;
            }
        }
        if (end == 0 || words.size() <= end || !startsLowercase(words[end])) return std::nullopt;
        const bool plural = !name && bareWord(words[end - 1]).ends_with('s');
        return phraseTo(end, plural ? Person::plural : person);
    };
    if (isOneOf(auxiliary, kModals) || auxiliary == "should") {
        // "Should the review be held online?": the subject runs up to "be".
        // An adverb before "be" belongs with the verb: "Will your son still be taking part?" says "will still be".
        static constexpr auto kAdverbsBeforeBe =
            std::to_array<std::string_view>({"still", "also", "already", "really", "definitely", "ever", "all"});
        for (std::size_t end = 2; end < words.size() && end < 8; ++end) {
            if (bareWord(words[end]) != "be") continue;
            while (end > 2 && isOneOf(bareWord(words[end - 1]), kAdverbsBeforeBe)) --end;
            return phraseTo(end, Person::third);
        }
        // "Would that work for you?" asks of "that"; "Would that time suit you?" of the time.
        static constexpr auto kAfterBareVerb = std::to_array<std::string_view>({"for", "with", "to", "out", "ok", "okay"});
        if ((first == "that" || first == "this") && words.size() > 2 &&
            (words.size() == 3 || isOneOf(bareWord(words[3]), kAfterBareVerb))) {
            return Subject{first, Person::third, 1};
        }
        return namedSubject(Person::third);
    }
    if (auxiliary == "do" || auxiliary == "does" || auxiliary == "did") {
        return namedSubject(auxiliary == "do" ? Person::plural : Person::third);
    }
    // "Has the contract been signed?", "Has your phone number changed?": the subject runs up to the participle.
    if (auxiliary == "have" || auxiliary == "has") {
        static constexpr auto kParticiples = std::to_array<std::string_view>(
            {"been", "done", "gone", "come", "sent", "got", "gotten", "taken", "given", "seen", "made", "had", "found",
             "left", "paid", "heard", "told", "read", "arrived", "become"});
        if (isOneOf(first, kSubjectDeterminers)) {
            for (std::size_t end = 3; end < words.size() && end < 6; ++end) {
                const std::string word = bareWord(words[end]);
                if (word.ends_with("ed") || isOneOf(word, kParticiples)) {
                    return phraseTo(end, auxiliary == "have" ? Person::plural : Person::third);
                }
            }
        }
        return namedSubject(auxiliary == "have" ? Person::plural : Person::third);
    }
    const bool be = auxiliary == "is" || auxiliary == "are" || auxiliary == "was" || auxiliary == "were";
    if (!be) return std::nullopt;
    // "Is there a spare key?": "there is a spare key".
    if (first == "there") return Subject{"there", auxiliary == "is" || auxiliary == "was" ? Person::third : Person::plural, 1};
    // A noun phrase runs up to what is said of it; after a determiner it has a noun too.
    // A place after the noun may still belong to it: "Is the printer on the
    // second floor working again?" says "working" of the printer on the second floor, and "Is the table for
    // four ok?" says "ok" of the table for four, where "Is the booking for a special occasion?" says what it is for.
    static constexpr auto kPlaces = std::to_array<std::string_view>({"on", "in", "at", "for"});
    std::optional<std::size_t> predicate;
    for (std::size_t end = isOneOf(first, kSubjectDeterminers) ? 3 : 2; end < words.size(); ++end) {
        const std::string word = bareWord(words[end]);
        if (!isOneOf(word, kPredicateOpeners) || (predicate && isOneOf(word, kPlaces))) continue;
        if (predicate && end - *predicate > 4) break;
        predicate = end;
        if (!isOneOf(word, kPlaces)) break;
    }
    // "Is the 8:15 train to Leeds running tomorrow?": failing all else, what it is doing.
    for (std::size_t end = isOneOf(first, kSubjectDeterminers) ? 3 : 2; !predicate && end < words.size(); ++end) {
        const std::string word = bareWord(words[end]);
        if (word.size() > 5 && word.ends_with("ing") && startsLowercase(words[end])) predicate = end;
    }
    const Person person = auxiliary == "is" || auxiliary == "was" ? Person::third : Person::plural;
    if (predicate) return phraseTo(*predicate, person);
    // "Are pets allowed?", "Is parking free?": a bare noun and what is said of it.
    static constexpr auto kStates =
        std::to_array<std::string_view>({"available", "free", "ok", "okay", "open", "possible", "included", "ready"});
    const std::string last = bareWord(words.back());
    if (words.size() == 3 && (last.ends_with("ed") || isOneOf(last, kStates))) return phraseTo(2, person);
    // "Is the deposit negotiable?": a determiner, its noun and one word said of them.
    if (words.size() == 4 && isOneOf(first, kSubjectDeterminers) && startsLowercase(words[2]) && startsLowercase(words[3])) {
        return phraseTo(3, person);
    }
    return std::nullopt;
}

// The verb that answers the auxiliary, for the subject: affirmative and negative.
std::optional<std::pair<std::string, std::string>> answeringVerb(std::string_view auxiliary, Person person) {
    const bool singularThird = person == Person::third;
    const bool singular = person == Person::first || singularThird;
    if (auxiliary == "can" || auxiliary == "could" || auxiliary == "may" || auxiliary == "might" ||
        auxiliary == "shall") {
        return std::pair{"can", "can\u2019t"};
    }
    if (auxiliary == "will") return std::pair{"will", "won\u2019t"};
    if (auxiliary == "would") return std::pair{"would", "wouldn\u2019t"};
    if (auxiliary == "should") return std::pair{"should", "shouldn\u2019t"};
    if (auxiliary == "are" || auxiliary == "is" || auxiliary == "am") {
        if (person == Person::first) return std::pair{"am", "am not"};
        return singularThird ? std::pair{"is", "isn\u2019t"} : std::pair{"are", "aren\u2019t"};
    }
    if (auxiliary == "was" || auxiliary == "were") {
        return singular ? std::pair{"was", "wasn\u2019t"} : std::pair{"were", "weren\u2019t"};
    }
    if (auxiliary == "do" || auxiliary == "does") {
        return singularThird ? std::pair{"does", "doesn\u2019t"} : std::pair{"do", "don\u2019t"};
    }
    if (auxiliary == "did") return std::pair{"did", "didn\u2019t"};
    if (auxiliary == "have" || auxiliary == "has") {
        return singularThird ? std::pair{"has", "hasn\u2019t"} : std::pair{"have", "haven\u2019t"};
    }
    return std::nullopt;
}

// A verb as it follows "he" or "it": "works", "goes", "has".
std::string thirdPersonOf(const std::string& verb) {
    if (verb == "have") return "has";
    if (verb.empty()) return verb;
    const char last = verb.back();
    if (last == 's' || last == 'x' || last == 'z' || last == 'o' || verb.ends_with("sh") || verb.ends_with("ch")) {
        return verb + "es";
    }
    if (last == 'y' && verb.size() > 1 && std::string_view("aeiou").find(verb[verb.size() - 2]) == std::string_view::npos) {
        return verb.substr(0, verb.size() - 1) + "ies";
    }
    return verb + "s";
}

// The irregular past forms, by verb.
constexpr std::pair<std::string_view, std::string_view> kIrregularPasts[] = {
    {"be", "was"},      {"get", "got"},     {"have", "had"},     {"send", "sent"},   {"see", "saw"},
    {"make", "made"},   {"read", "read"},   {"hear", "heard"},   {"find", "found"},  {"give", "gave"},
    {"take", "took"},   {"do", "did"},      {"go", "went"},      {"pay", "paid"},    {"put", "put"},
    {"write", "wrote"}, {"buy", "bought"},  {"bring", "brought"}, {"think", "thought"}, {"tell", "told"},
    {"say", "said"},    {"leave", "left"},  {"meet", "met"},     {"speak", "spoke"}, {"forget", "forgot"},
    {"set", "set"},     {"let", "let"},     {"come", "came"},    {"know", "knew"},   {"win", "won"},
    {"lose", "lost"},   {"keep", "kept"},   {"sell", "sold"},    {"catch", "caught"}, {"break", "broke"},
    {"choose", "chose"}, {"sign", "signed"}, {"run", "ran"},     {"begin", "began"}, {"feel", "felt"}};

// A verb as it follows "I" in the past: "got", "sent", "checked".
std::string pastOf(const std::string& verb) {
    if (const auto* found = std::ranges::find(kIrregularPasts, std::string_view(verb), &std::pair<std::string_view, std::string_view>::first);
        found != std::end(kIrregularPasts)) {
        return std::string(found->second);
    }
    if (verb.empty() || !std::all_of(verb.begin(), verb.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); })) {
        return verb;
    }
    if (verb.back() == 'e') return verb + "d";
    // "stop", "plan": one vowel before a last consonant doubles it.
    const auto vowels = std::count_if(verb.begin(), verb.end(), [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; });
    if (vowels == 1 && verb.size() >= 3 && std::string_view("aeiou").find(verb[verb.size() - 2]) != std::string_view::npos &&
        std::string_view("aeiouwxy").find(verb.back()) == std::string_view::npos) {
        return verb + verb.back() + "ed";
    }
    if (verb.back() == 'y' && verb.size() > 1 && std::string_view("aeiou").find(verb[verb.size() - 2]) == std::string_view::npos) {
        return verb.substr(0, verb.size() - 1) + "ied";
    }
    return verb + "ed";
}

// The words from `first` on, joined and said back. A denial drops "still"
// ("isn’t on track", not "isn’t still on track") and what adds to something
// else ("don’t have the keys", not "don’t have the keys as well").
std::string restOf(const std::vector<std::string>& words, std::size_t first, bool weShare, bool denial = false) {
    std::size_t last = words.size();
    if (denial && last > first + 1 && bareWord(words[last - 1]) == "too") --last;
    if (denial && last > first + 2 && bareWord(words[last - 2]) == "as" && bareWord(words[last - 1]) == "well") last -= 2;
    std::string rest;
    for (std::size_t i = first; i < last; ++i) {
        if (denial && (bareWord(words[i]) == "still" || bareWord(words[i]) == "also")) continue;
        rest += (rest.empty() ? "" : " ") + words[i];
    }
    return spokenBack(rest, weShare);
}

// The plain verb of a gerund: "coming" gives "come", "swimming" "swim".
std::string baseOfGerund(const std::string& gerund) {
    static const std::map<std::string_view, std::string_view, std::less<>> withE = {
        {"coming", "come"},   {"having", "have"},   {"making", "make"},   {"taking", "take"},
        {"giving", "give"},   {"driving", "drive"}, {"writing", "write"}, {"dancing", "dance"},
        {"baking", "bake"},   {"hiking", "hike"},   {"skating", "skate"}, {"riding", "ride"},
        {"sharing", "share"}, {"using", "use"},     {"leaving", "leave"}, {"moving", "move"}};
    if (const auto found = withE.find(gerund); found != withE.end()) return std::string(found->second);
    std::string base = gerund.substr(0, gerund.size() - 3);
    // "swimming", "getting": the doubled consonant was added for "-ing".
    const std::size_t n = base.size();
    if (n >= 3 && base[n - 1] == base[n - 2] && std::string_view("aeioulsz").find(base[n - 1]) == std::string_view::npos) {
        base.pop_back();
    }
    return base;
}

std::string joined(const std::string& head, const std::string& rest) {
    return rest.empty() ? head : head + " " + rest;
}

}  // namespace

std::string spokenBack(const std::string& phrase, bool weShare) {
    static const std::map<std::string_view, std::string_view, std::less<>> swaps = {
        {"me", "you"},      {"you", "me"},         {"your", "my"},      {"my", "your"},   {"yours", "mine"},
        {"mine", "yours"},  {"i", "you"},          {"yourself", "myself"}, {"myself", "yourself"},
        {"us", "you"},      {"we", "you"},         {"we're", "you're"}, {"we\u2019re", "you\u2019re"},
        {"we've", "you've"}, {"we\u2019ve", "you\u2019ve"}, {"we'll", "you'll"}, {"we\u2019ll", "you\u2019ll"},
        {"here", "there"},
        {"i'm", "you're"},  {"i\u2019m", "you\u2019re"}, {"you're", "I'm"}, {"you\u2019re", "I\u2019m"},
        {"i've", "you've"}, {"i\u2019ve", "you\u2019ve"}, {"you've", "I've"}, {"you\u2019ve", "I\u2019ve"},
        {"i'll", "you'll"}, {"i\u2019ll", "you\u2019ll"}, {"you'll", "I'll"}, {"you\u2019ll", "I\u2019ll"}};
    const std::vector<std::string> words = splitOn(phrase, ' ');
    std::string said;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        std::size_t end = word.size();
        while (end > 0 && !std::isalpha(static_cast<unsigned char>(word[end - 1]))) --end;
        const std::string lower = lowercase(std::string_view(word).substr(0, end));
        std::string replaced = word;
        // "if we swap": a thing done together is the replier's too.
        static constexpr auto kTogether = std::to_array<std::string_view>(
            {"swap", "switch", "trade", "meet", "split", "exchange", "share"});
        const bool together = lower == "we" && i + 1 < words.size() && isOneOf(bareWord(words[i + 1]), kTogether);
        const bool we = lower == "we" || lower == "us" || lower.starts_with("we'") || lower.starts_with("we\u2019");
        const bool shared = (weShare && we) || together;
        if (const auto found = swaps.find(lower); found != swaps.end() && !shared) {
            std::string_view swap = found->second;
            // "if you ...", "– you take it": "you" opens a clause and is said back as "I".
            const bool opensClause = i >= 1 && (words[i - 1] == "-" || words[i - 1] == "\u2013" ||
                                                words[i - 1] == "\u2014" || words[i - 1].ends_with(';'));
            // "which saves you £60", "which gives you the keys": a sum or a thing after "you" makes it the
            // object of the verb before it, said back as "me".
            const auto objectFollows = [&] {
                if (i + 1 >= words.size()) return false;
                const std::string& next = words[i + 1];
                if (next.empty()) return false;
                static constexpr auto kObjectOpenings =
                    std::to_array<std::string_view>({"the", "a", "an", "some", "more", "less", "your", "my", "our"});
                return next.starts_with("\u00a3") || next.starts_with("$") || next.starts_with("\u20ac") ||
                       std::isdigit(static_cast<unsigned char>(next[0])) || isOneOf(bareWord(next), kObjectOpenings);
            };
            const bool subjectYou = lower == "you" &&
                                    ((i >= 1 && isOneOf(bareWord(words[i - 1]), kSubordinators)) ||
                                     (i >= 2 && isOneOf(bareWord(words[i - 2]), kSubordinators) && !objectFollows()) ||
                                     opensClause) &&
                                    i + 1 < words.size() && end == word.size();
            // "the quote you sent", "the monitor you mentioned": "you" before a past verb does it.
            const auto isPast = [](const std::string& next) {
                return next.ends_with("ed") ||
                       std::ranges::find(kIrregularPasts, std::string_view(next),
                                         &std::pair<std::string_view, std::string_view>::second) != std::end(kIrregularPasts);
            };
            const bool pastVerbFollows = lower == "you" && end == word.size() && i + 1 < words.size() &&
                                         isPast(bareWord(words[i + 1]));
            // "until you can collect it": "you" before a modal is its subject.
            const bool modalFollows = lower == "you" && end == word.size() && i + 1 < words.size() &&
                                      (isOneOf(bareWord(words[i + 1]), kModals) || bareWord(words[i + 1]) == "should" ||
                                       bareWord(words[i + 1]) == "must");
            // "you can't work over Christmas", "you don't mind": before a denied auxiliary too.
            static constexpr auto kDenied = std::to_array<std::string_view>(
                {"can't", "can\u2019t", "cannot", "won't", "won\u2019t", "don't", "don\u2019t", "couldn't",
                 "couldn\u2019t", "wouldn't", "wouldn\u2019t", "didn't", "didn\u2019t", "shouldn't", "shouldn\u2019t"});
            const bool deniedFollows = lower == "you" && end == word.size() && i + 1 < words.size() &&
                                       isOneOf(bareWord(words[i + 1]), kDenied);
            if (subjectYou || pastVerbFollows || modalFollows || deniedFollows) swap = "I";
            replaced = std::string(swap) + word.substr(end);
        }
        said += (said.empty() ? "" : " ") + replaced;
    }
    return said;
}

namespace {

// The plain verb of a past one when it can be told for sure: "came" gives "come", "tried" "try",
// "borrowed" "borrow"; "moved" could be "mov" or "move", and gives none.
std::optional<std::string> baseOfPast(const std::string& past) {
    if (const auto* found = std::ranges::find(kIrregularPasts, std::string_view(past),
                                              &std::pair<std::string_view, std::string_view>::second);
        found != std::end(kIrregularPasts)) {
        return std::string(found->first);
    }
    if (past.size() < 5 || !past.ends_with("ed")) return std::nullopt;
    const std::string stem = past.substr(0, past.size() - 2);
    const char last = stem.back();
    const char before = stem[stem.size() - 2];
    if (last == 'i') return stem.substr(0, stem.size() - 1) + "y";
    if (last == before && last != 'l' && last != 's') return stem.substr(0, stem.size() - 1);
    // A stem past which an "e" could have been dropped is left alone.
    const bool vowel = std::string_view("aeiou").find(before) != std::string_view::npos;
    if (std::string_view("vzcgu").find(last) != std::string_view::npos || (vowel && last != 'w' && last != 'y')) {
        return std::nullopt;
    }
    return stem;
}

// The plain verb of one said of "he" or "it": "joins" gives "join", "watches" "watch", "tries" "try".
std::optional<std::string> baseOfThirdPerson(const std::string& verb) {
    if (verb == "has") return std::string("have");
    if (verb == "does") return std::string("do");
    if (verb == "goes") return std::string("go");
    if (verb.size() < 3 || !verb.ends_with('s') || verb.ends_with("ss")) return std::nullopt;
    if (verb.ends_with("ies")) return verb.substr(0, verb.size() - 3) + "y";
    for (const std::string_view ending : {"ches", "shes", "sses", "xes", "zes"}) {
        if (verb.ends_with(ending)) return verb.substr(0, verb.size() - 2);
    }
    return verb.substr(0, verb.size() - 1);
}

// "Is it OK if I put you down for Saturday?", "Would it be alright if we moved your appointment?": leave
// asked of the reader, which a yes gives ("of course you can put me down for Saturday") and a no
// withholds ("I’d rather you didn’t put me down for Saturday"), rather than saying what is OK.
std::optional<YesNoStatement> leaveAsked(const std::vector<std::string>& words) {
    static constexpr auto kAllowed = std::to_array<std::string_view>({"ok", "okay", "alright", "fine", "possible"});
    std::size_t at = 2;
    if (words.size() < 6 || (bareWord(words[1]) != "it" && bareWord(words[1]) != "that")) return std::nullopt;
    if (bareWord(words[0]) == "would" && bareWord(words[2]) == "be") {
        ++at;
    } else if (bareWord(words[0]) != "is") {
        return std::nullopt;
    }
    if (bareWord(words[at]) == "all" && at + 1 < words.size() && bareWord(words[at + 1]) == "right") ++at;
    if (!isOneOf(bareWord(words[at]), kAllowed) || at + 3 >= words.size() || bareWord(words[at + 1]) != "if") {
        return std::nullopt;
    }
    const std::string asker = bareWord(words[at + 2]);
    // "if Sam joins us", "if my sister comes too": someone else the leave is asked for.
    std::size_t actAt = at + 3;
    std::string who = "you";
    if (asker != "i" && asker != "we") {
        if (isOneOf(asker, kSubjectDeterminers) && actAt + 1 < words.size()) ++actAt;
        else if (!startsWithCapital(words[at + 2])) return std::nullopt;
        for (std::size_t i = at + 2; i < actAt; ++i) who = (i == at + 2 ? "" : who + " ") + words[i];
        who = spokenBack(who);
    }
    if (actAt >= words.size()) return std::nullopt;
    std::vector<std::string> act(words.begin() + static_cast<std::ptrdiff_t>(actAt), words.end());
    YesNoStatement statement;
    const std::string verb = bareWord(act[0]);
    std::optional<std::string> base = bareWord(words[0]) == "would" ? baseOfPast(verb) : verb;
    if (who != "you" && bareWord(words[0]) != "would") base = baseOfThirdPerson(verb);
    if (!base) {
        statement.affirmative = "of course, that’s fine";
        statement.negative = "I’d rather you didn’t";
        statement.plain = "that’s fine";
    } else {
        act[0] = *base + act[0].substr(verb.size());
        // "if we meet at 3": a thing done together is the reader's too.
        static constexpr auto kTogether = std::to_array<std::string_view>({"meet", "swap", "switch", "split", "share"});
        if (asker == "we" && isOneOf(*base, kTogether)) who = "we";
        std::string said;
        for (const auto& word : act) said += (said.empty() ? "" : " ") + word;
        said = spokenBack(said, who == "we");
        statement.affirmative = "of course " + who + " can " + said;
        statement.negative = "I’d rather " + who + " didn’t " + said;
        statement.plain = who + " can " + said;
    }
    statement.literal = statement.affirmative;
    return statement;
}

std::optional<YesNoStatement> statementsOf(const std::string& question) {
    std::string_view text = question;
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.remove_suffix(1);
    // "Are you coming, or not?" asks whether you are coming.
    for (std::string_view orNot : {", or not", " or not"}) {
        if (text.ends_with(orNot)) text.remove_suffix(orNot.size());
    }
    std::vector<std::string> words = splitOn(text, ' ');
    if (words.empty()) return std::nullopt;
    // "Do you fancy ...?" asks what "Fancy ...?" asks.
    if (words.size() > 3 && bareWord(words[0]) == "do" && bareWord(words[1]) == "you" && bareWord(words[2]) == "fancy") {
        words.erase(words.begin(), words.begin() + 2);
    }
    // "Want to ...?" and "Fancy ...?" leave out "do you" and "would you".
    const std::string opening = bareWord(words[0]);
    if (opening == "want" || opening == "wanna") {
        words.erase(words.begin());
        words.insert(words.begin(), {"do", "you", "want"});
        if (opening == "wanna") words.insert(words.begin() + 3, "to");
    } else if (opening == "fancy") {
        words.erase(words.begin());
        // "Fancy coming?" asks "Would you like to come?".
        if (!words.empty() && bareWord(words[0]).ends_with("ing") && bareWord(words[0]).size() > 4) {
            words[0] = baseOfGerund(bareWord(words[0]));
            words.insert(words.begin(), "to");
        }
        words.insert(words.begin(), {"would", "you", "like"});
    }
    if (words.size() < 3) return std::nullopt;
    if (auto leave = leaveAsked(words)) return leave;
    const std::string auxiliary = bareWord(words[0]);
    const auto subject = answeringSubject(words, auxiliary);
    if (!subject) return std::nullopt;
    auto verb = answeringVerb(auxiliary, subject->person);
    if (!verb) return std::nullopt;
    const std::size_t restAt = 1 + subject->length;
    static constexpr auto kBothOfUs = std::to_array<std::string_view>({"two", "both"});
    // Asked of the reader, "our cat" is the writer's: said back, it is "your
    // cat", as "join our running group" is joining theirs; so too when the
    // reader answers for more than one ("Are you and Tom free for dinner at ours?").
    const bool readerAndOthers = bareWord(words[1]) == "you" && subject->said == "we";
    // The writers' "our" said as a single writer's "my", which is said back as the reader's "your".
    const auto ourAsMy = [&] {
        for (std::size_t i = restAt; i < words.size(); ++i) {
            const std::string bare = bareWord(words[i]);
            // "between our two gardens" takes the reader in: theirs as well, it stays "our".
            const bool shared = bare == "our" && ((i > restAt && bareWord(words[i - 1]) == "between") ||
                                                  (i + 1 < words.size() && isOneOf(bareWord(words[i + 1]), kBothOfUs)));
            if (shared) continue;
            if (bare == "our" || bare == "ours") words[i] = (bare == "our" ? "my" : "mine") + words[i].substr(bare.size());
        }
    };
    if (subject->person == Person::first || readerAndOthers) ourAsMy();
    std::string who = subject->said;
    // "Do you also want a service?" is answered as "Do you want a service?": the
    // answer needs no "also" ("I don’t also want"), whatever the message asked before.
    if (restAt + 1 < words.size() && bareWord(words[restAt]) == "also") words.erase(words.begin() + static_cast<std::ptrdiff_t>(restAt));
    const std::string next = restAt < words.size() ? bareWord(words[restAt]) : std::string();
    // "When can we expect payment?": the writers' "we" waits on the reader, who answers "you can expect it".
    if (who == "we" && isOneOf(next, std::to_array<std::string_view>({"expect", "receive", "hear"}))) who = "you";
    // "Can we leave the key with the neighbour?": the writers ask leave to do something at the reader's,
    // which the reader gives them: "you can leave the key".
    static constexpr auto kLeaveAsked = std::to_array<std::string_view>(
        {"leave", "send", "use", "post", "forward", "share", "keep", "drop", "deliver", "call", "pop", "come",
         "visit", "bring", "collect", "install", "contact"});
    const bool leaveAsked = who == "we" && (auxiliary == "can" || auxiliary == "could" || auxiliary == "may") &&
                            isOneOf(next, kLeaveAsked);
    if (leaveAsked) {
        who = "you";
        *verb = {"can", "can\u2019t"};
        // "on our website" is theirs: said back, "on your website".
        ourAsMy();
    }
    const std::string afterNext = restAt + 1 < words.size() ? bareWord(words[restAt + 1]) : std::string();
    // "Would you be able to ...?" is declined "I won’t be able to ...".
    // "Would you be able to ...?" is answered "I will be able to ..." or "I won’t be able to ...".
    if (auxiliary == "would" && next == "be" && afterNext == "able") *verb = {"will", "won\u2019t"};

    YesNoStatement statement;
    // "Will you bring a partner?" asks what the reader means to do, not a favour: a "no" needs no regret.
    // "Will you be bringing a plus-one?" asks a plan as well; "Will your child need a
    // packed lunch?" asks a fact of someone else.
    const bool comingAlong = isOneOf(next, kComingVerbs) &&
                             !(next == "be" && afterNext.ends_with("ing") && !isOneOf(afterNext, kTimeOfReader));
    // "Will they need a packed lunch?" asks a fact too, and a "no" to it is no regret.
    const bool intent = auxiliary == "will" && subject->said != "we" && !comingAlong;
    statement.asksOfReader = (isOneOf(auxiliary, kModals) && !intent) ||
                             (subject->person == Person::first && isOneOf(next, kTimeOfReader));
    statement.past = auxiliary == "did" || auxiliary == "have" || auxiliary == "has";
    statement.affirmative = who + " " + verb->first;
    statement.negative = who + " " + verb->second;
    const bool isWe = subject->person == Person::plural && who == "we";
    // "Should I invite them or keep it just us?": a suggestion's "us" takes in the reader.
    const bool weShare = isWe || auxiliary == "should" || auxiliary == "shall";
    const std::string rest = restOf(words, restAt, weShare);
    const std::string deniedRest = restOf(words, restAt, weShare, true);
    statement.literal = joined(statement.affirmative, rest);
    if (auxiliary == "do" || auxiliary == "does") statement.literal = joined(who, rest);
    statement.asksOfReader = statement.asksOfReader ||
                             ((who == "it" || who == "that") && (next == "ok" || next == "okay" || next == "alright" || next == "fine"));

    if (subject->person == Person::first && (auxiliary == "would" || auxiliary == "do") &&
        (next == "like" || next == "love" || next == "want") && afterNext == "to") {
        // An invitation: glad to, or regretfully not; asked to do something
        // else ("say a few words"), one would rather not.
        const std::string action = restOf(words, restAt + 2, false);
        const bool coming = isOneOf(bareWord(words.size() > restAt + 2 ? words[restAt + 2] : ""), kComingVerbs);
        statement.affirmative = joined("I\u2019d love to", action);
        statement.negative = joined(coming ? "I can\u2019t" : "I\u2019d rather not", action);
        statement.plain = joined("I can", action);
        statement.asksOfReader = coming;
        return statement;
    }
    // "Would you like us to deliver it?", "Do you want me to book the room?": the
    // writer offers to act, which a yes takes up with a "please".
    const bool wishes = (auxiliary == "would" && next == "like") || (auxiliary == "do" && next == "want");
    if (subject->person == Person::first && wishes && (afterNext == "us" || afterNext == "me") &&
        restAt + 3 < words.size() && bareWord(words[restAt + 2]) == "to") {
        const std::string action = restOf(words, restAt + 3, false);
        statement.affirmative = joined("please", action);
        statement.negative = joined("thank you; there\u2019s no need to", action);
        statement.plain = joined("I would like you to", action);
        statement.literal = statement.affirmative;
        statement.asksOfReader = false;
        return statement;
    }
    if (subject->person == Person::first && auxiliary == "would" && next == "like" && !afterNext.empty() &&
        afterNext != "to") {
        // An offer: "Would you like some of the wood?" is declined with thanks.
        const std::string offered = restOf(words, restAt + 1, false);
        const std::string declined = offered.starts_with("some ") ? "any " + offered.substr(5) : offered;
        statement.affirmative = joined(statement.affirmative, rest);
        statement.negative = joined("thank you; I don\u2019t need", declined);
        statement.plain = statement.affirmative;
        statement.asksOfReader = false;
        return statement;
    }
    if ((auxiliary == "can" || auxiliary == "could" || auxiliary == "may") && subject->person == Person::third &&
        isOneOf(next, kVisitVerbs)) {
        // "Can the engineer come on Wednesday?" asks leave for someone else's visit: a "no" turns the
        // visit down rather than say what the engineer cannot do.
        statement.affirmative = joined(statement.affirmative, rest);
        statement.negative = joined("it doesn\u2019t suit me for " + who + " to", deniedRest);
        statement.plain = statement.affirmative;
        statement.asksOfReader = true;
        return statement;
    }
    if (auxiliary == "shall" && isWe) {
        statement.affirmative = joined("let\u2019s", rest);
        statement.negative = joined("we shouldn\u2019t", deniedRest);
        statement.plain = joined("we should", rest);
        return statement;
    }
    if (auxiliary == "should" && (isWe || subject->nounPhrase)) {
        statement.affirmative = joined("I think " + who + " should", rest);
        statement.negative = joined("I don\u2019t think " + who + " should", deniedRest);
        statement.plain = joined(who + " should", rest);
        statement.asksOfReader = false;
        return statement;
    }
    if (auxiliary == "do" || auxiliary == "does" || auxiliary == "did") {
        // "Do you need it?" is answered "I need it", not "I do need it";
        // "Did you get it?" "I got it".
        // "Does Leo still eat meat?": the verb is the word after the adverbs, and
        // "Does Leo still not eat mushrooms?" asks a "not" that a yes keeps.
        std::size_t verbAt = restAt;
        while (verbAt + 1 < words.size() && isOneOf(bareWord(words[verbAt]), kFrequencyAdverbs)) ++verbAt;
        if (verbAt + 1 < words.size() && bareWord(words[verbAt]) == "not") {
            std::string adverbs;
            for (std::size_t i = restAt; i < verbAt; ++i) adverbs += words[i] + " ";
            const std::string action = restOf(words, verbAt + 1, isWe);
            statement.affirmative = joined(who + " " + adverbs + verb->second, action);
            std::vector<std::string> doing(words.begin() + static_cast<std::ptrdiff_t>(verbAt) + 1, words.end());
            doing[0] = auxiliary == "did" ? pastOf(doing[0]) : subject->person == Person::third ? thirdPersonOf(doing[0]) : doing[0];
            std::string said;
            for (const auto& word : doing) said += (said.empty() ? "" : " ") + word;
            statement.negative = joined(who, spokenBack(said, isWe)) + (bareWord(words[restAt]) == "still" ? " now" : "");
            statement.literal = statement.affirmative;
            statement.plain = statement.affirmative;
            return statement;
        }
        if (restAt < words.size()) {
            std::vector<std::string> verbFirst(words.begin() + static_cast<std::ptrdiff_t>(restAt), words.end());
            const std::size_t inflected = verbAt - restAt;
            if (auxiliary == "did") {
                verbFirst[inflected] = pastOf(verbFirst[inflected]);
            } else if (subject->person == Person::third) {
                verbFirst[inflected] = thirdPersonOf(verbFirst[inflected]);
            }
            if (subject->person == Person::first && next == "want") verbFirst[0] = "would like";
            std::string said;
            for (const auto& word : verbFirst) said += (said.empty() ? "" : " ") + word;
            statement.affirmative = joined(who, spokenBack(said, isWe));
            if (subject->person == Person::third || auxiliary == "did") statement.literal = statement.affirmative;
        }
        statement.negative = joined(statement.negative, deniedRest);
        // "Does Maria still play the cello?" No: she doesn't play it any more. A time said
        // ("this weekend") would put "any more" after it, where it no longer reads.
        static constexpr auto kTimeWords = std::to_array<std::string_view>(
            {"this", "next", "tonight", "tomorrow", "today", "weekend", "on", "at", "by", "until", "before", "after"});
        const std::vector<std::string> denied = splitOn(deniedRest, ' ');
        const bool timed = std::any_of(denied.begin(), denied.end(), [](const std::string& w) {
            return isOneOf(bareWord(w), kTimeWords) || isWeekday(bareWord(w));
        });
        if (next == "still" && !deniedRest.empty() && !timed) statement.negative += " any more";
        statement.plain = statement.affirmative;
        return statement;
    }
    statement.affirmative = joined(statement.affirmative, rest);
    statement.negative = joined(statement.negative, deniedRest);
    // "Will someone be home?" No: no one will be, rather than "someone won't be".
    if (who == "someone" || who == "somebody") statement.negative = joined("no one " + verb->first, deniedRest);
    if (subject->person == Person::first && verb->first == "am" && !rest.empty()) {
        // "I’m free", as people write it.
        statement.affirmative = "I\u2019m" + statement.affirmative.substr(4);
        statement.negative = "I\u2019m" + statement.negative.substr(4);
        statement.literal = statement.affirmative;
    }
    statement.plain = statement.affirmative;
    return statement;
}

// "any" asks; a yes says "some": "Do you want to bring anyone?" "Yes, I’d love to bring someone."
std::string affirmed(const std::string& statement) {
    static const std::map<std::string_view, std::string_view, std::less<>> some = {
        {"any", "some"}, {"anyone", "someone"}, {"anybody", "somebody"}, {"anything", "something"}};
    std::string said;
    for (const std::string& word : splitOn(statement, ' ')) {
        std::size_t end = word.size();
        while (end > 0 && !std::isalpha(static_cast<unsigned char>(word[end - 1]))) --end;
        const auto found = some.find(std::string_view(word).substr(0, end));
        said += (said.empty() ? "" : " ") + (found == some.end() ? word : std::string(found->second) + word.substr(end));
    }
    return said;
}

}  // namespace

namespace {

// `question` without an elliptical other side: "Do you want me to book the
// room, or will you?" is answered as "Do you want me to book the room?".
std::string withoutOtherSide(const std::string& question) {
    const auto at = question.rfind(", or ");
    if (at == std::string::npos) return question;
    const std::vector<std::string> tail = splitOn(question.substr(at + 5), ' ');
    const bool elliptical = !tail.empty() && tail.size() <= 3 &&
                            (isOneOf(bareWord(tail[0]), kAuxiliaries) || bareWord(tail[0]) == "not");
    return elliptical ? question.substr(0, at) + "?" : question;
}

}  // namespace

// `question` from its auxiliary on, past a name it is addressed to or a lead-in:
// "Mum can I stay at Zoe's?", "So sorry to ask again but could you lend me the tent?".
std::string fromItsAuxiliary(const std::string& question) {
    constexpr std::size_t kLongestLeadIn = 8;
    const std::vector<std::string> words = splitOn(question, ' ');
    if (words.empty() || isOneOf(bareWord(words[0]), kAuxiliaries)) return question;
    for (std::size_t i = 1; i < words.size() && i <= kLongestLeadIn; ++i) {
        if (!isOneOf(bareWord(words[i]), kAuxiliaries)) continue;
        const std::string before = bareWord(words[i - 1]);
        const bool addressed = i == 1 || words[i - 1].ends_with(',');
        if (!addressed && before != "but" && before != "so") break;
        std::string rest;
        for (std::size_t j = i; j < words.size(); ++j) rest += (rest.empty() ? "" : " ") + words[j];
        return rest;
    }
    return question;
}

std::optional<YesNoStatement> statementsAnswering(const std::string& question) {
    // "Could you please make sure …?" is answered "I can make sure …": the please was the asker's, as is
    // the "possibly" of "could you possibly have Leo".
    // "Any chance you could possibly ...", "Could you perhaps ...": the same after any modal or "you".
    static constexpr auto kPolite = std::to_array<std::string_view>({"please", "kindly", "possibly", "perhaps", "maybe"});
    std::string opened = fromItsAuxiliary(question);
    // "Would it be possible for you to have Leo?" asks "Could you have Leo?", and is answered "I can have Leo".
    for (const auto& [roundabout, direct] : {std::pair<std::string_view, std::string_view>{"would it be possible for you to ", "could you "},
                                             {"is it possible for you to ", "can you "}}) {
        if (lowercase(opened).starts_with(roundabout)) opened = std::string(direct) + opened.substr(roundabout.size());
    }
    std::string asked;
    const std::vector<std::string> words = splitOn(opened, ' ');
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string before = i > 0 ? bareWord(words[i - 1]) : "";
        const bool polite = i > 0 && i + 1 < words.size() && words[i] == bareWord(words[i]) &&
                            isOneOf(words[i], kPolite) && (before == "you" || before == "to" || isOneOf(before, kModals));
        if (!polite) asked += (asked.empty() ? "" : " ") + words[i];
    }
    std::optional<YesNoStatement> statement = statementsOf(withoutOtherSide(asked));
    if (statement) statement->affirmative = affirmed(statement->affirmative);
    return statement;
}

}  // namespace penloom::platform::rephraser::local
