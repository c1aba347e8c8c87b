// Outlines of unknown tasks, from the task's verb, object and places.
#include "platform/draftbench/local/TaskOutline.h"

#include <algorithm>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Gerunds whose base the spelling rules below cannot tell.
constexpr std::pair<std::string_view, std::string_view> kIrregularGerunds[] = {
    {"opening", "open"},   {"watering", "water"},   {"visiting", "visit"},   {"editing", "edit"},     {"offering", "offer"},
    {"entering", "enter"}, {"ordering", "order"},   {"covering", "cover"},   {"filtering", "filter"}, {"listening", "listen"},
    {"happening", "happen"}, {"lying", "lie"},      {"dying", "die"},        {"tying", "tie"},        {"seeing", "see"},
    {"being", "be"},       {"using", "use"},        {"welcoming", "welcome"}, {"improving", "improve"}, {"leaving", "leave"},
    {"having", "have"},    {"giving", "give"},      {"living", "live"},      {"moving", "move"},      {"removing", "remove"},
    {"saving", "save"},    {"solving", "solve"},    {"serving", "serve"},    {"reserving", "reserve"}, {"receiving", "receive"},
    {"driving", "drive"},  {"arriving", "arrive"},  {"ironing", "iron"},     {"gardening", "garden"}, {"budgeting", "budget"},
    {"targeting", "target"}, {"developing", "develop"}, {"travelling", "travel"}, {"cancelling", "cancel"},
    {"labelling", "label"}, {"levelling", "level"}, {"modelling", "model"},  {"fuelling", "fuel"}};

// Endings of longer verbs that lose a final "e" before "-ing": "migrat(ing)", "prepar(ing)", "replac(ing)".
constexpr std::string_view kSilentE[] = {"at", "ar", "ac", "al", "ov", "iv", "ur", "ul", "iz", "is", "ud", "id", "od",
                                         "ut", "ot", "ib", "ag", "ec", "uc", "ir", "ap", "ok", "ak"};

// The people a task can welcome, train or look after.
bool isNewcomer(std::string_view word) {
    return isOneOf(word, {"volunteer", "volunteers", "employee", "employees", "hire", "hires", "starter", "starters", "intern",
                          "interns", "member", "members", "student", "students", "colleague", "colleagues", "staff", "recruit",
                          "recruits", "trainee", "trainees", "apprentice", "apprentices", "player", "players", "tenant",
                          "tenants", "client", "clients", "customer", "customers", "guest", "guests", "nanny", "babysitter",
                          "teammate", "teammates", "worker", "workers", "joiner", "joiners", "parent", "parents", "pupil",
                          "pupils", "resident", "residents", "coach", "coaches", "manager", "managers", "developer",
                          "developers", "engineer", "engineers", "nurse", "nurses", "teacher", "teachers", "carer", "carers"});
}

// Words that make a task one done on a screen.
bool isDigital(std::string_view word) {
    return isOneOf(word, {"app", "apps", "website", "site", "online", "portal", "account", "accounts", "email", "e-mail", "inbox",
                          "password", "passwords", "login", "software", "program", "system", "platform", "browser", "laptop",
                          "computer", "phone", "iphone", "android", "tablet", "spreadsheet", "calendar", "intranet", "dashboard",
                          "wi-fi", "wifi", "router", "printer", "settings", "two-factor", "2fa", "vpn", "cloud", "drive"});
}

bool isPreposition(std::string_view word) {
    return isOneOf(word, {"in", "on", "using", "with", "from", "to", "at", "for", "into", "by", "before", "after", "during", "via",
                          "through", "onto"});
}

// A task read as verb, object and the phrases that place it.
struct TaskParts {
    std::string verb;    // "submit"
    std::string object;  // "an expense report"
    std::vector<std::pair<std::string, std::string>> places;  // {"in", "Concur"}, {"from", "WordPress"}
};

TaskParts partsOf(const std::string& task) {
    TaskParts parts;
    const std::vector<Word> words = wordsOf(task, 40);
    if (words.empty()) return parts;
    parts.verb = baseVerb(words.front().lower);
    std::string* into = &parts.object;
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (isPreposition(words[k].lower) && k + 1 < words.size()) {
            parts.places.emplace_back(words[k].lower, std::string());
            into = &parts.places.back().second;
            continue;
        }
        if (!into->empty()) *into += ' ';
        *into += words[k].text;
    }
    return parts;
}

// The first place after one of `prepositions`, with its preposition: "at the food bank".
const std::pair<std::string, std::string>* placeOf(const TaskParts& parts, std::initializer_list<std::string_view> prepositions) {
    for (const auto& place : parts.places) {
        if (isOneOf(place.first, prepositions)) return &place;
    }
    return nullptr;
}

std::string placeAfter(const TaskParts& parts, std::initializer_list<std::string_view> prepositions) {
    const auto* place = placeOf(parts, prepositions);
    return place ? place->second : std::string();
}

// "a monstera" said again as "the monstera"; "our blog" as it is.
std::string again(const std::string& object) { return definite(object); }

bool namesProduct(const std::string& phrase) {
    const std::vector<Word> words = wordsOf(phrase, 12);
    return std::any_of(words.begin(), words.end(), [](const Word& word) { return startsUpper(word.text) || isDigital(word.lower); });
}

// "it" or "them" for what the heading named; "set up a budget" as "it up", the particle after the pronoun.
std::string pronounFor(const std::string& object) {
    const std::vector<Word> named = wordsOf(object, 12);
    std::string pronoun = !named.empty() && isPlural(named.back().lower) ? "them" : "it";
    if (named.size() >= 2 && isOneOf(named.front().lower, {"up", "out", "off", "down", "back", "away", "over"}))
        pronoun += " " + named.front().lower;
    return pronoun;
}

// What is applied for, cancelled or claimed through an office: "a parking permit", "a direct debit", "leave".
bool isPaperwork(std::string_view word) {
    return isOneOf(word, {"permit", "permits", "licence", "license", "debit", "subscription", "leave", "holiday", "refund", "claim",
                          "application", "passport", "appointment", "reading", "bill", "payment", "tax", "benefit", "benefits",
                          "insurance", "council", "bank", "complaint", "form", "visa", "membership", "contract", "allowance",
                          "expenses", "absence", "pension", "mortgage", "loan", "parcel", "prescription", "voucher"});
}

// Paperwork in its own words: what to have ready, where to go, the doing, and the confirmation to keep.
std::vector<std::string> officeTask(const std::string& doing) {
    return {"Have ready what you will be asked for: " + placeholder("dates, reference numbers or documents") + ".",
            "Go to " + placeholder("where: the website, the app, the office or the phone number") + ".",
            doing + ": " + placeholder("what to fill in or say, in order") + ".",
            "Keep the confirmation: " + placeholder("what you should get, and when") + "."};
}

}  // namespace

std::string baseVerb(const std::string& word) {
    const std::string lower = lowerAscii(word);
    for (const auto& [gerund, base] : kIrregularGerunds) {
        if (lower == gerund) return std::string(base);
    }
    if (!lower.ends_with("ing") || lower.size() < 6) return word;
    std::string stem = lower.substr(0, lower.size() - 3);
    const std::size_t n = stem.size();
    // "spring", "string": no verb stem without a vowel.
    if (std::none_of(stem.begin(), stem.end(), isVowel)) return word;
    // "repotting", "setting": the doubled consonant is one.
    if (n >= 3 && stem[n - 1] == stem[n - 2] && !isVowel(stem[n - 1]) && !isOneOf(stem.substr(n - 2), {"ll", "ss", "ff", "zz"}))
        return stem.substr(0, n - 1);
    const bool consonantEnd = !isVowel(stem[n - 1]) && stem[n - 1] != 'w' && stem[n - 1] != 'x' && stem[n - 1] != 'y';
    const bool singleVowel = n >= 2 && isVowel(stem[n - 2]) && (n < 3 || !isVowel(stem[n - 3]));
    const auto vowelGroups = [&] {
        int groups = 0;
        for (std::size_t k = 0; k < n; ++k) groups += isVowel(stem[k]) && (k == 0 || !isVowel(stem[k - 1])) ? 1 : 0;
        return groups;
    }();
    // "making", "writing": a short verb that kept one vowel lost its "e".
    if (consonantEnd && singleVowel && vowelGroups == 1) return stem + "e";
    if (vowelGroups >= 2 && consonantEnd && singleVowel &&
        std::any_of(std::begin(kSilentE), std::end(kSilentE), [&](std::string_view end) { return stem.ends_with(end); }))
        return stem + "e";
    // "handling", "tackling", "cycling": a verb in consonant-"le" lost its "e"; "curling" kept its own "l".
    if (n >= 3 && stem[n - 1] == 'l' && std::string_view("bcdfgkptz").find(stem[n - 2]) != std::string_view::npos) return stem + "e";
    // "changing", "arranging", "challenging".
    if (n >= 5 && (stem.ends_with("ang") || stem.ends_with("eng"))) return stem + "e";
    return stem;
}

bool isActionSeries(std::string_view series) {
    // "bake bread, keep it simple" is a task and a wish; a series ends "... and log their hours".
    if (series.find(" and ") == std::string_view::npos) return false;
    const std::vector<std::string> pieces = actionsOf(series);
    return pieces.size() >= 2 && std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) {
               return wordsOf(piece, 8).size() <= 7 && opensOnVerb(piece);
           });
}

bool opensOnVerb(std::string_view piece) {
    const std::vector<Word> words = wordsOf(piece, 8);
    if (words.size() < 2 || startsUpper(words[0].text)) return false;
    const std::string_view first = words[0].lower;
    // "the café, the hall and the car park" are places; "quickly", "items" and "then" lead no action.
    return !isOneOf(first, {"the", "a", "an", "my", "our", "your", "their", "his", "her", "its", "this", "that", "these",
                            "those", "some", "any", "all", "each", "every", "then", "so", "but", "or", "which", "who",
                            "where", "when", "what", "how", "why", "because", "if", "please", "also", "both", "one",
                            "two", "three", "half", "once", "twice", "new", "other", "more", "not", "no"}) &&
           !first.ends_with("ly") && !(first.ends_with("s") && !first.ends_with("ss")) && !isPreposition(first) &&
           // A verb is followed by what it acts on or where: "pick a shift", "sign in", "feed Biscuit";
           // "oil levels" and "brake lights" are things.
           (startsUpper(words[1].text) || isPreposition(words[1].lower) ||
            isOneOf(words[1].lower, {"the", "a", "an", "my", "our", "your", "their", "his", "her", "its", "this", "that",
                                     "these", "those", "some", "any", "all", "each", "every", "it", "them", "up", "out",
                                     "off", "down", "back", "away", "over", "round", "around", "in"}));
}

std::vector<std::string> actionsOf(std::string_view series) {
    std::vector<std::string> pieces;
    for (const std::string& part : piecesOf(series, ", ")) {
        for (std::string piece : piecesOf(part, " and ")) {
            if (piece.starts_with("and ")) piece.erase(0, 4);
            if (!piece.empty()) pieces.push_back(piece);
        }
    }
    return pieces;
}

std::vector<std::string> taskOutline(const std::string& task) {
    const std::vector<std::string> pieces = actionsOf(task);
    const bool gerunds = std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) {
        const std::string first = lowerAscii(piece.substr(0, piece.find(' ')));
        return first.ends_with("ing") && baseVerb(first) != first;
    });
    // "feeding the fish and watering the plants", "sign in at the food bank, pick a shift and log their hours":
    // a step for each task named, said to the person who does them.
    // "take a meter reading and send it to Octopus": two actions of some length, joined by "and" alone.
    const bool twoActions = pieces.size() == 2 && std::all_of(pieces.begin(), pieces.end(), [](const std::string& piece) {
        return wordsOf(piece, 4).size() >= 3;
    });
    if (pieces.size() >= 2 && (gerunds || ((task.find(", ") != std::string::npos || twoActions) && isActionSeries(task)))) {
        std::vector<std::string> steps;
        for (const std::string& piece : pieces) {
            const std::size_t space = piece.find(' ');
            std::string rest = space == std::string::npos ? std::string() : piece.substr(space);
            // "log their hours" is told to them as "Log your hours".
            if (const std::size_t at = rest.find(" their "); !gerunds && at != std::string::npos) rest.replace(at, 7, " your ");
            steps.push_back(capitalised(baseVerb(piece.substr(0, space))) + rest + ": " +
                            placeholder(gerunds ? "when, how much and where" : "where and how"));
        }
        steps.push_back(placeholder("Who to call if something goes wrong"));
        return steps;
    }
    const TaskParts parts = partsOf(task);
    // "a small office on the second floor" names a thing, not a task: there is no verb to build steps on.
    // "apply for a parking permit": what is done may be said by its place alone.
    if (parts.verb.empty() || (parts.object.empty() && parts.places.empty()) ||
        isOneOf(lowerAscii(parts.verb), {"a", "an", "the", "my", "our", "your", "their", "his", "her", "its", "this", "that"}))
        return {};
    std::string placed;
    for (const auto& [preposition, place] : parts.places) placed += " " + preposition + " " + place;
    const std::vector<Word> taskWords = wordsOf(task, 40);
    // Booking, requesting or renewing through whoever handles it is paperwork too.
    const bool paperwork = std::any_of(taskWords.begin(), taskWords.end(), [](const Word& word) { return isPaperwork(word.lower); }) ||
                           isOneOf(lowerAscii(parts.verb), {"book", "request", "apply", "register", "renew", "claim"});
    // The heading names the task; the steps say it again only as "it" or "them": "Apply for it".
    if (parts.object.empty())
        return paperwork ? officeTask(capitalised(parts.verb) + " " + parts.places.front().first + " " + pronounFor(parts.places.front().second))
                         : std::vector<std::string>{};
    const std::string what = parts.verb + " " + again(parts.object);
    const std::vector<Word> objectWords = wordsOf(parts.object, 12);
    // "migrate our blog from WordPress to Ghost": from one place to another.
    const std::string from = placeAfter(parts, {"from"});
    const std::string to = placeAfter(parts, {"to", "into", "onto"});
    if (!from.empty() && !to.empty() && isOneOf(lowerAscii(parts.verb), {"migrate", "move", "transfer", "copy", "switch", "port", "sync",
                                                                      "import", "export"})) {
        return {"Back up " + again(parts.object) + " on " + from + " before you start.",
                "Get " + to + " ready: " + placeholder("what to set up there first"),
                capitalised(parts.verb) + " " + again(parts.object) + " from " + from + " to " + to + ": " +
                    placeholder("how, and in what order"),
                "Check on " + to + " that everything came across: " + placeholder("what to look at"),
                placeholder("When and how to close " + from)};
    }
    // "onboard a new volunteer at the food bank": welcoming someone new.
    if (!objectWords.empty() && isNewcomer(objectWords.back().lower)) {
        const auto* where = placeOf(parts, {"at", "in", "on"});
        const std::string who = again(parts.object);
        return {"Before " + who + " starts: " + placeholder("what to get ready: access, paperwork, a first task"),
                "Welcome them" + (where ? " " + where->first + " " + where->second : std::string()) +
                    " and show them around.",
                "Go through " + placeholder("the rules, the safety points and who to ask for help") + ".",
                "Give them " + placeholder("a first task") + " and stay close by while they do it.",
                "Check in with them at the end of " + placeholder("the first day or week") + "."};
    }
    // "submit an expense report in Concur", "book a room using the Roomly app": work on a screen.
    // "in the office using the Roomly app": the place that names a product is the tool.
    std::string tool = placeAfter(parts, {"in", "on", "using", "with", "via", "through"});
    for (const auto& [preposition, place] : parts.places) {
        if (isOneOf(preposition, {"in", "on", "using", "with", "via", "through"}) && namesProduct(place)) {
            tool = place;
            break;
        }
    }
    const bool digital = !tool.empty() ? namesProduct(tool)
                                       : std::any_of(objectWords.begin(), objectWords.end(), [](const Word& word) { return isDigital(word.lower); });
    if (digital) {
        const std::string opened = tool.empty() ? placeholder("the app or website") : tool;
        return {"Open " + opened + " and sign in.",
                "Go to " + placeholder("where to " + what) + ".",
                "Fill in " + placeholder("the details it asks for") + ".",
                "Check the details, then " + what + ".",
                placeholder("How you know it worked: a confirmation on screen or by email")};
    }
    // Any other task: its shape in its own words, the doing placed where the prompt places it.
    std::string object = again(parts.object);
    std::string how;
    // "change a flat tyre safely": the manner belongs to the doing, not to the thing.
    if (const std::size_t space = object.rfind(' '); space != std::string::npos && object.ends_with("ly") &&
                                                      !isOneOf(lowerAscii(object.substr(space + 1)), {"family", "daily", "weekly", "monthly", "early"}))
        how = object.substr(space), object.erase(space);
    // "cancel a direct debit", "request leave": paperwork, done where the person knows and confirmed.
    if (paperwork) return officeTask(capitalised(parts.verb) + " " + pronounFor(object) + how);
    // The heading names the task; the steps say it again only as "it" or "them".
    return {"Have ready what you need: " + placeholder("tools and materials") + ".",
            "Before you start: " + placeholder("anything to prepare or make safe first") + ".",
            capitalised(parts.verb) + " " + pronounFor(object) + how + placed + ": " + placeholder("how, one action at a time") + ".",
            "Check that it worked: " + placeholder("what you should see") + "."};
}

}  // namespace penloom::platform::draftbench::local
