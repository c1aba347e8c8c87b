// Keyword and word-pattern reading of prompts. Only the first words of a
// prompt are read, and each fact is found in one pass over them.
#include "platform/draftbench/local/PromptAnalysis.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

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

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), word) != set.end();
}

bool anyWord(const Words& words, std::initializer_list<std::string_view> set) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) { return isOneOf(word.lower, set); });
}

bool hasPrefix(std::string_view word, std::string_view prefix) { return word.substr(0, prefix.size()) == prefix; }

bool anyPrefix(const Words& words, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(words.begin(), words.end(), [&](const Word& word) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return hasPrefix(word.lower, p); });
    });
}

// Two words in a row ("same topic").
bool anyPair(const Words& words, std::string_view first, std::string_view second) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].lower == first && words[i + 1].lower == second) return true;
    }
    return false;
}

constexpr std::array<std::string_view, 7> kWeekdays = {"monday", "tuesday", "wednesday", "thursday",
                                                        "friday", "saturday", "sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"january", "february", "march",     "april",   "may",      "june",
                                                      "july",    "august",   "september", "october", "november", "december"};

bool isWeekday(std::string_view lower) {
    const std::string_view plain = lower.ends_with("s") ? lower.substr(0, lower.size() - 1) : lower;
    return std::find(kWeekdays.begin(), kWeekdays.end(), plain) != kWeekdays.end();
}
bool isMonth(std::string_view lower) { return std::find(kMonths.begin(), kMonths.end(), lower) != kMonths.end(); }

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
    "girlfriend", "fiance",   "fiancee",   "babysitter", "vet",       "dentist",  "hr",        "principal", "members"};

const std::initializer_list<std::string_view> kEvents = {
    "party",     "birthday",   "dinner",    "lunch",      "brunch",    "breakfast", "barbecue",  "bbq",
    "picnic",    "wedding",    "shower",    "meeting",    "workshop",  "reunion",   "celebration", "night",
    "housewarming", "launch",  "concert",   "graduation", "farewell",  "retirement", "potluck",  "hike",
    "conference", "webinar",   "anniversary", "gathering", "get-together", "game",  "playdate",  "sleepover",
    "fundraiser", "ceremony",  "festival",  "tournament", "match",     "recital",   "screening", "tasting",
    "drinks",    "coffee",     "tea",       "trip",       "interview", "presentation", "session", "class"};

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

// The words from `first` up to a clause end or a stop word, at most
// kLongestPhrase; none when the first word is already a stop or too long.
std::optional<std::string> phraseFrom(const Words& words, std::size_t first,
                                      std::initializer_list<std::string_view> stops = kPhraseStops) {
    std::size_t last = first;
    if (first >= words.size()) return std::nullopt;
    for (std::size_t i = first; i < words.size() && i - first < kLongestPhrase; ++i) {
        if (i > first && isOneOf(words[i].lower, stops)) break;
        if (words[i].text.size() > kLongestWord) break;
        last = i;
        if (words[i].clauseEnds) break;
    }
    if (words[first].text.size() > kLongestWord) return std::nullopt;
    return span(words, first, last);
}

// A name of one or two capitalised words at `at`.
std::optional<std::string> nameAt(const Words& words, std::size_t at) {
    if (at >= words.size() || !isNameWord(words[at])) return std::nullopt;
    std::size_t last = at;
    if (!words[at].clauseEnds && at + 1 < words.size() && isNameWord(words[at + 1])) last = at + 1;
    return span(words, at, last);
}

std::optional<Genre> genreOf(const Words& words) {
    if (anyWord(words, {"poem", "poems", "poetry", "verse", "haiku", "limerick", "rhyme", "sonnet", "ode"})) return Genre::poem;
    if (anyWord(words, {"table", "timetable", "spreadsheet", "grid"})) return Genre::table;
    if (anyWord(words, {"review", "reviews", "rating"})) return Genre::review;
    if (anyPrefix(words, {"invit", "rsvp"}) || anyWord(words, {"invite", "invites"})) return Genre::invitation;
    if (anyPrefix(words, {"apolog"}) || anyWord(words, {"sorry"})) return Genre::apology;
    if (anyPrefix(words, {"thank", "grateful", "gratitude"}) || anyWord(words, {"thanks", "appreciation"}))
        return Genre::thankYou;
    if (anyWord(words, {"reply", "respond", "response", "answer"})) return Genre::reply;
    if (anyPrefix(words, {"announc"})) return Genre::announcement;
    if (anyWord(words, {"request", "requesting", "permission", "extension"}) || anyPair(words, "ask", "my") ||
        anyPair(words, "ask", "for") || anyPair(words, "asking", "for"))
        return Genre::request;
    if (anyWord(words, {"list", "ideas", "tips", "steps", "checklist", "reasons", "ways", "bullet", "bullets",
                        "suggestions", "options", "things"}))
        return Genre::list;
    if (anyWord(words, {"email", "e-mail", "letter", "note", "message", "card", "text", "memo", "mail"}))
        return Genre::letter;
    if (anyWord(words, {"paragraph", "essay", "story", "description", "bio", "post", "article", "blog", "speech",
                        "toast", "introduction", "summary", "report", "intro", "caption"}))
        return Genre::prose;
    return std::nullopt;
}

// The kinds of text a recipient follows with "to" or "for" ("a note to Sam").
const std::initializer_list<std::string_view> kAddressed = {
    "note", "email", "e-mail", "letter", "message", "invitation", "invite", "invites", "card", "reply", "apology",
    "text", "memo", "request", "response", "announcement", "thank-you", "thanks", "write", "send", "it", "poem",
    "invitations", "notes", "messages", "letters", "emails", "speech", "toast", "apologize", "apologise", "sorry",
    "reach", "out", "goodbye", "farewell", "congratulations", "wishes", "update"};

void readRecipient(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const bool addressed = (words[i].lower == "to" || words[i].lower == "for") && i > 0 &&
                               isOneOf(words[i - 1].lower, kAddressed);
        if (!addressed && !isOneOf(words[i].lower, {"thank", "thanking", "invite", "inviting", "dear", "tell", "ask",
                                                    "email", "remind", "congratulate", "welcome", "thanks"}))
            continue;
        std::size_t at = i + 1;
        if (isOneOf(words[at].lower, {"my", "our", "the"}) && at + 1 < words.size() &&
            isOneOf(words[at + 1].lower, kRelations)) {
            if (!facts.relation) facts.relation = std::string(words[at + 1].text);
            if (!facts.recipientName) facts.recipientName = nameAt(words, at + 2);
            return;
        }
        if (isOneOf(words[at].lower, {"mr", "mrs", "ms", "dr", "mx"}) && at + 1 < words.size() && isNameWord(words[at + 1])) {
            facts.recipientName = span(words, at, at + 1);
            return;
        }
        if (auto name = nameAt(words, at); name && !facts.recipientName) {
            facts.recipientName = name;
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
        }
        std::size_t last = i;
        while (!words[last].clauseEnds && last + 1 < words.size() && isOneOf(words[last + 1].lower, kEvents)) ++last;
        facts.event = span(words, first, last);
        return;
    }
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
            } else if (isWeekday(w)) {
                std::size_t last = i;
                // "Saturday, June 29" / "Saturday the 5th"
                if (i + 2 < words.size() && isMonth(words[i + 1].lower) && isOrdinalDay(words[i + 2].lower)) last = i + 2;
                facts.day = "on " + span(words, i, last);
            } else if (isMonth(w) && i + 1 < words.size() && isOrdinalDay(words[i + 1].lower)) {
                facts.day = "on " + span(words, i, i + 1);
            } else if (isOrdinalDay(w) && !isNumber(w) && i + 2 < words.size() && words[i + 1].lower == "of" &&
                       isMonth(words[i + 2].lower)) {
                facts.day = "on the " + span(words, i, i + 2);
            } else if (isOrdinalDay(w) && i + 1 < words.size() && isMonth(words[i + 1].lower)) {
                facts.day = "on " + span(words, i, i + 1);
            }
        }
        if (!facts.time) {
            if ((isClockTime(w) && !isNumber(w)) || isOneOf(w, {"noon", "midnight"})) {
                facts.time = "at " + std::string(words[i].text);
            } else if (isNumber(w) && w.size() <= 2 && i + 1 < words.size() &&
                       isOneOf(words[i + 1].lower, {"am", "pm", "o'clock"})) {
                facts.time = "at " + span(words, i, i + 1);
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
        if (w == "at" || w == "in") {
            const Word& next = words[i + 1];
            if (isWhenWord(next) && !(next.lower == "the" && i + 2 < words.size() && !isWhenWord(words[i + 2]))) continue;
            const bool capitalised = isNameWord(next);
            const bool owned = isOneOf(next.lower, {"my", "our", "the", "his", "her", "their"}) && w == "at";
            if (!capitalised && !owned && !(w == "at" && next.lower == "home")) continue;
            if (auto phrase = phraseFrom(words, i + 1)) {
                facts.place = *phrase;
                return;
            }
        }
    }
}

// What a thank-you, apology or request is for: after "for" (unless a
// recipient follows), "because" or "about".
void readReason(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        std::size_t at = i + 1;
        if (w == "for") {
            const Word& next = words[at];
            if (isOneOf(next.lower, {"my", "our"}) && at + 1 < words.size() && isOneOf(words[at + 1].lower, kRelations))
                continue;
            if (isNameWord(next) || (isOneOf(next.lower, {"the", "a", "an"}) && at + 1 < words.size() &&
                                     isOneOf(words[at + 1].lower, {"team", "class", "company"})))
                continue;
        } else if (!(w == "because" || w == "since" || w == "about" || w == "regarding")) {
            continue;
        }
        if (auto phrase = phraseFrom(words, at, {"on", "at", "by", "to", "please", "and", "but", "next", "this", "last"})) {
            facts.reason = *phrase;
            return;
        }
    }
}

void readTopic(const Words& words, Facts& facts) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& w = words[i].lower;
        std::size_t at = i + 1;
        if (w == "on" && (isWhenWord(words[at]) || isOneOf(words[at].lower, {"my", "our"}))) continue;
        if (isOneOf(w, {"about", "regarding", "on", "that"}) ||
            (w == "of" && i > 0 && isOneOf(words[i - 1].lower, {"topic", "subject"}))) {
            if (w == "that" && !(i > 0 && isOneOf(words[i - 1].lower, {"announce", "announcing", "saying", "say", "know",
                                                                          "mention", "tell", "telling"})))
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
        if (w == "from" || ((w == "sign" || w == "signed") && at < words.size())) {
            if (isOneOf(words[at].lower, {"it", "off", "as"})) ++at;
            if (at < words.size() && words[at].lower == "as") ++at;
            if (auto name = nameAt(words, at)) {
                facts.sender = name;
                return;
            }
        } else if (w == "name" && at + 1 < words.size() && words[at].lower == "is" && i > 0 &&
                   words[i - 1].lower == "my") {
            if (auto name = nameAt(words, at + 1)) facts.sender = name;
            return;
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
        if (count >= 2 && count <= 20 && words[i + 1].lower.ends_with("s") && !isOneOf(words[i + 1].lower, {"pm", "am"})) {
            facts.count = count;
            return;
        }
    }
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
    if (is({"table", "tabulate"})) return {Change::table, {}};
    if (is({"list", "bullet", "bullets", "bulleted", "bullet-point", "points"})) return {Change::list, {}};
    if (is({"paragraph", "paragraphs", "prose"}) && is({"turn", "back", "into", "as"})) return {Change::prose, {}};
    if (is({"shorter", "shorten", "concise", "brief", "briefer", "trim", "condense", "cut", "tighter", "succinct"}))
        return {Change::shorter, {}};
    if (is({"longer", "expand", "elaborate", "lengthen", "detailed"}) || anyPair(words, "more", "detail"))
        return {Change::longer, {}};
    if (is({"formal", "professional", "polite", "businesslike", "official", "serious"})) return {Change::formal, {}};
    if (is({"friendly", "friendlier", "casual", "warmer", "warm", "relaxed", "informal", "fun", "playful", "cheerful",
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
                                {&subject, &other.subject}, {&sender, &other.sender}}) {
        if (*theirs) *mine = *theirs;
    }
    if (other.count) count = other.count;
}

PromptReading readPrompt(std::string_view prompt) {
    const Words words = wordsOf(prompt, kWordsRead);
    PromptReading reading;
    reading.genre = genreOf(words);
    reading.instruction = instructionOf(words, prompt);
    readRecipient(words, reading.facts);
    readEvent(words, reading.facts);
    readWhen(words, reading.facts);
    readPlace(words, reading.facts);
    readReason(words, reading.facts);
    readTopic(words, reading.facts);
    readSubject(words, reading.facts);
    readSender(words, reading.facts);
    readCount(words, reading.facts);
    reading.asksForWriting = reading.genre.has_value() ||
                             anyWord(words, {"write", "draft", "compose", "create", "generate", "give", "make", "come",
                                             "brainstorm", "plan", "suggest", "help"});
    reading.asksForImage = anyWord(words, {"image", "picture", "illustration", "drawing", "draw", "sketch", "artwork",
                                           "icon", "logo", "painting", "photo"}) &&
                           !anyWord(words, {"attached", "my", "these", "this"});
    reading.asksForCurrentInformation =
        anyWord(words, {"latest", "current", "news", "weather", "stock", "stocks", "score", "scores", "yesterday's",
                        "today's"});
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
