// Note-style clauses read by the shape of their first few words: a thing and
// its state, the writer's own past act or state, a want, or a reference number.
#include "platform/draftbench/local/NoteClauses.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace penloom::platform::draftbench::local {
namespace {

using Words = std::vector<Word>;

// The state a thing is found in: "broken", "down", "not working".
bool isThingState(std::string_view lower) {
    return isOneOf(lower, {"broken", "blocked", "leaking", "missing", "down", "stuck", "damaged", "cracked", "faulty",
                           "dead", "overdue", "flooded", "jammed", "loose", "dripping", "mouldy", "moldy", "frozen",
                           "torn", "delayed", "cancelled", "canceled", "lost", "stolen", "marked", "closed", "unpaid",
                           "smashed", "scratched", "dented", "burst", "clogged", "attached", "enclosed", "not", "still", "off", "out"});
}

// States that something came into at a moment ("the flight was cancelled")
// rather than one it is in.
bool isEventState(std::string_view lower) {
    return isOneOf(lower, {"cancelled", "canceled", "delayed", "lost", "stolen", "marked", "damaged", "smashed",
                           "scratched", "dented", "burst"});
}

// Verbs that follow a thing in a note: "laptop won't turn on", "kettle stopped working".
bool isThingVerb(std::string_view lower) {
    return isOneOf(lower, {"won't", "wont", "doesn't", "doesnt", "isn't", "isnt", "hasn't", "hasnt", "can't", "cant",
                           "keeps", "kept", "stopped", "started", "needs", "broke", "arrived", "came", "fell", "died",
                           "leaks", "smells", "makes", "making"});
}

// Words that cannot be the bare noun a note opens with.
bool isFunctionWord(const Word& word) {
    const std::string& w = word.lower;
    return w.size() < 3 || w.find('\'') != std::string::npos || isNumber(word.text) || isWeekday(w) || isMonth(w) ||
           w.ends_with("ly") ||
           isOneOf(w, {"the", "my", "our", "your", "his", "her", "their", "this", "that", "these", "those", "a", "an",
                       "and", "but", "so", "then", "also", "just", "still", "please", "pls", "plz", "thanks", "thank",
                       "sorry", "want", "need", "will", "can", "could", "would", "should", "have", "has", "had", "was",
                       "were", "are", "not", "all", "every", "each", "some", "any", "you", "she", "they", "him",
                       "them", "its", "who", "what", "when", "where", "why", "how", "which", "there", "here", "today",
                       "tonight", "tomorrow", "yesterday", "now", "soon", "since", "for", "from", "with", "about",
                       "mum", "mom", "dad", "everyone", "everything", "nothing", "something", "someone", "nobody",
                       "new", "next", "last", "back", "home", "work", "lunch", "dinner", "breakfast", "traffic", "kids",
                       "children", "boys", "girls", "son", "daughter", "wife", "husband", "partner"});
}

// Where the thing named by a note ends and its state or verb begins: "front
// door lock is sticking" at "is"; 0 when the words name no thing so.
std::size_t thingEnd(const Words& words) {
    for (std::size_t k = 0; k < words.size() && k < 3; ++k) {
        if (startsUpper(words[k].text) && !words[k].startsSentence) return 0;
        if (isFunctionWord(words[k])) return 0;
        if (words[k].clauseEnds || k + 1 >= words.size()) return 0;
        const std::string& next = words[k + 1].lower;
        if (isThingState(next) || isThingVerb(next)) return k + 1;
        // "lock is sticking": a plain "is" only when a state follows it.
        if (isOneOf(next, {"is", "are", "has"}) && k + 2 < words.size() && !words[k + 1].clauseEnds &&
            (isThingState(words[k + 2].lower) || words[k + 2].lower.ends_with("ing") || words[k + 2].lower == "been"))
            return k + 1;
    }
    return 0;
}

// How long a state has held: "since tuesday", "for 5 days", "all week".
bool saysDuration(const Words& words) {
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k].lower == "since") return true;
        if (words[k].lower == "for" && k + 2 < words.size() &&
            (isNumber(words[k + 1].text) || isOneOf(words[k + 1].lower, {"a", "two", "three", "four", "five", "several", "few", "over"})) &&
            isOneOf(words[k + 2].lower, {"day", "days", "week", "weeks", "hour", "hours", "month", "months", "few", "whole"}))
            return true;
        if (words[k].lower == "all" && k + 1 < words.size() && isOneOf(words[k + 1].lower, {"day", "week", "weekend", "month", "night"}))
            return true;
    }
    return false;
}

// The writer's own state, said first with the subject left out: "stuck in traffic", "off sick today".
bool isWriterState(const Words& words) {
    const std::string& first = words[0].lower;
    if (isOneOf(first, {"stuck", "off", "away", "sick", "ill", "unwell", "late", "tired", "exhausted", "worried",
                        "excited", "gutted", "delighted", "thrilled", "nearly", "almost", "outside", "here"}))
        return words.size() >= 2 || first == "here" || first == "outside";
    if (first == "on") return words.size() >= 3 && isOneOf(words[1].lower, {"my", "the"}) && words[2].lower == "way";
    // "running 10 mins late", "heading home now": what the writer is doing.
    // "bring", "sing": a short word's "ing" is its stem.
    return words.size() >= 2 && first.ends_with("ing") && (first.size() >= 6 || isOneOf(first, {"going", "doing", "being"})) &&
           !isOneOf(first, {"nothing", "something", "everything", "anything", "morning", "evening", "meeting", "wedding",
                            "building", "ceiling", "heating", "lighting", "parking", "booking", "training", "wiring",
                            "plumbing", "flooring", "thing", "string", "spring", "clothing", "painting", "reading"}) &&
           (isNumber(words[1].text) ||
            isOneOf(words[1].lower, {"late", "behind", "early", "home", "back", "out", "over", "round", "around", "to",
                                     "from", "now", "up", "a", "an", "the", "my", "in", "at", "off", "down", "away"}));
}

// The writer's past act, the subject left out: "landed safely", "got the job", "missed the bus".
bool isWriterPast(const Words& words) {
    const std::string& first = words[0].lower;
    if (words.size() < 2 || words[0].clauseEnds) return false;
    if (first == "just") return words[1].lower.ends_with("ed") && !isThingState(words[1].lower);
    // What follows says whom or how: "landed safely", "got the job"; "corrected sheet attached" names a thing.
    const std::string& next = words[1].lower;
    if (!(words.size() == 2 || next.ends_with("ly") ||
          isOneOf(next, {"the", "a", "an", "my", "our", "your", "his", "her", "their", "it", "them", "you", "him", "us",
                         "home", "back", "in", "on", "at", "up", "out", "off", "ok", "okay", "fine", "here", "there",
                         "to", "into", "for", "with", "all", "some", "another", "two", "three", "this", "that"})))
        return false;
    if (isOneOf(first, {"got", "left", "lost", "forgot", "made", "found", "sent", "paid", "bought", "took", "heard",
                        "saw", "met", "won", "put", "had"}))
        return true;
    return first.size() > 4 && first.ends_with("ed") && !first.ends_with("eed") && !isThingState(first) &&
           !isOneOf(first, {"hundred", "needed", "tired", "worried", "excited", "delighted", "bored", "scared",
                            "pleased", "stressed", "annoyed", "confused", "married", "engaged", "interested"});
}

// "order 203-5561", "ref 88123", "booking no. AB12": a reference number alone.
std::string referenceSentence(const Words& words) {
    if (words.size() < 2 || words.size() > 3) return {};
    std::size_t number = 1;
    if (words.size() == 3) {
        if (!isOneOf(words[1].lower, {"no", "number", "num", "ref", "reference"})) return {};
        number = 2;
    }
    const std::string_view value = words[number].text;
    if (std::none_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return {};
    const std::string& kind = words[0].lower;
    const std::string said(value);
    if (kind == "order") return "My order number is " + said + ".";
    if (kind == "booking") return "My booking reference is " + said + ".";
    if (kind == "account") return "My account number is " + said + ".";
    if (kind == "policy") return "My policy number is " + said + ".";
    if (isOneOf(kind, {"ref", "reference"})) return "The reference is " + said + ".";
    if (isOneOf(kind, {"case", "ticket", "claim", "invoice"})) return "The " + kind + " number is " + said + ".";
    return {};
}

// "yes I'd love to", "sure, see you there": an answer with more said after it.
bool isAnswer(const Words& words) {
    return words.size() >= 3 && isOneOf(words[0].lower, {"yes", "yeah", "yep", "sure", "no"}) &&
           !isOneOf(words[1].lower, {"to", "or", "problem", "worries", "way", "one", "longer", "more"});
}

// The words up to the first clause end.
Words firstPiece(const Words& words) {
    Words piece;
    for (const Word& word : words) {
        piece.push_back(word);
        if (word.clauseEnds) break;
    }
    return piece;
}

std::string restAfter(const std::string& clause, const Word& word) {
    return trimmed(std::string_view(clause).substr(static_cast<std::size_t>(word.text.data() - clause.data()) + word.text.size()));
}

std::string restFrom(const std::string& clause, const Word& word) {
    return trimmed(std::string_view(clause).substr(static_cast<std::size_t>(word.text.data() - clause.data())));
}

std::string withStop(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == ';')) text.pop_back();
    return text.empty() ? text : capitalised(text) + ".";
}

std::string withArticle(const std::string& wanted) { return takesArticle(wanted) ? "a " + wanted : wanted; }

}  // namespace

bool takesArticle(std::string_view wanted) {
    const Words words = wordsOf(wanted, 3);
    if (words.empty()) return false;
    std::size_t noun = 0;
    if (words.size() > 1 && isOneOf(words[0].lower, {"full", "partial", "new", "quick", "proper"})) noun = 1;
    return isOneOf(words[noun].lower, {"refund", "replacement", "repair", "quote", "callback", "reply", "response",
                                       "discount", "engineer", "technician", "plumber", "electrician", "visit", "call",
                                       "credit", "voucher", "exchange", "apology", "explanation", "receipt", "invoice"});
}

bool startsNote(const Words& all) {
    const Words words = firstPiece(all);
    if (words.empty()) return false;
    return thingEnd(words) > 0 || isAnswer(words) || (words.size() >= 3 && isOneOf(words[0].lower, {"yes", "no"}) && words[1].lower == "to") || isWriterState(words) || isWriterPast(words) || !referenceSentence(words).empty() ||
           (isOneOf(words[0].lower, {"want", "wants"}) && words.size() >= 2);
}

std::string noteSentence(const std::string& clause) {
    const Words words = wordsOf(clause, 60);
    if (words.empty()) return {};
    if (std::string reference = referenceSentence(words); !reference.empty()) return reference;
    // "yes to Friday", "no to the job offer": what is agreed to or turned down, said whole.
    if (words.size() >= 3 && isOneOf(words[0].lower, {"yes", "no"}) && words[1].lower == "to") {
        const std::string what = restAfter(clause, words[1]);
        if (words[0].lower == "no") return withStop("I'm afraid I have to say no to " + what);
        if (isWeekday(words[2].lower) || isOneOf(words[2].lower, {"tomorrow", "tonight", "today"}))
            return withStop("Yes, " + what + " works for me");
        return withStop("I'm happy to say yes to " + what);
    }
    // "yes I'd love to come": the answer, then what goes with it.
    if (isAnswer(words)) {
        std::string rest = restAfter(clause, words[0]);
        while (!rest.empty() && rest.front() == ',') rest = trimmed(std::string_view(rest).substr(1));
        const std::string answer = isOneOf(words[0].lower, {"yeah", "yep"}) ? "Yes" : capitalised(words[0].lower);
        return withStop(answer + ", " + rest);
    }
    if (isOneOf(words[0].lower, {"want", "wants"}) && words.size() >= 2) return withStop("I'd like " + withArticle(restAfter(clause, words[0])));
    if (isWriterState(words)) return withStop("I'm " + clause);
    if (isWriterPast(words)) return withStop("I " + clause);
    const std::size_t end = thingEnd(words);
    if (end == 0) return {};
    const std::string thing = "The " + lowerAscii(std::string_view(clause).substr(0, static_cast<std::size_t>(words[end - 1].text.data() - clause.data()) + words[end - 1].text.size()));
    const std::string& state = words[end].lower;
    if (!isThingState(state)) return withStop(thing + " " + restFrom(clause, words[end]));
    const bool lasting = saysDuration(words);
    const std::string& noun = words[end - 1].lower;
    const bool plural = noun.ends_with("s") && !noun.ends_with("ss") && !noun.ends_with("us") && !noun.ends_with("is");
    // "not working since monday": what has not held since then.
    if (state == "not")
        return withStop(thing + (lasting ? (plural ? " haven't been " : " hasn't been ") : (plural ? " aren't " : " isn't ")) +
                        restAfter(clause, words[end]));
    if (state == "still") return withStop(thing + (plural ? " are " : " is ") + restFrom(clause, words[end]));
    const char* copula = lasting ? (plural ? " have been " : " has been ")
                         : isEventState(state) ? (plural ? " were " : " was ")
                                               : (plural ? " are " : " is ");
    return withStop(thing + copula + restFrom(clause, words[end]));
}

}  // namespace penloom::platform::draftbench::local
