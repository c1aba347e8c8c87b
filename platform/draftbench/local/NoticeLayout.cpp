// Heading and paragraphs of a notice from its sentences.
#include "platform/draftbench/local/NoticeLayout.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>
#include <utility>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

using WordTable = std::span<const std::pair<std::string_view, std::string_view>>;

std::string_view lookedUp(WordTable table, std::string_view lower) {
    for (const auto& [key, value] : table)
        if (lower == key) return value;
    return {};
}

// Verbs that end a notice sentence's subject; lexical ones only where no article comes just before ("the open day").
bool isAuxiliary(std::string_view lower) {
    return isOneOf(lower, {"will", "is", "are", "was", "were", "has", "have", "must", "should", "can", "may", "won't", "isn't",
                           "aren't", "can't", "cannot", "needs", "need"});
}

// What a notice says happens to its subject, as a heading's noun: "the fridge will be cleaned" as "fridge cleaning".
std::string_view nounOfParticiple(std::string_view lower) {
    static constexpr std::pair<std::string_view, std::string_view> kNouns[] = {
        {"cleaned", "cleaning"},       {"emptied", "emptying"},     {"replaced", "replacement"},  {"repaired", "repairs"},
        {"serviced", "servicing"},     {"inspected", "inspection"}, {"tested", "test"},            {"collected", "collection"},
        {"painted", "painting"},       {"moved", "move"},           {"changed", "changes"},        {"upgraded", "upgrade"},
        {"resurfaced", "resurfacing"}, {"renovated", "renovation"}, {"refurbished", "refurbishment"}, {"installed", "installation"},
        {"redecorated", "redecorating"}, {"decorated", "decorating"}, {"checked", "checks"},       {"delivered", "delivery"},
        {"relocated", "move"},         {"extended", "extension"},   {"rebuilt", "rebuilding"},     {"treated", "treatment"},
    };
    return lookedUp(kNouns, lower);
}

// "Water will be shut off": the participle and its particle as one noun.
std::string_view nounOfPhrasal(std::string_view participle, std::string_view particle) {
    if (particle != "off") return {};
    if (participle == "shut" || participle == "turned" || participle == "switched") return "shut-off";
    if (participle == "cut") return "cut-off";
    return {};
}

// A state the subject is in, said after it as it stands: "Training cancelled", "Machine 4 broken".
bool isState(std::string_view lower) {
    return isOneOf(lower, {"cancelled", "canceled", "postponed", "closed", "open", "broken", "unavailable", "suspended", "delayed",
                           "rescheduled", "back", "shut", "off"});
}

std::string_view gerundOf(std::string_view lower) {
    static constexpr std::pair<std::string_view, std::string_view> kGerunds[] = {
        {"close", "closing"},   {"closes", "closing"},  {"open", "opening"},     {"opens", "opening"},
        {"reopen", "reopening"}, {"reopens", "reopening"}, {"move", "moving"},   {"moves", "moving"},
        {"start", "starting"},  {"starts", "starting"}, {"resume", "resuming"},  {"resumes", "resuming"},
        {"finish", "finishing"}, {"finishes", "finishing"}, {"return", "returning"}, {"returns", "returning"},
    };
    return lookedUp(kGerunds, lower);
}

// "on 14 May", "at 8.45am", "every Friday", "from Monday": where the time of a verbless note begins.
bool opensTime(const std::vector<Word>& words, std::size_t k) {
    const std::string& lower = words[k].lower;
    if (isOneOf(lower, {"every", "tonight", "today", "tomorrow", "this", "next", "until", "till", "between"}) || isWeekday(lower) ||
        isMonth(lower))
        return true;
    if (!isOneOf(lower, {"on", "at", "from", "by", "in"}) || k + 1 >= words.size()) return false;
    const std::string& next = words[k + 1].lower;
    return std::isdigit(static_cast<unsigned char>(next.front())) || isWeekday(next) || isMonth(next) ||
           isOneOf(next, {"the", "this", "next", "noon", "midday"});
}

bool isPronoun(std::string_view lower) {
    return isOneOf(lower, {"we", "we're", "we'll", "we've", "i", "i'm", "i'll", "it", "it's", "they", "you", "there", "there's", "this",
                           "that", "he", "she", "everyone", "anyone", "anything", "everything", "nothing", "someone", "please"});
}

std::string textOf(const std::string& sentence, const std::vector<Word>& words, std::size_t from, std::size_t to) {
    const auto begin = static_cast<std::size_t>(words[from].text.data() - sentence.data());
    const auto end = static_cast<std::size_t>(words[to - 1].text.data() - sentence.data()) + words[to - 1].text.size();
    return sentence.substr(begin, end - begin);
}

// "Bins" as "Bin" before a noun ("Bin collection"); a subject with more after its head word stays as written.
std::string singular(std::string subject) {
    if (subject.find(' ') == std::string::npos && subject.size() > 3 && subject.back() == 's' && subject[subject.size() - 2] != 's')
        subject.pop_back();
    return subject;
}

bool isContact(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 60);
    if (!words.empty() && (isOneOf(words[0].lower, {"contact", "call", "text", "ring", "phone", "email", "e-mail", "questions"}) ||
                           (words.size() > 1 && words[0].lower == "any" && words[1].lower == "questions")))
        return true;
    // A phone number: seven digits or more, spaces between them allowed.
    std::size_t run = 0;
    for (char c : sentence) {
        if (std::isdigit(static_cast<unsigned char>(c))) ++run;
        else if (c != ' ') run = 0;
        if (run >= 7) return true;
    }
    return sentence.find('@') != std::string::npos;
}

bool isApology(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 3);
    return !words.empty() && (isOneOf(words[0].lower, {"sorry", "apologies"}) ||
                              (words.size() > 1 && words[0].lower == "we" && isOneOf(words[1].lower, {"apologise", "apologize"})));
}

bool isAsking(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 2);
    return !words.empty() &&
           isOneOf(words[0].lower, {"please", "label", "put", "bring", "use", "store", "remember", "make", "keep", "leave", "take",
                                    "return", "book", "sign", "check", "meet", "don't", "avoid", "clear", "empty", "collect",
                                    "wear", "come", "park", "remove", "switch", "turn", "lock", "let", "pay", "send", "reply", "pick"});
}

// "Residents should store some water beforehand" as "Residents, please store some water beforehand.": what the
// readers of the notice should do, asked of them.
std::string askedOfReaders(const std::string& sentence) {
    const std::vector<Word> words = wordsOf(sentence, 60);
    if (words.size() < 3) return sentence;
    std::size_t modal = 1;
    while (modal < words.size() && modal < 4 && !isOneOf(words[modal].lower, {"should", "must", "need", "needs"})) ++modal;
    if (modal >= words.size() - 1 || modal >= 4) return sentence;
    std::size_t verb = modal + 1;
    if (isOneOf(words[modal].lower, {"need", "needs"})) {
        if (words[verb].lower != "to") return sentence;
        ++verb;
    }
    if (verb >= words.size() || isOneOf(words[verb].lower, {"be", "not", "have"})) return sentence;
    const std::string& who = words[modal - 1].lower;
    if (!isOneOf(who, {"residents", "staff", "everyone", "parents", "members", "tenants", "guests", "visitors", "customers",
                       "users", "you", "players", "students", "colleagues", "neighbours", "all"}))
        return sentence;
    const auto at = static_cast<std::size_t>(words[verb].text.data() - sentence.data());
    std::string rest = sentence.substr(at);
    const bool everyone = modal == 1 && isOneOf(who, {"you", "everyone", "all"});
    return everyone ? "Please " + rest : textOf(sentence, words, 0, modal) + ", please " + rest;
}

}  // namespace

std::string noticeHeading(const std::string& sentence) {
    std::vector<Word> words = wordsOf(sentence, 40);
    // "From 1 April lockers must be emptied": the time that opens the sentence is no part of what it is about.
    if (!words.empty() && isOneOf(words[0].lower, {"from", "on", "until", "after", "before", "this", "next", "every"}) &&
        words.size() > 1 && opensTime(words, 0)) {
        std::size_t k = 1;
        while (k < words.size() && !words[k - 1].clauseEnds &&
               (std::isdigit(static_cast<unsigned char>(words[k].lower.front())) || isWeekday(words[k].lower) || isMonth(words[k].lower) ||
                isOneOf(words[k].lower, {"the", "week", "weekend", "month", "morning", "afternoon", "evening", "onwards", "now", "on"})))
            ++k;
        if (k + 1 < words.size()) words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(k));
    }
    if (words.empty()) return {};
    // "We're closed on Monday 26 May for the bank holiday" as "Closed on Monday 26 May".
    if (isOneOf(words[0].lower, {"we're", "we", "i'm"})) {
        std::size_t state = words[0].lower == "we" && words.size() > 1 && words[1].lower == "are" ? 2 : 1;
        if (state < words.size() && words[state].lower == "now") ++state;
        if (state >= words.size() || !isOneOf(words[state].lower, {"closed", "open", "closing", "moving"})) return {};
        std::size_t end = state + 1;
        while (end < words.size() && end < state + 6 && !words[end - 1].clauseEnds && !isOneOf(words[end].lower, {"for", "because", "so", "and", "but", "due"}))
            ++end;
        return capitalised(textOf(sentence, words, state, end));
    }
    if (isPronoun(words[0].lower)) return {};
    std::size_t verb = 0;
    const auto isArticle = [](std::string_view lower) { return isOneOf(lower, {"the", "a", "an", "our", "your", "this", "all"}); };
    while (verb < words.size() && verb < 8 && !isAuxiliary(words[verb].lower) &&
           !(verb > 0 && !gerundOf(words[verb].lower).empty() && !isArticle(words[verb - 1].lower)) && !words[verb].clauseEnds)
        ++verb;
    std::size_t first = isArticle(words[0].lower) ? 1 : 0;
    if (verb >= words.size() || verb >= 8 || words[verb].clauseEnds) {
        // A note without a verb ("trip to the Science Museum on 14 May"): what it names, before its time.
        // "football training moved to Wednesday": what happened to it ends the heading; "shed" and "need" happened to nothing.
        const auto happened = [&](std::size_t k) {
            const std::string& lower = words[k].lower;
            return isState(lower) || (lower.size() > 4 && lower.ends_with("ed") && !lower.ends_with("eed"));
        };
        std::size_t end = first;
        while (end < words.size() && end < 10 && !opensTime(words, end) && !words[end].clauseEnds) {
            ++end;
            if (end > first + 1 && happened(end - 1)) break;
        }
        if (end < words.size() && end < 10 && words[end].clauseEnds && !opensTime(words, end) &&
            !(end > first && happened(end - 1)))
            ++end;
        // "trip to the museum on": no heading ends on a word that leads on.
        while (end > first && isOneOf(words[end - 1].lower, {"to", "on", "at", "in", "from", "by", "for", "of", "with", "until", "and", "the", "a"}))
            --end;
        if (end <= first || end - first > 8 || isOneOf(words[first].lower, {"no", "please", "don't", "not"})) return {};
        return capitalised(textOf(sentence, words, first, end));
    }
    if (verb <= first || verb - first > 6) return {};
    std::string subject = textOf(sentence, words, first, verb);
    if (isPronoun(words[first].lower)) return {};
    // A lexical verb: "The library will close early" and "The library closes early" alike.
    std::size_t p = verb;
    if (isAuxiliary(words[p].lower)) ++p;
    while (p < words.size() && isOneOf(words[p].lower, {"be", "being", "been", "now", "also", "still", "only", "soon", "then"})) ++p;
    if (p >= words.size()) return capitalised(subject);
    const std::string& said = words[p].lower;
    const bool lateOrEarly = p + 1 < words.size() && isOneOf(words[p + 1].lower, {"early", "late"});
    if (const std::string_view gerund = gerundOf(said); !gerund.empty())
        return capitalised(subject + " " + std::string(gerund) + (lateOrEarly ? " " + words[p + 1].lower : ""));
    if (said == "out" && p + 2 < words.size() && words[p + 1].lower == "of")
        return capitalised(subject + " out of " + std::string(words[p + 2].text));
    // "emptied and cleaned": the last of the participles names the work.
    std::size_t last = p;
    while (last + 2 < words.size() && words[last + 1].lower == "and" && !nounOfParticiple(words[last + 2].lower).empty()) last += 2;
    const bool plainSubject = subject.find(' ') == std::string::npos || words[verb - 1].lower != "of";
    if (const std::string_view noun = nounOfParticiple(words[last].lower); !noun.empty() && plainSubject)
        return capitalised(singular(subject) + " " + std::string(noun));
    if (p + 1 < words.size())
        if (const std::string_view noun = nounOfPhrasal(said, words[p + 1].lower); !noun.empty())
            return capitalised(singular(subject) + " " + std::string(noun));
    // "Dr Patel is on leave", but "The AGM is on Sunday": a time is no part of the heading.
    if (isOneOf(said, {"on", "off"}) && p + 1 < words.size() && !opensTime(words, p) &&
        isOneOf(words[p + 1].lower, {"leave", "holiday", "strike", "sick", "site", "duty", "call"}))
        return capitalised(subject + " " + said + " " + words[p + 1].lower);
    if (isState(said)) return capitalised(subject + " " + said + (lateOrEarly ? " " + words[p + 1].lower : ""));
    return capitalised(subject);
}

NoticeBody noticeBody(const std::vector<std::string>& sentences) {
    std::vector<std::string> news, asks, sorry, contact;
    std::vector<std::string>* previous = nullptr;
    // "Questions to Sam (tel. 4411).": a stop inside brackets ends no sentence.
    std::vector<std::string> whole;
    for (const std::string& sentence : sentences) {
        const auto open = [](const std::string& text) { return std::count(text.begin(), text.end(), '(') > std::count(text.begin(), text.end(), ')'); };
        if (!whole.empty() && open(whole.back())) whole.back() += " " + sentence;
        else whole.push_back(sentence);
    }
    for (const std::string& sentence : whole) {
        const std::string asked = askedOfReaders(sentence);
        const std::vector<Word> head = wordsOf(asked, 1);
        // "They block the fire exit": a sentence that points back stays with the one before it.
        std::vector<std::string>* group =
            previous && !head.empty() && isOneOf(head[0].lower, {"they", "it", "this", "these", "that", "those"}) ? previous
            : isContact(asked)                                                                                   ? &contact
            : isApology(asked)                                                                                   ? &sorry
            : asked != sentence || isAsking(asked)                                                               ? &asks
                                                                                                                 : &news;
        group->push_back(asked);
        previous = group;
    }
    NoticeBody body;
    body.asksReaders = !asks.empty() || !contact.empty();
    // News and requests in the order the prompt gave them; whom to ask after them.
    const bool asksFirst = !asks.empty() && !news.empty() && askedOfReaders(whole.front()) == asks.front();
    // Many short notes ("Coach leaves at 8.45am sharp. Back around 4pm.") read as a notice one to a line.
    const auto laidOut = [](const std::vector<std::string>& group) {
        std::size_t words = 0;
        for (const std::string& sentence : group) words += wordsOf(sentence, 40).size();
        return group.size() >= 4 && words <= group.size() * 7 ? joined(group, "\n") : joined(group, " ");
    };
    const std::vector<std::string>* order[] = {&news, &asks, &contact};
    if (asksFirst) std::swap(order[0], order[1]);
    for (const std::vector<std::string>* group : order)
        if (!group->empty()) body.paragraphs.push_back(laidOut(*group));
    // "Sorry for the inconvenience" closes what it is sorry for.
    if (!sorry.empty()) {
        if (body.paragraphs.empty()) body.paragraphs.push_back(joined(sorry, " "));
        else body.paragraphs.back() += " " + joined(sorry, " ");
    }
    return body;
}

}  // namespace penloom::platform::draftbench::local
