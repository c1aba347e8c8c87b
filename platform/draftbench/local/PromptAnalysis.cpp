// Keyword and word-pattern reading of prompts. Only the first words of a
// prompt are read, and each fact is found in one pass over them.
#include "platform/draftbench/local/PromptAnalysis.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/ReplyPrompt.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// A prompt longer than this is a text, not an instruction; its head says
// what is wanted.
constexpr std::size_t kWordsRead = 400;
// Longer than any English word: a run of letters this long is no word to write back.
constexpr std::size_t kLongestWord = 40;
constexpr std::size_t kLongestPhrase = 12;

using Words = std::vector<Word>;

bool anyWord(const Words& words, std::initializer_list<std::string_view> set) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
}

bool hasPrefix(std::string_view word, std::string_view prefix) { return word.substr(0, prefix.size()) == prefix; }

bool anyPrefix(const Words& words, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return hasPrefix(word.lower, p); });
    });
}

// "died" of someone, not of a thing that runs down: "my phone died", "the
// battery just died" tell why something went wrong, nobody is mourned.
bool namesADeath(const Words& words) {
    static constexpr std::string_view kThingsThatDie[] = {
        "phone", "mobile", "battery", "batteries", "laptop", "computer", "pc", "tablet", "car", "engine", "van",
        "charger", "torch", "printer", "router", "wifi", "wi-fi", "internet", "connection", "signal", "screen",
        "headphones", "earbuds", "watch", "camera", "mic", "microphone", "speaker", "it", "conversation", "party",
        "plant", "plants", "vibe", "wind", "fire", "light", "lights", "bulb", "power", "server", "drive"};
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].lower != "died") continue;
        std::size_t subject = k;
        while (subject > 0 && isOneOf(words[subject - 1].lower, {"just", "had", "has", "then", "also", "completely", "finally"}))
            --subject;
        if (subject == 0 || std::find(std::begin(kThingsThatDie), std::end(kThingsThatDie), words[subject - 1].lower) ==
                                std::end(kThingsThatDie))
            return true;
    }
    return false;
}

// Two words in a row ("same topic").
bool anyPair(const Words& words, std::string_view first, std::string_view second) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].lower == first && words[i + 1].lower == second) return true;
    }
    return false;
}

bool isOrdinalDay(std::string_view lower) {
    std::size_t digits = 0;
    while (digits < lower.size() && lower[digits] >= '0' && lower[digits] <= '9') ++digits;
    if (digits == 0 || digits > 2) return false;
    const std::string_view rest = lower.substr(digits);
    return rest.empty() || isOneOf(rest, {"st", "nd", "rd", "th"});
}

bool isClockTime(std::string_view lower) {
    std::size_t at = 0;
    while (at < lower.size() && ((lower[at] >= '0' && lower[at] <= '9') || lower[at] == ':')) ++at;
    if (at == 0 || at > 5) return false;
    const std::string_view rest = lower.substr(at);
    return rest.empty() || isOneOf(rest, {"am", "pm", "h"});
}

const std::initializer_list<std::string_view> kRelations = {
    "boss",      "manager",   "team",      "colleague", "colleagues", "coworker", "coworkers", "landlord", "landlady",
    "tenant",    "tenants",   "teacher",   "teachers",  "mom",        "mum",      "dad",       "mother",   "father",
    "parents",   "sister",    "brother",   "son",       "daughter",   "kids",     "neighbor",  "neighbors", "neighbour",
    "neighbours", "partner",  "wife",      "husband",   "friend",     "friends",  "family",    "client",   "clients",
    "customer",  "customers", "doctor",    "professor", "aunt",       "uncle",    "cousin",    "grandma",  "grandpa",
    "grandmother", "grandfather", "coach", "roommate",  "roommates",  "students", "staff",     "employees", "mentor",
    "nurse",     "nurses",    "host",      "guests",    "everyone",   "team's",   "class",     "classmates", "boyfriend",
    "girlfriend", "fiance",   "fiancee",   "grandparents", "in-laws", "volunteers", "interviewer", "plumber",
    "residents", "members",   "players",   "patients",  "recruiter", "employee", "intern",
    "cleaner",   "accountant", "supplier", "organizer", "organiser", "registrar", "group", "hoa",   "babysitter", "vet",       "dentist",  "hr",        "principal", "members",
    "flatmate",  "flatmates", "housemate", "housemates", "nephew",    "niece",    "caretaker", "tutor",    "electrician",
    "mechanic",  "sponsor",   "sponsors",  "teammate",  "organisers", "organizers", "midwives", "doctors", "carers", "paramedics"};

const std::initializer_list<std::string_view> kEvents = {
    "party",     "birthday",   "dinner",    "lunch",      "brunch",    "breakfast", "barbecue",  "bbq",
    "picnic",    "wedding",    "shower",    "meeting",    "workshop",  "reunion",   "celebration", "night",
    "housewarming", "launch",  "concert",   "graduation", "farewell",  "retirement", "potluck",  "hike",
    "conference", "webinar",   "anniversary", "gathering", "get-together", "game",  "playdate",  "sleepover",
    "fundraiser", "ceremony",  "festival",  "tournament", "match",     "recital",   "screening", "tasting",
    "drinks",    "coffee",     "tea",       "trip",       "interview", "presentation", "session", "class",
    "rehearsal", "lecture",    "exhibition", "performance",
    "review",    "standup",    "stand-up",  "briefing",   "bowling",   "sale",      "fair",      "cleanup",
    "clean-up",  "meetup",     "open-house", "quiz"};

const std::initializer_list<std::string_view> kNotNames = {
    "i",       "i'm",    "i'll",    "i've",     "i'd",     "the",      "a",       "an",      "my",     "our",
    "please",  "dear",   "hi",      "hello",    "email",   "e-mail",   "letter",  "note",    "message", "card",
    "thank",   "thanks", "today",   "tomorrow", "tonight", "christmas", "easter", "new",     "english", "monday",
    "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "january", "february", "march", "april",
    "may",     "june",   "july",    "august",   "september", "october", "november", "december", "it", "we"};

// Words that end a phrase taken from a prompt.
const std::initializer_list<std::string_view> kPhraseStops = {
    "on", "at", "by", "to", "for", "from", "with", "and", "but", "so", "in", "because", "since", "that", "who",
    "which", "please", "make", "keep", "thanking", "inviting", "asking", "saying", "telling", "next", "this",
    "tomorrow", "tonight", "today"};

bool isNameWord(const Word& word) {
    return startsUpper(word.text) && !word.startsSentence && word.text.size() <= kLongestWord &&
           !isOneOf(word.lower, kNotNames) && !isNumber(word.text);
}

std::string span(const Words& words, std::size_t first, std::size_t last) {
    const char* begin = words[first].text.data();
    const char* end = words[last].text.data() + words[last].text.size();
    return std::string(begin, static_cast<std::size_t>(end - begin));
}

// Whether a semicolon stands between word `at` and the one before it.
bool semicolonBefore(const Words& words, std::size_t at) {
    const char* end = words[at - 1].text.data() + words[at - 1].text.size();
    return std::string_view(end, static_cast<std::size_t>(words[at].text.data() - end)).find(';') != std::string_view::npos;
}

// A stop word that does not end a phrase: "on time", "at home", "learning to cook".
bool continuesPhrase(const Words& words, std::size_t at) {
    if (at + 1 >= words.size() || words[at].clauseEnds) return false;
    const std::string& word = words[at].lower;
    const std::string& next = words[at + 1].lower;
    // "this month's rent": a time that owns a thing is part of the phrase.
    if (isOneOf(word, {"this", "next", "last"}) && next.ends_with("'s")) return true;
    // "on 3 and 4 July": two days.
    if (word == "and" && at > 0 && isNumber(words[at - 1].lower) && isOrdinalDay(next)) return true;
    if ((word == "on" && isOneOf(next, {"time", "schedule", "budget", "track"})) ||
        (word == "on" && at > 0 &&
         isOneOf(words[at - 1].lower, {"extension", "feedback", "help", "advice", "update", "discount", "input", "work"})) ||
        (word == "in" && isOneOf(next, {"time", "advance", "full", "person"})) ||
        (word == "at" && isOneOf(next, {"home", "work", "once", "school"})))
        return true;
    // An infinitive after a verb in -ing: "learning to cook", "trying to sleep".
    return word == "to" && at > 0 && words[at - 1].lower.ends_with("ing") && words[at - 1].lower.size() > 4 &&
           !startsUpper(words[at + 1].text) &&
           !isOneOf(next, {"my", "our", "the", "a", "an", "your", "his", "her", "their", "me", "us", "you", "them",
                           "him", "it", "next", "this"});
}

// The words from `first` up to a clause end or a stop word, at most
// kLongestPhrase; none when the first word is already a stop or too long.
std::optional<std::string> phraseFrom(const Words& words, std::size_t first,
                                      std::initializer_list<std::string_view> stops = kPhraseStops,
                                      std::size_t longest = kLongestPhrase) {
    std::size_t last = first;
    if (first >= words.size()) return std::nullopt;
    for (std::size_t i = first; i < words.size() && i - first < longest; ++i) {
        if (i > first && isOneOf(words[i].lower, stops) && !continuesPhrase(words, i)) break;
        if (words[i].text.size() > kLongestWord) break;
        last = i;
        if (words[i].clauseEnds) break;
    }
    if (words[first].text.size() > kLongestWord) return std::nullopt;
    return span(words, first, last);
}

// A name of one or two capitalised words at `at`.
// The last word of a name after a title at `at`: "Mr. Pieter de Vries", "Professor Adebayo Ogunleye".
std::size_t titledNameEnd(const Words& words, std::size_t at) {
    std::size_t last = at + 1;
    while (last + 1 < words.size() && last < at + 4 && !words[last].clauseEnds &&
           (startsUpper(words[last + 1].text) ||
            (isOneOf(words[last + 1].lower, {"de", "van", "der", "von", "da", "di", "del", "la", "le", "du", "al", "bin"}) &&
             last + 2 < words.size() && startsUpper(words[last + 2].text))))
        ++last;
    return last;
}

bool isTitle(const Word& word) { return isOneOf(word.lower, {"mr", "mrs", "ms", "dr", "mx", "professor", "prof"}); }

std::optional<std::string> nameAt(const Words& words, std::size_t at) {
    if (at >= words.size() || !isNameWord(words[at])) return std::nullopt;
    // "Mr. Alvarez": the title and the name.
    if (isTitle(words[at]) && at + 1 < words.size() && startsUpper(words[at + 1].text))
        return span(words, at, titledNameEnd(words, at));
    std::size_t last = at;
    if (!words[at].clauseEnds && at + 1 < words.size() && isNameWord(words[at + 1])) last = at + 1;
    // "Pixel & Pine", "Harbor Home Goods", "Westmere District Council": a firm's or body's whole name.
    while (last + 1 < words.size() && last < at + 3 && startsUpper(words[last + 1].text)) {
        const char* end = words[last].text.data() + words[last].text.size();
        const std::string_view between(end, static_cast<std::size_t>(words[last + 1].text.data() - end));
        const bool ampersand = between == " & " || between == "&";
        const bool bodyWord = !words[last].clauseEnds &&
                              isOneOf(words[last + 1].lower, {"council", "goods", "ltd", "inc", "services", "group", "company",
                                                              "bank", "hotel", "homes", "energy", "airlines", "airways", "rail",
                                                              "insurance", "interiors", "roofing", "partners", "trust", "society",
                                                              "library", "surgery", "clinic", "association", "estates",
                                                              "lettings", "motors", "logistics", "consulting", "florists"});
        if (!ampersand && !bodyWord) break;
        ++last;
    }
    std::string name = span(words, at, last);
    // "Grace's invitation" is from Grace.
    if (name.ends_with("'s")) name.erase(name.size() - 2);
    return name;
}

// One name at `at`, or two joined by "and": "Erik and Sofie" are both written to.
std::optional<std::string> namesAt(const Words& words, std::size_t at) {
    auto name = nameAt(words, at);
    if (!name) return name;
    const std::size_t last = at + wordsOf(*name, 3).size() - 1;
    if (last + 2 < words.size() && !words[last].clauseEnds && words[last + 1].lower == "and" && isNameWord(words[last + 2])) {
        std::string both = span(words, at, last + 2);
        if (both.ends_with("'s")) both.erase(both.size() - 2);
        return both;
    }
    // "Felix and his wife Sanne": both are written to.
    if (last + 4 < words.size() && !words[last].clauseEnds && words[last + 1].lower == "and" &&
        isOneOf(words[last + 2].lower, {"his", "her", "their"}) &&
        isOneOf(words[last + 3].lower, {"wife", "husband", "partner", "girlfriend", "boyfriend", "fiance", "fiancee"}) &&
        isNameWord(words[last + 4])) {
        std::string other(words[last + 4].text);
        if (other.ends_with("'s")) other.erase(other.size() - 2);
        return *name + " and " + other;
    }
    return name;
}

// The kind of text asked to be made ("a table comparing ...", "a list of
// questions"), not a thing the text is about ("their table for 4", "fix the
// spreadsheet").
bool madeThing(const Words& words, std::initializer_list<std::string_view> kinds) {
    for (std::size_t k = 0; k < words.size() && k < 8; ++k) {
        if (!isOneOf(words[k].lower, kinds)) continue;
        const bool named = k > 0 && isOneOf(words[k - 1].lower, {"a", "an", "simple", "comparison", "small", "short", "quick",
                                                                 "packing", "shopping", "grocery", "markdown", "to-do"});
        const bool followed = k + 1 < words.size() && isOneOf(words[k + 1].lower, {"comparing", "of", "showing", "with"});
        // "Monthly budget table: ...", "a cleaning schedule table for four housemates": a kind of table named.
        const bool kindOfTable = k > 0 && isOneOf(words[k - 1].lower, {"budget", "schedule", "plan", "comparison", "cleaning", "chore",
                                                                       "timetable", "rota", "pricing", "price", "cost", "weekly",
                                                                       "monthly", "daily", "contact", "contacts"}) &&
                                 (words[k].clauseEnds || (k + 1 < words.size() && isOneOf(words[k + 1].lower, {"for", "comparing"})));
        if (named || followed || kindOfTable) return true;
    }
    return false;
}

// A review to write ("write a review of", "leave a review", "reviews"), not
// an event called one ("the budget review is on Thursday").
bool asksForReview(const Words& words) {
    if (anyWord(words, {"reviews", "rating"})) return true;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].lower != "review") continue;
        if (k + 1 < words.size() && isOneOf(words[k + 1].lower, {"of", "for"})) return true;
        if (k > 0 && isOneOf(words[k - 1].lower, {"a", "an", "my", "write", "leave", "post", "honest", "short", "quick",
                                                  "glowing", "positive", "negative", "online", "star", "5-star",
                                                  "five-star"})) {
            return true;
        }
        if (k == 0) return true;
    }
    return false;
}

// "a LinkedIn post thanking my mentor", "post saying we're expecting a baby":
// a post to write, rather than a blog post, a job posting or a letter to post.
bool asksForPost(const Words& words) {
    const auto has = [&](std::initializer_list<std::string_view> set) { return anyWord(words, set); };
    if (has({"blog", "article", "posting", "newsletter", "job", "vacancy", "reply", "respond", "comment", "letter",
                            "email", "e-mail"}))
        return false;
    const bool network = has({"linkedin", "instagram", "facebook", "twitter", "tweet", "caption"}) ||
                         (has({"social"}) && has({"media"}));
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!isOneOf(words[k].lower, {"post", "tweet", "caption"})) continue;
        const bool asked = k == 0 || isOneOf(words[k - 1].lower, {"a", "an", "short", "quick", "fun", "upbeat", "media", "group", "page",
                                                                 "linkedin", "instagram", "facebook", "cute", "funny", "social"}) ||
                           network;
        const bool told = k + 1 < words.size() && (words[k].clauseEnds || isOneOf(words[k + 1].lower, {"announcing", "celebrating",
                                                                                                      "thanking", "sharing", "saying",
                                                                                                      "congratulating", "about", "for",
                                                                                                      "that"}));
        // "a post asking neighbours ...": a request to many, written as one.
        if (asked && (told || network) && !has({"asking", "ask", "asks"})) return true;
    }
    return false;
}

std::optional<Genre> genreOf(const Words& words) {
    // "a bookseller at Chapter & Verse": a capitalised word inside a sentence is part of a name, not the kind asked for.
    const bool versed = std::any_of(words.begin(), words.end(), [](const Word& word) {
        const bool named = !word.startsSentence && !word.text.empty() && word.text[0] >= 'A' && word.text[0] <= 'Z';
        return !named && isOneOf(word.lower, {"poem", "poems", "poetry", "verse", "haiku", "limerick", "rhyme", "sonnet", "ode"});
    });
    if (versed) return Genre::poem;
    if (anyWord(words, {"out-of-office", "autoreply", "auto-reply", "autoresponder"}) || anyPair(words, "away", "message") ||
        anyPair(words, "auto", "reply") || anyPair(words, "automatic", "reply") ||
        (anyPair(words, "out", "of") && anyPair(words, "of", "office") && !anyPair(words, "the", "office")))
        return Genre::outOfOffice;
    if (madeThing(words, {"table", "timetable", "spreadsheet", "grid"})) return Genre::table;
    // "Schedule for a one-day workshop: registration 9:00, ...", "Budget: rent 950, ...": a schedule or budget of listed items is a table.
    for (std::size_t k = 0; k < words.size() && k < 4; ++k) {
        if (!isOneOf(words[k].lower, {"schedule", "budget", "itinerary", "rota"})) continue;
        const bool noun = k == 0 || isOneOf(words[k - 1].lower, {"a", "the", "my", "our", "weekly", "monthly", "daily", "simple"});
        const bool listed = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(k), words.end(), [](const Word& word) {
            return word.clauseEnds && std::any_of(word.text.begin(), word.text.end(), [](char c) { return c >= '0' && c <= '9'; });
        });
        if (noun && listed && (words[k].clauseEnds || (k + 1 < words.size() && words[k + 1].lower == "for"))) return Genre::table;
    }
    if (madeThing(words, {"list", "checklist", "to-do"})) return Genre::list;
    // "5 video titles for my channel", "headline ideas for ...": titles to choose from, not the piece itself.
    if (anyWord(words, {"titles", "headlines"}) || anyPair(words, "title", "ideas") || anyPair(words, "headline", "ideas")) return Genre::list;
    // "asking about next steps" is not a set of steps.
    if (anyWord(words, {"instructions", "step-by-step", "how-to"}) || (anyWord(words, {"steps"}) && !anyPair(words, "next", "steps")) ||
        (anyPair(words, "how", "to") && anyWord(words, {"explain", "explaining", "give", "write", "show", "tell", "describe"}) &&
         !anyPair(words, "ask", "how") && !anyPair(words, "asking", "how")))
        return Genre::instructions;
    if (asksForPost(words)) return Genre::socialPost;
    if (!words.empty() && (isOneOf(words[0].lower, {"reply", "respond", "answer"}) ||
                           (words.size() > 2 && isOneOf(words[0].lower, {"write", "draft"}) &&
                            isOneOf(words[2].lower, {"reply", "response"}))) &&
        !anyPrefix(words, {"declin"}))
        return Genre::reply;
    if (anyPrefix(words, {"condolence", "sympath"}) || anyPair(words, "passed", "away") || namesADeath(words))
        return Genre::condolence;
    // "an invitation ..., reply to Jonas by 15 November": how guests answer, not a reply to write.
    const auto firstOf = [&](auto&& matches) {
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (matches(words[k].lower)) return k;
        }
        return words.size();
    };
    const std::size_t replyAt = firstOf([](const std::string& w) { return isOneOf(w, {"reply", "respond", "response", "answer"}); });
    const std::size_t inviteAt = firstOf([](const std::string& w) { return w.starts_with("invit"); });
    const bool replying = replyAt < words.size() && !(inviteAt < replyAt);
    // "turn down the offer" declines; "turn down the music" is a request.
    const bool turnsDown = (anyPair(words, "turn", "down") || anyPair(words, "turning", "down")) &&
                           anyWord(words, {"offer", "invitation", "invite", "job", "proposal", "position", "role", "opportunity",
                                           "project", "request", "commission", "booking", "gig", "contract", "work"});
    // "Say no to the PTA's request to run the cake stall": a refusal, not the request itself.
    const bool saysNo = !words.empty() && isOneOf(words[0].lower, {"say", "saying"}) && words.size() > 2 && words[1].lower == "no" &&
                        isOneOf(words[2].lower, {"to", "thanks"});
    if (!replying && (anyPrefix(words, {"declin"}) || turnsDown || saysNo))
        return Genre::decline;
    if (!replying && anyPrefix(words, {"complain"})) return Genre::complaint;
    // "Thank the organisers for inviting me to speak": thanks for an invitation, not one.
    const std::size_t thanksAt = firstOf([](const std::string& w) { return w.starts_with("thank") && !w.starts_with("thanksgiving"); });
    if (!replying && !(thanksAt < inviteAt) && (anyPrefix(words, {"invit", "rsvp"}) || anyWord(words, {"invite", "invites"})))
        return Genre::invitation;
    if (asksForReview(words)) return Genre::review;
    // "asking to pay the rent a week late ..., sorry": a request said with an apology.
    const bool sorryAfterAsking = !words.empty() && words.back().lower == "sorry" && anyWord(words, {"asking", "ask"});
    if (anyPrefix(words, {"apolog"}) || (anyWord(words, {"sorry"}) && !sorryAfterAsking)) return Genre::apology;
    // "Speech for the prize-giving ... congratulate the winners": a speech that congratulates, not a card.
    const std::size_t speechAt = firstOf([](const std::string& w) { return w == "speech" || w == "toast"; });
    const std::size_t congratsAt = firstOf([](const std::string& w) { return w.starts_with("congrat"); });
    if (congratsAt < words.size() && !(speechAt < congratsAt)) return Genre::occasion;
    if (speechAt < words.size()) return Genre::speech;
    // "a LinkedIn post announcing my new job, thanking my old team": news to share, with thanks in it.
    if (anyWord(words, {"post", "tweet", "caption"}) && anyWord(words, {"announcing", "celebrating", "sharing"}) &&
        !anyWord(words, {"blog", "article"}))
        return Genre::socialPost;
    // "announcing that Kenji is our new lead, and thank Sabine": news first, the thanks in it.
    const std::size_t announceAt = firstOf([](const std::string& w) { return w.starts_with("announc"); });
    if (announceAt < thanksAt && thanksAt < words.size()) return Genre::announcement;
    if (thanksAt < words.size() || anyPrefix(words, {"grateful", "gratitude"}) || anyWord(words, {"appreciation", "thx"}))
        return Genre::thankYou;
    const bool card = anyWord(words, {"message", "card", "note", "wishes", "text", "email", "e-mail"});
    if (card && !anyPrefix(words, {"announc"}) && !anyWord(words, {"party", "lunch", "dinner"}) &&
        anyWord(words, {"birthday", "welcome", "welcoming", "farewell", "goodbye", "retiring", "retirement"}))
        return Genre::occasion;
    // "graduation card for my nephew", "leaving card for Dev": a card for the occasion, not a letter about it.
    if (anyWord(words, {"card"}) && !anyPrefix(words, {"remind"}) &&
        anyWord(words, {"graduation", "graduating", "graduated", "engagement", "engaged", "anniversary", "wedding", "married",
                        "baby", "newborn", "birth", "promotion", "promoted", "leaving"}))
        return Genre::occasion;
    if (anyPrefix(words, {"remind"})) return Genre::reminder;
    // "ask my old manager Dana for a reference": asking someone to write one is a request to them.
    // "reference SL-20931", "my reference number": a case's code, not a letter about someone.
    std::size_t referenceAt = words.size();
    for (std::size_t k = 0; k < words.size() && referenceAt == words.size(); ++k) {
        const bool coded = words[k].lower == "reference" && k + 1 < words.size() &&
                           (hasDigit(words[k + 1].lower) || isOneOf(words[k + 1].lower, {"number", "no", "code"}));
        if ((words[k].lower == "reference" && !coded) || words[k].lower == "recommendation") referenceAt = k;
    }
    const std::size_t askAt = firstOf([](const std::string& w) { return isOneOf(w, {"ask", "asking", "request", "requesting"}); });
    const bool vouches = referenceAt < words.size() &&
                         (anyWord(words, {"letter", "email", "note"}) ||
                          (referenceAt + 1 < words.size() && words[referenceAt + 1].lower == "for"));
    // "the broken streetlight ..., I reported it already": a fault reported is complained of, whatever else it names.
    const bool faultReported = anyWord(words, {"broken", "faulty", "leaking", "damaged", "blocked", "overflowing", "reported"}) ||
                               anyPair(words, "not", "working") || (anyPair(words, "out", "of") && anyPair(words, "of", "order"));
    // Told to those who answer for it, or left unmended: a complaint; "note to housemates: the dishwasher is broken" just tells.
    const bool faultUnmended = faultReported && (anyWord(words, {"reported", "still", "again", "council", "landlord", "agency",
                                                                 "management", "company"}) ||
                                                 anyPair(words, "nothing", "has") || anyPair(words, "no", "one"));
    if (!(askAt < referenceAt) && vouches && !faultReported) return Genre::recommendation;
    if (anyPrefix(words, {"reschedul", "postpon"}) ||
        (anyWord(words, {"move", "moving", "push", "pushing", "shift", "shifting", "change", "changing"}) &&
         anyWord(words, {"meeting", "appointment", "call", "interview", "session", "lesson", "dinner", "lunch",
                         "catch-up", "demo", "inspection", "visit", "viewing", "delivery", "deadline"})))
        return Genre::reschedule;
    if (anyWord(words, {"follow-up", "followup"}) || anyPair(words, "follow", "up") || anyPair(words, "following", "up"))
        return Genre::followUp;
    if (anyWord(words, {"introduce", "introducing"}) ||
        (anyWord(words, {"introduction", "intro"}) && anyWord(words, {"email", "e-mail", "letter", "note", "message"})))
        return Genre::introduction;
    if (anyPair(words, "cover", "letter") || anyPair(words, "application", "letter") ||
        (anyWord(words, {"apply", "applying"}) && anyWord(words, {"job", "position", "role", "post", "internship"})))
        return Genre::coverLetter;
    if (replying) return Genre::reply;
    if (anyPrefix(words, {"announc"})) return Genre::announcement;
    if (anyWord(words, {"request", "requesting", "permission", "extension", "refund"}) || anyPair(words, "money", "back") ||
        anyPair(words, "ask", "my") ||
        anyPair(words, "ask", "for") || anyPair(words, "asking", "for") || anyWord(words, {"asking", "ask", "asks"}))
        return Genre::request;
    if (anyWord(words, {"list", "ideas", "tips", "steps", "checklist", "reasons", "ways", "bullet", "bullets",
                        "suggestions", "options", "things"}))
        return Genre::list;
    if (anyWord(words, {"story", "stories", "tale", "fable", "fiction"})) return Genre::story;
    if (anyWord(words, {"speech", "toast"})) return Genre::speech;
    if (anyWord(words, {"bio", "biography"})) return Genre::bio;
    if ((anyWord(words, {"description", "describe", "listing"}) && anyWord(words, {"product", "item", "listing", "shop", "store"})) ||
        anyPair(words, "product", "description"))
        return Genre::description;
    const bool written = anyWord(words, {"email", "e-mail", "letter", "note", "message", "card", "text", "memo", "mail", "notice"});
    if (written && faultUnmended) return Genre::complaint;
    if (written) return Genre::letter;
    // A shop's or club's news ("our bakery's new sourdough"); one's own news stays a personal post.
    if (anyWord(words, {"post", "tweet", "caption"}) && anyWord(words, {"our", "we", "we're"}) &&
        !anyWord(words, {"blog", "article"}))
        return Genre::socialPost;
    if (anyWord(words, {"paragraph", "essay", "description", "post", "article", "blog", "speech",
                        "toast", "introduction", "summary", "report", "intro", "caption"}))
        return Genre::prose;
    return std::nullopt;
}

// The kinds of text a recipient follows with "to" or "for" ("a note to Sam").
const std::initializer_list<std::string_view> kAddressed = {
    "note", "email", "e-mail", "letter", "message", "invitation", "invite", "invites", "card", "reply", "apology",
    "text", "memo", "request", "response", "announcement", "thank-you", "thanks", "write", "send", "it", "poem",
    "invitations", "notes", "messages", "letters", "emails", "speech", "toast", "apologize", "apologise", "sorry",
    "reach", "out", "goodbye", "farewell", "congratulations", "wishes", "update", "complain", "complaint",
    "reminder", "announce", "explain", "say", "mention", "speak", "talk", "notice", "post", "encouragement", "msg", "sms",
    "condolences", "congrats", "invite", "smth", "something", "respond"};

// Things a person sends and is answered about: "Mei's email", "the party invite from Marguerite".
bool isReceivedThing(std::string_view lower) {
    return isOneOf(lower, {"message", "email", "e-mail", "text", "note", "letter", "invite", "invitation", "question", "request",
                           "offer", "msg", "proposal", "enquiry", "inquiry", "complaint"});
}

void readRecipient(const Words& words, Facts& facts) {
    // "answer Mei's email", "reply to the invite from Marguerite": whoever sent it is answered.
    // "politely decline Hannah's invitation": whoever sent what is declined or accepted, too.
    const auto answers = [&](std::size_t k) {
        return k < words.size() && isOneOf(words[k].lower, {"reply", "respond", "answer", "decline", "accept"});
    };
    if (answers(0) || answers(1)) {
        for (std::size_t i = 1; i + 1 < words.size() && i < 12; ++i) {
            const auto isTo = [&](std::size_t k) { return isOneOf(words[k].lower, {"to", "answer", "respond", "reply", "decline", "accept"}); };
            if (words[i].lower.ends_with("'s") && isReceivedThing(words[i + 1].lower) && isTo(i - 1)) {
                if (auto name = nameAt(words, i)) facts.recipientName = name;
                if (facts.recipientName) return;
            }
            // "reply to Mr Achterberg's question": the title stays with the name.
            if (words[i].lower.ends_with("'s") && isReceivedThing(words[i + 1].lower) && i >= 2 && isTo(i - 2) &&
                isOneOf(words[i - 1].lower, {"mr", "mrs", "ms", "dr"}) && startsUpper(words[i].text)) {
                std::string name = span(words, i - 1, i);
                facts.recipientName = name.substr(0, name.size() - 2);
                return;
            }
            if (words[i].lower == "from" && isReceivedThing(words[i - 1].lower)) {
                if (auto name = namesAt(words, i + 1)) facts.recipientName = name;
                if (facts.recipientName) return;
            }
        }
    }
    // "my son's teacher, Ms. Patel": a titled name is who the text is for.
    for (std::size_t i = 1; i + 1 < words.size() && i < 16; ++i) {
        // "a new employee, Fatima, starting ...": the name after the relation.
        const bool titled = isOneOf(words[i].lower, {"mr", "mrs", "ms", "dr"});
        // Only a person is named so: "our dog shelter, Paws & Co." and "3º B, Madrid" are no one to greet.
        if (!titled && words[i - 1].clauseEnds && isNameWord(words[i]) &&
            (isOneOf(words[i - 1].lower, kRelations) ||
             (words[i].clauseEnds && words[i - 1].lower.size() > 2 && !startsUpper(words[i - 1].text) &&
              !isOneOf(words[i - 1].lower, {"shelter", "flat", "café", "cafe", "shop", "studio", "company", "bakery",
                                            "restaurant", "apartment", "house", "hotel", "club", "school", "bar", "salon",
                                            "gym", "office", "street", "road"}))) &&
            !isOneOf(words[i - 1].lower, {"and", "or"})) {
            facts.recipientName = std::string(words[i].text);
            // "the new parents, Ana and Luis"
            if (i + 2 < words.size() && words[i + 1].lower == "and" && isNameWord(words[i + 2]))
                facts.recipientName = span(words, i, i + 2);
            // "a supplier, Kowalczyk Timber, ...": a business is greeted by its whole name, not its first word.
            else if (isOneOf(words[i - 1].lower, {"supplier", "client", "customer", "company", "firm", "printer", "wholesaler",
                                                               "vendor", "contractor", "agency", "business", "manufacturer", "distributor",
                                                               "builder", "builders", "garage", "venue", "caterer"})) {
                std::size_t end = i;
                while (end + 1 < words.size() && end < i + 3 && !words[end].clauseEnds && startsUpper(words[end + 1].text)) ++end;
                if (words[end].clauseEnds) facts.recipientName = span(words, i, end);
            }
            break;
        }
        // "the neighbour upstairs, Mrs. Lindqvist, ...": a titled name set off by a comma is whom.
        if (titled && startsUpper(words[i + 1].text) && (words[i - 1].clauseEnds ||
            isOneOf(words[i - 1].lower, {"to", "for", "teacher", "doctor", "professor", "landlord", "manager", "client",
                                         "interviewer", "coach", "dentist", "boss", "neighbour", "neighbor", "customer",
                                         "parent", "recruiter", "plumber", "landlady"}))) {
            facts.recipientName = span(words, i, titledNameEnd(words, i));
            break;
        }
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const bool addressed = ((words[i].lower == "to" || words[i].lower == "for") && i > 0 &&
                                isOneOf(words[i - 1].lower, kAddressed)) ||
                               // "a thank you to the nurses"
                               (words[i].lower == "to" && i > 1 && words[i - 1].lower == "you" && words[i - 2].lower == "thank");
        if (!addressed && !isOneOf(words[i].lower, {"thank", "thanking", "invite", "inviting", "dear", "tell", "ask", "let", "welcoming",
                                                    "asking", "email", "remind", "congratulate", "welcome", "thanks",
                                                    "congratulating", "reminding", "telling", "remind", "wish", "message",
                                                    "msg", "text", "answer"}) &&
            !(i > 0 && isOneOf(words[i].lower, {"message", "msg", "text"}) && !words[i - 1].clauseEnds))
            continue;
        std::size_t at = i + 1;
        // "remind everyone", "thank the volunteers": a group named without a name.
        if (isOneOf(words[at].lower, {"everyone", "all", "everybody", "evryone"}) || (isOneOf(words[at].lower, {"the"}) && at + 1 < words.size() &&
                                                              isOneOf(words[at + 1].lower, kRelations) && !facts.relation &&
                                                              isOneOf(words[at + 1].lower, {"team", "tenants", "parents", "organisers", "organizers",
                                                                      "staff", "class", "volunteers", "group", "guests",
                                                                      "members", "students", "neighbours", "neighbors",
                                                                      "nurses", "midwives", "doctors", "carers", "paramedics"}))) {
            facts.relation = std::string(words[at].lower == "the" ? words[at + 1].text : words[at].text);
            return;
        }
        // "my team lead Sandra", "our club captain Joe": one person, whose role is in the group.
        if (isOneOf(words[at].lower, {"my", "our", "the"}) && !facts.relation && at + 3 < words.size() &&
            isOneOf(words[at + 2].lower, {"lead", "leader", "manager", "captain", "coach", "secretary", "chair", "treasurer"}) &&
            isNameWord(words[at + 3])) {
            facts.relation = std::string(words[at + 1].text) + " " + std::string(words[at + 2].text);
            facts.recipientName = namesAt(words, at + 3);
            return;
        }
        // "the book club", "our running club": a group named by what it does.
        if (isOneOf(words[at].lower, {"my", "our", "the"}) && !facts.relation) {
            for (std::size_t k = at + 1; k < words.size() && k < at + 4; ++k) {
                if (words[k].lower == "family" && k == at + 2 && words[at].lower == "the" && isNameWord(words[at + 1])) {
                    facts.recipientName = span(words, at + 1, k);  // "the Müller family"
                    return;
                }
                if (isOneOf(words[k].lower, {"club", "choir", "committee", "band", "crew", "squad", "league", "chat", "team",
                                             "group"})) {
                    facts.relation = std::string(words[k].text);
                    return;
                }
                if (words[k].clauseEnds) break;
            }
        }
        // "remind book club ...", "tell choir ...": a group named bare, in a hurry.
        if (!facts.relation && at + 1 < words.size() && !words[at].clauseEnds && !startsUpper(words[at].text) &&
            !isOneOf(words[at].lower, {"my", "our", "the", "a", "an", "to", "that", "about", "if", "when"}) &&
            isOneOf(words[at + 1].lower, {"club", "choir", "committee", "band", "squad", "league", "team", "group"})) {
            facts.relation = std::string(words[at + 1].text);
            return;
        }
        if (isOneOf(words[at].lower, {"my", "our", "the", "a", "an"}) && at + 2 < words.size() &&
            (isOneOf(words[at + 1].lower, {"new", "dear", "old", "lovely", "wonderful", "amazing", "former", "future", "little",
                                           "baby", "big", "younger", "older", "youngest", "eldest", "oldest"}) ||
             words[at + 1].lower.find("-year-old") != std::string::npos) &&
            isOneOf(words[at + 2].lower, kRelations))
            ++at;  // "my new neighbours", "my 8-year-old niece": the word before the relation stands where "my" stood
        // "my 8 year old niece": the age in three words.
        if (isOneOf(words[at].lower, {"my", "our"}) && at + 4 < words.size() && isNumber(words[at + 1].text) &&
            words[at + 2].lower == "year" && words[at + 3].lower == "old" && isOneOf(words[at + 4].lower, kRelations))
            at += 3;
        // "remind grandpa", "tell mum": one of the family named bare.
        if (isOneOf(words[at].lower, {"grandpa", "grandma", "mom", "mum", "dad", "granny", "nana"}) && !facts.relation) {
            facts.relation = std::string(words[at].text);
            return;
        }
        // "to parents", "to neighbours": a group named bare.
        if (isOneOf(words[at].lower, {"parents", "neighbours", "neighbors", "students", "customers", "tenants", "residents",
                                      "members", "volunteers", "staff", "employees", "colleagues", "coworkers", "friends",
                                      "guests", "players", "teachers"}) && !facts.relation) {
            facts.relation = std::string(words[at].text);
            return;
        }
        // "email to landlord", "ask plumber": a role named bare, as a quick note names it.
        // One person: groups ("team", "staff", "neighbours") are greeted otherwise.
        const bool onePerson = (!words[at].lower.ends_with("s") || words[at].lower == "boss") &&
                               !isOneOf(words[at].lower, {"team", "staff", "family", "class", "group", "everyone", "hr", "hoa"});
        // "customer service": the role is only the first word of whom.
        const bool endsWhom = at + 1 >= words.size() || words[at].clauseEnds || startsUpper(words[at + 1].text) ||
                              isOneOf(words[at + 1].lower, {"to", "that", "about", "for", "asking", "saying", "telling", "if",
                                                            "whether", "and", "re", "regarding", "with", "on", "i", "we", "my"});
        if (isOneOf(words[at].lower, kRelations) && !startsUpper(words[at].text) && onePerson && endsWhom && !facts.relation) {
            facts.relation = std::string(words[at].text);
            if (!facts.recipientName) facts.recipientName = namesAt(words, at + 1);
            return;
        }
        // "my daughter's coach", "my son's football coach", "my sons teacher" typed without the apostrophe.
        if (isOneOf(words[at].lower, {"my", "our"}) && at + 2 < words.size() && !facts.relation) {
            const std::string& whose = words[at + 1].lower;
            const bool possessive = whose.ends_with("'s") ||
                                    (whose.ends_with("s") && isOneOf(whose.substr(0, whose.size() - 1),
                                                                     {"son", "daughter", "kid", "child", "brother", "sister",
                                                                      "nephew", "niece", "grandson", "granddaughter"}));
            const std::size_t roleAt = isOneOf(words[at + 2].lower, kRelations) ? at + 2
                                       : at + 3 < words.size() && !words[at + 2].clauseEnds && isOneOf(words[at + 3].lower, kRelations)
                                           ? at + 3
                                           : words.size();
            if (possessive && roleAt < words.size()) {
                facts.relation = std::string(words[roleAt].text);
                return;
            }
        }
        // "reply to my aunt's message": the one who wrote it is answered.
        if (isOneOf(words[at].lower, {"my", "our"}) && at + 2 < words.size() && words[at + 1].lower.ends_with("'s") &&
            isOneOf(words[at + 1].lower.substr(0, words[at + 1].lower.size() - 2), kRelations) && !facts.relation &&
            isOneOf(words[at + 2].lower, {"message", "email", "text", "note", "letter", "invite", "invitation", "question", "request",
                                          "offer", "msg"})) {
            facts.relation = std::string(words[at + 1].text.substr(0, words[at + 1].text.size() - 2));
            return;
        }
        // "airbnb host Mateus": a word that says what kind, then the relation and the name.
        const bool kindNamed = at + 2 < words.size() && !startsUpper(words[at].text) && !words[at].clauseEnds &&
                               isOneOf(words[at + 1].lower, kRelations) && isNameWord(words[at + 2]);
        if ((isOneOf(words[at].lower, {"my", "our", "the", "a", "an", "new", "dear", "old", "lovely", "wonderful", "amazing",
                                       "former", "future"}) || kindNamed) &&
            at + 1 < words.size() && isOneOf(words[at + 1].lower, kRelations)) {
            // "reply to my neighbour Greta's message": Greta wrote it and is answered.
            if (at + 3 < words.size() && words[at + 2].lower.ends_with("'s") && isNameWord(words[at + 2]) &&
                isOneOf(words[at + 3].lower, {"message", "email", "text", "note", "letter", "invite", "invitation",
                                              "question", "request", "offer", "card", "msg", "post"})) {
                if (!facts.relation) facts.relation = std::string(words[at + 1].text);
                if (!facts.recipientName) facts.recipientName = nameAt(words, at + 2);
                return;
            }
            // "an invite for my daughter Mei's party" is for Mei's guests.
            if (at + 2 < words.size() && words[at + 2].lower.ends_with("'s") && isNameWord(words[at + 2])) return;
            if (!facts.relation) facts.relation = std::string(words[at + 1].text);
            // "my daughter Mei's birthday": Mei's party, not a message to Mei.
            if (!facts.recipientName && !(at + 2 < words.size() && words[at + 2].lower.ends_with("'s")))
                facts.recipientName = namesAt(words, at + 2);
            return;
        }
        // "Mr. and Mrs. Abara": both, under the one name.
        if (isTitle(words[at]) && at + 3 < words.size() && words[at + 1].lower == "and" && isTitle(words[at + 2]) &&
            startsUpper(words[at + 3].text)) {
            facts.recipientName = span(words, at, titledNameEnd(words, at + 2));
            return;
        }
        if (isTitle(words[at]) && at + 1 < words.size() && startsUpper(words[at + 1].text)) {
            facts.recipientName = span(words, at, titledNameEnd(words, at));
            return;
        }
        if (auto name = namesAt(words, at); name && !facts.recipientName) {
            facts.recipientName = name;
            return;
        }
    }
}

// "a refund from GreenFly", "the hotel Bella Vista": a company named where it is asked.
void readCompany(const Words& words, Facts& facts) {
    if (facts.recipientName) return;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const bool refundFrom = (words[i].lower == "from" && i > 0 && words[i - 1].lower == "refund") ||
                                (words[i].lower == "called" && i > 0 && !isOneOf(words[i - 1].lower, {"is", "was"}));
        const bool namedPlace = i > 0 && isOneOf(words[i - 1].lower, {"the"}) &&
                                isOneOf(words[i].lower, {"hotel", "restaurant", "shop", "store", "airline", "company",
                                                         "gym", "café", "cafe", "salon", "studio", "clinic", "bakery"});
        if (!refundFrom && !namedPlace) continue;
        if (auto name = nameAt(words, i + 1)) facts.recipientName = name;
        return;
    }
    for (std::size_t i = 1; i + 2 < words.size(); ++i) {
        // "the management of Birchwood Apartments"
        if (words[i].lower == "management" && words[i + 1].lower == "of") {
            if (auto name = nameAt(words, i + 2)) facts.recipientName = name;
            return;
        }
        // "the Greenline bus company"
        if (words[i - 1].lower == "the" && isNameWord(words[i]) && !words[i].clauseEnds &&
            isOneOf(words[i + 1].lower, {"company", "airline", "bank", "council", "hotel", "restaurant", "gym", "shop", "store"})) {
            facts.recipientName = std::string(words[i].text);
            return;
        }
        if (words[i - 1].lower == "the" && isNameWord(words[i]) && !words[i].clauseEnds && !words[i + 1].clauseEnds &&
            isOneOf(words[i + 2].lower, {"company", "airline", "bank"})) {
            facts.recipientName = std::string(words[i].text);
            return;
        }
        // "a wedding caterer (Bella Cucina)"
        if (words[i].text.data() > words[i - 1].text.data() + words[i - 1].text.size() && words[i].text.data()[-1] == '(' &&
            isOneOf(words[i - 1].lower, {"caterer", "company", "shop", "store", "hotel", "airline", "restaurant", "provider",
                                         "seller", "venue", "agency", "gym", "landlord", "bakery", "florist", "garage",
                                         "studio", "salon", "clinic", "school", "supplier"}) &&
            isNameWord(words[i])) {
            facts.recipientName = nameAt(words, i);
            return;
        }
    }
}

void readEvent(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isOneOf(words[i].lower, kEvents)) continue;
        // "game night", "the team lunch": a few modifiers before the keyword;
        // "birthday party": keywords after it.
        std::size_t first = i;
        while (first > 0 && i - first < 3 && !words[first - 1].clauseEnds &&
               !isOneOf(words[first - 1].lower, {"a", "an", "the", "for", "to", "of", "about", "invite", "invitation",
                                                 "write", "draft", "announce", "at", "on", "with", "and", "is", "note",
                                                 "email", "message", "card", "letter", "invites", "invitations",
                                                 "thank-you", "thanks", "thank", "you"}) &&
               words[first - 1].text.size() <= kLongestWord && !isWeekday(words[first - 1].lower)) {
            --first;
            // "my daughter Mei's 7th birthday": the party is Mei's.
            if (words[first].lower.ends_with("'s") && isNameWord(words[first])) break;
        }
        std::size_t last = i;
        while (!words[last].clauseEnds && last + 1 < words.size() && isOneOf(words[last + 1].lower, kEvents)) ++last;
        facts.event = span(words, first, last);
        return;
    }
}

// Past a date at `last`, the end of its range ("May 2 to May 4", "Monday to
// Wednesday") and the part of the day ("Sunday morning"). Says through
// `range` whether a range was found.
std::size_t dateEnd(const Words& words, std::size_t last, bool& range) {
    range = false;
    if (last + 2 < words.size() && !words[last].clauseEnds && isOneOf(words[last + 1].lower, {"to", "until", "through", "till"})) {
        const std::size_t at = last + 2;
        if (isWeekday(words[at].lower)) {
            range = true;
            last = at;
        } else if (at + 1 < words.size() && isMonth(words[at].lower) && isOrdinalDay(words[at + 1].lower)) {
            range = true;
            last = at + 1;
        } else if (at + 1 < words.size() && isOrdinalDay(words[at].lower) && isMonth(words[at + 1].lower)) {
            range = true;  // "22 December to 6 January"
            last = at + 1;
        } else if (isOrdinalDay(words[at].lower) && isNumber(words[at].lower)) {
            range = true;
            last = at;
        }
    } else if (last + 2 < words.size() && !words[last].clauseEnds && words[last + 1].lower == "and" &&
               isOrdinalDay(words[last + 2].lower) && isNumber(words[last + 2].lower)) {
        last += 2;  // "March 3 and 4": two days
    }
    if (last + 1 < words.size() && !words[last].clauseEnds &&
        isOneOf(words[last + 1].lower, {"morning", "afternoon", "evening", "night"}))
        ++last;
    return last;
}

void readWhen(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i].lower;
        if (!facts.day) {
            if (isOneOf(w, {"today", "tonight", "tomorrow"})) {
                facts.day = w;
            } else if (isOneOf(w, {"this", "next"}) && i + 1 < words.size() &&
                       (isWeekday(words[i + 1].lower) || isOneOf(words[i + 1].lower, {"week", "weekend", "month"}))) {
                facts.day = span(words, i, i + 1);
            } else if (isOneOf(w, {"mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sun"}) && i > 0 &&
                       (words[i - 1].clauseEnds || isOneOf(words[i - 1].lower, {"on", "starts", "from", "until", "by"})) &&
                       i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1].text[0]))) {
                facts.day = "on " + std::string(words[i].text);
            } else if (isWeekday(w)) {
                std::size_t last = i;
                // "Saturday, June 29" / "Saturday the 5th"
                if (i + 2 < words.size() && isMonth(words[i + 1].lower) && isOrdinalDay(words[i + 2].lower)) last = i + 2;
                // "Friday 28th"
                if (i + 1 < words.size() && !words[i].clauseEnds && isOrdinalDay(words[i + 1].lower) &&
                    !isNumber(words[i + 1].lower))
                    last = i + 1;
                // "Saturday 21 June"
                if (i + 2 < words.size() && !words[i].clauseEnds && isOrdinalDay(words[i + 1].lower) &&
                    isMonth(words[i + 2].lower))
                    last = i + 2;
                // "Mondays and Fridays": both days.
                if (last == i && i + 2 < words.size() && !words[i].clauseEnds && isOneOf(words[i + 1].lower, {"and", "or"}) &&
                    isWeekday(words[i + 2].lower))
                    last = i + 2;
                bool range = false;
                last = dateEnd(words, last, range);
                facts.day = (range ? "from " : "on ") + span(words, i, last);
            } else if (isMonth(w) && i + 1 < words.size() && isOrdinalDay(words[i + 1].lower)) {
                bool range = false;
                const std::size_t last = dateEnd(words, i + 1, range);
                facts.day = (range ? "from " : "on ") + span(words, i, last);
            } else if (isOrdinalDay(w) && !isNumber(w) && i + 2 < words.size() && words[i + 1].lower == "of" &&
                       isMonth(words[i + 2].lower)) {
                facts.day = "on the " + span(words, i, i + 2);
            } else if (isOrdinalDay(w) && i + 1 < words.size() && isMonth(words[i + 1].lower)) {
                bool range = false;
                const std::size_t last = dateEnd(words, i + 1, range);
                facts.day = (range ? "from " : "on ") + span(words, i, last);
            }
        }
        // "by next Friday"
        if (facts.day && i > 0 && isOneOf(words[i - 1].lower, {"by", "until", "before", "after", "from", "till"}) &&
            isOneOf(w, {"this", "next"}) && facts.day->starts_with(words[i].text)) {
            facts.day = words[i - 1].lower + " " + *facts.day;
        }
        // "by Wednesday", "until noon", "due Friday": the prompt's own preposition.
        if (facts.day && i > 0 && isOneOf(words[i - 1].lower, {"by", "until", "before", "after", "from", "till", "due"}) &&
            facts.day->starts_with("on ") && facts.day->substr(3, words[i].text.size()) == words[i].text) {
            facts.day = words[i - 1].lower + facts.day->substr(2);
        }
        if (!facts.time) {
            const std::string before = i > 0 && isOneOf(words[i - 1].lower, {"by", "until", "before", "after", "from", "till"})
                                           ? words[i - 1].lower + " "
                                           : "at ";
            if ((isClockTime(w) && !isNumber(w)) || isOneOf(w, {"noon", "midnight"})) {
                facts.time = before + std::string(words[i].text);
            } else if (isNumber(w) && w.size() <= 2 && i + 1 < words.size() &&
                       isOneOf(words[i + 1].lower, {"am", "pm", "o'clock"})) {
                facts.time = before + span(words, i, i + 1);
            } else if (isNumber(w) && w.size() <= 2 && i > 0 && words[i - 1].lower == "at" && std::stoi(w) >= 1 &&
                       std::stoi(w) <= 12) {
                facts.time = "at " + std::string(words[i].text);
            } else if (isNumber(w) && w.size() <= 2 && i > 0 && words[i - 1].lower == "from" && std::stoi(w) <= 24) {
                // "from 6", "from 8 to 16"; not the days of "from 2 to 16 August".
                const bool toClock = i + 2 < words.size() && isOneOf(words[i + 1].lower, {"to", "until", "till"}) &&
                                     isClockTime(words[i + 2].lower);
                const bool date = (i + 1 < words.size() && isMonth(words[i + 1].lower)) ||
                                  (toClock && i + 3 < words.size() && isMonth(words[i + 3].lower));
                if (toClock && !date) facts.time = "from " + span(words, i, i + 2);
                else if (!date && !(i + 1 < words.size() && isOneOf(words[i + 1].lower, {"to", "until", "till", "and"})))
                    facts.time = "from " + std::string(words[i].text);
            } else if (const std::size_t dash = w.find('-'); dash != std::string::npos && isClockTime(w.substr(0, dash)) &&
                       isClockTime(w.substr(dash + 1)) && std::isdigit(static_cast<unsigned char>(w[0])) && dash <= 5 &&
                       std::stoi(w.substr(0, dash)) <= 24 && std::isdigit(static_cast<unsigned char>(w[dash + 1])) &&
                       std::stoi(w.substr(dash + 1)) <= 24) {
                // "Saturday 10-2", "3-5pm": a stretch of the day.
                facts.time = "from " + std::string(words[i].text.substr(0, dash)) + " to " + std::string(words[i].text.substr(dash + 1));
            } else if (isOneOf(w, {"morning", "afternoon", "evening"}) && i > 0 &&
                       isOneOf(words[i - 1].lower, {"the", "in", "this", "tomorrow"})) {
                facts.time = span(words, i - 1, i);
            }
        }
    }
}

bool isWhenWord(const Word& word) {
    return isWeekday(word.lower) || isMonth(word.lower) || isClockTime(word.lower) || isOrdinalDay(word.lower) ||
           isOneOf(word.lower, {"noon", "midnight", "night", "the", "least", "all", "once", "first", "last", "home",
                                "least", "most", "work", "time", "morning", "afternoon", "evening", "weekend"});
}

void readPlace(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        // "on Oak Street": a street is a place "on".
        if (w == "on" && isNameWord(words[i + 1])) {
            std::size_t last = i + 1;
            while (last + 1 < words.size() && last < i + 4 && !words[last].clauseEnds && startsUpper(words[last + 1].text)) ++last;
            if (isOneOf(words[last].lower, {"street", "road", "lane", "avenue", "square", "drive", "way", "st", "rd", "ave",
                                            "boulevard", "place", "terrace", "close", "crescent", "row", "hill"})) {
                facts.place = "on " + span(words, i + 1, last);
                return;
            }
        }
        if (w == "at" || w == "in") {
            const Word& next = words[i + 1];
            if (isWhenWord(next) && !(next.lower == "the" && i + 2 < words.size() && !isWhenWord(words[i + 2]))) continue;
            const bool capitalised = isNameWord(next);
            const bool owned = isOneOf(next.lower, {"my", "our", "the", "his", "her", "their"}) &&
                               (w == "at" || next.lower != "the");
            const bool room = isOneOf(next.lower, {"room", "hall", "building", "suite", "floor", "gym", "library"}) ||
                              (next.lower == "the" && i + 2 < words.size() &&
                               isOneOf(words[i + 2].lower, {"canteen", "garden", "park", "kitchen", "lobby", "courtyard",
                                                            "cafeteria", "clubhouse", "backyard", "yard", "pub", "bar",
                                                            "church", "staffroom", "playground", "square"})) ||
                              // "in the school hall", "at the community centre"
                              (next.lower == "the" && i + 3 < words.size() && !words[i + 2].clauseEnds &&
                               isOneOf(words[i + 3].lower, {"hall", "room", "centre", "center", "library", "gym", "canteen",
                                                            "garden", "park", "kitchen", "office", "studio", "church", "field"}));
            if (!capitalised && !owned && !room && !(w == "at" && next.lower == "home")) continue;
            if (auto phrase = phraseFrom(words, i + 1)) {
                facts.place = std::string(words[i].lower) + " " + *phrase;
                // "at The Copper Kettle, 12 Bridge Street": the address that follows.
                std::size_t last = i + 1 + wordsOf(*phrase, kLongestPhrase).size();
                while (last < words.size() && words[last - 1].clauseEnds && !semicolonBefore(words, last) &&
                       (startsUpper(words[last].text) || std::isdigit(static_cast<unsigned char>(words[last].text[0]))) &&
                       !isWeekday(words[last].lower) && !isMonth(words[last].lower) &&
                       !(isClockTime(words[last].lower) && !isNumber(words[last].lower))) {
                    std::size_t end = last;
                    while (end + 1 < words.size() && !words[end].clauseEnds && end < last + 4) ++end;
                    if (!words[end].clauseEnds && end + 1 < words.size()) break;
                    facts.place = std::string(words[i].lower) + " " + span(words, i + 1, end);
                    last = end + 1;
                }
                // "at the Bounce Zone on Mill Road": the street it is on.
                if (last + 1 < words.size() && words[last].lower == "on" && !words[last - 1].clauseEnds && isNameWord(words[last + 1])) {
                    std::size_t end = last + 1;
                    while (end + 1 < words.size() && end < last + 4 && !words[end].clauseEnds && startsUpper(words[end + 1].text)) ++end;
                    if (isOneOf(words[end].lower, {"street", "road", "lane", "avenue", "square", "drive", "way", "st", "rd", "ave",
                                                   "boulevard", "place", "terrace", "close", "crescent", "row", "hill"}))
                        facts.place = *facts.place + " " + span(words, last, end);
                }
                return;
            }
        }
    }
    // "..., Saturday 3pm, St. Anne's square": a named place standing alone in the prompt's list.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"hall", "square", "park", "centre", "center", "church", "chapel", "library", "cafe",
                                      "pub", "gym", "stadium", "theatre", "theater"}) ||
            !(words[i].clauseEnds || i + 1 == words.size()))
            continue;
        std::size_t first = i;
        while (first > 0 && i - first < 4 && startsUpper(words[first - 1].text) &&
               (!words[first - 1].clauseEnds || isOneOf(words[first - 1].lower, {"st", "mt"})))
            --first;
        if (first == i || (first > 0 && !words[first - 1].clauseEnds)) continue;
        facts.place = "at " + span(words, first, i);
        return;
    }
}

// What a thank-you, apology or request is for: after "for" (unless a
// recipient follows), "because" or "about".
void readReason(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // "...; we raised 12,400 pounds for the hospice": a later sentence, not what the text is for.
        if (i > 0 && semicolonBefore(words, i)) return;
        const std::string& w = words[i].lower;
        std::size_t at = i + 1;
        if (w == "for") {
            const Word& next = words[at];
            if (isOneOf(next.lower, {"my", "our"}) && at + 1 < words.size() && isOneOf(words[at + 1].lower, kRelations))
                continue;
            // "for my kid's teacher": who, not what for.
            if (isOneOf(next.lower, {"my", "our"}) && at + 2 < words.size() && words[at + 1].lower.ends_with("'s") &&
                isOneOf(words[at + 2].lower, kRelations))
                continue;
            if (isNameWord(next) || (isOneOf(next.lower, {"the", "a", "an"}) && at + 1 < words.size() &&
                                     isOneOf(words[at + 1].lower, {"team", "class", "company"})))
                continue;
            // "an invitation for Friday": a day, not a reason.
            if (isWeekday(next.lower) || isOneOf(next.lower, {"today", "tomorrow", "tonight", "next", "this"})) continue;
        } else if (!(w == "because" || w == "since" || w == "about" || w == "regarding")) {
            continue;
        }
        // "because I'm on leave": a cause runs to the end of its clause.
        const bool cause = w == "because" || w == "since";
        if (auto phrase = cause ? phraseFrom(words, at, {"please", "but", "so", "and"}, 16)
                                : phraseFrom(words, at, {"on", "at", "by", "to", "please", "and", "but", "next", "this", "last"})) {
            facts.reason = *phrase;
            return;
        }
    }
}

void readTopic(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        std::size_t at = i + 1;
        const bool onTheTopic = words[at].lower == "the" && at + 1 < words.size() && !isWhenWord(words[at + 1]);
        if (w == "on" && !onTheTopic && (isWhenWord(words[at]) || isOneOf(words[at].lower, {"my", "our"}))) continue;
        if (isOneOf(w, {"about", "regarding", "on", "that"}) ||
            (w == "of" && i > 0 && isOneOf(words[i - 1].lower, {"topic", "subject"}))) {
            if (w == "that" && !(i > 0 && (isOneOf(words[i - 1].lower, {"announce", "announcing", "saying", "say", "know",
                                                                           "mention", "tell", "telling", "announcement",
                                                                           "post", "note", "email", "message", "memo"}) ||
                                           isOneOf(words[i - 1].lower, kRelations))))
                continue;
            // A clause ("that we're moving to Denver") runs on; a topic stops at the next preposition.
            static const std::initializer_list<std::string_view> kClauseStops = {"next", "this", "on", "please",
                                                                                  "tomorrow"};
            static const std::initializer_list<std::string_view> kTopicStops = {"for", "to", "please", "in",
                                                                                 "with", "and", "make", "keep"};
            if (auto phrase = phraseFrom(words, at, w == "that" ? kClauseStops : kTopicStops)) {
                facts.topic = *phrase;
                return;
            }
        }
    }
}

// People a topic can be explained for: "for students", "for older adults".
bool isAudienceAt(const Words& words, std::size_t at) {
    static const std::initializer_list<std::string_view> kPeople = {
        "students", "kids", "children", "teens", "teenagers", "adults", "parents", "teachers", "beginners",
        "families", "employees", "workers", "managers", "teams", "seniors", "people", "everyone", "nurses",
        "athletes", "runners", "developers", "writers", "readers", "patients", "pupils", "learners", "women",
        "men", "girls", "boys", "babies", "toddlers", "pets", "dogs", "cats", "businesses", "customers", "us",
        "communities", "cities", "humans", "staff", "volunteers", "retirees", "freelancers"};
    for (std::size_t i = at; i < words.size() && i < at + 4; ++i) {
        if (isOneOf(words[i].lower, kPeople)) return true;
        if (words[i].clauseEnds) break;
    }
    return false;
}

// "why sleep matters for students": the topic, what is said of it and for
// whom; "how to start composting": the task a how-to explains.
void readExplanation(const Words& words, Facts& facts) {
    static const std::initializer_list<std::string_view> kClaimVerbs = {
        "matters", "matter", "is", "are", "helps", "help", "counts", "count", "pays", "pay", "works", "work"};
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        if (w == "how" && words[i + 1].lower == "to" && !words[i].clauseEnds) {
            if (auto task = phraseFrom(words, i + 2, {"please", "make", "keep", "using"}, 16)) facts.task = *task;
            return;
        }
        if (w != "why") continue;
        std::size_t verb = i + 1;
        while (verb < words.size() && verb < i + 7 && !isOneOf(words[verb].lower, kClaimVerbs) && !words[verb].clauseEnds)
            ++verb;
        if (verb == i + 1 || verb >= words.size() || !isOneOf(words[verb].lower, kClaimVerbs)) return;
        facts.topic = span(words, i + 1, verb - 1);
        std::size_t last = verb;
        while (!words[last].clauseEnds && last + 1 < words.size() && last < verb + 3 &&
               isOneOf(words[last + 1].lower, {"so", "really", "important", "essential", "vital", "good", "healthy",
                                                "valuable", "useful", "worth", "it", "more", "than", "ever", "crucial"}))
            ++last;
        // "why the sky is blue": what it is, to the end of the clause.
        if (last == verb && isOneOf(words[verb].lower, {"is", "are"})) {
            while (!words[last].clauseEnds && last + 1 < words.size() && last < verb + 4 &&
                   !isOneOf(words[last + 1].lower, {"for", "to", "and", "but", "please", "in"}))
                ++last;
        }
        facts.claim = span(words, verb, last);
        if (!words[last].clauseEnds && last + 2 < words.size() && isOneOf(words[last + 1].lower, {"for", "to"})) {
            if (auto who = phraseFrom(words, last + 2, {"and", "but", "please", "in", "because", "so", "with"}, 6))
                facts.audience = *who;
        }
        return;
    }
    // "the importance of drinking water": what matters is the water.
    if (facts.topic && !facts.claim) {
        const std::vector<Word> topic = wordsOf(*facts.topic, 4);
        if (topic.size() >= 4 && topic[0].lower == "the" && topic[2].lower == "of" &&
            isOneOf(topic[1].lower, {"importance", "benefits", "value", "power", "role"})) {
            const std::size_t offset = static_cast<std::size_t>(topic[3].text.data() - facts.topic->data());
            facts.claim = topic[1].lower == "benefits" ? "helps" : "matters";
            facts.topic = facts.topic->substr(offset);
        }
    }
    // "the benefits of reading for children"
    if (facts.topic && !facts.audience) {
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i].lower != "for" || !isAudienceAt(words, i + 1)) continue;
            if (auto who = phraseFrom(words, i + 1, {"and", "but", "please", "in", "because", "so", "with"}, 6))
                facts.audience = *who;
            return;
        }
    }
}

// "asking my landlord to fix the broken heater": what the recipient is asked to do.
void readAction(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"ask", "asking", "asks", "request", "requesting", "remind", "reminding", "get",
                                      "reminder"}))
            continue;
        std::size_t at = i + 1;
        if (words[i].lower == "reminder" && words[at].lower == "for") ++at;
        // "ask how to get the keys" asks a question.
        if (isOneOf(words[at].lower, {"how", "when", "what", "where", "if", "whether", "which", "who", "why"})) continue;
        if (words[at].lower == "to" && !words[i].clauseEnds &&
            isOneOf(words[i].lower, {"ask", "asking", "asks"})) {
            if (auto own = phraseFrom(words, at + 1, {"please", "because", "since", "so", "but", "on", "next", "this",
                                                      "tomorrow", "today"})) {
                facts.reason = "permission to " + *own;
                return;
            }
        }
        // "request to my colleague Olamide to send me ...": the one asked follows "to".
        if (isOneOf(words[i].lower, {"request", "requesting"}) && words[at].lower == "to" && at + 2 < words.size() &&
            isOneOf(words[at + 1].lower, {"my", "our", "the"}))
            ++at;
        if (isOneOf(words[at].lower, {"my", "our", "the", "a", "an"})) ++at;
        // "ask the plumber, Mr. Ferreira, to come": past the name set off by commas.
        bool apposed = false;
        if (at + 2 < words.size() && words[at].clauseEnds && isOneOf(words[at].lower, kRelations)) {
            std::size_t named = at + 1;
            if (isOneOf(words[named].lower, {"mr", "mrs", "ms", "dr"})) ++named;
            while (named < words.size() && named < at + 4 && startsUpper(words[named].text) && !words[named].clauseEnds) ++named;
            if (named + 1 < words.size() && startsUpper(words[named].text) && words[named + 1].lower == "to") {
                at = named;
                apposed = true;
            }
        }
        // "ask the IT team to reset my password": a word that says which team.
        if (at + 2 < words.size() && !words[at].clauseEnds && isOneOf(words[at + 1].lower, kRelations) &&
            words[at + 2].lower == "to")
            ++at;
        // "ask my colleague Bogdan to review", "the plumber Mr. Jovanović to come": past the relation and the name.
        if (!apposed && at + 2 < words.size() && !words[at].clauseEnds && isOneOf(words[at].lower, kRelations)) {
            std::size_t named = at + 1;
            const bool titled = isOneOf(words[named].lower, {"mr", "mrs", "ms", "dr"});
            if (titled) ++named;
            std::size_t end = named;
            // After a title's full stop the name looks like a sentence start.
            while (end < words.size() && end < named + 3 && !words[end].clauseEnds &&
                   (isNameWord(words[end]) || (titled && end == named && startsUpper(words[end].text))))
                ++end;
            if (end > named && end < words.size() && words[end].lower == "to") {
                at = end - 1;
                apposed = true;
            }
        }
        // "ask Mr. Kowalczyk (landlord) to send someone": past a titled name and a role in brackets.
        if (!apposed && at + 2 < words.size() && isOneOf(words[at].lower, {"mr", "mrs", "ms", "dr"})) {
            std::size_t end = at + 1;
            while (end < words.size() && end < at + 4 && startsUpper(words[end].text)) ++end;
            if (end > at + 1 && end + 1 < words.size() && words[end].text.data()[-1] == '(') ++end;
            if (end > at + 1 && end < words.size() && words[end].lower == "to") {
                at = end - 1;
                apposed = true;
            }
        }
        if (at + 1 < words.size() && words[at + 1].lower == "to" && (apposed || !words[at].clauseEnds)) {
            if (auto action = phraseFrom(words, at + 2, {"please", "because", "since", "so", "but", "make", "keep"}, 16)) {
                facts.action = *action;
                return;
            }
        }
    }
}

bool isWhenStart(const Word& word) {
    return isWeekday(word.lower) || isMonth(word.lower) || isClockTime(word.lower) ||
           isOneOf(word.lower, {"next", "this", "later", "another", "tomorrow", "today", "tonight", "noon", "the",
                                "monday's", "friday's", "early", "earlier", "a", "one", "any"});
}

// "moving our Tuesday meeting to Thursday": what moves, and where to.
void readReschedule(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"reschedule", "rescheduling", "postpone", "postponing", "move", "moving", "push",
                                      "pushing", "shift", "shifting", "change", "changing"}))
            continue;
        std::size_t at = i + 1;
        if (auto what = phraseFrom(words, at, {"to", "until", "till", "from", "because", "since", "so", "please", "and",
                                               "but", "back", "by"})) {
            facts.topic = *what;
            at += wordsOf(*what, kLongestPhrase).size();
        }
        if (at < words.size() && words[at].lower == "back") ++at;
        // "our call from Tuesday 3pm to Wednesday at the same time": the old time goes with what moves.
        if (facts.topic && at + 2 < words.size() && words[at].lower == "from" && isWhenStart(words[at + 1])) {
            std::size_t to = at + 1;
            while (to < words.size() && to < at + 7 && !isOneOf(words[to].lower, {"to", "until", "till"}) && !words[to].clauseEnds)
                ++to;
            if (to < words.size() && isOneOf(words[to].lower, {"to", "until", "till"})) {
                facts.topic = *facts.topic + " " + span(words, at, to - 1);
                at = to;
            }
        }
        if (at + 1 < words.size() && isOneOf(words[at].lower, {"to", "until", "till"}) && isWhenStart(words[at + 1])) {
            if (auto target = phraseFrom(words, at + 1, {"because", "since", "so", "please", "and", "but", "as", "if"}, 6))
                facts.newWhen = std::string(words[at].lower) + " " + *target;
        }
        return;
    }
}

// "introducing Maya to Tom, who both work in design"; "introducing myself as the new manager".
void readIntroduction(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"introduce", "introducing", "introduction"})) continue;
        std::size_t at = i + 1;
        if (isOneOf(words[at].lower, {"of", "for"})) ++at;
        if (at < words.size() && isOneOf(words[at].lower, {"myself", "me"})) {
            facts.introduced = "myself";
            ++at;
        } else if (auto name = nameAt(words, at)) {
            facts.introduced = name;
            at += wordsOf(*name, 2).size();
        }
        for (; at + 1 < words.size() && at < i + 12; ++at) {
            const std::string& w = words[at].lower;
            if (w == "as" && !facts.role) {
                if (auto role = phraseFrom(words, at + 1, {"to", "and", "please", "who", "because", "for", "at"}))
                    facts.role = *role;
            } else if (w == "to" && !facts.recipientName) {
                std::size_t who = at + 1;
                if (isOneOf(words[who].lower, {"my", "our", "the"})) ++who;
                if (who < words.size() && isOneOf(words[who].lower, {"new", "future"})) ++who;
                if (auto name = nameAt(words, at + 1)) facts.recipientName = name;
                else if (who < words.size() && isOneOf(words[who].lower, kRelations) && !facts.relation)
                    facts.relation = std::string(words[who].text);
            } else if (w == "who" && facts.introduced != "myself") {
                // What the two have in common, said of both.
                if (auto common = phraseFrom(words, at + 1, {"please", "make", "keep"}, 14)) facts.topic = *common;
                return;
            }
        }
        return;
    }
}

// What a decline, a follow-up or a story is about: the phrase after its verb.
void readObject(const Words& words, Facts& facts, std::initializer_list<std::string_view> verbs,
                std::initializer_list<std::string_view> stops) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, verbs) || (words[i].lower == "up" && words[i + 1].lower != "on")) continue;
        std::size_t at = i + 1;
        if (isOneOf(words[at].lower, {"down", "up", "on", "about", "of"})) ++at;
        if (at < words.size() && isOneOf(words[at].lower, {"on", "about"})) ++at;
        if (auto what = phraseFrom(words, at, stops, 18)) {
            facts.topic = *what;
            return;
        }
    }
}

// "a story set in a rainy city": where the story takes place.
void readSetting(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        if (words[i].lower == "set" && isOneOf(words[i + 1].lower, {"in", "on", "at"})) {
            if (auto setting = phraseFrom(words, i + 2, {"please", "and", "about", "where", "with"})) {
                facts.place = std::string(words[i + 1].lower) + " " + *setting;
            }
            return;
        }
    }
}

void readSubject(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"review", "reviewing", "rate"})) continue;
        std::size_t at = i + 1;
        if (isOneOf(words[at].lower, {"of", "for", "on", "about"})) ++at;
        if (at < words.size()) {
            if (auto phrase = phraseFrom(words, at, {"on", "at", "by", "to", "for", "please", "and", "but", "so", "that",
                                                     "which", "i", "we", "last", "yesterday"})) {
                facts.subject = *phrase;
            }
        }
        return;
    }
    // "I went to Thunder Cove last weekend": a visited place.
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        if (isOneOf(words[i].lower, {"went", "visited", "watched", "saw", "stayed", "ate", "tried"})) {
            std::size_t at = i + 1;
            if (isOneOf(words[at].lower, {"to", "at", "in"})) ++at;
            if (auto name = nameAt(words, at)) facts.subject = name;
            return;
        }
    }
}

void readSender(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        std::size_t at = i + 1;
        // "... ran the warehouse. From Colin": a sentence that starts with "from" says nothing of the word before it.
        const bool follows = i > 0 && !words[i].startsSentence;
        const bool originOfThing = w == "from" && follows &&
                                   isOneOf(words[i - 1].lower, {"offer", "offers", "invitation", "gift", "present",
                                                                "proposal", "request", "feedback", "package", "order",
                                                                "quote", "call", "visit", "news", "help", "support"});
        if (originOfThing) continue;
        // "the train from Leeds", "a refund from GreenFly for ...": a place or a company, not who signs.
        const bool travel = w == "from" && follows &&
                            isOneOf(words[i - 1].lower, {"train", "flight", "bus", "plane", "ferry", "trip", "refund",
                                                         "back", "parcel", "delivery", "letter", "email", "message"});
        // "the engineer is from Heatwise", "flight SW 418 from Porto", "a blender from Kitchenly": where
        // someone or something comes from. Only a message, a card or wishes are from whoever signs.
        const bool origin = w == "from" && follows &&
                            (isOneOf(words[i - 1].lower, {"is", "are", "was", "were", "be", "been", "comes", "came",
                                                          "arrived", "ordered", "bought", "purchased", "delivered",
                                                          // "a logo project from Moss & Fern": what they offered is theirs.
                                                          "project", "request", "offer", "commission", "proposal", "enquiry",
                                                          "inquiry", "booking"}) ||
                             // "the invite from Marguerite" is hers; the reply is signed by the writer.
                             (isReceivedThing(words[i - 1].lower) && !isOneOf(words[i - 1].lower, {"note", "message", "text", "msg", "letter"})) ||
                             std::any_of(words[i - 1].text.begin(), words[i - 1].text.end(),
                                         [](char c) { return c >= '0' && c <= '9'; }) ||
                             (i > 1 && isOneOf(words[i - 2].lower, {"a", "an", "the", "my", "our"}) &&
                              !isOneOf(words[i - 1].lower, {"card", "note", "message", "text", "wishes", "greetings",
                                                            "love", "thanks", "post"})));
        // "reply to a recruiter from Tessel Systems": the one written back to is from there, not the writer.
        bool theirs = false;
        for (std::size_t k = i; w == "from" && k-- > 0 && !words[k].clauseEnds;) {
            if (isOneOf(words[k].lower, {"reply", "replying", "respond", "responding", "answer", "answering"})) theirs = true;
        }
        if ((w == "from" && !travel && !origin && !theirs) || ((w == "sign" || w == "signed") && at < words.size())) {
            if (isOneOf(words[at].lower, {"it", "off", "as"})) ++at;
            if (at < words.size() && words[at].lower == "as") ++at;
            const auto name = nameAt(words, at);
            // A signature ends the prompt or its clause: "from Munich on 2 May" is where a flight left.
            const std::size_t last = name ? at + wordsOf(*name, 3).size() - 1 : at;
            if (name && w == "from" && last + 1 < words.size() && !words[last].clauseEnds) continue;
            if (name) {
                facts.sender = name;
                return;
            }
        } else if (w == "name" && i > 0 && words[i - 1].lower == "my") {
            // "my name is Carol Wright", and in a note "my name Carol Wright".
            if (words[at].lower == "is") ++at;
            if (auto name = at < words.size() ? nameAt(words, at) : std::nullopt) {
                facts.sender = name;
                return;
            }
        }
    }
}

void readCount(const Words& words, Facts& facts) {
    static constexpr std::array<std::string_view, 11> kNumbers = {"zero", "one", "two", "three", "four", "five",
                                                                  "six",  "seven", "eight", "nine", "ten"};
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        int count = 0;
        if (const auto at = std::find(kNumbers.begin(), kNumbers.end(), w); at != kNumbers.end()) {
            count = static_cast<int>(at - kNumbers.begin());
        } else if (isNumber(w) && w.size() <= 2) {
            count = std::stoi(w);
        }
        // "five tips", "three ideas for ...", but not "a weekend with two kids".
        if (count >= 2 && count <= 20 && words[i + 1].lower.ends_with("s") && !isOneOf(words[i + 1].lower, {"pm", "am"}) &&
            (i == 0 || !isOneOf(words[i - 1].lower, {"with", "for", "of", "by", "at", "in", "to"}))) {
            facts.count = count;
            return;
        }
    }
}

// Words after which "that" opens what is to be said: "a message to my team
// that ...", "tell them that ...", "a reminder that ...".
bool opensSaid(const Word& before) {
    return isOneOf(before.lower, kRelations) || isNameWord(before) ||
           isOneOf(before.lower, {"message", "email", "e-mail", "note", "text", "post", "notice", "announcement",
                                  "reminder", "memo", "update", "know", "say", "tell", "mention", "announce",
                                  "announcing", "saying", "telling", "reminding", "celebrating", "confirming",
                                  "explaining", "noting", "them", "him", "her", "everyone", "all", "us", "club",
                                  "group", "neighbourhood", "neighborhood", "office", "department", "committee",
                                  "residents", "volunteers", "players", "chat", "complaining", "provider", "company", "city",
                                  "council", "school", "shop", "store", "hotel", "airline", "bank", "restaurant", "gym",
                                  "building", "house", "street", "block", "kitchen", "floor",
                                  "confirm", "confirming"});
}

// The text of the prompt from word `first` to its end, without the final stop.
std::string restFrom(const Words& words, std::size_t first, std::string_view prompt) {
    const auto offset = static_cast<std::size_t>(words[first].text.data() - prompt.data());
    std::string rest = trimmed(prompt.substr(offset, std::min<std::size_t>(prompt.size() - offset, 600)));
    while (!rest.empty() && (rest.back() == '.' || rest.back() == '!')) rest.pop_back();
    return rest;
}

// A clause that gives an order: "return the books", not "the books are due".
bool isImperative(const Word& word) {
    return !startsUpper(word.text) && !isNumber(word.text) &&
           !isOneOf(word.lower, {"the", "a", "an", "my", "our", "your", "his", "her", "their", "this", "that", "these",
                                 "those", "we", "we're", "we'll", "i", "i'm", "i'll", "you", "he", "she", "they", "it",
                                 "it's", "there", "everyone", "all", "some", "no", "hes", "shes", "he's", "she's",
                                 "tomorrow", "today", "tonight", "next", "on", "at", "in", "by"});
}

// "Tell my landlord the faucet leaks": the first word after the recipient.
std::size_t afterRecipient(const Words& words, std::size_t at) {
    if (at < words.size() && isOneOf(words[at].lower, {"my", "our", "the", "all", "his", "her"})) ++at;
    while (at < words.size() && at + 1 < words.size() &&
           (isOneOf(words[at].lower, kRelations) || isNameWord(words[at]) ||
            isOneOf(words[at].lower, {"mr", "mrs", "ms", "dr", "new", "soccer", "book", "club", "group", "whole", "chat",
                                      "choir", "running", "football", "tennis", "everybody", "evryone"}))) {
        // "Mrs. Haddad": the full stop after the title is no clause end.
        if (isOneOf(words[at].lower, {"mr", "mrs", "ms", "dr"}) && startsUpper(words[at + 1].text)) ++at;
        const bool last = words[at].clauseEnds;
        ++at;
        if (last) break;
    }
    // "everyone in the group chat": where they are is part of who.
    if (at + 1 < words.size() && words[at].lower == "in") {
        for (std::size_t k = at + 1; k < words.size() && k < at + 5; ++k) {
            if (isOneOf(words[k].lower, {"chat", "group", "channel", "team", "office", "building", "class", "club"})) return k + 1;
            if (words[k].clauseEnds) break;
        }
    }
    return at;
}

// A second instruction that asks something of the recipient: "... and ask
// when a plumber can come" leaves "when a plumber can come" as the question.
void splitQuestion(Facts& facts) {
    const std::string& said = *facts.said;
    const std::vector<Word> words = wordsOf(said, 120);
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        // "... and ask when a plumber can come", "..., ask her nicely to do something"
        const bool andAsk = words[i].lower == "and" && words[i + 1].lower == "ask";
        const bool commaAsk = words[i].lower == "ask" && words[i - 1].clauseEnds;
        // "..., can he replace the battery": a question put to the one written to.
        if (isOneOf(words[i].lower, {"can", "could"}) && words[i - 1].clauseEnds && i + 2 < words.size() &&
            isOneOf(words[i + 1].lower, {"he", "she", "they", "you"})) {
            const auto cut = static_cast<std::size_t>(words[i].text.data() - said.data());
            const auto asked = static_cast<std::size_t>(words[i + 2].text.data() - said.data());
            facts.question = "to " + trimmed(std::string_view(said).substr(asked));
            std::string before = trimmed(std::string_view(said).substr(0, cut));
            while (!before.empty() && (before.back() == ',' || before.back() == ';')) before.pop_back();
            facts.said = before;
            return;
        }
        if (!andAsk && !commaAsk) continue;
        std::size_t at = andAsk ? i + 2 : i + 1;
        if (at < words.size() && isOneOf(words[at].lower, {"him", "her", "them", "you"})) ++at;
        while (at < words.size() && isOneOf(words[at].lower, {"nicely", "politely", "kindly", "gently"})) ++at;
        if (at >= words.size()) return;
        const auto cut = static_cast<std::size_t>(words[i].text.data() - said.data());
        const auto asked = static_cast<std::size_t>(words[at].text.data() - said.data());
        facts.question = trimmed(std::string_view(said).substr(asked));
        std::string before = trimmed(std::string_view(said).substr(0, cut));
        while (!before.empty() && (before.back() == ',' || before.back() == ';')) before.pop_back();
        facts.said = before;
        return;
    }
}

void readSaid(const Words& words, std::string_view prompt, Facts& facts) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i + 1 < words.size() && i < 16 && !first; ++i) {
        const std::string& w = words[i].lower;
        // "Ms. Patel, that ...": the title's full stop makes the name look like a sentence start.
        const bool titled = i >= 2 && isOneOf(words[i - 2].lower, {"mr", "mrs", "ms", "dr"}) && startsUpper(words[i - 1].text);
        // "complain to my neighbour politely that ...": past the manner.
        const bool manner = i > 2 && isOneOf(words[i - 1].lower, {"politely", "nicely", "kindly", "gently", "firmly"}) &&
                            (opensSaid(words[i - 2]) || isTitle(words[i - 3]));
        // "a message to my teneant that ...": a word after "my" is whom, however it is spelt.
        const bool owned = i > 2 && isOneOf(words[i - 2].lower, {"my", "our"}) && words[i - 3].lower == "to" &&
                           !words[i - 1].clauseEnds;
        if (w == "that" && i > 0 && (opensSaid(words[i - 1]) || titled || manner || owned) && !words[i].clauseEnds) first = i + 1;
        else if (w == "saying" && i > 0) first = words[i + 1].lower == "that" ? i + 2 : i + 1;
        else if (isOneOf(w, {"tell", "inform", "notify", "telling", "informing"}) &&
                 (i == 0 || words[i - 1].lower == "to" || w.ends_with("ing"))) {
            std::size_t at = afterRecipient(words, i + 1);
            if (at < words.size() && words[at].lower == "that") ++at;
            if (at > i + 1 && at < words.size() && !isOneOf(words[at].lower, {"about", "to", "how", "why", "what"})) first = at;
        } else if (isOneOf(w, {"cancel", "cancelling", "canceling", "report", "reporting", "confirm", "confirming"}) &&
                   (i == 0 || w.ends_with("ing") || isOneOf(words[i - 1].lower, {"to", "message", "email", "text", "note"}) ||
                    isOneOf(words[i - 1].lower, kRelations) || isNameWord(words[i - 1])) &&
                   words[i + 1].lower != "that") {
            static constexpr std::pair<std::string_view, std::string_view> kBase[] = {
                {"cancelling", "cancel"}, {"canceling", "cancel"}, {"reporting", "report"}, {"confirming", "confirm"}};
            std::string verb = w;
            for (const auto& [form, base] : kBase) {
                if (w == form) verb = base;
            }
            std::string rest = restFrom(words, i + 1, prompt);
            const Words object = wordsOf(rest, 12);
            const bool service = std::any_of(object.begin(), object.end(), [](const Word& word) {
                return isOneOf(word.lower, {"subscription", "membership", "order", "account", "booking", "reservation",
                                            "contract", "plan", "policy", "card", "delivery"});
            });
            if (verb == "cancel" && service) {
                facts.said = "I'd like to cancel " + rest;
            } else if (verb == "cancel") {
                // "cancel tonight's dinner with Maria": Maria is who the message is for.
                const std::size_t with = rest.find(" with ");
                const std::string named = with == std::string::npos ? std::string() : lowerAscii(rest.substr(with + 6, 3));
                if (with != std::string::npos && !facts.recipientName && with + 6 < rest.size() && startsUpper(rest.substr(with + 6)) &&
                    !isOneOf(named.substr(0, 2), {"mr", "ms", "dr"}) && named != "mrs") {
                    const std::size_t end = rest.find_first_of(" ,.", with + 6);
                    facts.recipientName = rest.substr(with + 6, end == std::string::npos ? std::string::npos : end - with - 6);
                    rest.erase(with, end == std::string::npos ? std::string::npos : end - with);
                }
                facts.said = "I'm sorry, but I have to cancel " + rest;
            } else {
                facts.said = "I'm writing to " + verb + " " + rest;
            }
            splitQuestion(facts);
            return;
        } else if (w == "let" && i == 0) {
            for (std::size_t k = i + 1; k < words.size() && k < i + 7; ++k) {
                if (words[k].lower != "know") continue;
                std::size_t at = k + 1;
                if (at < words.size() && words[at].lower == "that") ++at;
                if (at < words.size()) first = at;
                break;
            }
        }
    }
    // "sorry msg to Chloé, I forgot to pick her up", "complain to my provider Velocinet, the connection drops":
    // what follows the one written to.
    for (std::size_t i = 0; i + 2 < words.size() && i < 12 && !first; ++i) {
        if (words[i].lower != "to" || i == 0 ||
            !isOneOf(words[i - 1].lower, {"msg", "message", "note", "text", "email", "complain", "complaint", "apologise",
                                          "apologize", "apology", "sorry", "letter", "smth", "something"}))
            continue;
        std::size_t at = afterRecipient(words, i + 1);
        // "my internet provider Velocinet, the connection drops": past a longer name, to its comma.
        if (at < words.size() && !words[at - 1].clauseEnds) {
            std::size_t end = at;
            while (end < words.size() && end < i + 7 && !words[end].clauseEnds && !isOneOf(words[end].lower, {"about", "that", "for", "because"}))
                ++end;
            if (end < words.size() && words[end].clauseEnds) at = end + 1;
        }
        // "a customer, Mr. Pieter de Vries, whose order ...": a name set off by commas is still who.
        if (at > i + 1 && at < words.size() && words[at - 1].clauseEnds && !isImperative(words[at]) &&
            !semicolonBefore(words, at) && !isTitle(words[at]) &&
            (!startsUpper(words[at].text) || isOneOf(words[at].lower, {"i", "i'm", "i've", "i'll", "i'd"})))
            first = at;
    }
    if (!first || *first >= words.size()) return;
    // "Ms Adebayo, my daughter's form tutor, to say Chloe will be off": who they are, set off by commas, is not
    // what is said.
    std::size_t described = *first;
    while (described + 1 < words.size() && described < *first + 8 && !words[described].clauseEnds) ++described;
    if (words[described].clauseEnds && described + 2 < words.size()) {
        std::size_t at = described + 1;
        if (words[at].lower == "saying") at += 1;
        else if (words[at].lower == "to" && isOneOf(words[at + 1].lower, {"say", "tell"})) at += 2;
        else at = words.size();
        if (at + 1 < words.size() && words[at - 1].lower == "tell" && isOneOf(words[at].lower, {"her", "him", "them"})) ++at;
        if (at + 1 < words.size() && words[at].lower == "that") ++at;
        if (at < words.size()) first = at;
    }
    facts.said = restFrom(words, *first, prompt);
    if (facts.said->empty()) facts.said.reset();
    else splitQuestion(facts);
}

// What a reminder is to remember, past the one reminded: "remind the book
// club we meet at Ingrid's", "reminder for Pedro: return the books", "remind
// Lars to pay his share".
void readReminder(const Words& words, std::string_view prompt, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"remind", "reminding", "reminder", "reminders"})) continue;
        std::size_t at = i + 1;
        if (isOneOf(words[at].lower, {"for", "to"}) && !words[i].clauseEnds && at + 1 < words.size() &&
            (isOneOf(words[at + 1].lower, kRelations) || isNameWord(words[at + 1]) ||
             isOneOf(words[at + 1].lower, {"my", "our", "the", "mr", "mrs", "ms", "dr"})))
            ++at;
        const std::size_t past = afterRecipient(words, at);
        const bool named = past > at;
        at = past;
        if (at >= words.size() || isOneOf(words[at].lower, {"about", "of"})) return;
        if (words[at].lower == "that" && at + 1 < words.size()) {
            facts.said = restFrom(words, at + 1, prompt);
        } else if (words[at].lower == "to" && at + 1 < words.size() && !isWhenStart(words[at + 1])) {
            facts.action = restFrom(words, at + 1, prompt);
            facts.said.reset();
        } else if (named || words[at - 1].clauseEnds) {
            if (isImperative(words[at])) {
                facts.action = restFrom(words, at, prompt);
                facts.said.reset();
            } else {
                facts.said = restFrom(words, at, prompt);
            }
        }
        return;
    }
}

// Whether the prompt speaks of no one but the one person the message is
// for, so that its "he" or "she" is that person: "Remind Jonas he still owes
// me"; not "a message to my son's teacher that he will miss school".
// "my son's teacher", "my daughter's school": the one of the writer's family
// the prompt's "he" or "she" speaks of, when the text is for someone else;
// empty otherwise.
std::string familyMember(const Words& words, const Facts& facts) {
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (!isOneOf(words[k - 1].lower, {"my", "our"})) continue;
        std::string noun = words[k].lower;
        if (noun.ends_with("'s")) noun.erase(noun.size() - 2);
        if (!isOneOf(noun, {"son", "daughter", "kid", "child", "boy", "girl", "husband", "wife", "dad", "mum", "mom",
                            "father", "mother", "grandad", "grandpa", "grandma", "grandmother", "grandfather"}))
            continue;
        if (facts.relation && lowerAscii(*facts.relation) == noun) return {};
        return std::string(words[k - 1].lower) + " " + noun;
    }
    return {};
}

// The first "he", "him", "she" or "her" of `text` as the family member it
// stands for: "she will be absent" as "my daughter will be absent"; the
// pronouns after it stay, as they are that person's.
std::string namedForPronoun(const std::string& text, const std::string& member) {
    const std::vector<Word> words = wordsOf(text, 64);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word& word = words[k];
        if (!isOneOf(word.lower, {"he", "she", "him", "her"})) {
            // "Zoe has sprained her wrist": the child is named, and the pronoun is hers.
            if (startsUpper(word.text) && word.lower != "i" && !isOneOf(word.lower, kNotNames)) return text;
            continue;
        }
        // "her cousin's wedding": a possessive before a noun is the member's.
        const bool possessive = word.lower == "her" && !word.clauseEnds && k + 1 < words.size() &&
                                !isOneOf(words[k + 1].lower, {"to", "at", "in", "on", "up", "off", "from", "for", "and", "back",
                                                              "home", "out", "about", "with", "by", "today", "tomorrow"});
        const auto at = static_cast<std::size_t>(word.text.data() - text.data());
        std::string out = text;
        out.replace(at, word.text.size(), possessive ? member + "'s" : member);
        return out;
    }
    return text;
}

bool speaksOnlyOfRecipient(const Words& words, const Facts& facts) {
    const bool one = facts.recipientName ? facts.recipientName->find(" and ") == std::string::npos
                                         : facts.relation && !isOneOf(lowerAscii(*facts.relation),
                                                                      {"team", "tenants", "parents", "staff", "class",
                                                                       "volunteers", "group", "guests", "members",
                                                                       "students", "neighbours", "neighbors", "everyone",
                                                                       "friends", "family", "colleagues", "coworkers",
                                                                       "customers", "clients", "kids", "residents"});
    if (!one) return false;
    const std::string recipient = lowerAscii(facts.recipientName.value_or("") + " " + facts.relation.value_or(""));
    for (std::size_t k = 1; k < words.size(); ++k) {
        std::string lower = words[k].lower;
        if (lower.ends_with("'s")) lower.erase(lower.size() - 2);
        // "the Hamburg trip", "in Lisbon": a name after an article or a preposition is a place or a thing.
        const bool placed = isOneOf(words[k - 1].lower, {"the", "in", "from", "to", "at", "on", "near", "of", "via", "into",
                                                         "a", "an", "our", "my", "your"});
        const bool person = (isNameWord(words[k]) && !placed) || isOneOf(lower, kRelations);
        if (person && recipient.find(lower) == std::string::npos && lower != lowerAscii(facts.sender.value_or("")) &&
            !isOneOf(lower, {"everyone", "all", "group", "class"}))
            return false;
    }
    return true;
}

// "A, B and C" as three items.
std::vector<std::string> listedItemsOf(std::string_view text) {
    std::string flat(text);
    for (std::string_view joint : {", and ", ", or ", " and ", " or ", "; "}) {
        for (std::size_t at = flat.find(joint); at != std::string::npos; at = flat.find(joint, at + 2)) {
            flat.replace(at, joint.size(), ", ");
        }
    }
    std::vector<std::string> items;
    for (std::string& piece : piecesOf(flat, ", ")) {
        while (!piece.empty() && (piece.back() == '.' || piece.back() == ',')) piece.pop_back();
        if (!piece.empty()) items.push_back(piece);
    }
    return items;
}

// Items after a colon ("the monthly budget: rent 1200, food 400") or
// compared ("comparing bike, bus and car by price and speed").
void readItems(const Words& words, std::string_view prompt, Facts& facts) {
    const std::size_t colon = prompt.find(": ");
    if (colon != std::string_view::npos && colon < 200) {
        facts.items = listedItemsOf(trimmed(prompt.substr(colon + 2, std::min<std::size_t>(prompt.size() - colon - 2, 600))));
        // "comparing three laptops by price and weight: ...": the criteria before the colon.
        const std::string head = lowerAscii(prompt.substr(0, colon));
        if (const std::size_t by = head.find(" by "); by != std::string::npos && head.find("compar") != std::string::npos)
            facts.criteria = listedItemsOf(trimmed(prompt.substr(by + 4, colon - by - 4)));
        return;
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (!isOneOf(words[i].lower, {"comparing", "compare", "compares", "between", "for", "of"})) continue;
        std::size_t last = i + 1;
        bool joined = false;
        while (last + 1 < words.size() && !isOneOf(words[last + 1].lower, {"by", "on", "in", "for", "with", "to", "from", "when", "please", "at"})) {
            if (isOneOf(words[last + 1].lower, {"and", "or"}) || words[last].clauseEnds) joined = true;
            ++last;
        }
        if (!joined) continue;
        const auto begin = static_cast<std::size_t>(words[i + 1].text.data() - prompt.data());
        const auto end = static_cast<std::size_t>(words[last].text.data() + words[last].text.size() - prompt.data());
        std::vector<std::string> items = listedItemsOf(prompt.substr(begin, end - begin));
        if (items.size() < 2) continue;
        facts.items = std::move(items);
        if (last + 2 < words.size() && words[last + 1].lower == "by") {
            const auto from = static_cast<std::size_t>(words[last + 2].text.data() - prompt.data());
            std::string criteria = trimmed(prompt.substr(from, std::min<std::size_t>(prompt.size() - from, 200)));
            while (!criteria.empty() && criteria.back() == '.') criteria.pop_back();
            facts.criteria = listedItemsOf(criteria);
        }
        return;
    }
}

// A prompt that only states the news ("The Friday meeting is moved to
// Monday at 10"): a message that says it.
bool isStatement(const Words& words) {
    return words.size() >= 3 && anyWord(words, {"is", "are", "will", "was", "were", "has", "have", "moved", "cancelled",
                                                "canceled", "closed", "due", "starts", "opens", "changed"});
}

Instruction instructionOf(const Words& words, std::string_view prompt) {
    const auto is = [&](std::initializer_list<std::string_view> set) { return anyWord(words, set); };
    if (words.empty() || anyPair(words, "same", "topic") || is({"regenerate", "another", "again", "retry"}) ||
        anyPair(words, "different", "version"))
        return {Change::regenerate, {}};
    if (is({"translate", "translation"}) || anyPair(words, "in", "spanish") || anyPair(words, "in", "french") ||
        anyPair(words, "in", "german"))
        return {Change::translate, {}};
    if (is({"proofread", "typos", "grammar", "spelling", "fix", "correct"})) return {Change::proofread, {}};
    if (is({"summarize", "summarise", "summary", "tl;dr", "tldr", "gist"})) return {Change::summary, {}};
    if (anyPair(words, "key", "points") || is({"keypoints", "takeaways", "highlights"})) return {Change::keyPoints, {}};
    if (is({"tabulate"}) || madeThing(words, {"table"})) return {Change::table, {}};
    // "check the name against the staff list" names a list that exists; "as a list" asks for one.
    const bool listNamed = std::any_of(words.begin(), words.end(), [&](const Word& word) {
        if (word.lower != "list") return false;
        const auto at = static_cast<std::size_t>(&word - words.data());
        return at > 0 && isOneOf(words[at - 1].lower, {"the", "our", "my", "your", "their", "his", "her", "its", "this", "that", "staff",
                                                       "guest", "mailing", "waiting", "contact", "class", "attendance", "reading"});
    });
    if (is({"bullet", "bullets", "bulleted", "bullet-point", "points"}) || (is({"list"}) && !listNamed)) return {Change::list, {}};
    if (is({"paragraph", "paragraphs", "prose"}) && is({"turn", "back", "into", "as"})) return {Change::prose, {}};
    if (is({"shorter", "shorten", "concise", "brief", "briefer", "trim", "condense", "cut", "tighter", "succinct"}))
        return {Change::shorter, {}};
    if (is({"longer", "expand", "elaborate", "lengthen", "detailed"}) || anyPair(words, "more", "detail"))
        return {Change::longer, {}};
    // A tone asked for, not one the text is about: "friendly staff" after a colon describes the hotel.
    const std::size_t colon = prompt.find(": ");
    const auto toneIs = [&](std::initializer_list<std::string_view> set) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) {
            return isOneOf(word.lower, set) && (colon == std::string_view::npos ||
                                                static_cast<std::size_t>(word.text.data() - prompt.data()) < colon);
        });
    };
    if (toneIs({"formal", "professional", "polite", "businesslike", "official", "serious"})) return {Change::formal, {}};
    if (toneIs({"friendly", "friendlier", "casual", "warmer", "warm", "relaxed", "informal", "fun", "playful", "cheerful",
                "enthusiastic", "festive", "upbeat", "excited", "lighter"}))
        return {Change::friendly, {}};
    if (is({"continue", "continuation", "conclusion", "conclude", "finish"}) ||
        (isOneOf(words.front().lower, {"add", "write"}) &&
         is({"paragraph", "closing", "ending", "intro", "introduction", "outro"})))
        return {Change::continuation, {}};
    if (!words.empty() && isOneOf(words.front().lower, {"add", "mention", "include", "say", "note", "tell", "remind"})) {
        // The detail itself: what follows the verb and a "that".
        std::size_t at = 1;
        if (at < words.size() && isOneOf(words[at].lower, {"that", "them", "him", "her", "a", "line", "sentence"})) ++at;
        while (at < words.size() && isOneOf(words[at].lower, {"that", "saying", "about", "line", "sentence", "a"})) ++at;
        if (at < words.size()) {
            const std::size_t offset = static_cast<std::size_t>(words[at].text.data() - prompt.data());
            return {Change::addDetail, trimmed(prompt.substr(offset, std::min<std::size_t>(prompt.size() - offset, 400)))};
        }
    }
    return {Change::none, {}};
}

bool mostlyNonLatin(std::string_view prompt) {
    std::size_t ascii = 0;
    std::size_t other = 0;
    for (std::size_t at = 0; at < prompt.size() && at < 4000; ++at) {
        const auto byte = static_cast<unsigned char>(prompt[at]);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')) ++ascii;
        else if (byte >= 0xC0) ++other;  // one lead byte per non-ASCII character
    }
    return other > ascii;
}

}  // namespace

void Facts::merge(const Facts& other) {
    for (auto [mine, theirs] : {std::pair{&recipientName, &other.recipientName}, {&relation, &other.relation},
                                {&event, &other.event}, {&day, &other.day}, {&time, &other.time},
                                {&place, &other.place}, {&reason, &other.reason}, {&topic, &other.topic},
                                {&subject, &other.subject}, {&sender, &other.sender}, {&audience, &other.audience},
                                {&claim, &other.claim}, {&task, &other.task}, {&action, &other.action},
                                {&newWhen, &other.newWhen}, {&introduced, &other.introduced}, {&role, &other.role}}) {
        if (*theirs) *mine = *theirs;
    }
    if (other.count) count = other.count;
    if (other.said) said = other.said;
    if (other.question) question = other.question;
    if (!other.items.empty()) items = other.items;
    if (!other.criteria.empty()) criteria = other.criteria;
}

PromptReading readPrompt(std::string_view prompt) {
    const Words words = wordsOf(prompt, kWordsRead);
    PromptReading reading;
    reading.genre = genreOf(words);
    // "Our coach emailed asking ... . Reply saying ...": a reply, whatever the message it answers asked for.
    if (reading.genre != Genre::reply && replyPromptOf(std::string(prompt))) reading.genre = Genre::reply;
    reading.instruction = instructionOf(words, prompt);
    Facts& facts = reading.facts;
    readRecipient(words, facts);
    // "Professor Lindqvist", "Coach Ruiz": the title is part of how they are greeted.
    if (facts.recipientName && facts.relation && startsUpper(*facts.relation) &&
        isOneOf(lowerAscii(*facts.relation), {"professor", "coach", "doctor", "aunt", "uncle"}) &&
        prompt.find(*facts.relation + " " + *facts.recipientName) != std::string_view::npos)
        facts.recipientName = *facts.relation + " " + *facts.recipientName;
    // "write to Sam, my brother": the relation set off after the name says how close they are.
    if (facts.recipientName && !facts.relation) {
        const std::string first = lowerAscii(wordsOf(*facts.recipientName, 1).front().text);
        for (std::size_t i = 0; i + 2 < words.size(); ++i) {
            if (words[i].lower == first && words[i].clauseEnds && isOneOf(words[i + 1].lower, {"my", "our"}) &&
                isOneOf(words[i + 2].lower, kRelations)) {
                facts.relation = std::string(words[i + 2].text);
                break;
            }
        }
    }
    readCompany(words, facts);
    readEvent(words, facts);
    readWhen(words, facts);
    readPlace(words, facts);
    readReason(words, facts);
    readTopic(words, facts);
    readSubject(words, facts);
    readSender(words, facts);
    readCount(words, facts);
    readExplanation(words, facts);
    readAction(words, facts);
    readSaid(words, prompt, facts);
    readItems(words, prompt, facts);
    static const std::initializer_list<std::string_view> kObjectStops = {"because", "since", "please", "but", "so",
                                                                         "politely", "kindly", "make", "keep"};
    switch (reading.genre.value_or(Genre::prose)) {
        case Genre::reschedule: readReschedule(words, facts); break;
        case Genre::reminder: readReminder(words, prompt, facts); break;
        case Genre::introduction: readIntroduction(words, facts); break;
        case Genre::decline:
            readObject(words, facts, {"decline", "declining", "declines", "turn", "turning"}, kObjectStops);
            break;
        case Genre::followUp:
            if (!facts.topic) readObject(words, facts, {"after", "up", "regarding"},
                                         {"because", "since", "please", "but", "so", "on", "next", "last", "yesterday"});
            break;
        case Genre::story:
            readObject(words, facts, {"about", "featuring"}, {"please", "set", "make", "keep"});
            readSetting(words, facts);
            break;
        case Genre::poem:
            // "a poem about rain in the city": the whole subject, with its place.
            readObject(words, facts, {"about"}, {"please", "make", "keep", "that", "which"});
            break;
        case Genre::announcement:
            if (!facts.topic) readObject(words, facts, {"announcing", "announce", "announces"}, kObjectStops);
            // "announcing our café, Kaffeehaus Amsel, now has oat milk": the whole news, past its commas.
            for (std::size_t i = 0; i + 1 < words.size() && !facts.said; ++i) {
                if (!isOneOf(words[i].lower, {"announcing", "announce", "announces"}) || words[i + 1].lower == "that") continue;
                std::string news = restFrom(words, i + 1, prompt);
                const Words newsWords = wordsOf(news, 40);
                if (newsWords.size() > 3 && std::any_of(newsWords.begin() + 1, newsWords.end(), [](const Word& word) {
                        return isOneOf(word.lower, {"has", "have", "is", "are", "will", "opens", "now", "starts", "moves"});
                    }))
                    facts.said = news;
            }
            break;
        case Genre::request:
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                if (!isOneOf(words[i].lower, {"request", "requesting"}) || isOneOf(words[i + 1].lower, {"for", "to", "that"}))
                    continue;
                if (auto what = phraseFrom(words, i + 1, {"please", "because", "since", "so", "but"}, 16)) facts.reason = *what;
                break;
            }
            if (!facts.reason && !facts.action) {
                readObject(words, facts, {"requesting", "request"}, {"please", "because", "since", "so", "but", "and"});
                if (facts.topic) facts.reason = facts.topic;
            }
            break;
        case Genre::list:
            // "tips for saving money on groceries": the whole phrase, not its last noun.
            readObject(words, facts, {"for", "about"}, {"please", "make", "keep", "that", "which"});
            break;
        case Genre::complaint:
            readObject(words, facts, {"about"}, {"please", "make", "keep"});
            break;
        case Genre::apology:
        case Genre::thankYou:
            // The whole reason, with its times: "being late this morning because of the train".
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                if (words[i].lower != "for" || !facts.reason || !facts.reason->starts_with(words[i + 1].text)) continue;
                if (auto whole = phraseFrom(words, i + 1, {"please", "make", "keep", "and"}, 24)) facts.reason = *whole;
                break;
            }
            break;
        case Genre::instructions:
            // "instructions for the new cashier on closing the register": the task after "on".
            if (!facts.task) {
                readObject(words, facts, {"instructions", "steps", "explain"}, {"please", "make", "keep"});
                // "steps to make pancakes": the task after "to", with its verb.
                for (std::size_t i = 0; i + 2 < words.size(); ++i) {
                    if (!isOneOf(words[i].lower, {"steps", "instructions"}) || words[i + 1].lower != "to") continue;
                    if (auto task = phraseFrom(words, i + 2, {"please"}, 16)) facts.task = *task;
                    break;
                }
                if (facts.topic && !facts.task) {
                    const std::string& task = *facts.topic;
                    const std::vector<Word> taskWords = wordsOf(task, 40);
                    std::size_t from = !taskWords.empty() && isOneOf(taskWords[0].lower, {"for", "to"}) ? 1 : 0;
                    if (from < taskWords.size() && !taskWords[from].lower.ends_with("ing")) {
                        for (std::size_t k = from; k + 1 < taskWords.size(); ++k) {
                            if (taskWords[k].lower != "on") continue;
                            from = k + 1;
                            break;
                        }
                    }
                    if (from < taskWords.size())
                        facts.task = task.substr(static_cast<std::size_t>(taskWords[from].text.data() - task.data()));
                }
            }
            break;
        case Genre::description:
            if (!facts.topic) readObject(words, facts, {"for", "of", "describing"}, {"please", "make", "keep", "that", "which"});
            break;
        default: break;
    }
    reading.asksForWriting = reading.genre.has_value() ||
                             anyWord(words, {"write", "draft", "compose", "create", "generate", "give", "make", "come",
                                             "brainstorm", "plan", "suggest", "help", "explain", "describe"});
    // "Explain what a credit score is to a first-time renter": what follows the verb.
    if ((!facts.topic || facts.reason == facts.topic) && !facts.task && reading.genre.value_or(Genre::prose) == Genre::prose) {
        for (std::size_t i = 0; i + 1 < words.size() && i < 8; ++i) {
            const bool describes = isOneOf(words[i].lower, {"description", "describe", "describing"});
            if (!describes && !isOneOf(words[i].lower, {"explain", "explaining", "explanation"})) continue;
            std::size_t at = i + 1;
            if (isOneOf(words[at].lower, {"of", "about"})) ++at;
            if (auto what = phraseFrom(words, at, describes ? std::initializer_list<std::string_view>{"please"}
                                                            : std::initializer_list<std::string_view>{"please", "to", "for", "in"}, 16))
                facts.topic = *what;
            break;
        }
    }
    // "a notice for the office kitchen: please empty the fridge by Friday": what follows the colon is the message.
    if (const std::size_t colon = prompt.find(": "); colon != std::string_view::npos && !facts.said &&
        (reading.genre.value_or(Genre::prose) == Genre::prose || reading.genre == Genre::letter ||
         reading.genre == Genre::complaint)) {
        std::string told = trimmed(prompt.substr(colon + 2, std::min<std::size_t>(prompt.size() - colon - 2, 600)));
        while (!told.empty() && told.back() == '.') told.pop_back();
        const Words toldWords = wordsOf(told, 40);
        if (!toldWords.empty() && (listedItemsOf(told).size() < 3 || reading.genre == Genre::complaint) &&
            (isOneOf(toldWords.front().lower, {"please", "we", "we're", "we'll", "i", "i'm", "i'll", "great", "well",
                                               "congratulations", "congrats", "thanks", "thank", "welcome"}) ||
             anyWord(toldWords, {"is", "are", "will", "was", "has", "have", "closes", "opens", "starts", "moves", "begins",
                                 "ends", "needs", "costs", "meets", "runs", "reopens", "changes", "leaves"}))) {
            facts.said = told;
        }
    }
    if (facts.said && reading.genre.value_or(Genre::prose) == Genre::prose) {
        reading.genre = Genre::letter;
        reading.asksForWriting = true;
    }
    // "feedback on my presentation from my manager": who is asked, not part of what is asked for.
    if (facts.reason) {
        const std::size_t from = facts.reason->rfind(" from my ");
        if (from != std::string::npos && isOneOf(lowerAscii(facts.reason->substr(from + 9)), kRelations)) {
            if (!facts.relation) facts.relation = facts.reason->substr(from + 9);
            facts.reason->erase(from);
        }
    }
    // "... from Alex" signs the text; it is not part of what it says.
    if (facts.sender) {
        for (std::optional<std::string>* part : {&facts.topic, &facts.said, &facts.reason, &facts.event}) {
            if (!*part) continue;
            for (const std::string& tail : {", from " + *facts.sender, " from " + *facts.sender}) {
                if ((*part)->ends_with(tail)) (*part)->erase((*part)->size() - tail.size());
            }
        }
    }
    // "dinner at ours": the writer's home is the place.
    if (!facts.place) {
        const std::string lower = lowerAscii(prompt.substr(0, std::min<std::size_t>(prompt.size(), 600)));
        for (const auto& [said, place] : {std::pair<std::string_view, std::string_view>{" at ours", "at our place"},
                                          {" at mine", "at my place"}, {" at our place", "at our place"},
                                          {" at my place", "at my place"}, {" at our house", "at our house"},
                                          {" at my house", "at my house"}}) {
            const std::size_t at = lower.find(said);
            if (at == std::string::npos) continue;
            const std::size_t end = at + said.size();
            if (end < lower.size() && std::isalpha(static_cast<unsigned char>(lower[end]))) continue;
            facts.place = std::string(place);
            break;
        }
    }
    if (speaksOnlyOfRecipient(words, facts)) {
        for (std::optional<std::string>* part : {&facts.said, &facts.action, &facts.question, &facts.reason}) {
            if (*part) **part = saidToThem(**part);
        }
    } else if (const std::string member = familyMember(words, facts); !member.empty()) {
        for (std::optional<std::string>* part : {&facts.said, &facts.question, &facts.reason}) {
            if (*part && lowerAscii(**part).find(member) == std::string::npos) **part = namedForPronoun(**part, member);
        }
    }
    if (!reading.genre && !reading.asksForWriting && reading.instruction.change == Change::none && isStatement(words)) {
        reading.genre = Genre::letter;
        std::string said = trimmed(prompt.substr(0, std::min<std::size_t>(prompt.size(), 600)));
        while (!said.empty() && said.back() == '.') said.pop_back();
        facts.said = said;
    }
    // "a girl who loves drawing": a hobby, not a picture asked for.
    const auto imageAt = std::find_if(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"image", "picture", "illustration", "drawing", "draw", "sketch", "artwork", "icon", "logo", "painting", "photo"});
    });
    const bool hobby = std::any_of(words.begin(), imageAt, [](const Word& word) {
        return isOneOf(word.lower, {"loves", "likes", "enjoys", "adores", "love", "like", "enjoy", "into", "hobby", "hobbies", "started"});
    });
    reading.asksForImage = imageAt != words.end() && !hobby && !anyWord(words, {"attached", "my", "these", "this", "caption", "captions"});
    reading.asksForCurrentInformation =
        // Weather as such ("weather and climate") is no news; today's weather is.
        anyWord(words, {"latest", "stocks", "scores"}) || anyPair(words, "today's", "weather") ||
        anyPair(words, "the", "weather") || anyPair(words, "weather", "forecast") || anyPair(words, "current", "events") ||
        anyPair(words, "today's", "news") || anyPair(words, "the", "news") || anyPair(words, "stock", "price") ||
        anyPair(words, "yesterday's", "game") || anyPair(words, "yesterday's", "match");
    reading.mostlyNonLatin = mostlyNonLatin(prompt);
    return reading;
}

Change changeOfTemplate(std::string_view templateID) {
    static constexpr std::pair<std::string_view, Change> kTemplates[] = {
        {"proofread", Change::proofread}, {"concise", Change::shorter},  {"friendly", Change::friendly},
        {"professional", Change::formal}, {"summary", Change::summary}, {"keypoint", Change::keyPoints},
        {"list", Change::list},           {"table", Change::table},     {"rewrite", Change::proofread},
    };
    for (const auto& [name, change] : kTemplates) {
        if (name == templateID) return change;
    }
    return Change::none;
}

}  // namespace penloom::platform::draftbench::local
