// Routing of structured kinds, and lists of a subject's things.
#include "platform/draftbench/local/StructuredDrafts.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/draftbench/local/AgendaDrafts.h"
#include "platform/draftbench/local/CreativeDrafts.h"
#include "platform/draftbench/local/DietaryItems.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/MoveTimeline.h"
#include "platform/draftbench/local/ExplanationDrafts.h"
#include "platform/draftbench/local/OutlineDrafts.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/RecipeIngredients.h"
#include "platform/draftbench/local/ProseDrafts.h"
#include "platform/draftbench/local/SubjectLists.h"
#include "platform/draftbench/local/TableDrafts.h"
#include "platform/draftbench/local/TaskOutline.h"

namespace penloom::platform::draftbench::local {
namespace {

enum class Kind { table, agenda, steps, list, toast, eulogy, verse, story, explanation };

// The first kind the prompt names, unless a message kind comes before it.
// Where the request to explain stands among the prompt's words: "explain ...", "please explain ...", "can u explain ...",
// "write a paragraph explaining ..."; past the end when the prompt does not open with one.
// A piece asked for ("write a paragraph explaining why sleep matters") explains what or how a thing is; why it matters
// is an essay's subject.
std::size_t explainVerbAt(const std::vector<Word>& words) {
    bool piece = false;
    for (std::size_t k = 0; k < words.size() && k < 6; ++k) {
        if (isOneOf(words[k].lower, {"explain", "explaining"})) {
            const bool what = k + 1 < words.size() && (words[k + 1].lower == "what" ||
                                                       (words[k + 1].lower == "how" && !(k + 2 < words.size() && words[k + 2].lower == "to")));
            return !piece || what ? k : words.size();
        }
        if (isOneOf(words[k].lower, {"write", "paragraph", "short", "brief", "quick", "simple"})) piece = true;
        else if (!isOneOf(words[k].lower, {"a", "an", "one", "please", "can", "could", "would", "you", "u", "pls"})) break;
    }
    return words.size();
}

std::optional<Kind> kindAskedFor(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 40);
    // "How do solar panels make electricity?", "how does a heat pump work": how a thing works, not what to do.
    if (words.size() >= 4 && words[0].lower == "how" && isOneOf(words[1].lower, {"do", "does"}) &&
        !isOneOf(words[2].lower, {"i", "you", "we", "they", "my", "our", "to", "people", "one"}))
        return Kind::explanation;
    if (words.size() >= 2 && isOneOf(words[0].lower, {"how"}) && isOneOf(words[1].lower, {"do", "to", "can", "should"}))
        return Kind::steps;
    // "compare three laptops: ...", "compare renting vs buying a car": the items side by side.
    if (words.size() >= 3 && isOneOf(words[0].lower, {"compare", "comparison"})) return Kind::table;
    // "questions to ask a builder", "10 questions to ask at a viewing".
    const std::size_t lead = words.size() >= 2 && isNumber(words[0].text) ? 1 : 0;
    if (words.size() > lead + 2 && words[lead].lower == "questions" && words[lead + 1].lower == "to") return Kind::list;
    // "what to bring to a first day at school", and gifts: the things themselves.
    if (words.size() > 3 && words[0].lower == "what" && words[1].lower == "to" && isOneOf(words[2].lower, {"bring", "pack", "take", "buy"}))
        return Kind::list;
    if (asksForGift(prompt) && std::any_of(words.begin(), words.end(), [](const Word& word) {
            return isOneOf(word.lower, {"ideas", "idea", "get", "buy", "give", "suggestions", "list"});
        }))
        return Kind::list;
    // "what is a pension", "what's the difference between broadband and wifi".
    // Not "what is the best way to tell my boss": advice, not a term explained.
    const std::size_t term = words.size() >= 2 && words[0].lower == "what's" ? 1 : 2;
    if (words.size() > term && (words[0].lower == "what's" || (words[0].lower == "what" && isOneOf(words[1].lower, {"is", "are"}))) &&
        (isOneOf(words[term].lower, {"a", "an"}) || words.size() <= term + 3 ||
         (words[term].lower == "the" && words.size() > term + 1 && words[term + 1].lower == "difference")))
        return Kind::explanation;
    // "What is compound interest? Explain it in one paragraph.": the question is the subject, whatever follows it.
    const std::string lower = lowerAscii(prompt);
    if (words.size() > 2 && words[0].lower == "what" && isOneOf(words[1].lower, {"is", "are"}) && lower.find('?') != std::string::npos)
        return Kind::explanation;
    // "explain to my grandma what a podcast is", "a short explanation of how a bill becomes law"; not "explain how to",
    // but "explain what jet lag is and how to reduce it" explains first.
    const std::size_t howTo = lower.find("how to ");
    const std::size_t whatIs = lower.find(" what ");
    if ((words.size() > 2 && explainVerbAt(words) < words.size() && (howTo == std::string::npos || (whatIs != std::string::npos && whatIs < howTo)) &&
         lower.find("step") == std::string::npos) ||
        (lower.find("explanation ") != std::string::npos && lower.find("explanation ") < 30))
        return Kind::explanation;
    for (std::size_t k = 0; k < words.size() && k < 12; ++k) {
        const std::string& word = words[k].lower;
        if (isOneOf(word, {"text", "note", "email", "e-mail", "message", "letter", "reply", "msg", "post", "sms",
                           "whatsapp", "memo", "reminder", "invitation"}))
            return std::nullopt;
        // "steps to ... in my email": only a kind in the prompt's request counts.
        if (word == "table" && !(k > 0 && isOneOf(words[k - 1].lower, {"kitchen", "dining", "the", "coffee"}))) return Kind::table;
        // "put these three cars side by side: ...".
        if (word == "side" && k + 2 < words.size() && words[k + 1].lower == "by" && words[k + 2].lower == "side") return Kind::table;
        if (word == "agenda") return Kind::agenda;
        // "a weekly chore chart", "a meal plan for the week", "our on-call rota": a table by person or day.
        if (isOneOf(word, {"chart", "rota", "timetable", "planner"}) || (word == "schedule" && k > 0) ||
            (word == "plan" && k > 0 && isOneOf(words[k - 1].lower, {"meal", "menu", "dinner", "lunch", "workout", "training", "study", "revision"})))
            return Kind::table;
        // "a guide to ...", not "a tourist guide".
        const bool guide = word == "guide" && k + 1 < words.size() && isOneOf(words[k + 1].lower, {"to", "on", "for"});
        if (isOneOf(word, {"steps", "step-by-step", "instructions"}) || guide ||
            (word == "step" && k + 2 < words.size() && words[k + 1].lower == "by"))
            return Kind::steps;
        if (isOneOf(word, {"list", "checklist", "to-do", "todo"})) return Kind::list;
        // "What should I pack for a weekend in Paris?"
        if (word == "pack" && k + 1 < words.size() && words[k + 1].lower == "for" && words[0].lower == "what") return Kind::list;
        if (word == "toast") return Kind::toast;
        if (word == "eulogy") return Kind::eulogy;
        if (isOneOf(word, {"poem", "haiku", "limerick", "sonnet", "verse", "rhyme", "rhyming"})) return Kind::verse;
        if (word == "story" || word == "tale") return Kind::story;
        // "the opening paragraph of a mystery set in Taipei".
        if (isOneOf(word, {"mystery", "thriller", "fable", "fairytale"}) && k > 0 && isOneOf(words[k - 1].lower, {"a", "an", "short"}))
            return Kind::story;
    }
    return std::nullopt;
}

// "rain likely", "probably rain": a condition of the list, not an item on it.
bool isCondition(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 6);
    return std::any_of(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"likely", "probably", "maybe", "expected", "forecast", "possible"});
    });
}

// "we're renting", "have a dog": the circumstances of whoever the list is for, said in its heading as "renting" and
// "with a dog"; empty when the clause says no such thing.
std::string saidOfCircumstance(const std::string& clause) {
    const std::vector<Word> words = wordsOf(clause, 8);
    if (words.size() < 2) return {};
    const auto rest = [&](std::size_t k) {
        std::string said = trimmed(clause.substr(static_cast<std::size_t>(words[k].text.data() - clause.data())));
        while (!said.empty() && (said.back() == '.' || said.back() == '!')) said.pop_back();
        return said;
    };
    if (isOneOf(words[0].lower, {"have", "has"}) && isOneOf(words[1].lower, {"a", "an", "two", "three", "some", "no", "kids", "children", "pets"}) &&
        words.size() <= 4)
        return "with " + rest(1);
    // "we're renting", but "we're going to a spa and a fancy dress night out" says what the list is of.
    std::size_t state = isOneOf(words[0].lower, {"we're", "i'm"}) ? 1 : words[0].lower == "we" && words[1].lower == "are" ? 2 : 0;
    if (state == 0 || state >= words.size() || words.size() - state > 2 || isOneOf(words[state].lower, {"going", "taking", "bringing", "doing"}))
        return {};
    return rest(state);
}

// "etc", "and so on": the list goes on, with nothing named.
bool isTrailOff(const std::string& piece) {
    const std::string lower = lowerAscii(trimmed(piece));
    return isOneOf(lower, {"etc", "etc.", "and so on", "so on", "and more", "and the like", "whatever else", "anything else"});
}

// "Put it in a sensible order", "keep them short": what the person asks of the list, no item of it.
bool asksOfTheList(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 12);
    return words.size() >= 2 && isOneOf(words[0].lower, {"put", "keep", "make", "order", "arrange", "group", "number", "sort"}) &&
           std::any_of(words.begin() + 1, words.end(), [](const Word& word) { return isOneOf(word.lower, {"it", "them", "order", "list"}); });
}

bool isHeadcount(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 3);
    return words.size() == 2 && isNumber(words[0].text) &&
           isOneOf(words[1].lower, {"children", "kids", "people", "adults", "guests", "persons"});
}

// What the list is for rather than a thing on it: "30 guests", "3 days", "two
// client meetings", "staying in mountain huts", "on a budget", "buffet".
bool isContext(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 4);
    if (words.empty()) return false;
    const std::string& first = words[0].lower;
    // "the van is booked for 8am": something already settled.
    const bool settled = std::any_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, {"is", "are"}); });
    // "renting the skis there", "visiting my aunt": something done on the trip, not a thing to take.
    const bool doing = words.size() >= 2 && first.ends_with("ing") && baseVerb(first) != first &&
                       isOneOf(words[1].lower, {"the", "a", "an", "my", "our", "some", "there", "it", "them", "her", "his", "their"});
    // "about 12 kids coming": who comes, said with a verb.
    const bool coming = hasDigit(piece) && words.back().lower.ends_with("ing") && words.size() >= 2;
    // "things to do in the last week": what the list holds, said again.
    const bool described = words.size() >= 2 && isOneOf(first, {"things", "stuff", "what"}) && words[1].lower == "to";
    // "3-hour flight", "8 months old": a figure first says what the list is for.
    const bool figure = std::isdigit(static_cast<unsigned char>(first[0])) != 0;
    // "£10 limit", "$30 each": a sum of money first is the budget.
    const bool money = hasDigit(first) && (first.starts_with("£") || first.starts_with("$") || first.starts_with("€"));
    // "they're all 5", "she's gluten-free": what is said of those the list is for.
    const bool saidOfThem = isOneOf(first, {"they're", "they", "he's", "she's", "he", "she", "everyone", "all"});
    // "age 7", "aged 6 and 9": whom it is for; "nothing that costs more than £10", "nothing too messy": a limit.
    const bool age = isOneOf(first, {"age", "aged", "ages"}) && hasDigit(piece);
    const bool limit = isOneOf(first, {"nothing", "nothing's", "none", "no"}) && words.size() >= 2;
    return settled || doing || coming || described || figure || money || saidOfThem || age || limit || isHeadcount(piece) ||
           isOneOf(first, {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "staying", "on",
                           "in", "at", "with", "without", "near", "travelling", "traveling", "flying", "driving", "about",
                           "around", "roughly", "approximately", "mix", "mostly", "mainly", "mixture", "secret"}) ||
           (words.size() == 1 && isOneOf(first, {"buffet", "barbecue", "bbq", "picnic", "potluck", "vegetarian", "vegan",
                                                 "outdoors", "indoors", "cheap", "budget", "daily", "weekly", "fortnightly",
                                                 "monthly", "yearly"})) ||
           // "budget around $50", "under £50 each", "temperatures down to -15°C": what the list is for, with its figure.
           (isOneOf(first, {"budget", "temperatures", "temperature", "nights", "lows", "highs", "under", "below", "max", "maximum"}) &&
            hasDigit(piece));
}

// "she loves lemon cake": the thing loved belongs on the list.
std::string lovedThing(const std::string& piece) {
    const std::vector<Word> words = wordsOf(piece, 12);
    for (std::size_t k = 0; k + 1 < words.size() && k < 3; ++k) {
        if (isOneOf(words[k].lower, {"loves", "likes", "love", "like", "adores", "wants"})) {
            const auto from = static_cast<std::size_t>(words[k + 1].text.data() - piece.data());
            return capitalised(trimmed(piece.substr(from)));
        }
    }
    return {};
}

// "I need my laptop and a suit" as "Laptop" and "Suit"; "we still need to book a van and change our address"
// as "Book a van" and "Change our address". Empty when the clause is no need of the person's own.
std::vector<std::string> neededThings(const std::string& clause) {
    const std::vector<Word> words = wordsOf(clause, 30);
    // "we still need to book a van", and "need to change schools" with the subject left out.
    const bool bare = words.size() >= 2 && isOneOf(words[0].lower, {"need", "needs"});
    if (words.size() < 3 || (!bare && !isOneOf(words[0].lower, {"i", "we"}))) return {};
    std::size_t k = bare ? 0 : 1;
    while (k < words.size() && isOneOf(words[k].lower, {"still", "also", "really", "definitely", "will"})) ++k;
    if (k + 1 >= words.size() || !isOneOf(words[k].lower, {"need", "needs"})) return {};
    ++k;
    const bool tasks = words[k].lower == "to";
    if (tasks) ++k;
    if (k >= words.size()) return {};
    std::string rest = trimmed(clause.substr(static_cast<std::size_t>(words[k].text.data() - clause.data())));
    while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
    std::vector<std::string> needed;
    for (std::string piece : piecesOf(rest, " and ")) {
        piece = trimmed(piece);
        if (!tasks) {
            for (std::string_view owner : {"my ", "our ", "a ", "an ", "the ", "some "}) {
                if (lowerAscii(piece).starts_with(owner)) {
                    piece.erase(0, owner.size());
                    break;
                }
            }
        }
        if (!piece.empty()) needed.push_back(capitalised(piece));
    }
    return needed;
}

// A list of the prompt's subject: the items it names, then those the model
// knows for the subject. Empty when it knows none and the prompt names none.
std::string subjectList(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::string lower = lowerAscii(prompt);
    std::size_t at = std::string::npos;
    std::size_t headingFrom = 0;
    bool toUse = false;  // a list to pack, buy or do by, not of ideas
    for (std::string_view marker : {"packing list", "shopping list", "grocery list", "to-do list", "todo list", "to do list",
                                    "checklist", "list of ", "list ", "pack for "}) {
        if (const std::size_t found = lower.find(marker); found != std::string::npos) {
            at = found;
            headingFrom = marker.ends_with(' ') ? found + marker.size() : found;
            toUse = !marker.starts_with("list");
            break;
        }
    }
    // "questions to ask a builder": the prompt is its own heading.
    if (at == std::string::npos && kindAskedFor(prompt) == Kind::list) at = 0;
    if (at == std::string::npos) return {};
    std::string heading = prompt.substr(headingFrom);
    if (lower.compare(at, 9, "pack for ") == 0) heading = "Packing list for " + heading;
    // "What should I get my sister for her 30th? She likes yoga": gift ideas for whom it names.
    if (asksForGift(prompt) && lower.starts_with("what ")) {
        std::string whom;
        const std::vector<Word> words = wordsOf(prompt, 12);
        for (std::size_t k = 0; k + 1 < words.size() && whom.empty(); ++k) {
            if (!isOneOf(words[k].lower, {"get", "buy", "give"})) continue;
            const auto from = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data());
            whom = prompt.substr(from, prompt.find_first_of("?,.", from) - from);
            if (const std::size_t forWhat = whom.find(" for "); forWhat != std::string::npos) whom.erase(forWhat);
        }
        heading = "Gift ideas" + (whom.empty() ? std::string() : " for " + trimmed(whom));
    }
    std::vector<std::string> named;
    std::vector<std::string> headcounts;
    std::vector<std::vector<std::string>> owned;  // {"sleeping", "bags"}, {"stove"}: what the person has already, word by word
    // Reasons are the person's own ("it lifts my mood"): those the prompt gives, else their outline, never tips
    // for some other purpose.
    const std::vector<Word> lead = wordsOf(heading, 2);
    const bool reasons = (!lead.empty() && lead[0].lower == "reasons") ||
                         (lead.size() == 2 && isNumber(lead[0].text) && lead[1].lower == "reasons");
    // "moving house next month - we're renting, have a dog": the dash sets off what the list is for, as a comma does.
    if (const std::size_t dash = heading.find(" - "); dash != std::string::npos && dash < heading.find(", ")) heading.replace(dash, 3, ", ");
    // "(3 nights, tent, probably rain)" is said as after a comma.
    if (const std::size_t open = heading.find(" ("); open != std::string::npos) {
        heading.replace(open, 2, ", ");
        std::erase(heading, ')');
    }
    const std::size_t colon = heading.find(": ");
    // "for a dinner party for 8 on Saturday. Starter is tomato soup, ...": a heading ends with its sentence, and what
    // follows says more of the list, as after a comma.
    std::size_t comma = heading.find(", ");
    if (const std::vector<std::string> said = sentencesOf(heading); said.size() > 1 && said.front().size() + 1 < heading.size()) {
        const std::size_t stop = heading.find(said[1]);
        if (stop != std::string::npos && stop >= 2 && stop < comma) {
            heading.replace(stop - 2, 2, ", ");
            comma = stop - 2;
        }
    }
    if (colon != std::string::npos) {
        std::vector<std::string> pieces;
        // "lemon tart for dessert. one guest vegan": a new sentence is a piece of its own.
        for (const std::string& piece : listPieces(heading.substr(colon + 2)))
            for (std::string& sentence : piecesOf(piece, ". ")) pieces.push_back(std::move(sentence));
        for (std::string& piece : pieces) {
            if (isTrailOff(piece) || asksOfTheList(piece)) continue;
            if (const std::string loved = lovedThing(piece); !loved.empty()) named.push_back(loved);
            else if (isContext(piece)) headcounts.push_back(piece);
            else named.push_back(capitalised(piece));
        }
        heading.erase(colon);
    } else if (comma != std::string::npos) {
        const std::vector<std::string> clauses = piecesOf(heading.substr(comma + 2), ",");
        // "a new hire, Tomasz, who starts Monday": a name and what is said of the person say whose list
        // it is; they stay in the heading rather than becoming items.
        std::string described;
        std::size_t items = 0;
        for (; items < clauses.size(); ++items) {
            const std::vector<Word> first = wordsOf(clauses[items], 4);
            const bool relative = !first.empty() && isOneOf(first[0].lower, {"who", "whose", "who's"});
            const bool name = !first.empty() && first.size() <= 3 && items + 1 < clauses.size() &&
                              std::all_of(first.begin(), first.end(), [](const Word& word) { return std::isupper(static_cast<unsigned char>(word.text[0])); }) &&
                              [&] {
                                  const std::vector<Word> next = wordsOf(clauses[items + 1], 1);
                                  return !next.empty() && isOneOf(next[0].lower, {"who", "whose", "who's"});
                              }();
            if (!relative && !name) break;
            described += ", " + trimmed(clauses[items]);
        }
        // "gift ideas for my dad who likes fishing, history books and cooking": the pieces after the comma are
        // more of what he likes, said in the heading; the ideas for each come from what the model knows.
        const std::vector<Word> headWords = wordsOf(heading.substr(0, comma), 30);
        const bool interests = asksForGift(prompt) && std::any_of(headWords.begin(), headWords.end(), [](const Word& word) {
                                   return isOneOf(word.lower, {"likes", "loves", "enjoys", "adores", "into"});
                               });
        std::vector<std::string> liked;
        std::vector<std::string> sentences;
        for (const std::string& clause : std::vector<std::string>(clauses.begin() + static_cast<std::ptrdiff_t>(items), clauses.end())) {
            // "cooking. Budget around $50": a new sentence is a piece of its own.
            for (std::string& sentence : piecesOf(clause, ". ")) sentences.push_back(std::move(sentence));
        }
        bool ownClause = false;
        bool owning = false;
        for (std::string clause : sentences) {
            // "..., have a dog, and need to change schools": the last piece's "and" joins it to the others.
            if (lowerAscii(trimmed(clause)).starts_with("and ")) clause = trimmed(trimmed(clause).substr(4));
            if (asksOfTheList(clause)) continue;
            // "main is lasagne": a course of the menu, whose dish's ingredients the list holds.
            if (const std::vector<Word> course = wordsOf(clause, 2);
                course.size() == 2 && isOneOf(course[0].lower, {"starter", "main", "dessert", "pudding", "side", "mains", "starters", "desserts"}) &&
                isOneOf(course[1].lower, {"is", "are", "will"}))
                continue;
            if (std::string said = saidOfCircumstance(clause); !said.empty() && !reasons) {
                headcounts.push_back(said);
                continue;
            }
            // "We already have plates and cups": things the list leaves out; "..., sleeping bags and a stove"
            // after a comma goes on naming them.
            const std::vector<Word> owner = wordsOf(clause, 4);
            const bool ownedStart = !reasons && owner.size() >= 4 && isOneOf(owner[0].lower, {"i", "we", "i've", "we've"}) &&
                                    owner[1].lower == "already" && isOneOf(owner[2].lower, {"have", "got", "own"});
            owning = ownedStart || (owning && !owner.empty() && !startsUpper(owner[0].text));
            if (owning) {
                const auto from = ownedStart ? static_cast<std::size_t>(owner[3].text.data() - clause.data()) : 0;
                for (const std::string& thing : listPieces(clause.substr(from))) {
                    std::vector<std::string> thingWords;
                    for (const Word& word : wordsOf(thing, 6)) {
                        if (!isOneOf(word.lower, {"a", "an", "the", "our", "my", "some", "two", "enough"})) thingWords.push_back(word.lower);
                    }
                    if (!thingWords.empty()) owned.push_back(std::move(thingWords));
                }
                continue;
            }
            // "I've got one weekend and a small budget": what the person has to do it with, said in the heading.
            if (const std::vector<Word> owner = wordsOf(clause, 4); !reasons && owner.size() >= 3) {
                const bool got = isOneOf(owner[0].lower, {"i've", "we've"}) && owner[1].lower == "got";
                const bool have = isOneOf(owner[0].lower, {"i", "we"}) && owner[1].lower == "have" && owner[2].lower != "to";
                if (got || have) {
                    const std::size_t next = have && owner[2].lower == "got" ? 3 : 2;
                    std::string said = next < owner.size() ? trimmed(clause.substr(static_cast<std::size_t>(owner[next].text.data() - clause.data()))) : "";
                    while (!said.empty() && said.back() == '.') said.pop_back();
                    // "we have a car": with a car; "one weekend" is said as it is.
                    if (isOneOf(owner[next].lower, {"a", "an", "the", "our", "my"})) said = "with " + said;
                    if (!said.empty()) headcounts.push_back(said);
                    continue;
                }
            }
            const std::vector<Word> first = wordsOf(clause, 1);
            // "I need my laptop and a suit", "we still need to book a van": what the person names comes first.
            if (std::vector<std::string> needed = neededThings(clause); !needed.empty() && !reasons) {
                std::ranges::move(needed, std::back_inserter(named));
                continue;
            }
            // "I have one meeting with a client": what the list is for, said of oneself.
            if (first.empty() || (!reasons && isOneOf(first[0].lower, {"i", "we", "i'm", "we're", "it", "there", "my", "our"}))) {
                ownClause = true;
                continue;
            }
            // "we mostly cook pasta, stir fries and soups": the rest of that list is said of oneself too.
            if (ownClause && !reasons && !startsUpper(first[0].text)) continue;
            ownClause = false;
            const std::vector<std::string> pieces = listPieces(clause);
            // "two meetings and a dinner": a clause that opens on what the list is for goes on saying it.
            if (!interests && !pieces.empty() && isContext(pieces.front()) && !isCondition(clause) && pieces.size() > 1) {
                std::string said = trimmed(clause);
                while (!said.empty() && said.back() == '.') said.pop_back();
                headcounts.push_back(said);
                continue;
            }
            for (const std::string& piece : pieces) {
                if (isTrailOff(piece)) continue;
                if (interests && !isContext(piece) && clause == sentences.front()) {
                    liked.push_back(trimmed(piece));
                    continue;
                }
                if (const std::string loved = lovedThing(piece); !loved.empty()) named.push_back(loved);
                else if (isContext(piece)) headcounts.push_back(piece);
                else if (!isCondition(piece)) named.push_back(capitalised(piece));
            }
        }
        heading.erase(comma);
        if (!liked.empty()) {
            while (!liked.back().empty() && liked.back().back() == '.') liked.back().pop_back();
            liked.insert(liked.begin(), trimmed(heading.substr(heading.rfind(' ') + 1)));
            heading.erase(heading.rfind(' ') + 1);
            heading += andList(liked);
        }
        heading += described;
    }
    // "List 5 healthy snacks": the count is not the heading's.
    std::size_t count = 0;
    const std::vector<Word> headWords = wordsOf(heading, 2);
    if (!headWords.empty() && isNumber(headWords[0].text) && headWords[0].text.data() == heading.data()) {
        count = static_cast<std::size_t>(std::stoul(std::string(headWords[0].text).substr(0, 4)));
        heading = trimmed(heading.substr(headWords[0].text.size()));
    }
    while (!heading.empty() && (heading.back() == '.' || heading.back() == '?' || heading.back() == '!')) heading.pop_back();
    std::vector<std::string> known = reasons ? std::vector<std::string>{} : subjectItems(prompt);
    const auto asksFor = [&](std::initializer_list<std::string_view> set) { return hasAnyWord(prompt, 60, set); };
    // What the person has already is no thing to buy or to pack: they told us so the list could leave it out.
    // An item goes when it holds every word of a thing owned: "Sleeping bags" for "sleeping bags", not "bin bags".
    std::erase_if(known, [&](const std::string& item) {
        const std::vector<Word> itemWords = wordsOf(item, 12);
        const auto holds = [&](const std::string& said) {
            return std::any_of(itemWords.begin(), itemWords.end(), [&](const Word& word) {
                return word.lower == said || word.lower == said + "s" || said == word.lower + "s";
            });
        };
        return std::any_of(owned.begin(), owned.end(), [&](const std::vector<std::string>& thing) { return std::all_of(thing.begin(), thing.end(), holds); });
    });
    // A shopping list for named dishes holds their ingredients, not the dishes; "pizza" beside party things is one to buy.
    if (asksFor({"shopping", "grocery", "groceries", "ingredients", "buy"})) {
        std::erase_if(named, [&](const std::string& given) {
            // The dish's store-cupboard things, named without an amount, say the list holds its ingredients.
            const std::vector<std::string> ingredients = recipeIngredients(given);
            return std::any_of(ingredients.begin(), ingredients.end(), [&](const std::string& ingredient) {
                return startsUpper(ingredient) && std::find(known.begin(), known.end(), ingredient) != known.end();
            });
        });
    }
    // The person's own to-do list of several tasks is theirs: the usual tasks of its kind would bury it.
    if (named.size() >= 4 && asksFor({"to-do", "todo", "tasks"})) known.clear();
    named = movingTimeline(named, prompt);
    // A list to use of a subject not known here: its outline, rather than ideas for some other purpose.
    if (named.empty() && known.empty() && !toUse && !reasons) return {};
    // A named thing the known list holds already ("tent") is not listed twice.
    std::erase_if(named, [&](const std::string& given) {
        const std::string lowerGiven = lowerAscii(given);
        return given.find(' ') == std::string::npos && std::any_of(known.begin(), known.end(), [&](const std::string& item) {
                   for (const Word& word : wordsOf(item, 12)) {
                       if (word.lower == lowerGiven || word.lower == lowerGiven + "s") return true;
                   }
                   return false;
               });
    });
    // What is settled already ("the van is booked for 8am") is not a thing to do again.
    for (const std::string& settled : headcounts) {
        const std::vector<Word> said = wordsOf(settled, 12);
        if (std::none_of(said.begin(), said.end(), [](const Word& word) { return isOneOf(word.lower, {"is", "are"}); })) continue;
        // "one is vegetarian" says what someone eats, which the list keeps to, not a thing done.
        if (const Diet diet = dietOf(settled); diet.all.any() || diet.some.any()) continue;
        std::vector<std::string> marks;
        for (const Word& word : wordsOf(settled, 12)) {
            if (word.lower.size() >= 3 && !hasDigit(word.lower) &&
                !isOneOf(word.lower, {"the", "and", "for", "are", "was", "has", "have", "with", "our", "all", "booked", "done"}))
                marks.push_back(word.lower);
        }
        std::erase_if(known, [&](const std::string& item) {
            const std::vector<Word> itemWords = wordsOf(item, 20);
            return std::any_of(itemWords.begin(), itemWords.end(), [&](const Word& word) {
                return std::find(marks.begin(), marks.end(), word.lower) != marks.end();
            });
        });
    }
    // A known item that holds every word of one the person named ("Cash up the till" beside "cash up", "Sweep and mop
    // the floors" beside "mop floors") would say it twice.
    const auto stemsOf = [](const std::string& text) {
        std::vector<std::string> stems;
        for (const Word& word : wordsOf(text, 20)) {
            if (word.lower.size() < 3 || hasDigit(word.lower) ||
                isOneOf(word.lower, {"the", "and", "for", "with", "our", "all", "off", "out", "down", "any", "each", "every", "some"}))
                continue;
            stems.push_back(word.lower.ends_with("s") && word.lower.size() > 3 ? word.lower.substr(0, word.lower.size() - 1) : word.lower);
        }
        return stems;
    };
    std::vector<std::vector<std::string>> namedStems;
    // A bare "fridges" names no task, so "Check the fridge temperatures" still says what to do.
    for (const std::string& given : named) {
        if (std::vector<std::string> stems = stemsOf(given); !stems.empty() && wordsOf(given, 2).size() > 1)
            namedStems.push_back(std::move(stems));
    }
    std::erase_if(known, [&](const std::string& item) {
        const std::vector<std::string> itemStems = stemsOf(item);
        return std::any_of(namedStems.begin(), namedStems.end(), [&](const std::vector<std::string>& stems) {
            return std::all_of(stems.begin(), stems.end(), [&](const std::string& stem) {
                return std::find(itemStems.begin(), itemStems.end(), stem) != itemStems.end();
            });
        });
    });
    // A known item the person named more exactly ("A jazz record" beside "Old jazz records") is said once.
    std::erase_if(known, [&](const std::string& item) {
        const std::vector<std::string> itemStems = stemsOf(item);
        return itemStems.size() >= 2 && std::any_of(named.begin(), named.end(), [&](const std::string& given) {
                   const std::vector<std::string> stems = stemsOf(given);
                   return std::all_of(itemStems.begin(), itemStems.end(), [&](const std::string& stem) {
                       return std::find(stems.begin(), stems.end(), stem) != stems.end();
                   });
               });
    });
    std::vector<std::string> items = named;
    items.insert(items.end(), known.begin(), known.end());
    if (count > 0 && items.size() > count) items.resize(std::max(named.size(), count));
    if (w.plan().length == Length::brief && items.size() > named.size() + 5) items.resize(named.size() + 5);
    if (items.empty()) {
        w.markOutline();
        items.assign(count > 0 ? std::min<std::size_t>(count, 20) : 5, placeholder(reasons ? "Reason" : "Item"));
        // Things to take fall into the same kinds whatever the outing: the person fills each in.
        const std::vector<Word> words = wordsOf(prompt, 60);
        if (count == 0 && std::any_of(words.begin(), words.end(), [](const Word& word) { return isOneOf(word.lower, {"packing", "pack", "bring", "take"}); })) {
            items.clear();
            for (std::string_view kind : {"Clothes and shoes", "Kit or equipment", "Food and drink", "Documents, tickets or money", "Anything else"})
                items.push_back(placeholder(std::string(kind)));
        }
    }
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < items.size(); ++k) {
        lines.push_back((count > 0 ? std::to_string(k + 1) + ". " : std::string("- ")) + items[k]);
    }
    std::vector<std::string> parts;
    // "Budget around $50" in brackets after the heading reads in lower case.
    for (std::string& context : headcounts) {
        const std::vector<Word> first = wordsOf(context, 1);
        if (!first.empty() && isOneOf(first[0].lower, {"budget", "temperatures", "temperature", "one", "two", "three", "four", "five",
                                                       "age", "aged", "nothing", "no", "with"}))
            context[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(context[0])));
    }
    if (!heading.empty()) {
        parts.push_back("**" + capitalised(heading) + (headcounts.empty() ? "" : " (" + joined(headcounts, ", ") + ")") + "**");
    }
    parts.push_back(joined(lines, "\n"));
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

// The subject without what only tells the writer how to put it: "in simple
// terms", "in two short paragraphs", "in under 100 words", ", simple", and
// the piece it is for (", for a school newsletter").
std::string withoutHowToWrite(const std::string& subject) {
    std::string kept = " " + subject + " ";
    for (std::string_view plainly : {" in simple words", " in simple terms", " in plain english", " in plain words", " in plain language",
                                     " in layman's terms", " in simple language", ", simple ", ", simply "}) {
        for (std::size_t at = lowerAscii(kept).find(plainly); at != std::string::npos; at = lowerAscii(kept).find(plainly)) {
            const bool comma = at > 0 && kept[at - 1] == ',';
            kept.erase(comma ? at - 1 : at, plainly.size() + (comma ? 1 : 0) - (plainly.ends_with(' ') ? 1 : 0));
        }
    }
    // "in two short paragraphs", "in under 100 words", "in 3 sentences".
    const std::vector<Word> words = wordsOf(kept, 60);
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].lower != "in") continue;
        std::size_t end = k + 1;
        while (end < words.size() && (isNumber(words[end].text) || isOneOf(words[end].lower, {"under", "less", "than", "no", "more", "about", "a", "one", "two", "three", "four", "five", "few", "short", "simple", "couple", "of"})))
            ++end;
        if (end == k + 1 || end >= words.size() || !isOneOf(words[end].lower, {"paragraph", "paragraphs", "sentence", "sentences", "words", "lines"}))
            continue;
        auto from = static_cast<std::size_t>(words[k].text.data() - kept.data());
        const auto to = static_cast<std::size_t>(words[end].text.data() - kept.data()) + words[end].text.size();
        while (from > 0 && (kept[from - 1] == ' ' || kept[from - 1] == ',')) --from;
        kept.erase(from, to - from);
        break;
    }
    // ", for a school newsletter", "for a handout at the parents' evening": the page it goes on.
    const std::string lower = lowerAscii(kept);
    for (std::string_view for_ : {", for a ", ", for the ", ", for our ", " for a ", " for the ", " for our "}) {
        const std::size_t at = lower.find(for_);
        if (at == std::string::npos) continue;
        const std::vector<Word> page = wordsOf(std::string_view(lower).substr(at + for_.size()), 3);
        if (std::any_of(page.begin(), page.end(), [](const Word& word) {
                return isOneOf(word.lower, {"newsletter", "handout", "leaflet", "flyer", "blog", "website", "article", "poster", "presentation", "brochure", "magazine", "noticeboard"});
            })) {
            kept.erase(at);
            break;
        }
    }
    return trimmed(kept);
}

// An explanation of what the prompt asks, for whom it names: "explain to my
// grandma what a podcast is and how she can listen to one".
std::string explained(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::string lowerPrompt = lowerAscii(prompt);
    std::string subject;
    std::string reader;
    // "a short explanation for customers of why ...": the reader, then the subject.
    if (const std::size_t at = lowerPrompt.find("explanation "); at != std::string::npos) {
        const std::size_t of = lowerPrompt.find(" of ", at);
        if (of == std::string::npos) return {};
        if (lowerPrompt.compare(at + 12, 4, "for ") == 0) reader = prompt.substr(at + 16, of - at - 16);
        // The reader closes the subject before any points it gives: "...: tokens for the washers" are no reader.
        const std::size_t colon = prompt.find(": ", of);
        const std::string_view asked = std::string_view(prompt).substr(of, colon == std::string::npos ? std::string::npos : colon - of);
        subject = phraseAfter(asked, " of ", {", for ", " for a ", " for my ", " for our ", " for the "});
        // "... what a credit score is for a first-time renter".
        if (reader.empty()) reader = phraseAfter(asked.substr(std::min(asked.size(), 4 + subject.size())), " for ", {"."});
        if (colon != std::string::npos) subject += prompt.substr(colon);
    }
    // "How does a heat pump work? Explain it for homeowners.": the question is the subject.
    if (const std::vector<Word> asked = wordsOf(prompt, 4);
        subject.empty() && asked.size() == 4 && asked[0].lower == "how" && isOneOf(asked[1].lower, {"do", "does"})) {
        const auto from = static_cast<std::size_t>(asked[2].text.data() - prompt.data());
        std::string question = prompt.substr(from, prompt.find('?', from) == std::string::npos ? std::string::npos : prompt.find('?', from) - from);
        // "does a heat pump work": the verb agrees with its one subject.
        if (asked[1].lower == "does" && !question.empty()) {
            const std::vector<Word> said = wordsOf(question, 12);
            for (std::size_t k = 1; k < said.size(); ++k) {
                if (!isOneOf(said[k].lower, {"work", "make", "get", "become", "happen", "change", "affect", "help", "keep", "turn",
                                             "use", "know", "find", "grow", "start", "stop", "move", "produce", "fly", "stay"}))
                    continue;
                const auto at = static_cast<std::size_t>(said[k].text.data() - question.data()) + said[k].text.size();
                question.insert(at, said[k].lower == "fly" ? "" : "s");
                if (said[k].lower == "fly") question.replace(at - 1, 1, "ies");
                break;
            }
        }
        subject = "how " + trimmed(question);
    }
    if (subject.empty()) {
        const std::string lower = lowerAscii(prompt);
        // "what is a pension" is its own subject; "explain what a pension is" after its verb.
        std::size_t from = lower.starts_with("what ") || lower.starts_with("what's ") ? 0 : lower.find(' ') + 1;
        // "write a paragraph explaining what a power of attorney is": the subject follows the verb.
        if (const std::vector<Word> said = wordsOf(prompt, 8); explainVerbAt(said) < said.size()) {
            const Word& verb = said[explainVerbAt(said)];
            from = std::min(prompt.size(), static_cast<std::size_t>(verb.text.data() - prompt.data()) + verb.text.size() + 1);
        }
        // "What is compound interest? Explain it ...": what follows the question says how to write it.
        const std::size_t question = from == 0 ? lower.find('?') : std::string::npos;
        if (lower.compare(from, 3, "to ") == 0) {
            // The reader runs to the question word.
            std::size_t end = std::string::npos;
            for (std::string_view question : {" what ", " how ", " why ", " when ", " where ", " who ", " that "}) {
                end = std::min(end, lower.find(question, from));
            }
            if (end == std::string::npos) return {};
            reader = prompt.substr(from + 3, end - from - 3);
            from = end + 1;
        }
        subject = prompt.substr(from, question == std::string::npos ? std::string::npos : question - from);
        while (!subject.empty() && (subject.back() == '.' || subject.back() == '?')) subject.pop_back();
    }
    if (subject.empty()) return {};
    // "... IRA. 150 words max.": a short sentence after the subject's says how to write it; "Main reasons: ..." gives more of it.
    if (std::vector<std::string> said = sentencesOf(subject); said.size() > 1) {
        while (said.size() > 1 && said.back().find(':') == std::string::npos && wordsOf(said.back(), 8).size() <= 6) said.pop_back();
        subject = joined(said, " ");
    }
    // "..., like you're talking to a friend": how to say it, not what.
    for (std::string_view manner : {", like you", " like you're", " like you are", ", as if ", " as if you"}) {
        if (const std::size_t at = lowerAscii(subject).find(manner); at != std::string::npos) subject.erase(at);
    }
    while (!subject.empty() && (subject.back() == '.' || subject.back() == '?')) subject.pop_back();
    subject = withoutHowToWrite(subject);
    // How plainly or briefly to say it is no part of the subject: "..., briefly", "..., no jargon".
    for (bool cut = true; cut;) {
        cut = false;
        for (std::string_view plainly : {" in simple words", " in simple terms", " in plain english", " in plain words", " simply",
                                         " explained", ",", " briefly", " no jargon", " without jargon", " in a few sentences",
                                         " in a nutshell", " quickly", " in one paragraph", " please"}) {
            if (lowerAscii(subject).ends_with(plainly)) {
                subject.erase(subject.size() - plainly.size());
                subject = trimmed(subject);
                cut = true;
            }
        }
    }
    // "why the sky is blue to a ten-year-old", "the difference between a will and a living will for my parents": the
    // reader closes the subject.
    if (reader.empty()) {
        for (std::string_view to : {" to someone ", " to somebody ", " to anyone ", " to a ", " to an ", " to my ", " to our ", " for my ",
                                    " for our ", " for a ", " for an "}) {
            const std::size_t at = lowerAscii(subject).rfind(to);
            if (at == std::string::npos) continue;
            const auto spaces = std::count(subject.begin() + static_cast<std::ptrdiff_t>(at + to.size()), subject.end(), ' ');
            // "for my parents" names readers; "for my retirement" is part of the subject.
            const std::vector<Word> after = wordsOf(std::string_view(subject).substr(at + to.size()), 12);
            // "my daughter who just turned 18": the reader, then who they are.
            std::size_t last = after.empty() ? 0 : after.size() - 1;
            for (std::size_t k = 1; k < after.size(); ++k) {
                if (isOneOf(after[k].lower, {"who", "aged"})) {
                    last = k - 1;
                    break;
                }
            }
            const bool described = !after.empty() && last + 1 < after.size();
            const bool reads = !after.empty() &&
                               isOneOf(after[last].lower, {"pupils", "beginners", "newcomers", "child", "teenager", "parents", "mum", "mom", "dad", "son", "daughter", "kids", "children",
                                                            "grandmother", "grandma", "gran", "granny", "nan", "grandfather",
                                                            "grandad", "grandpa", "grandparents", "family", "team", "staff",
                                                            "students", "class", "wife", "husband", "partner", "friend",
                                                            "friends", "colleagues", "customers", "neighbour", "neighbor", "buyer",
                                                            "buyers", "starter", "starters", "employee", "employees", "colleague",
                                                            "volunteers", "homeowner", "homeowners", "tenants", "residents", "patients",
                                                            "nephew", "niece", "cousin", "brother", "sister", "grandson",
                                                            "granddaughter", "aunt", "uncle", "old", "year-old"});
            // "to someone who has never watched a match": the reader, however long.
            const bool someone = isOneOf(to, {" to someone ", " to somebody ", " to anyone "});
            if (!someone && !(described && reads) && spaces > (reads ? 4 : 2)) continue;
            if (to.starts_with(" for ") && !reads) continue;
            reader = subject.substr(at + to.find(' ', 1) + 1);
            subject.erase(at);
            // "..., in plain English, for a first-time buyer": the comma before the reader goes with it.
            while (!subject.empty() && (subject.back() == ',' || subject.back() == ' ')) subject.pop_back();
            break;
        }
    }
    // Told to the reader: "what to do if she gets one" is what to do if you get one.
    if (!reader.empty()) subject = addressed(saidToThem(subject));
    if (std::string text = writtenExplanation(w, subject, reader); !text.empty()) return text;
    DraftPlan plan = w.plan();
    if (!reader.empty()) plan.facts.audience = reader;
    const Writer writer(plan);
    std::string text = explanationOutline(writer, subject);
    // Points the person gave leave nothing to fill in.
    if (writer.outline()) w.markOutline();
    return text;
}

}  // namespace

std::string structuredDraft(const Writer& w) {
    const DraftPlan& plan = w.plan();
    if (plan.task != DraftPlan::Task::write) return {};
    const std::optional<Kind> kind = kindAskedFor(plan.prompt);
    if (!kind) return {};
    // A layout asked for since ("Turn it into a table") reshapes the kind's draft elsewhere.
    const bool natural = plan.layout == Layout::natural;
    if (!natural && !(*kind == Kind::table && plan.layout == Layout::table) && !(*kind == Kind::list && plan.layout == Layout::list))
        return {};
    switch (*kind) {
        case Kind::table: return itemTable(w);
        case Kind::agenda: return agendaDraft(w);
        case Kind::steps: return instructionsDraft(w);
        case Kind::list: return subjectList(w);
        case Kind::toast: return toast(w);
        case Kind::eulogy: return eulogyDraft(w);
        case Kind::verse: return verseDraft(w);
        case Kind::story: return storyDraft(w);
        case Kind::explanation: return explained(w);
    }
    return {};
}

}  // namespace penloom::platform::draftbench::local
