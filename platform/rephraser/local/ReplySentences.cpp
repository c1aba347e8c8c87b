// Answers worded from the question they answer.
#include "platform/rephraser/local/ReplySentences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/rephraser/local/AsciiText.h"
#include "platform/rephraser/local/QuestionWords.h"
#include "platform/rephraser/local/IncomingMessage.h"
#include "platform/rephraser/local/WordLists.h"
#include "platform/rephraser/local/YesNoStatement.h"

namespace penloom::platform::rephraser::local {

namespace {


constexpr auto kPronouns = std::to_array<std::string_view>({"you", "we", "i", "they", "he", "she", "it"});
// std::vector<std::string> that make an answer a clause of its own: "Tom is vegetarian".
constexpr auto kClauseWords = std::to_array<std::string_view>(
    {"i", "i'm", "i\u2019m", "i'd", "i\u2019d", "i'll", "i\u2019ll", "we", "we're", "we\u2019re", "is", "are",
     "was", "were", "will", "can", "can't", "can\u2019t", "won't", "won\u2019t", "would", "should", "has",
     "have", "need", "needs", "prefer", "prefers", "think", "works", "suits", "sounds", "want", "wants", "like",
     "likes", "don't", "don\u2019t", "doesn't", "doesn\u2019t"});
// Words that open a clause as its subject: "it looks great".
constexpr auto kSubjects = std::to_array<std::string_view>(
    {"i", "we", "you", "it", "they", "he", "she", "there", "that", "this", "everything", "nothing"});
// Words that open what a question adds after its verb: "order for the dinner".
constexpr auto kTrailingPrepositions =
    std::to_array<std::string_view>({"for", "at", "in", "on", "during", "before", "after", "with", "by"});
// Words that say how the writer is, after "I’m": "busy", "not available".
constexpr auto kStates = std::to_array<std::string_view>(
    {"busy", "available", "unavailable", "free", "away", "out", "off", "sick", "ill", "travelling", "traveling",
     "swamped", "around"});
// Days a question names by a word of their own.
constexpr auto kDays = std::to_array<std::string_view>({"today", "tonight", "tomorrow"});
// A whole answer that denies what was asked.
// Subjects with which the replier speaks for themself: "I'll join online", "We've booked".
constexpr auto kWritersOwn = std::to_array<std::string_view>(
    {"i", "i'll", "i\u2019ll", "i'm", "i\u2019m", "i'd", "i\u2019d", "i've", "i\u2019ve", "we", "we'll",
     "we\u2019ll", "we're", "we\u2019re", "we'd", "we\u2019d", "we've", "we\u2019ve"});
constexpr auto kNothing = std::to_array<std::string_view>({"none", "nothing", "nobody", "nope", "no-one"});
// Opening words of a place that takes "at" after a verb: "meet at the café".
constexpr auto kPlaceDeterminers = std::to_array<std::string_view>({"the", "a", "an", "my", "your", "our", "their"});
// Opening words of an answer that stay in lower case inside a sentence.
constexpr auto kLowerOpenings = std::to_array<std::string_view>(
    {"the", "a", "an", "about", "around", "by", "on", "at", "in", "next", "this", "some", "any", "maybe",
     "probably", "only", "both", "just", "after", "before", "until", "my", "our", "his", "her", "their", "every",
     "all", "half", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "roughly",
     "approximately", "at least", "most", "sometime", "early", "late", "later", "tomorrow", "today", "tonight",
     "end", "start", "beginning", "mid", "midday", "noon", "around", "either", "whichever", "more", "less", "fewer",
     "too", "better", "longer", "shorter", "cheaper"});

// Words by which a yes/no question asks the reader to name something; "some"
// is left out, as "Would you like some cake?" is an offer taken or declined.
constexpr auto kIndefinites = std::to_array<std::string_view>(
    {"any", "anything", "anyone", "anybody", "something", "someone", "somebody"});
// Things a person lists or spells out rather than affirms.
constexpr auto kDetailNouns = std::to_array<std::string_view>(
    {"questions", "requirements", "needs", "allergies", "preferences", "suggestions", "ideas", "comments",
     "thoughts", "feedback", "adjustments", "restrictions", "concerns", "requests", "recommendations"});
// Verbs that ask the reader to come up with a thing, whatever its object.
constexpr auto kNamingVerbs = std::to_array<std::string_view>({"suggest", "recommend", "name", "propose", "nominate"});
// Verbs that ask for a fact of the reader's: "confirm your address".
constexpr auto kGivingVerbs = std::to_array<std::string_view>({"confirm", "provide", "give", "tell", "share", "send"});

// Whether words[i] asks for a fact of the reader's: "confirm", or the "know" of "let me know your notice period".
bool asksToBeGiven(const std::vector<std::string>& words, std::size_t i) {
    const std::string verb = bareWord(words[i]);
    if (isOneOf(verb, kGivingVerbs)) return true;
    return verb == "know" && i >= 2 && (bareWord(words[i - 1]) == "me" || bareWord(words[i - 1]) == "us") &&
           bareWord(words[i - 2]) == "let";
}

// Where the object of a giving verb at `verb` starts, past "me", "us" and "please".
std::size_t objectAfter(const std::vector<std::string>& words, std::size_t verb) {
    std::size_t object = verb + 1;
    while (object < words.size() &&
           isOneOf(bareWord(words[object]), std::to_array<std::string_view>({"me", "us", "please"}))) {
        ++object;
    }
    return object;
}

// Verbs that say what fits the reader: "Which *suits* you better?".
constexpr auto kFitVerbs = std::to_array<std::string_view>({"suits", "works", "fits", "sounds", "looks"});

// The preposition a question left without its object, at its end ("book
// for") or before another preposition ("the van from on Saturday").
std::optional<std::size_t> strandedPreposition(const std::string& statement) {
    static constexpr auto kStrandable = std::to_array<std::string_view>(
        {"for", "from", "to", "with", "at", "on", "in", "about", "by", "of", "until", "till"});
    const std::vector<std::string> words = splitOn(statement, ' ');
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (!isOneOf(bareWord(words[i]), kStrandable)) continue;
        if (i + 1 == words.size() || isOneOf(bareWord(words[i + 1]), kStrandable)) return i;
    }
    return std::nullopt;
}

bool startsWithYesOrNo(const std::string& answer) {
    const std::string lower = lowercase(answer);
    return lower.starts_with("yes,") || lower.starts_with("no,") || lower.starts_with("yes ") || lower.starts_with("no ");
}

std::vector<std::string> questionWordsOf(const std::string& question) {
    std::string_view text = question;
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.remove_suffix(1);
    // "which part you'll be singing (soprano, alto, tenor or bass)": the options in brackets are no part of
    // the sentence the answer is said in.
    std::string unbracketed;
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (depth == 0) unbracketed += c;
        if (c == ')' && depth > 0) --depth;
    }
    std::vector<std::string> words = splitOn(trimmed(unbracketed), ' ');
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    // "What's the deadline?" asks "What is the deadline?".
    for (const std::string_view contraction : {"'s", "\u2019s"}) {
        if (words.empty() || !words[0].ends_with(contraction)) continue;
        const std::string opening = words[0].substr(0, words[0].size() - contraction.size());
        if (!isOneOf(lowercase(opening), kQuestionWords)) continue;
        words[0] = opening;
        words.insert(words.begin() + 1, "is");
    }
    return words;
}

std::string joinedFrom(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// Words that open a clause leading another: "If it rains, we'll go inside" is one sentence.
constexpr auto kLeading = std::to_array<std::string_view>(
    {"if", "when", "as", "because", "since", "although", "though", "once", "unless", "while", "before", "after",
     "whether", "until", "so"});

// Verbs that open an instruction typed as the answer: "Ask for Jamal at reception".
constexpr auto kInstructionVerbs = std::to_array<std::string_view>(
    {"ask", "send", "use", "call", "bring", "take", "wait", "go", "come", "check", "try", "leave", "meet", "contact",
     "email", "talk", "speak", "book", "pick", "put", "keep", "let", "see", "please", "tell", "give", "drop", "park",
     "follow", "ring", "text", "message", "write", "read", "look", "don't", "don\u2019t", "feel", "make"});
// Contractions that open a clause: "It's on the card next to the door".
constexpr auto kClauseOpenings = std::to_array<std::string_view>(
    {"it's", "it\u2019s", "that's", "that\u2019s", "there's", "there\u2019s", "he's", "he\u2019s", "she's",
     "she\u2019s", "they're", "they\u2019re", "we'll", "we\u2019ll", "let's", "let\u2019s", "you're", "you\u2019re"});

// "Dinner tonight?", "Dietary needs?": a question with neither a verb nor a question word.
bool hasNoVerb(const std::vector<std::string>& words) {
    return std::none_of(words.begin(), words.end(), [](const std::string& word) {
        return isOneOf(bareWord(word), kAuxiliaries) || isOneOf(bareWord(word), kQuestionWords);
    });
}

// There are none of what was asked after: "any allergies" gives "No allergies.".
std::string noneOf(std::string asked) {
    if (asked.starts_with("any ")) asked.erase(0, 4);
    return sentenceOf("No " + asked);
}

bool looksLikeClause(const std::string& answer) {
    std::vector<std::string> words = splitOn(answer, ' ');
    // "just come round the back" is an instruction by its verb; "just yourselves" is not.
    while (words.size() > 1 && (bareWord(words[0]) == "just" || bareWord(words[0]) == "please")) words.erase(words.begin());
    if (words.empty()) return false;
    const std::string opening = lowercase(words[0]);
    // "We've already picked a grey": the writer's own contraction opens a clause.
    if (isOneOf(opening, kClauseOpenings) || (words.size() >= 2 && isOneOf(bareWord(opening), kInstructionVerbs)) ||
        (words.size() >= 2 && opening.find_first_of("'\xE2") != std::string::npos && isOneOf(bareWord(opening), kWritersOwn))) {
        return true;
    }
    // "it looks great": a subject and whatever follows it; "that new place" is a
    // noun phrase, as "that" and "this" open a clause only before its verb.
    if (words.size() >= 2 && isOneOf(bareWord(words[0]), kSubjects)) {
        const std::string first = bareWord(words[0]);
        const std::string next = bareWord(words[1]);
        if ((first != "that" && first != "this") || isOneOf(next, kClauseWords) ||
            (next.size() > 2 && next.ends_with('s') && !next.ends_with("ss"))) {
            return true;
        }
    }
    return words.size() >= 2 &&
           std::any_of(words.begin(), words.end(), [](const std::string& w) { return isOneOf(bareWord(w), kClauseWords); });
}

// "Homemade jam and cakes", "Up to an hour": the capital a typed answer opens with is the sentence's,
// as its word is an everyday one written in lower case. A later capital on an everyday word makes the
// whole a title ("Lessons in Chemistry"), which keeps its capitals; a name later on ("Lego") does not.
bool capitalOnlyOpens(const std::string& answer) {
    const std::vector<std::string> words = splitOn(answer, ' ');
    const WordLists& lists = WordLists::shared();
    const auto everyday = [&](const std::string& word) {
        const std::string lower = lowercase(bareWord(word));
        return lists.commonness(lower).has_value() && !lists.capitalizedCommonness(lower) && !lists.isProperName(lower);
    };
    const std::string& first = words.front();
    if (first.size() < 2 || !std::isupper(static_cast<unsigned char>(first[0])) ||
        std::any_of(first.begin() + 1, first.end(), [](unsigned char c) { return std::isupper(c); }) || !everyday(first)) {
        return false;
    }
    return std::none_of(words.begin() + 1, words.end(), [&](const std::string& word) {
        return !word.empty() && std::isupper(static_cast<unsigned char>(word[0])) && everyday(word);
    });
}

// The answer as it reads inside a sentence: "The small one" stays at the
// start, "About five hours" becomes "about five hours" after a verb.
std::string inside(const std::string& answer) {
    // "24th and 25th" named alone are days of the month: "the 24th and 25th".
    if (!answer.empty() && std::isdigit(static_cast<unsigned char>(answer[0])) &&
        withPreposition(answer).starts_with("on the ")) {
        return "the " + answer;
    }
    if (answer.empty() || (!isOneOf(bareWord(splitOn(answer, ' ').front()), kLowerOpenings) && !capitalOnlyOpens(answer))) {
        return answer;
    }
    std::string lowered = answer;
    lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
    return lowered;
}

// Verbs of going somewhere, whose place takes "to": "going to the Thai place".
constexpr auto kMotionVerbs = std::to_array<std::string_view>(
    {"go", "going", "goes", "head", "heading", "come", "coming", "travel", "travelling", "traveling", "move",
     "moving", "fly", "flying", "drive", "driving", "get", "getting", "send", "sending", "deliver", "delivered",
     "post", "ship", "forward", "bring", "take"});

bool opensWithPreposition(const std::string& answer) {
    static constexpr auto kPlacePrepositions = std::to_array<std::string_view>(
        {"at", "in", "on", "to", "by", "near", "outside", "inside", "behind", "opposite", "from", "into", "round",
         "back", "home", "abroad", "away", "out", "over", "across", "towards", "toward", "straight", "there", "here"});
    return isOneOf(bareWord(splitOn(answer, ' ').front()), kPlacePrepositions);
}

std::string withoutFullStop(std::string text) {
    text = trimmed(text);
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Auxiliaries a question puts before a noun-phrase subject: "When could *your team* start?".
constexpr auto kModalsAndDo = std::to_array<std::string_view>(
    {"can", "could", "will", "would", "should", "shall", "may", "might", "must", "do", "does"});

// The verb as the statement says it after its subject: "does … start" gives
// "starts", "do … need" "need", "will … need" "will need".
std::string actedWith(const std::string& auxiliary, std::string verb) {
    if (auxiliary == "does") return verb + (verb.ends_with("s") || verb.ends_with("sh") || verb.ends_with("ch") ? "es" : "s");
    if (auxiliary == "do") return verb;
    return auxiliary + " " + verb;
}

// "When could your team start?" answered "next month": "My team could start
// next month." The subject is a noun phrase after the auxiliary, and its verb
// the first word a preposition, a determiner or the question's end follows.
std::optional<std::string> withNounSubject(const std::vector<std::string>& words, const std::string& asking, bool when,
                                           const std::string& answer) {
    const std::string auxiliary = bareWord(words[1]);
    if (!isOneOf(auxiliary, kModalsAndDo) || words.size() < 5 || !isOneOf(bareWord(words[2]), kPlaceDeterminers) ||
        (asking != "when" && asking != "where") ||
        std::any_of(words.begin(), words.end(), [](const std::string& word) { return bareWord(word) == "be"; })) {
        return std::nullopt;
    }
    const auto endsVerb = [&](std::size_t i) {
        const std::string next = i + 1 < words.size() ? bareWord(words[i + 1]) : "";
        return next.empty() || isOneOf(next, kTrailingPrepositions) || isOneOf(next, kPlaceDeterminers) ||
               isOneOf(next, kPronouns) || next == "to" || next == "from" || isWeekday(next) || isOneOf(next, kDays);
    };
    std::size_t verbAt = 4;
    while (verbAt < words.size() && !endsVerb(verbAt)) ++verbAt;
    if (verbAt >= words.size() || verbAt > 5) return std::nullopt;
    std::string subject;
    for (std::size_t i = 2; i < verbAt; ++i) subject += (subject.empty() ? "" : " ") + words[i];
    const std::string acting = actedWith(auxiliary, words[verbAt]);
    std::string placed = when ? withPreposition(inside(answer)) : inside(answer);
    if (asking == "where" && isOneOf(bareWord(splitOn(placed, ' ').front()), kPlaceDeterminers)) placed = "at " + placed;
    const std::string rest = joinedFrom(words, verbAt + 1);
    return sentenceOf(spokenBack(subject) + " " + acting + (rest.empty() ? "" : " " + spokenBack(rest)) + " " + placed);
}

// The answer to a question asking for "anything" or "any" of something, put
// in its place: "Do you need anything from me?" answered "the figures" gives
// "I need the figures from you."
std::optional<std::string> namingWhatWasAsked(const std::string& question, const std::string& answer) {
    const auto statement = statementsAnswering(question);
    if (!statement) return std::nullopt;
    std::vector<std::string> said = splitOn(statement->affirmative, ' ');
    // "Is there anything we should change?": what there is, said plainly.
    if (said.size() > 2 && bareWord(said[0]) == "there" && isOneOf(bareWord(said[1]), std::to_array<std::string_view>({"is", "are", "was", "were"})) &&
        (bareWord(said[2]) == "something" || bareWord(said[2]) == "anything")) {
        // "Yes, there was something you could have done better: too few new films."
        said[2] = "something";
        return "Yes, " + joinedFrom(said, 0) + ": " + inside(answer) + ".";
    }
    for (std::size_t i = 0; i < said.size(); ++i) {
        const std::string bare = bareWord(said[i]);
        if (bare == "something" || bare == "someone" || bare == "somebody") {
            said[i] = inside(answer) + said[i].substr(bare.size());
            // "bring someone else along" answered "my cousin Rob": "bring my cousin Rob along".
            if (i + 1 < said.size() && bareWord(said[i + 1]) == "else") said.erase(said.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return sentenceOf(joinedFrom(said, 0));
        }
    }
    // "Do you have dietary requirements?" answered "vegetarian": "Yes, I have dietary requirements: vegetarian."
    const bool some = std::any_of(said.begin(), said.end(), [](const std::string& word) {
        return bareWord(word) == "some" || isOneOf(bareWord(word), kDetailNouns);
    });
    if (some) return "Yes, " + statement->affirmative + ": " + inside(answer) + ".";
    // "Is the booking for a special occasion?" answered "my wife's birthday": one's own names which it is.
    static constexpr auto kPossessives = std::to_array<std::string_view>({"my", "our", "his", "her", "their"});
    const std::vector<std::string> typed = splitOn(answer, ' ');
    const bool ofAKind = std::any_of(said.begin(), said.end(), [](const std::string& word) {
        return isOneOf(bareWord(word), std::to_array<std::string_view>({"a", "an"}));
    });
    if (ofAKind && typed.size() > 1 && isOneOf(lowercase(bareWord(typed.front())), kPossessives) &&
        answer.find_first_of(",;") == std::string::npos) {
        return "Yes, " + statement->affirmative + ": " + inside(answer) + ".";
    }
    return std::nullopt;
}

// The detail a question asked the reader to name or give, in a sentence of
// its own: "Could you suggest another reviewer?" answered "Dr. Solberg" gives
// "I’d suggest Dr. Solberg."; "Can you confirm your VAT number?" answered
// "GB 284" gives "My VAT number is GB 284.".
std::optional<std::string> givenDetail(const std::vector<std::string>& words, const std::string& answer) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string verb = bareWord(words[i]);
        if (isOneOf(verb, kNamingVerbs)) return "I\u2019d " + verb + " " + inside(answer) + ".";
        if (!asksToBeGiven(words, i)) continue;
        const std::size_t object = objectAfter(words, i);
        // "tell us a better day", "give me another time": a day or a time the reader puts forward.
        static constexpr auto kSuggested = std::to_array<std::string_view>(
            {"day", "time", "date", "slot", "week", "morning", "afternoon", "evening", "place", "venue"});
        const bool putForward = object + 1 < words.size() &&
                                isOneOf(bareWord(words[object]), std::to_array<std::string_view>({"a", "an", "another"})) &&
                                isOneOf(bareWord(words.back()), kSuggested);
        if (putForward) return "I\u2019d suggest " + inside(answer) + ".";
        // "confirm your address", "confirm the delivery address": the thing given, named by the answer; what
        // follows its noun ("your new address for the cards") stays with it.
        constexpr std::size_t kMaxThingWords = 4;
        std::size_t headEnd = object + 1;
        while (headEnd < words.size() && !isOneOf(bareWord(words[headEnd]), kTrailingPrepositions)) ++headEnd;
        if (object + 1 >= words.size() || (bareWord(words[object]) != "your" && bareWord(words[object]) != "the") ||
            headEnd - object > kMaxThingWords) {
            return std::nullopt;
        }
        const std::string thing = bareWord(words[headEnd - 1]);
        // "let us know your availability for an interview": when the reader is available.
        if (thing == "availability" && bareWord(words[object]) == "your") {
            const std::string rest = joinedFrom(words, headEnd);
            return sentenceOf("I\u2019m available" + (rest.empty() ? "" : " " + spokenBack(rest)) + " " +
                              withPreposition(inside(answer)));
        }
        const bool plural = thing.size() > 3 && thing.ends_with('s') && !thing.ends_with("ss");
        return sentenceOf(spokenBack(joinedFrom(words, object)) + (plural ? " are " : " is ") + inside(answer));
    }
    return std::nullopt;
}

// What the reader asks the writer to do, when the question offers to do
// "anything": "Is there anything you would like us to add to the caption?"
// answered "that I raised £300" gives "Please add to the caption that I
// raised £300."; "Do you want us to bring anything?" answered "some biscuits"
// gives "Please bring some biscuits.". None for an answer that is a sentence
// of its own ("I'll bring wine") or says no.
std::optional<std::string> askedOfWriter(const std::vector<std::string>& words, const std::string& answer) {
    const std::vector<std::string> said = splitOn(answer, ' ');
    const std::string opening = bareWord(said.front());
    const bool thatClause = opening == "that" && said.size() > 2 && looksLikeClause(joinedFrom(said, 1));
    if (!thatClause && (looksLikeClause(answer) || startsWithYesOrNo(answer) || isOneOf(opening, kNothing) ||
                        opening == "not" || opening == "no")) {
        return std::nullopt;
    }
    const bool offersAnything = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return bareWord(word) == "anything" || bareWord(word) == "something";
    });
    if (!offersAnything) return std::nullopt;
    for (std::size_t i = 1; i + 2 < words.size(); ++i) {
        const std::string wish = bareWord(words[i - 1]);
        const bool wished = (wish == "want" || wish == "like" || wish == "need") &&
                            (bareWord(words[i]) == "me" || bareWord(words[i]) == "us") && bareWord(words[i + 1]) == "to";
        // "Shall we bring anything for lunch?" offers the same.
        const bool offered = (wish == "shall" || wish == "should") && (bareWord(words[i]) == "we" || bareWord(words[i]) == "i");
        if (!wished && !offered) continue;
        const std::size_t verbAt = wished ? i + 2 : i + 1;
        std::vector<std::string> rest;
        for (std::size_t j = verbAt + 1; j < words.size(); ++j) {
            if (bareWord(words[j]) != "anything" && bareWord(words[j]) != "something") rest.push_back(words[j]);
        }
        const std::string after = rest.empty() ? "" : " " + spokenBack(joinedFrom(rest, 0));
        const std::string verb = bareWord(words[verbAt]);
        // "just yourselves": "Please just bring yourselves".
        if (!thatClause && opening == "just" && said.size() > 1) {
            return "Please just " + verb + " " + joinedFrom(said, 1) + after + ".";
        }
        // "Maybe a pudding": the doubt opens the sentence, "Maybe bring a pudding".
        if (!thatClause && (opening == "maybe" || opening == "perhaps") && said.size() > 1) {
            return capitalized(opening) + " " + verb + " " + joinedFrom(said, 1) + after + ".";
        }
        // A clause goes last, after what the verb adds: "add to the caption that ...".
        return thatClause ? "Please " + verb + after + " " + answer + "." : "Please " + verb + " " + answer + after + ".";
    }
    return std::nullopt;
}

// Whether a count given as an answer names what it counts: "two adults and a baby" and "three of us" do,
// "about 90" and "three or four" do not.
bool namesItsOwnThings(const std::string& answer) {
    static constexpr auto kCountWords = std::to_array<std::string_view>(
        {"a", "an", "about", "around", "roughly", "approximately", "only", "just", "maybe", "probably", "over",
         "under", "up", "to", "or", "and", "few", "couple", "several", "dozen", "half", "lots", "of", "all", "both",
         "none", "no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
         "twelve", "fifteen", "twenty", "thirty", "forty", "fifty", "hundred", "more", "less", "than", "at", "least",
         "most", "max", "maximum", "min", "minimum", "ish", "the"});
    for (const std::string& word : splitOn(lowercase(answer), ' ')) {
        const std::string bare = bareWord(word);
        if (bare.empty() || !std::isalpha(static_cast<unsigned char>(bare[0])) || isOneOf(bare, kCountWords)) continue;
        return true;
    }
    return false;
}

// "What size company T-shirt would you like?" answered "Medium": the size describes the thing the
// question names, "a medium company T-shirt". None unless the question asks for a kind of a thing
// named before its auxiliary and the answer is a bare word or two.
std::optional<std::string> kindDescribed(const std::vector<std::string>& words, std::size_t auxiliary, const std::string& answer) {
    static constexpr auto kKinds = std::to_array<std::string_view>(
        {"size", "colour", "color", "type", "kind", "sort", "flavour", "flavor", "style", "shade"});
    const std::string asking = bareWord(words[0]);
    const std::vector<std::string> answerWords = splitOn(lowercase(answer), ' ');
    const bool bare = !answerWords.empty() && answerWords.size() <= 2 &&
                      !isOneOf(bareWord(answerWords.front()), kPlaceDeterminers) &&
                      std::none_of(answer.begin(), answer.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if ((asking != "what" && asking != "which") || auxiliary <= 2 || !isOneOf(bareWord(words[1]), kKinds) || !bare ||
        looksLikeClause(answer)) {
        return std::nullopt;
    }
    std::string described = answer;
    // "Medium" is a word of the sentence; "XL" keeps its capitals.
    if (described.size() > 1 && std::islower(static_cast<unsigned char>(described[1]))) {
        described[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(described[0])));
    }
    const std::string thing = joinedFrom(std::vector<std::string>(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(auxiliary)), 0);
    const std::string last = bareWord(words[auxiliary - 1]);
    const bool plural = last.size() > 3 && last.ends_with('s') && !last.ends_with("ss");
    const bool vowel = std::string_view("aeiou").find(static_cast<char>(std::tolower(static_cast<unsigned char>(described[0])))) != std::string_view::npos;
    return (plural ? "" : vowel ? "an " : "a ") + described + " " + thing;
}

// Whether a typed answer opens with a count: "two", "about 40", "just the one"; "just me" counts no number.
bool countsSomething(const std::string& typed) {
    static constexpr auto kCountWords = std::to_array<std::string_view>(
        {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve", "twenty",
         "thirty", "forty", "fifty", "hundred", "a", "an", "both", "all", "none", "no", "several", "a few", "few",
         "dozen", "half", "single", "couple", "many", "most"});
    static constexpr auto kLeadingHedges = std::to_array<std::string_view>(
        {"just", "only", "about", "around", "roughly", "maybe", "probably", "approximately", "the", "at", "least",
         "up", "to", "over", "under", "nearly", "almost", "possibly"});
    for (const std::string& word : splitOn(lowercase(typed), ' ')) {
        const std::string bare = bareWord(word);
        if (isOneOf(bare, kLeadingHedges)) continue;
        return isOneOf(bare, kCountWords) ||
               std::any_of(bare.begin(), bare.end(), [](unsigned char c) { return std::isdigit(c); });
    }
    return false;
}

// A count typed with who it takes in: "4 including me" is the count "4" and "including me", "7 with Tom's
// brother" the count "7" and "with Tom's brother".
std::pair<std::string, std::string> countAndWhoItTakesIn(const std::string& answer) {
    static constexpr auto kTakingIn = std::to_array<std::string_view>(
        {" including ", " incl. ", " incl ", " plus ", " counting ", " not counting ", " excluding ", " without ",
         " with "});
    const std::string lower = lowercase(answer);
    std::size_t at = std::string::npos;
    for (const std::string_view phrase : kTakingIn) {
        if (const auto found = lower.find(phrase); found != std::string::npos && found > 0 && found < at) at = found;
    }
    if (lower.ends_with(" me included")) at = std::min(at, lower.size() - std::string_view(" me included").size());
    // "Two, me and my partner": who they are, after the comma.
    if (const std::size_t comma = lower.find(", "); at == std::string::npos && comma != std::string::npos &&
                                                    countsSomething(answer.substr(0, comma))) {
        return {answer.substr(0, comma), trimmed(std::string_view(answer).substr(comma + 2))};
    }
    if (at == std::string::npos) return {answer, ""};
    std::string count = trimmed(std::string_view(answer).substr(0, at));
    while (!count.empty() && (count.back() == ',' || count.back() == '(')) count.pop_back();
    std::string takenIn = trimmed(std::string_view(answer).substr(at));
    while (!takenIn.empty() && takenIn.back() == ')') takenIn.pop_back();
    return {trimmed(count), takenIn};
}

// Whether a count is one: "just one", "the one", "1".
bool countsOne(const std::string& count) {
    static constexpr auto kOne = std::to_array<std::string_view>(
        {"1", "one", "just one", "only one", "a single", "just 1", "only 1", "just the one", "the one", "only the one"});
    return isOneOf(lowercase(count), kOne);
}

// "permits" counted one is "permit"; "people" one "person".
std::string singular(const std::string& noun) {
    if (noun == "people") return "person";
    if (noun == "children") return "child";
    if (noun.size() > 4 && noun.ends_with("ies")) return noun.substr(0, noun.size() - 3) + "y";
    if (noun.size() > 3 && noun.ends_with('s') && !noun.ends_with("ss")) return noun.substr(0, noun.size() - 1);
    return noun;
}

// A "how many" question answered with a count, the counted noun after it:
// "How many people from your team will attend?" answered "4 including me"
// gives "4 people from my team, including me, will attend."; where a subject
// of its own follows the auxiliary ("How many permits will your household
// need?"), the count is its object: "My household will need just one permit.".
std::string countedAnswer(const std::vector<std::string>& words, std::size_t auxiliary, const std::string& answer) {
    const auto [count, takenIn] = countAndWhoItTakesIn(answer);
    const bool one = countsOne(count);
    // The counted noun is the last before a preposition: "brown bins", "people *from* your team".
    std::size_t head = 2;
    while (head + 1 < auxiliary && !isOneOf(bareWord(words[head + 1]), kTrailingPrepositions) &&
           bareWord(words[head + 1]) != "from" && bareWord(words[head + 1]) != "of") {
        ++head;
    }
    // "How many from your household will come?" counts no noun of its own.
    const bool noNoun = isOneOf(bareWord(words[2]), kTrailingPrepositions) || bareWord(words[2]) == "from" ||
                        bareWord(words[2]) == "of";
    const bool named = !noNoun &&
                       (lowercase(count).find(bareWord(words[head])) != std::string::npos || namesItsOwnThings(count));
    std::vector<std::string> phrase(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(auxiliary));
    if (one && !noNoun) phrase[head - 2] = singular(phrase[head - 2]);
    // A count that names its own things ("three of us") keeps only what the question adds after the noun.
    if (named) phrase.erase(phrase.begin(), phrase.begin() + static_cast<std::ptrdiff_t>(head - 1));
    const std::string described = spokenBack(joinedFrom(phrase, 0));
    const std::string counted = inside(count) + (described.empty() ? "" : " " + described);
    const std::string aux = bareWord(words[auxiliary]);
    static constexpr auto kOwners = std::to_array<std::string_view>({"your", "the", "my", "our", "their", "his", "her"});
    if (isOneOf(aux, kModalsAndDo) && auxiliary + 2 < words.size() && isOneOf(bareWord(words[auxiliary + 1]), kOwners)) {
        // The verb is the word a preposition, a time or the question's end follows; the subject's noun
        // before it is one word or two ("your tennis club").
        const auto endsVerb = [&](std::size_t i) {
            const std::string next = i + 1 < words.size() ? bareWord(words[i + 1]) : "";
            return next.empty() || isOneOf(next, kTrailingPrepositions) || isOneOf(next, kPlaceDeterminers) ||
                   next == "to" || next == "this" || next == "next" || next == "each" || next == "per";
        };
        std::size_t verbAt = auxiliary + 3;
        if (verbAt + 1 < words.size() && !endsVerb(verbAt) && endsVerb(verbAt + 1)) ++verbAt;
        if (verbAt >= words.size()) verbAt = auxiliary + 2;
        const std::string subject = joinedFrom(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(auxiliary) + 1,
                                                                        words.begin() + static_cast<std::ptrdiff_t>(verbAt)), 0);
        std::string acting = actedWith(aux, words[verbAt]);
        std::size_t restAt = verbAt + 1;
        // "would your office like to book": the count is what is booked, "would like to book two tables".
        if (restAt + 1 < words.size() && bareWord(words[restAt]) == "to" && !isOneOf(bareWord(words[restAt + 1]), kPlaceDeterminers)) {
            acting += " to " + words[restAt + 1];
            restAt += 2;
        }
        const std::string rest = joinedFrom(words, restAt);
        return sentenceOf(capitalized(spokenBack(subject)) + " " + acting + " " + counted +
                          (takenIn.empty() ? "" : ", " + takenIn) + (rest.empty() ? "" : " " + spokenBack(rest)));
    }
    // One is singular: "Just the one brown bin is registered".
    std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(auxiliary), words.end());
    if (one && !named) {
        const std::string verb = bareWord(rest.front());
        if (verb == "are") rest.front() = "is";
        else if (verb == "were") rest.front() = "was";
        else if (verb == "have") rest.front() = "has";
    }
    return sentenceOf(counted + (takenIn.empty() ? "" : ", " + takenIn + ",") + " " + spokenBack(joinedFrom(rest, 0)));
}

// A number typed where a question asks for one: "could you let me have a phone number?" answered
// "07700 900318" gives "My phone number is 07700 900318.". None unless the answer is the number alone.
std::optional<std::string> numberGiven(const std::vector<std::string>& words, const std::string& answer) {
    const auto digits = std::count_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isdigit(c); });
    const bool onlyNumber = digits >= 5 && std::all_of(answer.begin(), answer.end(), [](unsigned char c) {
        return std::isdigit(c) || c == ' ' || c == '+' || c == '-' || c == '(' || c == ')';
    });
    if (!onlyNumber) return std::nullopt;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (bareWord(words[i]) != "number") continue;
        const std::string kind = bareWord(words[i - 1]);
        const bool named = kind != "a" && kind != "your" && kind != "the" && kind != "any";
        return sentenceOf("My " + (named ? kind + " " : std::string()) + "number is " + answer);
    }
    return std::nullopt;
}

// Verbs by which a question asks to be told something: "Could you confirm the meter reading?".
constexpr auto kTellingVerbs =
    std::to_array<std::string_view>({"tell", "confirm", "give", "send", "share", "remind", "check"});
constexpr auto kObjects = std::to_array<std::string_view>({"me", "us", "him", "her", "them"});

// A short answer that no frame of the question fits, introduced by what it
// is about rather than left as a bare fragment: "About the meter reading I
// submitted on 2 January: 41,203 kWh.". None when the question names nothing
// to be told.
std::optional<std::string> introducedAnswer(const std::vector<std::string>& words, const std::string& answer) {
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (!isOneOf(bareWord(words[i]), kTellingVerbs)) continue;
        std::size_t from = i + 1;
        if (isOneOf(bareWord(words[from]), kObjects)) ++from;
        if (from >= words.size()) return std::nullopt;
        // "Could you confirm when payment will be made?": the clause is said, with the answer as its time.
        const std::string opening = bareWord(words[from]);
        if ((opening == "when" || opening == "where") && from + 2 < words.size()) {
            const std::string said = inside(answer);
            return sentenceOf(spokenBack(joinedFrom(words, from + 1)) + " " + (opening == "when" ? withPreposition(said) : said));
        }
        // "the reading you submitted" is said back as "the reading I submitted".
        return "About " + spokenBack(joinedFrom(words, from)) + ": " + inside(answer) + ".";
    }
    return std::nullopt;
}

}  // namespace

// Whether a yes/no question asks for something the reader names, so that a
// bare yes or no would leave its point unsaid: "Can you bring something?",
// "Do you have dietary requirements?", "Could you suggest another reviewer?",
// "Can you confirm your VAT number?".
bool invitesDetail(const std::string& question) {
    const std::vector<std::string> words = splitOn(question, ' ');
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = bareWord(words[i]);
        const std::string next = i + 1 < words.size() ? bareWord(words[i + 1]) : std::string();
        // "Any chance you could ...?", "Is there any way ...?" ask a favour.
        if (word == "any" && (next == "chance" || next == "way")) return false;
        if (isOneOf(word, kIndefinites) || isOneOf(word, kDetailNouns)) return true;
        if (i > 0 && isOneOf(word, kNamingVerbs)) return true;
        if (i > 0 && asksToBeGiven(words, i)) {
            const std::size_t object = objectAfter(words, i);
            if (object < words.size() && bareWord(words[object]) == "your") return true;
        }
    }
    return false;
}

std::string sentenceOf(std::string text) {
    text = capitalized(trimmed(text));
    if (text.empty()) return text;
    if (text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

namespace {

// A question that only asks to have a statement confirmed: "There's a strike,
// right?", "It's at 11, isn't it?", "Hope that's ok?", "The menu is better,
// don't you think?". `stated` is the statement said back ("there's a strike"),
// when it is a clause; a tag turned round ("isn't it", "won't you") also gives
// the short answers ("it is", "it isn't"), which serve where nothing is stated
// ("Lovely day, isn't it?").
struct Confirmation {
    std::optional<std::string> stated;
    std::string yes;
    std::string no;
    // "don't you think": the reader is asked for an opinion, not a fact.
    bool opinion = false;
};

// "won't" is "will" said the other way round, "isn't" is "is".
std::string unturnedVerb(const std::string& turned) {
    const std::string_view ending = turned.ends_with("n\u2019t") ? "n\u2019t" : "n't";
    const std::string verb = turned.substr(0, turned.size() - ending.size());
    if (verb == "wo") return "will";
    if (verb == "ca") return "can";
    if (verb == "sha") return "shall";
    if (verb == "ai") return "is";
    return verb;
}

// The short answers a turned tag gives: "aren't you" is answered "I am" or "I'm not".
std::pair<std::string, std::string> shortAnswers(const std::string& turned, const std::string& pronoun) {
    std::string verb = unturnedVerb(turned);
    std::string subject = pronoun == "you" ? "I" : pronoun == "i" ? "you" : pronoun == "that" ? "it" : pronoun;
    if (subject == "I" && verb == "are") verb = "am";
    if (subject == "I" && verb == "were") verb = "was";
    if (subject == "you" && verb == "am") verb = "are";
    if (verb == "am") return {"I am", "I\u2019m not"};
    const std::string negative = verb == "will" ? "won" : verb == "can" ? "ca" : verb == "shall" ? "sha" : verb + "n";
    return {subject + " " + verb, subject + " " + negative + "\u2019t"};
}

std::optional<Confirmation> confirmationAsked(const std::string& question) {
    static constexpr auto kTags = std::to_array<std::string_view>(
        {"right", "yeah", "yes", "correct", "ok", "okay", "no", "innit", "eh", "surely", "am i right", "true"});
    std::string text = trimmed(question);
    while (!text.empty() && (text.back() == '?' || text.back() == ' ')) text.pop_back();
    const std::string lower = lowercase(text);
    Confirmation confirmation;
    std::string stated;
    // "Hope that's ok?", "I hope it's not too late?"
    for (std::string_view lead : {"i hope ", "hope "}) {
        if (lower.starts_with(lead)) {
            stated = text.substr(lead.size());
            break;
        }
    }
    if (stated.empty()) {
        const std::size_t comma = lower.rfind(", ");
        if (comma == std::string::npos) return std::nullopt;
        const std::string tag = lower.substr(comma + 2);
        const std::vector<std::string> tagWords = splitOn(tag, ' ');
        // "isn't it", "won’t they": a verb said the other way round and a pronoun; or "don't you think".
        const bool tagged = isQuestionTag(tag);
        confirmation.opinion = tagged && tagWords.size() > 2;
        if (!tagged && !isOneOf(tag, kTags)) return std::nullopt;
        if (tagged && !confirmation.opinion) std::tie(confirmation.yes, confirmation.no) = shortAnswers(tagWords[0], tagWords[1]);
        stated = text.substr(0, text.rfind(", "));
    }
    // The statement is a clause of its own: "Sunday, right?" states nothing to confirm.
    constexpr std::size_t kFewestWords = 2;
    const std::vector<std::string> statedWords = splitOn(stated, ' ');
    // "You'll be there": a subject with its verb run in.
    const std::string runIn = lowercase(statedWords.front().substr(0, statedWords.front().find_first_of("'\xE2")));
    if (statedWords.size() >= kFewestWords && (looksLikeClause(stated) || isOneOf(runIn, kSubjects))) {
        // "We should invite Sam, don't you agree?": the "we" is the reader's too.
        std::string said = spokenBack(stated, true);
        const std::string first = lowercase(said.substr(0, said.find(' ')));
        if (bareWord(first) != "i" && (isOneOf(bareWord(first), kSubjects) || isOneOf(first, kClauseOpenings) ||
                                        isOneOf(bareWord(first), kLowerOpenings))) {
            said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
        }
        confirmation.stated = said;
    }
    if (!confirmation.stated && confirmation.yes.empty() && !confirmation.opinion) return std::nullopt;
    return confirmation;
}

// "Could you confirm whether this time suits you?" asks whether this time
// suits the reader: the clause after "whether", or none.
std::optional<std::string> confirmedClause(const std::string& question) {
    static constexpr auto kAskings = std::to_array<std::string_view>(
        {"could you confirm ", "can you confirm ", "could you please confirm ", "can you please confirm ",
         "could you let me know ", "could you let us know ", "can you let me know ", "can you let us know ",
         "could you tell me ", "could you tell us ", "can you tell me ", "can you tell us "});
    const std::string lower = lowercase(question);
    for (const std::string_view asking : kAskings) {
        if (!lower.starts_with(asking)) continue;
        std::string rest = question.substr(asking.size());
        for (const std::string_view link : {"whether ", "if "}) {
            if (!lowercase(rest).starts_with(link)) continue;
            rest = trimmed(rest.substr(link.size()));
            while (!rest.empty() && (rest.back() == '?' || rest.back() == '.')) rest.pop_back();
            if (rest.find(' ') == std::string::npos) return std::nullopt;
            return rest;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string yesNoAnswer(const std::string& question, std::string_view answer) {
    if (const auto clause = confirmedClause(question)) {
        // Answered as the question it embeds, where that can be put directly.
        if (const auto direct = directQuestion("whether " + *clause); direct && !confirmedClause(direct->direct))
            return yesNoAnswer(direct->direct, answer);
        const std::string said = spokenBack(*clause);
        if (answer == kYes) return "Yes, " + said + ".";
        if (answer == kNo) return "No, I\u2019m afraid not.";
        return "I\u2019m not sure yet whether " + said + "; I\u2019ll let you know soon.";
    }
    if (const auto confirmation = confirmationAsked(question)) {
        const auto& stated = confirmation->stated;
        if (answer == kYes) {
            if (stated) return "Yes, " + *stated + ".";
            return confirmation->opinion ? "Yes, I agree." : "Yes, " + confirmation->yes + ".";
        }
        if (answer == kNo) {
            if (confirmation->opinion) return stated ? "No, I don\u2019t think " + *stated + "." : "No, I don\u2019t think so.";
            return confirmation->no.empty() ? "No, I\u2019m afraid not." : "No, " + confirmation->no + ".";
        }
        return stated ? "I\u2019m not sure whether " + *stated + "." : "I\u2019m not sure.";
    }
    const auto statement = statementsAnswering(question);
    // Without a statement to turn around, a request is granted or declined and
    // anything else confirmed or denied.
    const std::string opening = bareWord(question.substr(0, question.find(' ')));
    // "Any chance we could meet up?" asks as much as "Could we meet up?".
    bool request = opening == "can" || opening == "could" || opening == "will" || opening == "would" ||
                         opening == "want" || opening == "wanna" || opening == "fancy" ||
                         lowercase(question).find("any chance") != std::string::npos;
    // "Dinner tonight?" has no verb to say back: the proposal itself is taken up.
    const std::vector<std::string> words = questionWordsOf(question);
    const bool verbless = !statement && !words.empty() && !isOneOf(opening, kClippedOpenings) && hasNoVerb(words);
    // "You in?", "You coming?": a clipped invitation to the reader, not a thing proposed.
    const bool invitesReader = verbless && (opening == "you" || opening == "u");
    request = request || invitesReader;
    const bool proposal = verbless && !request;
    if (proposal) {
        std::string proposed = joinedFrom(words, 0);
        proposed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(proposed[0])));
        // "still on for the gym at 7?" proposes the gym at 7.
        for (const std::string_view lead : {"still on for ", "still up for ", "up for ", "down for ", "on for "}) {
            if (proposed.starts_with(lead) && proposed.size() > lead.size()) {
                proposed.erase(0, lead.size());
                break;
            }
        }
        // "Any allergies?" asks whether there are some, and proposes nothing.
        if (proposed.starts_with("any ") && proposed.size() > 4) {
            const std::string asked = proposed.substr(4);
            if (answer == kYes) return "Yes, I have some " + asked + ".";
            if (answer == kNo) return noneOf(asked);
            return "I\u2019m not sure yet about " + asked + "; I\u2019ll let you know soon.";
        }
        if (answer == kYes) return "Yes, " + proposed + " sounds good.";
        if (answer == kNo) return "Unfortunately, " + proposed + " doesn\u2019t work for me.";
        return "I\u2019m not sure yet about " + proposed + "; I\u2019ll let you know soon.";
    }
    // "Any dietary requirements I should know about?": whether the reader has the things asked after.
    if (!statement && !request && opening == "any" && words.size() > 2) {
        std::size_t end = 1;
        while (end < words.size() && !isOneOf(bareWord(words[end]), kPronouns) &&
               !isOneOf(bareWord(words[end]), kAuxiliaries) && !isOneOf(bareWord(words[end]), kQuestionWords) &&
               bareWord(words[end]) != "that") {
            ++end;
        }
        const std::string things = joinedFrom(std::vector<std::string>(words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(end)), 0);
        if (answer == kYes) return "Yes, I have some " + things + ".";
        if (answer == kNo) return "No, I don\u2019t have any " + things + ".";
        return "I\u2019m not sure yet about " + things + "; I\u2019ll let you know soon.";
    }
    if (answer == kYes) {
        if (statement) return "Yes, " + statement->affirmative + ".";
        return request ? "Yes, that works for me." : "Yes, that\u2019s right.";
    }
    if (answer == kNo) {
        if (!statement) return request ? "Unfortunately, I can\u2019t." : "No, I\u2019m afraid not.";
        // "Shall we get dinner first?": a suggestion declined, not a duty denied.
        if (opening == "shall" && words.size() > 1 && bareWord(words[1]) == "we") {
            return "I don\u2019t think " + statement->plain + ".";
        }
        return (statement->asksOfReader ? "Unfortunately, " : "No, ") + statement->negative + ".";
    }
    if (!statement) return "I\u2019m not sure yet and will let you know soon.";
    // "Do you think the team can hit 12 May?": not sure whether it can, rather than whether one thinks so.
    const std::string plain = statement->plain.starts_with("I think ") ? statement->plain.substr(8) : statement->plain;
    if (statement->past) return "I\u2019ll need to check whether " + plain + " and get back to you.";
    return "I\u2019m not sure yet whether " + plain + "; I\u2019ll let you know soon.";
}

std::string chosenAlternative(const EitherOrQuestion::Alternative& alternative) {
    if (isOneOf(bareWord(alternative.asked.substr(0, alternative.asked.find(' '))), kQuestionWords)) {
        // The alternative is in the asker's words: "your office" is the replier's.
        return typedAnswer(alternative.asked, spokenBack(alternative.said));
    }
    // A question the alternatives follow ("Do you want to grab food after,
    // curry or burgers?") is agreed to, and the choice said after it.
    const bool led = lowercase(alternative.asked).find(lowercase(alternative.said)) == std::string::npos;
    // "Would you rather the beach or the mountains?": a thing, not a thing to do, is gone for.
    static constexpr auto kDeterminers =
        std::to_array<std::string_view>({"a", "an", "the", "my", "your", "our", "their", "his", "her"});
    const std::string lowerAsked = lowercase(alternative.asked);
    if (!led && lowerAsked.starts_with("would you rather ") &&
        isOneOf(bareWord(lowercase(alternative.said.substr(0, alternative.said.find(' ')))), kDeterminers)) {
        std::string rest = alternative.asked.substr(lowerAsked.find(lowercase(alternative.said)));
        while (!rest.empty() && rest.back() == '?') rest.pop_back();
        return sentenceOf("I\u2019d go for " + spokenBack(rest));
    }
    // "Should we bring dessert or drinks?": a guest's offer, taken up as "Please bring dessert.".
    for (const std::string_view offer : {"should we bring ", "shall we bring ", "should i bring ", "shall i bring "}) {
        if (led || !lowerAsked.starts_with(offer)) continue;
        std::string brought = alternative.asked.substr(offer.size());
        while (!brought.empty() && brought.back() == '?') brought.pop_back();
        return sentenceOf("Please bring " + spokenBack(brought));
    }
    if (const auto statement = statementsAnswering(alternative.asked)) {
        if (led) return "Yes, " + statement->affirmative + ", and I\u2019d prefer " + inside(alternative.said) + ".";
        // Picking one of two things offered ("Would you like to book it in for the 3rd or the 10th?") is a
        // preference; delight is kept for an invitation ("go on the Friday or the Saturday?", "fancy bowling?").
        static constexpr std::string_view kDelighted = "I\u2019d love to ";
        static constexpr auto kInvitedTo =
            std::to_array<std::string_view>({"go", "come", "join", "meet", "see", "visit", "stay"});
        const bool offered = lowerAsked.starts_with("would you like to ") || lowerAsked.starts_with("do you want to ");
        if (offered && statement->affirmative.starts_with(kDelighted)) {
            const std::string action = statement->affirmative.substr(kDelighted.size());
            if (!isOneOf(bareWord(action.substr(0, action.find(' '))), kInvitedTo)) {
                return sentenceOf("I\u2019d like to " + action);
            }
        }
        return sentenceOf(statement->affirmative);
    }
    // "Will join online", "I can attend in person": an alternative that is already the person's own answer.
    const std::string lowerSaid = lowercase(alternative.said);
    const std::string first = bareWord(lowerSaid.substr(0, lowerSaid.find(' ')));

    static constexpr std::array<std::string_view, 5> kModals = {"will", "can", "could", "would", "shall"};
    if (isOneOf(first, kWritersOwn)) {
        return sentenceOf(alternative.said);
    }
    if (isOneOf(first, kModals) && lowerSaid.find(' ') != std::string::npos) {
        return sentenceOf("I " + lowerSaid);
    }
    // "Mornings work best for me": times of day or week said in the plural take a plural verb.
    static constexpr std::array<std::string_view, 13> kPluralTimes = {
        "mornings", "afternoons", "evenings", "nights", "weekends", "weekdays", "mondays",
        "tuesdays", "wednesdays", "thursdays", "fridays", "saturdays", "sundays"};
    const std::size_t lastSpace = lowerSaid.rfind(' ');
    const bool plural = isOneOf(bareWord(lowerSaid.substr(lastSpace == std::string::npos ? 0 : lastSpace + 1)), kPluralTimes);
    return sentenceOf(alternative.said + (plural ? " work best for me" : " works best for me"));
}

bool speaksForWriter(const std::string& typed) {
    const std::vector<std::string> words = splitOn(trimmed(typed), ' ');
    return words.size() >= 3 && isOneOf(lowercase(bareWord(words.front())), kWritersOwn) && looksLikeClause(typed);
}

std::string withSplicesSplit(const std::string& sentence) {
    static constexpr auto kJoining = std::to_array<std::string_view>(
        {"and", "but", "or", "so", "because", "as", "which", "who", "though", "although", "then", "including", "if",
         "unless", "when", "while", "where", "otherwise", "except", "especially", "ideally", "preferably"});
    const std::vector<std::string> parts = splitOn(sentence, ',');
    std::string said;
    std::string current = parts.empty() ? std::string() : parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string part = trimmed(parts[i]);
        const std::vector<std::string> words = splitOn(part, ' ');
        const bool startsAnew = !parts[i].empty() && parts[i].front() == ' ' && words.size() >= 2 &&
                                !isOneOf(lowercase(bareWord(words[0])), kJoining) &&
                                (isStatement(part) || isOneOf(lowercase(bareWord(words[0])), kInstructionVerbs));
        // What came before is read only where a new clause may start, so a long answer of short
        // comma-parted items is not read again at every comma.
        const auto wholeBefore = [&] {
            // "Yes, I can look over them before 4, send them over": the yes opens a whole clause.
            std::string clause = trimmed(current);
            const std::string first = lowercase(bareWord(clause.substr(0, clause.find(' '))));
            for (const std::string_view reply : {"yes, ", "no, "}) {
                if (lowercase(clause.substr(0, reply.size())) == reply) clause.erase(0, reply.size());
            }
            return !clause.empty() && !isOneOf(first, kLeading) && isStatement(clause);
        };
        if (startsAnew && wholeBefore()) {
            std::string head = trimmed(current);
            while (!head.empty() && head.back() == '.') head.pop_back();
            said += (said.empty() ? "" : " ") + sentenceOf(head);
            current = part;
        } else {
            current += "," + parts[i];
        }
    }
    if (said.empty()) return sentence;
    return said + " " + sentenceOf(trimmed(current));
}

bool isStatement(const std::string& typed) {
    const std::vector<std::string> words = splitOn(trimmed(typed), ' ');
    if (words.size() < 3) return false;
    const std::string first = lowercase(bareWord(words.front()));
    // "our flight lands at 7:40": a noun with its determiner, then a verb of its own and what follows it.
    const std::string third = bareWord(words[2]);
    if (words.size() >= 4 && isOneOf(first, kPlaceDeterminers) && !bareWord(words[1]).ends_with('s') &&
        third.size() > 3 && third.ends_with('s') && !third.ends_with("ss") && third != "ones" &&
        (isOneOf(bareWord(words[3]), kTrailingPrepositions) || isOneOf(bareWord(words[3]), kPlaceDeterminers))) {
        return true;
    }
    if (!looksLikeClause(trimmed(typed))) return false;
    // "has an inhaler" opens with its verb: it says more of the answer before it, with no subject of its own.
    const bool verbFirst = isOneOf(first, kClauseWords) && !isOneOf(first, kSubjects) && !isOneOf(first, kWritersOwn);
    return !verbFirst && !isOneOf(first, kInstructionVerbs) && first != "just" && first != "please" && first != "yes" &&
           first != "no";
}

std::string preferredAnswer(const std::string& typed) {
    const std::string answer = withoutFullStop(typed);
    // "on the street, there's usually space" says where, not what is preferred.
    if (answer.empty() || looksLikeClause(answer) || startsWithYesOrNo(answer) || opensWithPreposition(answer)) {
        return sentenceOf(answer);
    }
    return "I\u2019d prefer " + inside(answer) + ".";
}

// Past verbs that open an answer as a clause without its subject: "went well".
constexpr auto kPastOpenings = std::to_array<std::string_view>(
    {"went", "got", "had", "did", "made", "felt", "turned", "ended", "ran", "took", "kept", "came"});

// "How was your trip?" answered "amazing, the food was great": what was
// asked about is described ("My trip was amazing.") and the rest of the
// answer said after it. None unless the answer opens with a description.
std::optional<std::string> describedAnswer(const std::vector<std::string>& words, const std::string& answer) {
    static constexpr std::size_t kMaxDescriptionWords = 3;
    if (words.size() < 3 || bareWord(words[0]) != "how") return std::nullopt;
    const std::string verb = bareWord(words[1]);
    if (verb != "is" && verb != "was" && verb != "are" && verb != "were") return std::nullopt;
    // "How is the project going?" asks how it goes, not what it is.
    if (bareWord(words.back()).ends_with("ing")) return std::nullopt;
    const std::size_t comma = answer.find(',');
    const std::string head = trimmed(answer.substr(0, comma));
    const std::string rest = comma == std::string::npos ? "" : trimmed(answer.substr(comma + 1));
    const std::vector<std::string> headWords = splitOn(head, ' ');
    const std::string opening = lowercase(bareWord(headWords.front()));
    // "loved it", "went well": a clause without its subject, said as typed.
    if (isOneOf(opening, kPastOpenings) || (headWords.size() > 1 && opening.size() > 4 && opening.ends_with("ed")) ||
        std::any_of(headWords.begin(), headWords.end(), [](const std::string& w) { return isOneOf(bareWord(w), kObjects); }) ||
        (headWords.size() > 1 && bareWord(headWords.back()) == "it")) {
        return sentenceOf(answer);
    }
    if (headWords.size() > kMaxDescriptionWords || isOneOf(opening, kSubjects) || isOneOf(opening, kClauseWords) ||
        isOneOf(opening, kClauseOpenings) || isOneOf(opening, kPlaceDeterminers) || startsWithYesOrNo(head) ||
        opening == "yes" || opening == "no" || std::any_of(headWords.begin(), headWords.end(), [](const std::string& w) {
            return isOneOf(bareWord(w), kClauseWords) || isOneOf(bareWord(w), kSubjects);
        })) {
        return std::nullopt;
    }
    std::string described = head;
    if (headWords.front().size() > 1 && !std::isupper(static_cast<unsigned char>(headWords.front()[1]))) {
        described[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(described[0])));
    }
    std::string sentence = sentenceOf(spokenBack(joinedFrom(words, 2)) + " " + verb + " " + described);
    if (rest.empty()) return sentence;
    // A clause after the comma is a sentence of its own; anything else stays with the description.
    if (looksLikeClause(rest)) return sentence + " " + sentenceOf(rest);
    sentence.pop_back();
    return sentence + ", " + rest + ".";
}

// "What did you think of it?" answered "Loved the first half, but the ending felt rushed": the
// opinion is the writer's own, said with its subject ("I loved the first half, but ..."); one that
// only describes ("Brilliant") is what the writer thought it was, and "Looks perfect" is said of
// the thing asked about. Whatever follows a comma as a clause of the writer's ("love the log
// burner") is a sentence of its own. None unless the question asks for an opinion.
std::optional<std::string> opinionAnswer(const std::vector<std::string>& words, const std::string& answer) {
    static constexpr auto kAsked = std::to_array<std::string_view>({"did", "do"});
    const std::string asking = words.empty() ? "" : bareWord(words[0]);
    const bool thought = words.size() >= 5 && asking == "what" && isOneOf(bareWord(words[1]), kAsked) &&
                         bareWord(words[2]) == "you" && (bareWord(words[3]) == "think" || bareWord(words[3]) == "make") &&
                         bareWord(words[4]) == "of";
    const bool found = words.size() >= 4 && asking == "how" && isOneOf(bareWord(words[1]), kAsked) &&
                       bareWord(words[2]) == "you" && (bareWord(words[3]) == "find" || bareWord(words[3]) == "like");
    // "How did you get on with the new recipe?"
    const bool gotOn = words.size() >= 6 && asking == "how" && bareWord(words[1]) == "did" && bareWord(words[2]) == "you" &&
                       bareWord(words[3]) == "get" && bareWord(words[4]) == "on" && bareWord(words[5]) == "with";
    if ((!thought && !found && !gotOn) || answer.empty()) return std::nullopt;
    const std::string past = bareWord(words[1]) == "did" ? "thought" : "think";
    // What the opinion is of: "the cottage I sent" is "the cottage you sent" to the replier; "it" stays "it".
    std::string about = spokenBack(joinedFrom(words, gotOn ? 6 : thought ? 5 : 4));
    if (about.empty() || about == "it" || about == "them") about = about == "them" ? "they" : "it";
    static constexpr auto kFeelings = std::to_array<std::string_view>(
        {"love", "loved", "like", "liked", "enjoy", "enjoyed", "hate", "hated", "think", "thought", "found", "felt",
         "prefer", "preferred", "agree", "reckon", "adore", "adored", "disliked", "struggled", "couldn't", "can't",
         "didn't", "don't", "wasn't"});
    static constexpr auto kSaidOf = std::to_array<std::string_view>(
        {"looks", "seems", "sounds", "feels", "reads", "is", "was", "looked", "seemed", "sounded", "felt"});
    const auto opened = [&](const std::string& clause) -> std::optional<std::string> {
        const std::vector<std::string> clauseWords = splitOn(clause, ' ');
        if (clauseWords.empty()) return std::nullopt;
        const std::string opening = lowercase(bareWord(clauseWords[0]));
        std::string rest = clause;
        if (clauseWords[0].size() < 2 || !std::isupper(static_cast<unsigned char>(clauseWords[0][1]))) {
            rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
        }
        if (isOneOf(opening, kFeelings) || isOneOf(lowercase(clauseWords[0]), kFeelings)) return "I " + rest;
        // "Turned out great" to "How did you get on with the recipe?": what the thing did.
        if (isOneOf(opening, kSaidOf) || (gotOn && (isOneOf(opening, kPastOpenings) || opening == "worked"))) {
            return capitalized(about) + " " + rest;
        }
        return std::nullopt;
    };
    // The opinion ends at its first comma or its "but": "Some good ideas but the timeline looks tight".
    std::size_t split = answer.find(", ");
    std::size_t resumes = split == std::string::npos ? split : split + 2;
    if (const std::size_t but = answer.find(" but "); but != std::string::npos && but < split) {
        split = but;
        resumes = but + 1;
    }
    const std::string head = answer.substr(0, split);
    std::string tail = split == std::string::npos ? "" : trimmed(answer.substr(resumes));
    std::string sentence;
    if (const auto said = opened(head)) {
        sentence = *said;
    } else if (looksLikeClause(head)) {
        return std::nullopt;
    } else {
        constexpr std::size_t kMaxDescriptionWords = 6;
        if (splitOn(head, ' ').size() > kMaxDescriptionWords) return std::nullopt;
        std::string described = head;
        described[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(described[0])));
        // "Bit of a let-down" is chat for "a bit of a let-down".
        if (described.starts_with("bit ")) described = "a " + described;
        const bool plural = about == "they";
        // "Some good ideas", "too many characters": what it has, in the writer's view.
        static constexpr auto kQuantities = std::to_array<std::string_view>(
            {"some", "lots", "loads", "plenty", "few", "several", "many", "no"});
        if (isOneOf(lowercase(bareWord(splitOn(head, ' ').front())), kQuantities)) {
            sentence = "I think " + about + (plural ? " have " : " has ") + described;
        } else {
            // "Brilliant", "a bit slow": what it seemed to the writer.
            sentence = "I " + past + " " + about + " " +
                       (past == "thought" ? (plural ? "were " : "was ") : (plural ? "are " : "is ")) + described;
        }
    }
    if (tail.empty()) return sentenceOf(sentence);
    if (const auto own = opened(tail); own && !isStatement(tail)) return sentenceOf(sentence) + " " + sentenceOf(*own);
    // "the kids had seconds": a subject and its verb; "maybe move it earlier": a suggestion. Either stands alone.
    const std::vector<std::string> tailWords = splitOn(tail, ' ');
    static constexpr auto kVerbs = std::to_array<std::string_view>(
        {"had", "has", "have", "was", "were", "is", "are", "did", "does", "do", "got", "went", "said", "made"});
    const auto isVerb = [](const std::string& word) {
        const std::string bare = bareWord(word);
        return isOneOf(bare, kVerbs) || (bare.size() > 4 && bare.ends_with("ed"));
    };
    const bool subjectLed = tailWords.size() >= 3 && isOneOf(bareWord(tailWords[0]), kPlaceDeterminers) &&
                            (isVerb(tailWords[2]) || (tailWords.size() >= 4 && isVerb(tailWords[3])));
    const bool suggestion = tailWords.size() >= 3 && (bareWord(tailWords[0]) == "maybe" || bareWord(tailWords[0]) == "perhaps");
    if (isStatement(tail) || subjectLed || suggestion) return sentenceOf(sentence) + " " + sentenceOf(tail);
    return sentenceOf(sentence + ", " + tail);
}

std::optional<std::string> partyNamed(const std::vector<std::string>& words, const std::string& answer) {
    if (words.size() < 3 || bareWord(words[0]) != "how" || bareWord(words[1]) != "many") return std::nullopt;
    const std::string lower = lowercase(answer);
    const std::size_t us = lower.find(" of us, ");
    if (us == std::string::npos || lower.substr(0, us).find(' ') != std::string::npos) return std::nullopt;
    const std::string who = trimmed(answer.substr(us + std::string_view(" of us, ").size()));
    static constexpr auto kTakingIn = std::to_array<std::string_view>(
        {"including", "incl", "plus", "counting", "not", "excluding", "without", "with", "and", "but", "so"});
    if (who.empty() || isOneOf(lowercase(bareWord(who.substr(0, who.find(' ')))), kTakingIn)) return std::nullopt;
    return "There will be " + lowercase(answer.substr(0, us)) + " of us: " + who + ".";
}

// "Can you sell some tickets – how many would you like?": a yes to the first
// question and the typed answer to the open one after the dash, which counts
// what the first offered ("how many tickets would you like").
std::optional<std::string> afterADash(const std::string& question, const std::string& answer) {
    for (const std::string_view dash : {" \u2013 ", " \u2014 ", " - "}) {
        const std::size_t at = question.find(dash);
        if (at == std::string::npos || answer.empty() || looksLikeClause(answer) || startsWithYesOrNo(answer)) continue;
        std::vector<std::string> open = questionWordsOf(question.substr(at + dash.size()));
        const std::string first = question.substr(0, at);
        const auto statement = statementsAnswering(first + "?");
        if (open.size() < 3 || !isOneOf(bareWord(open[0]), kQuestionWords) || !statement) return std::nullopt;
        if (bareWord(open[0]) == "how" && bareWord(open[1]) == "many" && isOneOf(bareWord(open[2]), kAuxiliaries)) {
            const std::vector<std::string> offered = splitOn(first, ' ');
            for (std::size_t i = 0; i + 1 < offered.size(); ++i) {
                if (bareWord(offered[i]) != "some" && bareWord(offered[i]) != "any") continue;
                open.insert(open.begin() + 2, bareWord(offered[i + 1]));
                break;
            }
        }
        return "Yes, " + statement->affirmative + ". " + typedAnswer(joinedFrom(open, 0) + "?", answer);
    }
    return std::nullopt;
}

namespace {

// A time typed where a question asks which time fits, as the subject of what fits: "The week of 17 June,
// ideally the Monday" to "When would suit you?" gives "The week of 17 June would suit me, ideally the
// Monday."; a condition ("5:30 if possible") follows in the same way.
std::string timeThatFits(const std::string& answer, const std::string& fits) {
    std::size_t split = answer.find(", ");
    if (const std::size_t condition = answer.find(" if "); condition < split) split = condition;
    std::string time = answer.substr(0, split);
    for (const std::string_view preposition : {"on ", "at ", "in ", "On ", "At ", "In "}) {
        if (time.starts_with(preposition)) time.erase(0, preposition.size());
    }
    std::string after = split == std::string::npos ? "" : trimmed(answer.substr(split));
    if (after.starts_with(',')) after = trimmed(after.substr(1));
    return sentenceOf(capitalized(time) + " " + spokenBack(fits) + (after.empty() ? "" : ", " + after));
}

}  // namespace

std::string typedAnswer(const std::string& question, const std::string& typed) {
    const std::string answer = withoutFullStop(typed);
    if (auto split = afterADash(question, answer)) return *split;
    const std::vector<std::string> words = questionWordsOf(question);
    if (!answer.empty()) {
        if (auto described = describedAnswer(words, answer)) return *described;
        if (auto opinion = opinionAnswer(words, answer)) return *opinion;
        // "Three of us, me, Sam and my sister Fi" to "How many people are you bringing?": the count of
        // the writer's party, then who they are; "three of us, including Mark" keeps its own wording.
        if (auto party = partyNamed(words, answer)) return *party;
        // "Probably the export feature" to "What would we need to drop?": the hedge goes with the verb,
        // "We would probably need to drop the export feature", not before the thing it hedges.
        static constexpr auto kHedges = std::to_array<std::string_view>({"probably", "possibly", "likely", "definitely"});
        if (const std::size_t space = answer.find(' ');
            space != std::string::npos && isOneOf(lowercase(answer.substr(0, space)), kHedges) && !looksLikeClause(answer)) {
            const std::string rest = trimmed(answer.substr(space + 1));
            const std::string said = typedAnswer(question, rest);
            const std::string lowerSaid = lowercase(said);
            const std::size_t at = lowerSaid.find(lowercase(rest));
            for (const std::string_view modal : {" would ", " will ", " could ", " can ", " should ", " might "}) {
                const std::size_t found = lowerSaid.find(modal);
                if (found == std::string::npos || at == std::string::npos || found > at) continue;
                const std::size_t after = found + modal.size();
                return said.substr(0, after) + lowercase(answer.substr(0, space)) + " " + said.substr(after);
            }
        }
        // "If it rains, we'll meet inside": a sentence of the writer's, led by its condition.
        if (answer.find(", ") != std::string::npos && isOneOf(lowercase(bareWord(answer.substr(0, answer.find(' ')))), kLeading) &&
            isStatement(answer.substr(answer.find(", ") + 2))) {
            return sentenceOf(answer);
        }
        if (auto asked = askedOfWriter(words, answer)) return *asked;
        // "Around 9pm, our flight lands at 7:40": what is asked for comes before the comma, and the
        // statement after it is a sentence of its own.
        const std::size_t comma = answer.find(", ");
        if (comma != std::string::npos && isStatement(answer.substr(comma + 2))) {
            static constexpr auto kReplies = std::to_array<std::string_view>(
                {"yes", "no", "yeah", "nope", "sure", "ok", "okay", "not sure", "maybe", "probably", "sorry"});
            const std::string head = answer.substr(0, comma);
            const std::string opening = lowercase(bareWord(head.substr(0, head.find(' '))));
            if (!isOneOf(lowercase(head), kReplies) && !looksLikeClause(head) && !isOneOf(opening, kLeading)) {
                return typedAnswer(question, head) + " " + sentenceOf(trimmed(answer.substr(comma + 2)));
            }
        }
    }
    // "Yes, two packs of rice please" is a whole answer as it stands; "mild
    // asthma, has an inhaler" names the thing asked for first, and is said as its answer.
    const bool namedFirst = !answer.empty() && !looksLikeClause(answer.substr(0, answer.find(','))) && namingWhatWasAsked(question, answer);
    // "yes bring it" is "Yes, bring it."; "no allergies" keeps its "no".
    if (lowercase(answer).starts_with("yes ")) {
        const std::size_t space = answer.find(' ');
        if (space != std::string::npos && answer[space - 1] != ',') return sentenceOf(answer.substr(0, space) + "," + answer.substr(space));
    }
    if (answer.empty() || (looksLikeClause(answer) && !namedFirst) || startsWithYesOrNo(answer) || words.size() < 2) {
        return sentenceOf(answer);
    }
    // "just me" to "Are you bringing anyone?": "It'll be just me."
    static constexpr auto kOnlyUs = std::to_array<std::string_view>(
        {"just me", "only me", "just us", "only us", "just myself", "just the two of us", "just the 2 of us"});
    if (isOneOf(lowercase(answer), kOnlyUs)) return "It\u2019ll be " + lowercase(answer) + ".";
    const std::string asking = bareWord(words[0]);
    // "What time?", "Where?" after a proposal: the answer is the reader's proposal.
    constexpr std::size_t kBareQuestionWords = 2;
    // "and if so how many?" takes the count as typed: "Three kids."
    if (asking == "how" && words.size() == 2) return sentenceOf(answer);
    // "Which dates?" answered "27 to 31 December": "The dates are 27 to 31 December."
    const std::string asked = words.size() == kBareQuestionWords ? lowercase(bareWord(words[1])) : std::string();
    if ((asking == "which" || asking == "what") && asked.size() > 3 && asked.ends_with('s') && !asked.ends_with("ss") &&
        !isOneOf(asked, kAuxiliaries) && !looksLikeClause(answer)) {
        return sentenceOf("The " + asked + " are " + inside(answer));
    }
    if (words.size() <= kBareQuestionWords && isOneOf(asking, kQuestionWords) &&
        std::none_of(words.begin(), words.end(), [](const std::string& w) { return isOneOf(bareWord(w), kAuxiliaries); })) {
        return sentenceOf(answer + " works for me");
    }
    // "How many guests?" answered "about 90": "There will be about 90 guests."
    static constexpr auto kPeople = std::to_array<std::string_view>(
        {"guests", "people", "attendees", "adults", "children", "kids", "participants", "delegates", "players"});
    if (asking == "how" && words.size() == 3 && bareWord(words[1]) == "many" && isOneOf(bareWord(words[2]), kPeople) &&
        std::any_of(answer.begin(), answer.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const bool named = lowercase(answer).find(bareWord(words[2])) != std::string::npos;
        return sentenceOf("There will be " + inside(answer) + (named ? "" : " " + bareWord(words[2])));
    }
    // "What time ...?" is answered as "When ...?" is: "at 9:00".
    const bool when = asking == "when" || (asking == "what" && (bareWord(words[1]) == "time" || bareWord(words[1]) == "times"));
    // "How many of you will there be?" answered "three of us": "There will be three of us."
    if (asking == "how" && (bareWord(words[1]) == "many" || bareWord(words[1]) == "much")) {
        for (std::size_t i = 2; i + 1 < words.size() && i < 6; ++i) {
            if (bareWord(words[i + 1]) != "there") continue;
            const std::string verb = bareWord(words[i]);
            const bool copula = verb == "is" || verb == "are" || verb == "was" || verb == "were";
            const bool modalBe = isOneOf(verb, std::to_array<std::string_view>({"will", "would", "could", "might"})) &&
                                 i + 2 < words.size() && bareWord(words[i + 2]) == "be";
            if (!copula && !modalBe) break;
            const std::size_t restAt = copula ? i + 2 : i + 3;
            const std::string rest = restAt < words.size() ? " " + spokenBack(joinedFrom(words, restAt)) : "";
            return sentenceOf("There " + verb + (modalBe ? " be " : " ") + inside(answer) + rest);
        }
    }
    // "What time is the meeting tomorrow?" answered "10:30": "The meeting tomorrow is at 10:30." Only a thing
    // named with its determiner: "What time is good for you?" is no such question.
    if (asking == "what" && bareWord(words[1]) == "time" && words.size() >= 5 &&
        (bareWord(words[2]) == "is" || bareWord(words[2]) == "was") && isOneOf(bareWord(words[3]), kPlaceDeterminers) &&
        !looksLikeClause(answer)) {
        return sentenceOf(capitalized(spokenBack(joinedFrom(words, 3))) + " " + bareWord(words[2]) + " " +
                          withPreposition(inside(answer)));
    }
    // "When would be a good time to deliver?" answered "Wednesday": the answer is the subject the question
    // left out, "Wednesday would be a good time to deliver."
    if (when && asking == "when" && words.size() >= 4) {
        const std::string verb = bareWord(words[1]);
        const bool modalBe = isOneOf(verb, std::to_array<std::string_view>({"would", "will", "could", "might"})) &&
                             bareWord(words[2]) == "be";
        const bool copula = (verb == "is" || verb == "was") &&
                            isOneOf(bareWord(words[2]), std::to_array<std::string_view>({"a", "the", "best", "good"}));
        const std::vector<std::string> said = splitOn(answer, ' ');
        const bool bareTime = !said.empty() && !isOneOf(bareWord(said.front()), kPronouns) && !looksLikeClause(answer);
        if ((modalBe || copula) && bareTime) {
            std::string subject = answer;
            for (std::string_view preposition : {"on ", "at ", "On ", "At "}) {
                if (subject.starts_with(preposition)) subject = subject.substr(preposition.size());
            }
            return sentenceOf(capitalized(subject) + " " + spokenBack(joinedFrom(words, 1)));
        }
    }
    if (!isOneOf(asking, kQuestionWords)) {
        // "Do you know who I should contact?" is answered as "Who should I contact?".
        for (std::size_t i = 2; i + 1 < words.size(); ++i) {
            if (!isOneOf(bareWord(words[i]), kQuestionWords)) continue;
            const std::string before = bareWord(words[i - 1]);
            // "Any ideas what you'd like?" asks it too.
            static constexpr auto kAskingOf = std::to_array<std::string_view>(
                {"know", "me", "us", "ideas", "idea", "confirm", "check", "tell", "say", "clarify"});
            if (!isOneOf(before, kAskingOf)) break;
            // "Do you know which day the bins go out?" answered "Tuesday": "The bins go out on Tuesday."
            const std::string embedded = bareWord(words[i]);
            const bool ofTime = (embedded == "which" || embedded == "what") &&
                                isOneOf(bareWord(words[i + 1]), std::to_array<std::string_view>({"day", "time", "date", "days", "dates", "times"}));
            const std::size_t clauseAt = ofTime ? i + 2 : embedded == "when" ? i + 1 : 0;
            // "let me know which day suits you": the day is the subject, "Wednesday suits me".
            // "which dates work for you": the plural's verb fits as well.
            static constexpr auto kFitting = std::to_array<std::string_view>({"work", "suit", "fit"});
            const std::string fitting = clauseAt != 0 && clauseAt < words.size() ? bareWord(words[clauseAt]) : "";
            if ((isOneOf(fitting, kFitVerbs) || isOneOf(fitting, kFitting)) &&
                !answer.empty() && !looksLikeClause(answer)) {
                return sentenceOf(capitalized(inside(answer)) + " " + spokenBack(joinedFrom(words, clauseAt)));
            }
            if (clauseAt != 0 && clauseAt + 1 < words.size() && !isOneOf(bareWord(words[clauseAt]), kAuxiliaries) &&
                !answer.empty() && !looksLikeClause(answer)) {
                const std::string when = opensWithPreposition(answer) ? inside(answer) : withPreposition(inside(answer));
                return sentenceOf(capitalized(spokenBack(joinedFrom(words, clauseAt))) + " " + when);
            }
            // "tell us which floor you live on" answered "Third floor": the clause said with the answer in
            // its place, "I live on the third floor."
            if ((embedded == "which" || embedded == "what") && i + 3 < words.size() &&
                isOneOf(bareWord(words[i + 2]), kPronouns) && !answer.empty() && !looksLikeClause(answer)) {
                static constexpr auto kOrdinalWords = std::to_array<std::string_view>(
                    {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth",
                     "top", "ground", "bottom", "last"});
                const std::string said = inside(answer);
                const bool needsArticle = isOneOf(lowercase(bareWord(said.substr(0, said.find(' ')))), kOrdinalWords);
                // The reader asked about is the subject: "you live on" is "I live on", never "me".
                const std::string subject = bareWord(words[i + 2]) == "you" ? "I" : spokenBack(words[i + 2]);
                return sentenceOf(subject + " " + spokenBack(joinedFrom(words, i + 3)) + " " + (needsArticle ? "the " : "") + said);
            }
            const auto direct = directQuestion(joinedFrom(words, i));
            if (direct && !direct->yesNo) return typedAnswer(direct->direct, typed);
            break;
        }
        const std::vector<std::string> said = splitOn(answer, ' ');
        const std::string opening = bareWord(said.front());
        std::string lowered = answer;
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        // "Want to see a movie?" answered "not available": "I’m not available."
        if (isOneOf(opening, kStates) ||
            (opening == "not" && said.size() > 1 && isOneOf(bareWord(said[1]), kStates))) {
            // With the day the question named, unless the answer names one: "I’m not available tonight."
            const auto day = std::find_if(words.begin(), words.end(), [](const std::string& word) {
                return isWeekday(bareWord(word)) || isOneOf(bareWord(word), kDays);
            });
            const bool answerNamesDay = std::any_of(said.begin(), said.end(), [](const std::string& word) {
                return isWeekday(bareWord(word)) || isOneOf(bareWord(word), kDays);
            });
            if (day != words.end() && !answerNamesDay) lowered += " " + withPreposition(capitalized(bareWord(*day)));
            return sentenceOf("I\u2019m " + lowered);
        }
        // "Do you have any allergies?" answered "none" is a no.
        if (isOneOf(opening, kNothing) && said.size() == 1) {
            // "Dietary needs?" answered "none" has none; it turns down no proposal.
            return hasNoVerb(words) ? noneOf(lowercase(joinedFrom(words, 0))) : yesNoAnswer(question, kNo);
        }
        // "Can you help?" answered "not this week": a refusal, said kindly.
        if (opening == "not") return sentenceOf("Unfortunately, " + lowered);
        // "Can I see it this evening?" answered "after 6pm": a yes, on that condition.
        static constexpr auto kTimeConditions =
            std::to_array<std::string_view>({"after", "before", "from", "between", "around", "anytime"});
        const bool naming = std::any_of(words.begin(), words.end(), [](const std::string& w) { return isOneOf(bareWord(w), kNamingVerbs); });
        if (isOneOf(opening, kTimeConditions) && said.size() <= 4 && !naming) {
            if (const auto statement = statementsAnswering(question)) {
                return sentenceOf("Yes, " + statement->affirmative + ", " + lowered);
            }
        }
        if (auto number = numberGiven(words, answer)) return *number;
        if (auto named = namingWhatWasAsked(question, answer)) return *named;
        if (auto given = givenDetail(words, answer)) return *given;
        if (auto introduced = introducedAnswer(words, answer)) return *introduced;
        return sentenceOf(answer);
    }
    // The auxiliary, right after the question word or its noun ("How many hours can you ...").
    std::optional<std::size_t> auxiliary;
    for (std::size_t i = 1; i < words.size() && i < 4; ++i) {
        if (isOneOf(bareWord(words[i]), kAuxiliaries)) {
            auxiliary = i;
            break;
        }
    }
    // A longer noun before it: "Which version of the report should I send?", "How many people from your group will come?".
    for (std::size_t i = 4; !auxiliary && i < words.size() && i < 7; ++i) {
        if (isOneOf(bareWord(words[i]), kAuxiliaries)) auxiliary = i;
    }
    if (auxiliary && *auxiliary + 1 < words.size() && isOneOf(bareWord(words[*auxiliary + 1]), kPronouns)) {
        // "When do you need it?": "I need it" and then the answer.
        const auto statement = statementsAnswering(joinedFrom(words, *auxiliary));
        if (statement) {
            // "What time do you need the van from on Saturday?": the answer goes
            // after the preposition the question left standing, and needs none of its own.
            // "When could you move in?": at the end of a question about when, "in" and "on" belong to the verb.
            const auto stranded = strandedPreposition(statement->literal);
            const bool particle = stranded && when && *stranded + 1 == splitOn(statement->literal, ' ').size() &&
                                  isOneOf(bareWord(splitOn(statement->literal, ' ')[*stranded]),
                                          std::to_array<std::string_view>({"in", "on"}));
            if (stranded && !particle) {
                const std::vector<std::string> said = splitOn(statement->literal, ' ');
                // "from Leeds" to "Where are you coming from?" brings its own "from".
                const bool ownPreposition = bareWord(splitOn(answer, ' ').front()) == bareWord(said[*stranded]);
                return sentenceOf(joinedFrom(std::vector<std::string>(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(*stranded) + (ownPreposition ? 0 : 1)), 0) +
                                  " " + inside(answer) + (*stranded + 1 < said.size() ? " " + joinedFrom(said, *stranded + 1) : ""));
            }
            // "Which day will you arrive?" is answered with its day as "When ...?" is: "on the 23rd".
            static constexpr auto kDayNouns = std::to_array<std::string_view>(
                {"day", "date", "night", "evening", "days", "dates", "nights", "evenings"});
            // "Which date are you considering?" takes the day as its object: "I'm considering Saturday".
            static constexpr auto kChoosingVerbs = std::to_array<std::string_view>(
                {"consider", "considering", "prefer", "choose", "choosing", "pick", "picking", "suggest", "suggesting",
                 "want", "like", "fancy", "book", "booking", "propose", "proposing", "need"});
            const std::vector<std::string> literalWords = splitOn(statement->literal, ' ');
            const bool chosen = std::any_of(literalWords.begin(), literalWords.end(),
                                            [](const std::string& w) { return isOneOf(bareWord(w), kChoosingVerbs); });
            const bool dated = (asking == "which" || asking == "what") && isOneOf(bareWord(words[1]), kDayNouns) && !chosen;
            std::string placed = when || dated ? withPreposition(inside(answer)) : inside(answer);
            // "How many students should I expect?": "about 60 students".
            const bool counted = asking == "how" && (bareWord(words[1]) == "many" || bareWord(words[1]) == "much");
            // "How many spare seats do you have?": "two spare seats"; "Four, for me, Dan and the kids" counts
            // before its comma, and who they are for follows the counted noun.
            const std::size_t countEnd = answer.find(", ");
            const std::string countSaid = answer.substr(0, countEnd);
            if (counted && *auxiliary >= 3 && lowercase(countSaid).find(bareWord(words[*auxiliary - 1])) == std::string::npos &&
                !namesItsOwnThings(countSaid)) {
                placed = inside(countSaid) + " " +
                         joinedFrom(std::vector<std::string>(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(*auxiliary)), 0) +
                         (countEnd == std::string::npos ? "" : answer.substr(countEnd));
            }
            // "Which weeks can you take?" answered "the second": "the second week".
            static constexpr std::array<std::string_view, 11> kOrdinals = {
                "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth", "last"};
            const std::vector<std::string> answerWords = splitOn(lowercase(answer), ' ');
            if (asking == "which" && *auxiliary == 2 && answerWords.size() <= 2 &&
                isOneOf(bareWord(answerWords.back()), kOrdinals)) {
                std::string noun = bareWord(words[1]);
                if (noun.size() > 3 && noun.ends_with('s') && !noun.ends_with("ss")) noun.pop_back();
                placed += " " + noun;
            }
            // "What size do you need?" answered "Medium": "The size I need is Medium." A bare word
            // after the verb would read as a fragment ("I need Medium").
            const bool bare = !answerWords.empty() && answerWords.size() <= 2 &&
                              !isOneOf(bareWord(answerWords.front()), kPlaceDeterminers) &&
                              std::none_of(answer.begin(), answer.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (auto kind = kindDescribed(words, *auxiliary, answer)) placed = *kind;
            if ((asking == "what" || asking == "which") && *auxiliary == 2 && !when && bare &&
                !isOneOf(bareWord(answerWords.back()), kOrdinals) && statement->literal.starts_with("I ")) {
                return sentenceOf("The " + lowercase(bareWord(words[1])) + " " + statement->literal + " is " + inside(answer));
            }
            // "Where should we meet?": "at the café"; "Where are we going?": "to the café".
            const std::vector<std::string> statedWords = splitOn(statement->literal, ' ');
            const bool motion = std::any_of(statedWords.begin(), statedWords.end(),
                                            [](const std::string& w) { return isOneOf(bareWord(w), kMotionVerbs); });
            // "Where do you live?" answered "London": "I live in London", as with staying, working or studying.
            static constexpr auto kDwellingVerbs = std::to_array<std::string_view>(
                {"live", "lives", "living", "stay", "stays", "staying", "work", "works", "working", "study", "studying",
                 "based", "born", "grew", "raised"});
            const bool dwelling = std::any_of(statedWords.begin(), statedWords.end(),
                                              [](const std::string& w) { return isOneOf(bareWord(w), kDwellingVerbs); });
            if (asking == "where" && motion && !opensWithPreposition(placed)) {
                placed = "to " + placed;
            } else if (asking == "where" && dwelling && !opensWithPreposition(placed)) {
                placed = "in " + placed;
            } else if (asking == "where" && (isOneOf(bareWord(splitOn(placed, ' ').front()), kPlaceDeterminers) ||
                                             bareWord(splitOn(placed, ' ').front()) == "that")) {
                placed = "at " + placed;
            }
            // "How long do you need for your talk?": "I need about 25 minutes for my talk".
            const bool duration = asking == "how" && bareWord(words[1]) == "long";
            // "Which members do you think would benefit most?": "I think Hassan and Mei would benefit most."
            {
                const std::vector<std::string> said = splitOn(statement->literal, ' ');
                // "How many of us do you think are coming?": "I think about six of us are coming."
                if ((asking == "which" || asking == "who" || asking == "what" || counted) && said.size() > 2 &&
                    (bareWord(said[1]) == "think" || bareWord(said[1]) == "reckon" || bareWord(said[1]) == "believe") &&
                    isOneOf(bareWord(said[2]), kAuxiliaries)) {
                    return sentenceOf(said[0] + " " + said[1] + " " + (counted ? placed : inside(answer)) + " " + joinedFrom(said, 2));
                }
            }
            if (asking == "what" || asking == "which" || asking == "who" || asking == "whom" || asking == "where" ||
                counted || duration) {
                // The thing asked for comes before what the question adds: "order *it* for the dinner".
                const std::vector<std::string> said = splitOn(statement->literal, ' ');
                for (std::size_t i = 2; i < said.size(); ++i) {
                    // "send *it* to the client", but "like to order".
                    const bool toSomeone = bareWord(said[i]) == "to" && i + 1 < said.size() &&
                                           isOneOf(bareWord(said[i + 1]), kPlaceDeterminers);
                    // "contact *Julia* about the invoice".
                    const bool about = bareWord(said[i]) == "about";
                    // "she'd like *the Olive Tree* more".
                    const bool degree = i + 1 == said.size() &&
                                        isOneOf(bareWord(said[i]), std::to_array<std::string_view>({"more", "better", "best", "most"}));
                    // "need to drop *the export feature* to make it": a "to" of purpose after the verb, not
                    // the "to" of "like to order" or "want you to bring".
                    static constexpr auto kTakingTo = std::to_array<std::string_view>(
                        {"like", "love", "need", "want", "hope", "plan", "going", "have", "has", "able", "prefer",
                         "try", "mean", "wish", "used", "me", "you", "us", "him", "her", "them", "it", "to"});
                    const bool purpose = bareWord(said[i]) == "to" && i + 1 < said.size() && i >= 3 &&
                                         bareWord(said[i - 2]) == "to" && !isOneOf(bareWord(said[i - 1]), kTakingTo) &&
                                         !isOneOf(bareWord(said[i + 1]), kPlaceDeterminers);
                    if (!isOneOf(bareWord(said[i]), kTrailingPrepositions) && !toSomeone && !about && !degree && !purpose) {
                        continue;
                    }
                    return sentenceOf(joinedFrom(std::vector<std::string>(said.begin(), said.begin() + i), 0) + " " +
                                      placed + " " + joinedFrom(said, i));
                }
            }
            return sentenceOf(statement->literal + " " + placed);
        }
    }
    if (auxiliary == 1) {
        const std::string verb = bareWord(words[1]);
        if (asking == "who") return sentenceOf(answer + " " + spokenBack(joinedFrom(words, 1)));
        // "Which would suit you better?" answered "Saturday the 18th": "Saturday the 18th would suit me better."
        static constexpr auto kFitting = std::to_array<std::string_view>({"suit", "work", "fit", "be"});
        if ((asking == "which" || asking == "what") && words.size() > 2 && isOneOf(bareWord(words[2]), kFitting) &&
            !looksLikeClause(answer)) {
            return sentenceOf(capitalized(answer) + " " + spokenBack(joinedFrom(words, 1)));
        }
        // "When would suit you for the work?" answered "The week of 17 June, ideally the Monday": the time is
        // what suits, and what the answer adds after a comma follows.
        if (asking == "when" && words.size() > 2 && bareWord(words[2]) != "be" && isOneOf(bareWord(words[2]), kFitting) &&
            !looksLikeClause(answer)) {
            return timeThatFits(answer, joinedFrom(words, 1));
        }
        if (auto turned = withNounSubject(words, asking, when, answer)) return *turned;
        // "When will the notes be ready?": "The notes will be ready ...".
        const auto be = std::find_if(words.begin() + 2, words.end(), [](const std::string& w) { return bareWord(w) == "be"; });
        if (verb != "is" && verb != "are" && be != words.end() && be - words.begin() < 8) {
            const auto at = static_cast<std::size_t>(be - words.begin());
            std::string subject;
            for (std::size_t i = 2; i < at; ++i) subject += (subject.empty() ? "" : " ") + words[i];
            const std::string placed = asking == "when" ? withPreposition(inside(answer)) : inside(answer);
            return sentenceOf(spokenBack(subject) + " " + verb + " " + spokenBack(joinedFrom(words, at)) + " " + placed);
        }
        const bool formOfBe = verb == "is" || verb == "are" || verb == "was" || verb == "were";
        // "Which is better for you?" answered "the 10th": "The 10th is better for me."
        static constexpr auto kJudgements = std::to_array<std::string_view>(
            {"better", "best", "easier", "easiest", "nicer", "quicker", "closer", "preferable", "good", "fine", "ok", "okay"});
        if (formOfBe && (asking == "which" || asking == "what") && words.size() > 2 &&
            isOneOf(bareWord(words[2]), kJudgements) && !looksLikeClause(answer)) {
            return sentenceOf(capitalized(answer) + " " + verb + " " + spokenBack(joinedFrom(words, 2)));
        }
        // "How is the project going?" says what goes, not what it is.
        if (formOfBe && words.size() > 2 && !(asking == "how" && bareWord(words.back()).ends_with("ing"))) {
            // "What is your address?": "My address is ..."; "How was your trip?": "My trip was ...".
            const std::string placed = asking == "when" ? withPreposition(inside(answer)) : inside(answer);
            // "What are the kids into at the moment?": the verb and the answer go where the preposition was
            // left standing, "The kids are into dinosaurs at the moment."
            if (asking == "what" && !looksLikeClause(answer)) {
                static constexpr auto kLeftStanding = std::to_array<std::string_view>(
                    {"into", "about", "for", "like", "on", "in", "at", "with", "from", "of"});
                for (std::size_t i = 3; i < words.size(); ++i) {
                    if (!isOneOf(bareWord(words[i]), kLeftStanding)) continue;
                    if (i + 1 < words.size() && !isOneOf(bareWord(words[i + 1]), kTrailingPrepositions)) continue;
                    const std::string after = joinedFrom(words, i + 1);
                    return sentenceOf(spokenBack(joinedFrom(std::vector<std::string>(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(i)), 0)) +
                                      " " + verb + " " + bareWord(words[i]) + " " + placed + (after.empty() ? "" : " " + spokenBack(after)));
                }
            }
            return sentenceOf(spokenBack(joinedFrom(words, 2)) + " " + verb + " " + placed);
        }
        return sentenceOf(answer);
    }
    // "What size hoodie would Ella like?" answered "Large": a name after the auxiliary is the subject, and
    // the answer the object of its verb, "Ella would like a large hoodie.".
    if ((asking == "which" || asking == "what") && auxiliary && *auxiliary >= 2 && !when && *auxiliary + 2 < words.size() &&
        isOneOf(bareWord(words[*auxiliary]), kModalsAndDo) && std::isupper(static_cast<unsigned char>(words[*auxiliary + 1][0])) &&
        !isOneOf(bareWord(words[*auxiliary + 1]), kPronouns) && !looksLikeClause(answer)) {
        const std::string object = kindDescribed(words, *auxiliary, answer).value_or(inside(answer));
        const std::string rest = joinedFrom(words, *auxiliary + 3);
        return sentenceOf(words[*auxiliary + 1] + " " + actedWith(bareWord(words[*auxiliary]), words[*auxiliary + 2]) + " " +
                          object + (rest.empty() ? "" : " " + spokenBack(rest)));
    }
    // "Which day would suit your team?": "Wednesday would suit my team."; the
    // answer takes the place of a longer phrase too ("Which day that week
    // would suit you better?"), and "is" agrees with it ("Fridays are best").
    // "Which sessions would your daughter like to sign up for?": a subject of its own after the auxiliary,
    // which the statement opens with: "My daughter would like to sign up for Tuesday and Thursday."
    if ((asking == "which" || asking == "what") && auxiliary && *auxiliary >= 2 && !when &&
        *auxiliary + 3 < words.size() && isOneOf(bareWord(words[*auxiliary + 1]), kPlaceDeterminers) &&
        isOneOf(bareWord(words[*auxiliary]), kModalsAndDo) && !looksLikeClause(answer)) {
        const std::size_t verbAt = *auxiliary + 3;
        const std::string subject = spokenBack(joinedFrom(std::vector<std::string>(words.begin() + static_cast<std::ptrdiff_t>(*auxiliary) + 1,
                                                                                   words.begin() + static_cast<std::ptrdiff_t>(verbAt)), 0));
        return sentenceOf(capitalized(subject) + " " + actedWith(bareWord(words[*auxiliary]), words[verbAt]) +
                          (verbAt + 1 < words.size() ? " " + spokenBack(joinedFrom(words, verbAt + 1)) : "") + " " + inside(answer));
    }
    if ((asking == "which" || asking == "what") && auxiliary && *auxiliary >= 2 && !when &&
        (*auxiliary == 2 || (*auxiliary + 1 < words.size() && !isOneOf(bareWord(words[*auxiliary + 1]), kPronouns)))) {
        std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(*auxiliary), words.end());
        // A plural common noun or day ("mornings", "Fridays"), not a name that ends in s ("Paris").
        const std::string lastTyped = splitOn(answer, ' ').back();
        const std::string last = bareWord(lastTyped);
        const bool common = !lastTyped.empty() && (!std::isupper(static_cast<unsigned char>(lastTyped.front())) ||
                            isWeekday(last.substr(0, last.size() - 1)));
        const bool plural = common && last.size() > 3 && last.ends_with('s') && !last.ends_with("ss");
        if (plural && (bareWord(rest.front()) == "is" || bareWord(rest.front()) == "was")) {
            rest.front() = bareWord(rest.front()) == "is" ? "are" : "were";
        }
        return sentenceOf(answer + " " + spokenBack(joinedFrom(rest, 0)));
    }
    if (auxiliary == 2) {
        const std::string verb = bareWord(words[2]);
        // "What time would suit you best?" answered "5:30 if possible": "5:30 would suit me best, if possible."
        static constexpr auto kFittingVerbs = std::to_array<std::string_view>({"suit", "work", "fit"});
        if (when && words.size() > 3 && isOneOf(bareWord(words[3]), kFittingVerbs) && !looksLikeClause(answer)) {
            return timeThatFits(answer, joinedFrom(words, 2));
        }
        // "How long is the drive to the lake?": "The drive to the lake is about three hours."
        if (asking == "how" && (verb == "is" || verb == "are") && words.size() > 3) {
            return sentenceOf(spokenBack(joinedFrom(words, 3)) + " " + verb + " " + inside(answer));
        }
        // "What time does the match start tomorrow?": "The match starts tomorrow at 7:30 pm."
        const std::size_t subjectWords = isOneOf(bareWord(words.size() > 3 ? words[3] : ""), kPlaceDeterminers) ? 2 : 1;
        const std::size_t verbAt = 3 + subjectWords;
        if (when && (verb == "does" || verb == "do") && verbAt < words.size()) {
            const std::string acting = actedWith(verb, words[verbAt]);
            std::string rest = joinedFrom(words, verbAt + 1);
            return sentenceOf(spokenBack(joinedFrom(std::vector<std::string>(words.begin() + 3, words.begin() + static_cast<std::ptrdiff_t>(verbAt)), 0)) +
                              " " + acting + (rest.empty() ? "" : " " + spokenBack(rest)) + " " + withPreposition(inside(answer)));
        }
    }
    // "How many people are coming?": "Three people are coming."; "two adults and a baby" names its own.
    if (asking == "how" && auxiliary >= 3 && (bareWord(words[1]) == "many" || bareWord(words[1]) == "much")) {
        // "Just me, no plus-one" to "How many of you are bringing a plus-one?" gives no count to frame.
        if (!countsSomething(answer)) return sentenceOf(answer);
        return countedAnswer(words, *auxiliary, answer);
    }
    if (!auxiliary) {
        // "How many desks need to be moved?": "14 desks need to be moved."
        if (asking == "how" && words.size() > 3 && (bareWord(words[1]) == "many" || bareWord(words[1]) == "much")) {
            const bool named = lowercase(answer).find(bareWord(words[2])) != std::string::npos || namesItsOwnThings(answer);
            return sentenceOf(answer + (named ? "" : " " + words[2]) + " " + spokenBack(joinedFrom(words, 3)));
        }
        // "Which suits you better?", "When works for you?": "The 25th suits me better."
        // "What date suits?" has no one it suits: "The 21st suits me."
        const std::string lastWord = bareWord(words.back());
        const std::string whom = isOneOf(lastWord, kFitVerbs) && lastWord != "sounds" && lastWord != "looks" ? " me" : "";
        if (isOneOf(bareWord(words[1]), kFitVerbs)) return sentenceOf(answer + " " + spokenBack(joinedFrom(words, 1)) + whom);
        // "Which two days suit you best?": the days named are what suits.
        static constexpr auto kPluralFits = std::to_array<std::string_view>({"suit", "work", "fit"});
        for (std::size_t verbAt = 2; (asking == "which" || asking == "what") && verbAt < words.size() && verbAt < 5; ++verbAt) {
            const std::string verb = bareWord(words[verbAt]);
            if (!isOneOf(verb, kFitVerbs) && !isOneOf(verb, kPluralFits)) continue;
            if (looksLikeClause(answer)) break;
            return sentenceOf(capitalized(inside(answer)) + " " + spokenBack(joinedFrom(words, verbAt)) + whom);
        }
        // "Which room suits you?": "The small one suits me."
        if (asking == "who" && words.size() > 1) return sentenceOf(answer + " " + spokenBack(joinedFrom(words, 1)));
        if ((asking == "what" || asking == "which" || asking == "whose") && words.size() > 2) {
            return sentenceOf(answer + " " + spokenBack(joinedFrom(words, 2)) + whom);
        }
    }
    return sentenceOf(answer);
}

}  // namespace penloom::platform::rephraser::local
