// A message prompt read as an instruction, a recipient and clauses, and the
// clauses said to the recipient by general rules of person and word order.
#include "platform/draftbench/local/MessageClauses.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/NoteClauses.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

using Words = std::vector<Word>;

// Instruction verbs and the participles and nouns that stand for them.
constexpr std::pair<std::string_view, std::string_view> kVerbForms[] = {
    {"tell", "tell"},         {"telling", "tell"},       {"ask", "ask"},           {"asking", "ask"},
    {"remind", "remind"},     {"reminding", "remind"},   {"inform", "tell"},       {"informing", "tell"},
    {"notify", "tell"},       {"warn", "tell"},          {"update", "tell"},       {"thank", "thank"},
    {"thanking", "thank"},    {"apologise", "apologise"}, {"apologize", "apologise"}, {"apologising", "apologise"},
    {"apologizing", "apologise"}, {"apology", "apologise"}, {"invite", "invite"},   {"inviting", "invite"},
    {"complain", "complain"}, {"complaining", "complain"}, {"complaint", "complain"}, {"let", "let"},
    {"letting", "let"},       {"text", "write"},          {"message", "write"},      {"msg", "write"},
    {"email", "write"},        {"e-mail", "write"},        {"dm", "write"},           {"ping", "write"},
    {"note", "write"},         {"letter", "write"},       {"write", "write"},         {"reply", "write"},       {"saying", "say"},
    {"notice", "announce"},   {"announcement", "announce"}, {"post", "announce"},     {"sign", "announce"},
    // A message named by what it does: "reminder to the book club that ...", "request to my manager for ...".
    {"reminder", "remind"},   {"request", "ask"},         {"invitation", "invite"},  {"congratulate", "congratulate"},
    {"congratulations", "congratulate"}, {"congrats", "congratulate"}, {"follow", "follow"}, {"follow-up", "follow"},
};

// What a message is written to do, named by a participle after whom it is
// for: "write to the electricity company disputing the bill".
constexpr std::pair<std::string_view, std::string_view> kPurposes[] = {
    {"disputing", "dispute"},   {"requesting", "request"},   {"confirming", "confirm"},  {"cancelling", "cancel"},
    {"canceling", "cancel"},    {"reporting", "report"},     {"booking", "book"},        {"arranging", "arrange"},
    {"offering", "offer"},      {"proposing", "propose"},    {"suggesting", "suggest"},  {"accepting", "accept"},
    {"declining", "decline"},   {"querying", "query"},       {"chasing", "chase"},       {"following", "follow"},
    {"explaining", "explain"},  {"announcing", "announce"},  {"welcoming", "welcome"},   {"congratulating", "congratulate"},
    {"introducing", "introduce"}, {"recommending", "recommend"}, {"returning", "return"}, {"ordering", "order"},
    {"enquiring", "enquire"},   {"inquiring", "inquire"},    {"checking", "check"},      {"updating", "update"},
    {"objecting", "object"},    {"appealing", "appeal"},     {"challenging", "challenge"}, {"withdrawing", "withdraw"},
    {"resigning", "resign"},    {"applying", "apply"},       {"renewing", "renew"},      {"rescheduling", "reschedule"},
    {"postponing", "postpone"}, {"moving", "move"},          {"changing", "change"},     {"sharing", "share"},
    {"sending", "send"},        {"submitting", "submit"},    {"claiming", "claim"},      {"raising", "raise"},
    {"flagging", "flag"},       {"clarifying", "clarify"},   {"correcting", "correct"},  {"approving", "approve"},
    {"agreeing", "agree"},      {"refusing", "refuse"},      {"notifying", "notify"},    {"warning", "warn"},
};

std::string purposeOf(std::string_view lower) {
    for (const auto& [form, base] : kPurposes) {
        if (lower == form) return std::string(base);
    }
    return {};
}

bool isPurposeVerb(std::string_view lower) {
    return std::any_of(std::begin(kPurposes), std::end(kPurposes), [&](const auto& form) { return form.second == lower; });
}

// What a landlord, a shop or an office does for the one who writes: never the writer's own act.
bool isServiceVerb(std::string_view lower) {
    return isOneOf(lower, {"fix", "repair", "replace", "refund", "send", "resend", "sort", "unblock", "reset", "remove",
                           "collect", "deliver", "clean", "service", "inspect", "investigate", "approve", "confirm",
                           "process", "issue", "block", "update", "correct", "waive"});
}

std::string verbOf(std::string_view lower) {
    for (const auto& [form, base] : kVerbForms) {
        if (lower == form) return std::string(base);
    }
    return {};
}

// Words that open what is said rather than name whom: pronouns, determiners
// of a new noun phrase and the words that link an instruction to its content.
bool endsRecipient(const Word& word) {
    // "the IT helpdesk": a capital letter names, even where the word is also a pronoun.
    if (startsUpper(word.text) && word.lower != "i" && !word.startsSentence && !isWeekday(word.lower)) return false;
    return isNumber(word.text) ||
           isOneOf(word.lower, {"that", "to", "if", "whether", "about", "for", "know", "when", "what", "how", "why",
                                "where", "who", "whose", "which", "i", "i'm", "i'll", "i've", "i'd", "im", "ive", "we", "we're",
                                "we'll", "we've", "you", "he", "she", "they", "it", "it's", "its", "there", "his", "her",
                                "their", "the", "a", "an", "my", "our", "this", "these", "those", "not", "and", "asking",
                                "saying", "telling", "reminding", "thanking", "inviting", "apologising", "apologizing",
                                "on", "in", "at", "from", "of", "with", "by", "regarding", "re", "he's", "she's", "hes", "shes", "no",
                                "can", "could", "will", "would", "is", "are", "was", "has", "have", "did", "please",
                                "pls", "plz", "bc", "because", "so", "but", "after", "before", "tomorrow", "today", "yes", "yeah", "yep",
                                "thanks", "thank", "sorry",
                                "tonight", "yesterday", "still", "also", "just"}) ||
           isWeekday(word.lower) || !purposeOf(word.lower).empty();
}

// Participles after whom that say what the message does: "a customer, Ms. Ferreira, apologising for ...".
bool leadsContent(std::string_view lower) {
    return isOneOf(lower, {"apologising", "apologizing", "congratulating", "pointing"});
}

std::string participleVerb(std::string_view lower) {
    if (lower == "pointing") return "point";
    if (lower == "congratulating") return "congratulate";
    return verbOf(lower);
}

bool isLink(const Word& word) {
    return isOneOf(word.lower, {"that", "to", "if", "whether", "about", "for", "asking", "saying", "telling",
                                "reminding", "thanking", "inviting"});
}

bool isSubject(std::string_view lower) {
    return isOneOf(lower, {"i", "i'm", "i'll", "i've", "i'd", "im", "ive", "we", "we're", "we'll", "we've", "we'd",
                           "you", "you're", "you'll", "you've", "he", "she", "they", "it", "it's", "its", "there",
                           "there's", "that's", "he's", "she's", "hes", "shes", "they're", "they'll", "they've",
                           "he'll", "she'll", "everyone", "everybody", "nobody", "someone", "something", "nothing"});
}

bool isDeterminer(std::string_view lower) {
    return isOneOf(lower, {"the", "my", "our", "your", "his", "her", "their", "this", "these", "those", "a", "an",
                           "mum's", "mom's", "dad's", "all", "every", "each", "some", "no"});
}

bool isAuxiliary(std::string_view lower) {
    return isOneOf(lower, {"can", "could", "would", "will", "shall", "should", "is", "are", "was", "were", "do",
                           "does", "did", "has", "have", "may", "might", "must", "can't", "won't", "isn't", "aren't",
                           "doesn't", "don't", "didn't", "wasn't", "cant", "wont", "dont", "need", "needs"});
}

// A piece after a comma that says something of its own: a subject and more,
// a question, or a request ("bring a dish").
bool startsClause(const Words& words) {
    if (words.empty()) return false;
    const std::string& first = words[0].lower;
    // "since the pool was closed": a clause that leans on the one before.
    if (isOneOf(first, {"since", "because", "as", "although", "though", "while", "unless", "until", "whereas", "which", "who"}))
        return false;
    if (isSubject(first) || isAuxiliary(first)) return words.size() >= 2;
    if (isOneOf(first, {"thanks", "thank", "sorry", "please", "pls", "plz", "also", "and", "but", "so", "then", "offer",
                        "mention"}))
        return words.size() >= 2;
    // "new date is Monday": a verb within a few words.
    for (std::size_t k = 1; k < words.size() && k < 4 && !words[k - 1].clauseEnds; ++k) {
        if (isOneOf(words[k].lower, {"is", "are", "was", "were", "will", "has", "have"})) return true;
    }
    // "the council sent a warning", "Farah will handle ...": a noun phrase and a verb within a few words.
    if (isDeterminer(first) || startsUpper(words[0].text)) {
        for (std::size_t k = 1; k < words.size() && k < 6; ++k) {
            if (isAuxiliary(words[k].lower) || words[k].lower.ends_with("ed") ||
                (words[k].lower.ends_with("s") && !words[k].lower.ends_with("ss") && k >= 2 &&
                 !startsUpper(words[k].text)))
                return true;
            if (words[k - 1].clauseEnds) break;
        }
    }
    return false;
}

// "Attach nothing.", "Keep it light.", "Sign it from all of us.": said to the writer, not to the reader.
bool toWriter(const Words& words) {
    if (words.empty()) return false;
    const std::string& first = words[0].lower;
    const std::string next = words.size() > 1 ? words[1].lower : std::string();
    return first == "attach" || (isOneOf(first, {"keep", "make"}) && isOneOf(next, {"it", "this"})) ||
           (first == "sign" && isOneOf(next, {"it", "off", "from", "as"}));
}

// Texting spellings as whole words, lower case.
constexpr std::pair<std::string_view, std::string_view> kTexting[] = {
    {"u", "you"},         {"ur", "your"},        {"im", "I'm"},         {"ive", "I've"},      {"i", "I"},
    {"i'm", "I'm"},       {"i've", "I've"},      {"i'll", "I'll"},      {"i'd", "I'd"},
    {"cant", "can't"},    {"dont", "don't"},     {"wont", "won't"},     {"didnt", "didn't"}, {"doesnt", "doesn't"},
    {"isnt", "isn't"},    {"arent", "aren't"},   {"wasnt", "wasn't"},   {"couldnt", "couldn't"},
    {"shouldnt", "shouldn't"}, {"wouldnt", "wouldn't"}, {"havent", "haven't"}, {"hasnt", "hasn't"},
    {"thats", "that's"},  {"whats", "what's"},   {"theres", "there's"}, {"lets", "let's"},   {"tmrw", "tomorrow"},
    {"tmr", "tomorrow"},  {"tmrrw", "tomorrow"}, {"tomoz", "tomorrow"}, {"2moro", "tomorrow"}, {"tonite", "tonight"},
    {"pls", "please"},    {"plz", "please"},     {"thx", "thanks"},     {"thnx", "thanks"},  {"bc", "because"},
    {"cuz", "because"},   {"coz", "because"},    {"b4", "before"},      {"abt", "about"},    {"ppl", "people"},
    {"msg", "message"},   {"gonna", "going to"}, {"wanna", "want to"},  {"gotta", "have to"}, {"r", "are"},
    {"ya", "you"},        {"yr", "your"},        {"wk", "week"},        {"mins", "minutes"}, {"hrs", "hours"},
    {"asap", "as soon as possible"}, {"mtg", "meeting"}, {"mtgs", "meetings"}, {"appt", "appointment"},
    {"appts", "appointments"}, {"bday", "birthday"}, {"tho", "though"}, {"rn", "right now"}, {"incl", "including"},
};

// "this wed 7pm", "absent fri": a day's short name after a word that leads a day, written out; "sat down" and
// "the sun" keep theirs.
std::string withDaysWritten(const std::string& text) {
    static constexpr std::pair<std::string_view, std::string_view> kDays[] = {
        {"mon", "Monday"}, {"tue", "Tuesday"}, {"tues", "Tuesday"}, {"wed", "Wednesday"}, {"weds", "Wednesday"},
        {"thu", "Thursday"}, {"thur", "Thursday"}, {"thurs", "Thursday"}, {"fri", "Friday"}, {"sat", "Saturday"},
        {"sun", "Sunday"}};
    const Words words = wordsOf(text, 400);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const auto day = std::find_if(std::begin(kDays), std::end(kDays), [&](const auto& entry) { return entry.first == words[k].lower; });
        if (day == std::end(kDays)) continue;
        const bool before = k > 0 && !words[k - 1].clauseEnds && isOneOf(words[k - 1].lower, {"this", "next", "on", "by", "until", "till", "from", "before", "after", "last", "off", "absent",
                                                                                       "away", "busy", "free", "back", "every"});
        // Only as typed in a hurry: "Tue 9 Dec" and a note's "dentist tues 3:15" keep theirs.
        if (!before || words[k].text[0] != words[k].lower[0]) continue;
        const auto at = static_cast<std::size_t>(words[k].text.data() - text.data());
        out.append(text, copied, at - copied);
        out += day->second;
        copied = at + words[k].text.size();
    }
    out.append(text, copied);
    return out;
}

// "he needs to leave" as "you need to leave", "his keys" as "your keys".
std::string toRecipient(const std::string& clause) { return addressed(saidToThem(clause)); }

std::string withoutEndStop(std::string text) {
    text = trimmed(text);
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == ';' || text.back() == '!' ||
                             text.back() == ':'))
        text.pop_back();
    return text;
}

std::string sentence(const std::string& text, char stop) {
    std::string out = capitalised(withoutEndStop(text));
    if (out.empty()) return out;
    // "Could I have two more days, because my grandfather is in hospital?": the question, then its reason.
    if (stop == '?') {
        // "when the light will be fixed. I reported it on 5 January": the question is the first sentence only.
        if (const std::size_t at = out.find(". "); at != std::string::npos && startsClause(wordsOf(out.substr(at + 2), 8)))
            return sentence(out.substr(0, at), '?') + " " + sentence(out.substr(at + 2), '.');
        // "Could you send someone this week, I'm home after 4pm": what the writer says of themselves follows the question.
        for (std::size_t at = out.find(", "); at != std::string::npos; at = out.find(", ", at + 2)) {
            const Words next = wordsOf(std::string_view(out).substr(at + 2), 8);
            if (next.empty() || !isOneOf(next[0].lower, {"i", "i'm", "i'll", "i've", "im", "we", "we're", "we'll", "we've"}) ||
                !startsClause(next))
                continue;
            return sentence(out.substr(0, at), '?') + " " + sentence(out.substr(at + 2), '.');
        }
        for (std::string_view because : {", because ", " because "}) {
            const std::size_t at = out.find(because);
            if (at == std::string::npos) continue;
            const std::string reason = out.substr(at + because.size());
            if (!startsClause(wordsOf(reason, 8))) break;
            return out.substr(0, at) + "? " + sentence(reason, '.');
        }
    }
    if (stop == '?') return askedAsQuestion(out);
    if (out.back() != '?') out += stop;
    return out;
}

// A yes-or-no question put to the recipient from a clause read after "if":
// "you can fix the tap" as "Could you fix the tap?"; others are asked whole:
// "Could you let me know whether the results are back yet?".
std::string yesNoQuestion(const std::string& clause) {
    const Words words = wordsOf(clause, 3);
    if (words.size() >= 3) {
        const auto restAt = [&](std::size_t k) {
            return trimmed(std::string_view(clause).substr(static_cast<std::size_t>(words[k].text.data() - clause.data())));
        };
        const std::string& who = words[0].lower;
        const std::string& aux = words[1].lower;
        if ((who == "you" || who == "i" || who == "we") && isOneOf(aux, {"can", "could", "would", "will"}))
            return sentence(std::string("Could ") + (who == "i" ? "I" : who) + " " + restAt(2), '?');
        if (who == "you" && isOneOf(aux, {"want", "wants"}) && words[2].lower == "to")
            return sentence("Would you like " + restAt(2), '?');
        if (who == "you" && aux == "are") return sentence("Are you " + restAt(2), '?');
        if (who == "you're") return sentence("Are you " + restAt(1), '?');
    }
    return sentence("Could you let me know whether " + clause, '?');
}

// A clause that asks already: "can he drop it off" as "Could you drop it off?".
std::string askedClause(const std::string& clause) {
    const Words words = wordsOf(clause, 2);
    if (words.size() == 2 && isOneOf(words[0].lower, {"can", "could", "will", "would"}) && words[1].lower == "you") {
        const auto at = static_cast<std::size_t>(words[1].text.data() - clause.data());
        return sentence("Could you " + trimmed(std::string_view(clause).substr(at + words[1].text.size())), '?');
    }
    return sentence(clause, '?');
}

// A clause said as it is, its subject left out by a quick note restored:
// "will transfer tonight" as "I'll transfer tonight", "running late" as "I'm running late".
std::string statement(const std::string& clause) {
    const Words words = wordsOf(clause, 3);
    if (words.empty()) return {};
    if (std::string note = noteSentence(clause); !note.empty()) return note;
    const std::string& first = words[0].lower;
    if (isOneOf(first, {"will", "can't", "won't", "cant", "wont", "can", "should", "must", "might", "need", "have"}) &&
        words.size() >= 2 && !isSubject(words[1].lower) && words[1].lower != "i")
        return sentence((first == "will" ? "I'll" + clause.substr(words[0].text.size()) : "I " + clause), '.');
    const bool leadsWithIng = first.size() > 4 && first.ends_with("ing") && !isOneOf(first, {"nothing", "something", "everything", "morning", "evening", "thing", "anything"});
    if (leadsWithIng || (isOneOf(first, {"still", "just", "now"}) && words.size() >= 2 && words[1].lower.ends_with("ing")))
        return sentence("I'm " + clause, '.');
    if (isAuxiliary(first) && words.size() >= 2 && (isSubject(words[1].lower) || words[1].lower == "you" || isDeterminer(words[1].lower)) &&
        !isOneOf(first, {"need", "needs", "cant", "can't", "won't", "wont", "dont", "don't", "didn't", "doesn't"}))
        return askedClause(clause);
    return sentence(clause, '.');
}

// Pieces split at commas, semicolons and full stops; a piece that says
// nothing of its own stays with the one before ("at 7, nothing fancy").
std::vector<std::string> clausesOf(const std::string& content) {
    std::vector<std::string> clauses;
    const Words words = wordsOf(content, 200);
    std::size_t start = 0;
    const auto offsetOf = [&](std::size_t k) { return static_cast<std::size_t>(words[k].text.data() - content.data()); };
    // "the engineer, Marek, was great", "our shop, Hollis & Daughter Hardware, is moving": a name set off by
    // commas inside a sentence says who or what the words before it are; no clause starts or ends at it.
    const auto commaAfter = [&](std::size_t k) {
        const std::size_t after = offsetOf(k) + words[k].text.size();
        return content.find(',', after) == after;
    };
    const auto appositionEndingAt = [&](std::size_t k) -> std::optional<std::size_t> {
        if (k >= words.size() || words[k].startsSentence) return std::nullopt;
        std::size_t end = k;
        while (end < words.size() && end < k + 4 && startsUpper(words[end].text) && !words[end].clauseEnds) ++end;
        if (end >= words.size() || !startsUpper(words[end].text) || !words[end].clauseEnds || end + 1 >= words.size() ||
            words[end + 1].startsSentence || startsUpper(words[end + 1].text) || !commaAfter(end)) {
            return std::nullopt;
        }
        return end;
    };
    // "next week (Mon to Wed)": no clause starts or ends inside brackets.
    int depth = 0;
    std::size_t counted = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const bool last = k + 1 == words.size();
        const std::size_t through = last ? content.size() : offsetOf(k + 1);
        for (; counted < through; ++counted) depth += content[counted] == '(' ? 1 : content[counted] == ')' ? -1 : 0;
        if (!last && depth > 0) continue;
        if (!last && words[k].clauseEnds && commaAfter(k)) {
            // The clause goes on after the name.
            if (const auto end = appositionEndingAt(k + 1)) {
                k = *end;
                continue;
            }
        }
        // "... and ask when a plumber can come": a second instruction starts a clause of its own.
        const bool secondAsk = !last && isOneOf(words[k + 1].lower, {"ask", "tell", "remind", "asking"}) && words[k].lower == "and";
        if (!last && !words[k].clauseEnds && !secondAsk) continue;
        if (!last && words[k].clauseEnds && !secondAsk) {
            const Words next(words.begin() + static_cast<std::ptrdiff_t>(k + 1), words.end());
            if (!startsClause(next) && !startsNote(next) && !isOneOf(next[0].lower, {"ask", "tell", "remind", "give", "reassure"}) && !toWriter(next)) continue;
        }
        const std::size_t from = offsetOf(start);
        const std::size_t to = last ? content.size() : secondAsk ? offsetOf(k) : offsetOf(k + 1);
        std::string piece = withoutEndStop(content.substr(from, to - from));
        if (!piece.empty()) clauses.push_back(piece);
        start = secondAsk ? k + 1 : k + 1;
    }
    return clauses;
}

// A capitalised word that may name a person: not a sentence's first word, a day or a month.
bool namesPerson(const Word& word) {
    return startsUpper(word.text) && !word.startsSentence && word.lower != "i" && !isWeekday(word.lower) && !isMonth(word.lower);
}

// "give them my number, 07700 900456, if anything's a problem" as "My number is 07700 900456 if anything's a
// problem": a detail the writer is told to give, given; any other clause as it is.
std::string givenDetail(const std::string& clause) {
    const Words words = wordsOf(clause, 5);
    if (words.size() < 5 || words[0].lower != "give" || !isOneOf(words[1].lower, {"them", "him", "her", "you", "everyone"}) ||
        !isOneOf(words[2].lower, {"my", "our"}) || !words[3].clauseEnds)
        return clause;
    const auto from = static_cast<std::size_t>(words[4].text.data() - clause.data());
    std::string detail = withoutEndStop(clause.substr(from));
    if (const std::size_t comma = detail.find(", "); comma != std::string::npos && detail.find(',', comma + 1) == std::string::npos &&
        detail.compare(comma + 2, 3, "if ") == 0)
        detail.erase(comma, 1);
    return capitalised(words[2].lower) + " " + std::string(words[3].text) + " is " + detail;
}

std::string withoutTrailingAnd(std::string text) {
    text = withoutEndStop(text);
    if (text.ends_with(" and")) text = withoutEndStop(text.substr(0, text.size() - 4));
    return text;
}

// "the flowers, Kwame for the card and Leo for the lift home" after "Thank
// Ines for": a later name followed by "for" starts a thanks of its own. The
// recipient's own name is the last capitalised words of whom.
void readThanks(MessageReading& reading, const std::string& content) {
    const Words words = wordsOf(content, 200);
    const auto offsetOf = [&](std::size_t k) { return static_cast<std::size_t>(words[k].text.data() - content.data()); };
    std::vector<std::pair<std::size_t, std::size_t>> named;  // first word of each later name, and its "for"
    for (std::size_t k = 1; k + 1 < words.size(); ++k) {
        if (!(words[k - 1].clauseEnds || words[k - 1].lower == "and") || !namesPerson(words[k])) continue;
        std::size_t at = k + 1;
        if (!words[k].clauseEnds && namesPerson(words[at])) ++at;  // "Aunt May", "Kwame Mensah"
        if (at < words.size() && words[at].lower == "for" && !words[at - 1].clauseEnds) named.emplace_back(k, at);
    }
    if (named.empty()) return;
    const Words whom = wordsOf(reading.recipient, 8);
    std::size_t first = whom.size();
    while (first > 0 && startsUpper(whom[first - 1].text)) --first;
    // "the team for X, and Priya for Y": a group thanked is thanked as all of them, named by nobody.
    const bool group = first == whom.size() && !whom.empty() && isGroup(whom.back().lower);
    if (first == whom.size() && !group) return;
    const std::string recipientName =
        group ? std::string() : reading.recipient.substr(static_cast<std::size_t>(whom[first].text.data() - reading.recipient.data()));
    std::vector<MessageReading::Thanks> thanks{{recipientName, withoutTrailingAnd(content.substr(0, offsetOf(named[0].first)))}};
    for (std::size_t n = 0; n < named.size(); ++n) {
        const auto [name, forAt] = named[n];
        const std::size_t from = offsetOf(forAt) + 3;
        const std::size_t to = n + 1 < named.size() ? offsetOf(named[n + 1].first) : content.size();
        std::string nameText = content.substr(offsetOf(name), offsetOf(forAt) - offsetOf(name));
        thanks.push_back({withoutEndStop(nameText), withoutTrailingAnd(content.substr(from, to - from))});
    }
    // What follows the last thanks ("... for the lift. See you all soon") is said after them.
    std::vector<std::string> rest = clausesOf(thanks.back().what);
    if (rest.empty()) return;
    thanks.back().what = rest.front();
    rest.erase(rest.begin());
    for (const MessageReading::Thanks& each : thanks) {
        if (each.what.empty()) return;
    }
    reading.thanks = std::move(thanks);
    reading.clauses = std::move(rest);
}

}  // namespace

std::string withTextingWritten(const std::string& text) { return withDaysWritten(withWordsReplaced(text, kTexting, true)); }

std::optional<MessageReading> readMessage(std::string_view prompt) {
    const Words words = wordsOf(prompt, 200);
    MessageReading reading;
    std::size_t at = words.size();
    bool headedTo = false;  // whom follows "to" or "for"
    for (std::size_t k = 0; k < words.size() && k < 14; ++k) {
        const std::string verb = verbOf(words[k].lower);
        if (verb.empty() || verb == "say") continue;
        // "a message to ...", "text Dan that ...": a message noun names whom after "to", a verb at once.
        // "a letter of recommendation", "a cover letter for the role": only "letter to" names whom.
        if (words[k].lower == "letter" && !(k + 1 < words.size() && words[k + 1].lower == "to")) continue;
        const bool noun = isOneOf(words[k].lower, {"message", "msg", "email", "e-mail", "text", "note", "letter", "apology", "complaint", "dm", "follow-up",
                                                   "reply", "notice", "announcement", "post", "sign", "reminder", "request",
                                                   "invitation", "congratulations", "congrats"});
        // "Apology email to a customer": the kind before the message noun; whom follows the noun.
        if (isOneOf(words[k].lower, {"apology", "complaint", "reminder", "request", "invitation", "congratulations", "congrats"}) &&
            k + 1 < words.size() && isOneOf(words[k + 1].lower, {"email", "e-mail", "message", "msg", "note", "letter", "text"}))
            continue;
        // "request for a day off": the kind of message, not whom it is to; "a reminder email to ...": the kind comes first.
        if (isOneOf(words[k].lower, {"reminder", "request", "invitation", "congratulations", "congrats", "follow-up"}) &&
            !(k + 1 < words.size() && isOneOf(words[k + 1].lower, {"to"})))
            continue;
        // "a notice for the gym: the sauna is out of order": what follows the colon is announced to whoever reads it.
        if (verb == "announce") {
            std::size_t colon = k;
            while (colon < words.size() && colon < k + 6 && !words[colon].clauseEnds) ++colon;
            if (colon + 1 >= words.size() || words[colon].text.data()[words[colon].text.size()] != ':') return std::nullopt;
            const auto from = static_cast<std::size_t>(words[colon + 1].text.data() - prompt.data());
            reading.verb = verb;
            reading.link = ":";
            reading.clauses = clausesOf(withoutEndStop(std::string(prompt.substr(from))));
            if (reading.clauses.empty() || !startsClause(wordsOf(reading.clauses.front(), 8))) return std::nullopt;
            return reading;
        }
        // "reply politely to ...": the manner says nothing of whom.
        std::size_t after = k + 1;
        // "follow up with Deepak about ...": only "follow up" is the instruction.
        if (words[k].lower == "follow") {
            if (after >= words.size() || words[after].lower != "up") continue;
            ++after;
            // "follow up on my application": no one named to write to.
            if (after >= words.size() || words[after].lower != "with") continue;
        }
        while (after < words.size() && isOneOf(words[after].lower, {"politely", "nicely", "kindly", "gently", "firmly", "quickly", "briefly"}))
            ++after;
        const bool headed = after < words.size() && (isOneOf(words[after].lower, {"to", "for"}) ||
                                                     (verb == "follow" && words[after].lower == "with"));
        if (words[k].lower == "write" && !headed) continue;
        // "thank you message to ...": the kind of message, with whom after it.
        if (verb == "thank" && k + 1 < words.size() && isOneOf(words[k + 1].lower, {"you", "u"})) continue;
        // "a quick note to thank Raj": the verb after "to" is the instruction; "a message to congratulate ...":
        // a purpose this reading does not say.
        if (headed && after + 1 < words.size() && !verbOf(words[after + 1].lower).empty()) continue;
        if (headed && after + 1 < words.size() && words[after].lower == "to" &&
            (isPurposeVerb(words[after + 1].lower) || isOneOf(words[after + 1].lower, {"congratulate", "wish", "welcome", "celebrate", "encourage", "cheer", "share"})))
            return std::nullopt;
        if (noun && !headed && k > 0 && !isOneOf(words[k - 1].lower, {"pls", "please", "plz", "can", "u", "you", "and"})) {
            // "write a message asking ...": the noun leads to the verb after it.
            continue;
        }
        reading.verb = verb;
        // "a sorry email to ...", "thank-you note for ...": the kind of message says what it does.
        if (verb == "write" && k > 0 && isOneOf(words[k - 1].lower, {"sorry", "apology", "apologetic"})) reading.verb = "apologise";
        if (verb == "write" && k > 0 && isOneOf(words[k - 1].lower, {"thank-you", "thanks", "thankyou"})) reading.verb = "thank";
        if (verb == "write" && k > 1 && words[k - 2].lower == "thank" && isOneOf(words[k - 1].lower, {"you", "u"})) reading.verb = "thank";
        // "a reminder email to", "congratulations note to": the kind before the message noun says what it does.
        if (verb == "write" && k > 0 && isOneOf(words[k - 1].lower, {"reminder", "request", "invitation", "congratulations", "congrats", "follow-up", "complaint"}))
            reading.verb = verbOf(words[k - 1].lower);
        at = headed ? after + 1 : k + 1;
        headedTo = headed;
        break;
    }
    if (at >= words.size()) return std::nullopt;
    // "Email asking the school office for ...", "email congratulating Dr. Lindqvist on ...": the participle
    // says what the message does, and whom follows it.
    if (at > 0 && !headedTo && isOneOf(words[at].lower, {"asking", "telling", "reminding", "thanking", "inviting", "congratulating"})) {
        reading.verb = participleVerb(words[at].lower);
        ++at;
        if (at >= words.size()) return std::nullopt;
    }
    // Whom: a determiner, the words of a role and a name, up to what is said.
    const std::size_t first = at;
    if (isOneOf(words[at].lower, {"my", "our", "the", "all", "a", "an"})) ++at;
    // "all the guests", "all of our neighbours".
    if (at > first && words[first].lower == "all" && at < words.size() && words[at].lower == "of") ++at;
    if (at > first && words[first].lower == "all" && at < words.size() && isOneOf(words[at].lower, {"the", "my", "our"})) ++at;
    // "text to Sam running 10 mins late": a participle after the name says what is told.
    const auto toldAfterName = [&](std::size_t k) {
        return k > first && startsUpper(words[k - 1].text) && words[k].lower.size() > 4 && words[k].lower.ends_with("ing") &&
               !startsUpper(words[k].text);
    };
    while (at < words.size() && at < first + 6 && !toldAfterName(at) &&
           (!endsRecipient(words[at]) ||
            // "Jonas and Priya", "my cousins Mateo and Lucía": two people named are both whom.
            (words[at].lower == "and" && at > first && startsUpper(words[at - 1].text) && !words[at - 1].clauseEnds &&
             at + 1 < words.size() && namesPerson(words[at + 1])))) {
        // "Mrs. Okonkwo-Reyes", "Halvorsen & Sons": a title's full stop and an ampersand end no name.
        const bool title = isOneOf(words[at].lower, {"mr", "mrs", "ms", "dr", "prof", "st"});
        const bool joinedName = at + 1 < words.size() && startsUpper(words[at + 1].text) &&
                                std::string_view(words[at].text.data() + words[at].text.size(),
                                                 static_cast<std::size_t>(words[at + 1].text.data() - words[at].text.data()) - words[at].text.size())
                                        .find('&') != std::string_view::npos;
        const bool last = words[at].clauseEnds && !title && !joinedName;
        ++at;
        if (last) break;
    }
    // "everyone on the committee that ...", "the neighbour at number 12 asking ...": a place is part of whom.
    if (at < words.size() && at > first && !words[at - 1].clauseEnds && isOneOf(words[at].lower, {"on", "in", "at", "from", "of"})) {
        for (std::size_t k = at + 1; k < words.size() && k < at + 5; ++k) {
            if (isSubject(words[k].lower)) break;
            if (isLink(words[k]) || words[k].lower == "whose") {
                at = k;
                break;
            }
            if (words[k].clauseEnds) {
                at = k + 1;
                break;
            }
        }
    }
    if (at == first || at >= words.size()) return std::nullopt;
    const std::size_t named = at;
    // "the interviewer, Mr. Chen, after ...", "Mrs. Kowalczyk, my son's teacher, for ...": a phrase set off by
    // commas before the link still says whom.
    if (words[at - 1].clauseEnds) {
        for (std::size_t k = at; k < words.size() && k < at + 6; ++k) {
            // A title's full stop ends no clause: the word scan reads "Ms. Fernández" as one name.
            if (!words[k].clauseEnds) continue;
            std::size_t next = k + 1;
            while (next < words.size() && isOneOf(words[next].lower, {"politely", "nicely", "kindly", "gently", "firmly"})) ++next;
            // "Ms. Fernández, my daughter's teacher, because ...": an apology's reason is its link.
            if (next < words.size() &&
                (isLink(words[next]) || leadsContent(words[next].lower) || !purposeOf(words[next].lower).empty() ||
                 (reading.verb == "apologise" && words[next].lower == "because") ||
                 (reading.verb == "thank" && words[next].lower == "after" && next + 1 < words.size() &&
                  !isOneOf(words[next + 1].lower, {"my", "our", "i", "we"})) ||
                 (reading.verb == "congratulate" && words[next].lower == "on"))) {
                const char* from = words[at].text.data();
                reading.described = withoutEndStop(
                    std::string(from, static_cast<std::size_t>(words[k].text.data() + words[k].text.size() - from)));
                at = next;
            }
            break;
        }
    }
    while (at < words.size() && isOneOf(words[at].lower, {"politely", "nicely", "kindly", "gently", "firmly"})) ++at;
    if (at >= words.size()) return std::nullopt;
    const auto offset = [&](std::size_t k) { return static_cast<std::size_t>(words[k].text.data() - prompt.data()); };
    reading.recipient = withoutEndStop(std::string(prompt.substr(offset(first), offset(named) - offset(first))));
    reading.instruction = withoutEndStop(std::string(prompt.substr(0, offset(named))));
    if (reading.verb == "let") {
        if (words[at].lower != "know") return std::nullopt;
        reading.verb = "tell";
        ++at;
    }
    // "reply to a colleague asking for a good dentist": what the one answered asked is the reply's own work.
    if (at < words.size() && words[at].lower == "asking" && isOneOf(words[0].lower, {"reply", "respond", "answer"})) return std::nullopt;
    // "asking if ...", "telling her that ...": the participle names what is done.
    bool asking = false;
    if (at < words.size() && (isOneOf(words[at].lower, {"asking", "telling", "reminding", "thanking", "inviting", "saying"}) ||
                              leadsContent(words[at].lower))) {
        asking = words[at].lower == "asking";
        const std::string verb = participleVerb(words[at].lower);
        if (verb != "say") reading.verb = verb;
        // "pointing out that the delivery was short".
        if (verb == "point" && at + 1 < words.size() && words[at + 1].lower == "out") ++at;
        ++at;
        // "asking him to fix ...": the request is the recipient's to carry out, not the writer's.
        if (at < words.size() && isOneOf(words[at].lower, {"him", "her", "them", "you"})) {
            ++at;
            asking = false;
        }
    }
    if (at >= words.size()) return std::nullopt;
    const std::string& link = words[at].lower;
    const std::string purpose = purposeOf(link);
    // "after her talk": what the reader gave; "after my interview" is the writer's and is thanked for otherwise.
    const bool thanksAfter = link == "after" && at + 1 < words.size() && !isOneOf(words[at + 1].lower, {"my", "our", "i", "we"});
    if (!purpose.empty() && !words[at - 1].clauseEnds) {
        // "disputing the bill for £310": what the message is written to do.
        reading.link = "purpose";
        reading.purpose = purpose;
        ++at;
    } else if (words[at - 1].clauseEnds && !isLink(words[at]) && !(thanksAfter && reading.verb == "thank")) reading.link = ":";
    else if (link == "to" && asking) {
        // "asking to view the flat": the writer's own request; "asking to fix the boiler": what only the reader
        // (a landlord, a shop, a council) can do is asked of them.
        const bool theirs = at + 1 < words.size() && isServiceVerb(words[at + 1].lower);
        reading.link = theirs ? "to" : "self";
        if (theirs) reading.verb = "ask";
        ++at;
    } else if (link == "regarding" || link == "re") {
        reading.link = "about";
        ++at;
    }
    else if (!reading.link.empty()) {
    } else if (link == "on" && reading.verb == "congratulate") {
        // "congratulate Rosa on her promotion": what the congratulations are for.
        reading.link = "on";
        ++at;
    } else if (thanksAfter && reading.verb == "thank") {
        // "a thank-you to the speaker after her talk": what the thanks are for.
        reading.link = "for";
        ++at;
    } else if (link == "because" && reading.verb == "apologise") {
        // "apologise to ... because our dog dug up her tulips": what the apology is for.
        reading.link = "that";
        ++at;
    } else if (isOneOf(link, {"that", "to", "if", "whether", "about", "for"})) {
        reading.link = link == "whether" ? "if" : link;
        ++at;
    } else if (link == "whose" && at + 1 < words.size() && at > first) {
        // "customers whose orders will be late": what is theirs is told to them.
        reading.link = "that";
    } else if (isOneOf(link, {"when", "what", "how", "why", "where", "which", "who"})) {
        // "ask when ...": a question; "thank the guests who came to ...": what they are thanked for.
        if (reading.verb == "thank" && link == "who" && at + 1 < words.size() && !gerundOfPast(words[at + 1].lower).empty()) {
            reading.link = "who";
            ++at;
        } else if (reading.verb != "ask") {
            return std::nullopt;
        } else {
            reading.link = "wh";
        }
    }
    if (at >= words.size()) return std::nullopt;
    // "to" before a noun phrase ("invite ... to a street clean-up") names where they are invited.
    const std::string content = words[at].lower == "whose" ? "your " + trimmed(withoutEndStop(std::string(prompt.substr(offset(at) + 5))))
                                                           : withoutEndStop(std::string(prompt.substr(offset(at))));
    // "tell him (my flatmate Piotr) that ...": whom is set off in brackets that the reading would cut.
    if (std::count(content.begin(), content.end(), '(') != std::count(content.begin(), content.end(), ')')) return std::nullopt;
    reading.clauses = clausesOf(content);
    if (reading.clauses.size() > 1)
        reading.clauses.erase(std::remove_if(reading.clauses.begin() + 1, reading.clauses.end(),
                                             [](const std::string& clause) { return toWriter(wordsOf(clause, 2)); }),
                              reading.clauses.end());
    if (reading.clauses.empty()) return std::nullopt;
    if (reading.verb == "thank" && reading.link == "for") {
        readThanks(reading, content);
        if (!reading.thanks.empty()) return reading;
    }
    // "reply to Kwame, he asked if we are still on": a question reported to be answered is the reply's own work.
    if (words[0].lower == "reply" || (reading.verb == "write" && lowerAscii(prompt).find("reply") != std::string::npos)) {
        for (const Word& word : wordsOf(content, 40)) {
            if (isOneOf(word.lower, {"asked", "asks", "asking", "wants", "wanted", "wonders", "wondered"})) return std::nullopt;
        }
        // "reply yes to the dinner on fri": "to" names what is answered, not whom.
        if (words.size() > 1 && isOneOf(words[1].lower, {"yes", "no"})) return std::nullopt;
        // "reply to Wen's invitation to the quiz night: ...": the invitation answered is no one to address.
        for (const Word& word : wordsOf(prompt.substr(0, offset(at)), 40)) {
            if (isOneOf(word.lower, {"invitation", "invite", "email", "message", "text", "question", "offer", "request", "note"}))
                return std::nullopt;
        }
    }
    // "a note to Sam about moving our meeting": a subject, not something to say; the kind's own draft writes it.
    if (reading.link == "about" && (reading.verb == "write" || reading.verb == "tell")) return std::nullopt;
    // "... Mr. Haddad at the end of the school year": no link and no clause of its own; nothing to say safely.
    if ((reading.link.empty() || reading.link == ":") && !startsClause(wordsOf(reading.clauses.front(), 8)) &&
        !startsNote(wordsOf(reading.clauses.front(), 8)) && !(reading.link == ":" && reading.verb == "remind"))
        return std::nullopt;
    // "a friend I haven't spoken to in years, Sunita, saying ...", "my cousin Rahul and his wife on ...": whom
    // runs on past where the reading stopped.
    if (reading.link.empty() || reading.link == ":") {
        if (const Words head = wordsOf(reading.clauses.front(), 1); !head.empty() && head[0].lower == "and") return std::nullopt;
        for (const Word& word : wordsOf(reading.clauses.front(), 40)) {
            if (isOneOf(word.lower, {"saying", "asking", "telling", "apologising", "apologizing", "pointing", "thanking"})) return std::nullopt;
        }
    }
    return reading;
}

namespace {

constexpr std::string_view kMaleKin[] = {"dad", "father", "brother", "son", "husband", "grandpa", "grandad", "uncle", "nephew",
                                         "boyfriend"};
constexpr std::string_view kFemaleKin[] = {"mum", "mom", "mother", "sister", "daughter", "wife", "grandma", "granny", "aunt",
                                           "niece", "girlfriend"};

// 1 for a man or boy of the writer's family, 2 for a woman or girl, else 0.
int kinSex(std::string_view lower) {
    if (std::find(std::begin(kMaleKin), std::end(kMaleKin), lower) != std::end(kMaleKin)) return 1;
    if (std::find(std::begin(kFemaleKin), std::end(kFemaleKin), lower) != std::end(kFemaleKin)) return 2;
    return 0;
}

// The relative a description of the recipient is told by: "my son's head
// teacher" is told by "my son", whom a later "he" means. Only one who looks
// after the relative counts: "my sister's friend" may be the "she" herself,
// and "my brother" is the recipient.
struct DescribedKin {
    std::string phrase;  // "my son"
    int sex = 0;
};

DescribedKin kinOfDescription(const std::string& described) {
    const Words words = wordsOf(described, 8);
    // "my son's teacher", "my sons teacher mrs okafor": the role, with the name after it or not.
    const auto role = std::find_if(words.begin(), words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"teacher", "tutor", "coach", "doctor", "gp", "nurse", "dentist", "manager",
                                    "boss", "supervisor", "principal", "headteacher", "head", "headmaster",
                                    "headmistress", "childminder", "nanny", "babysitter", "therapist", "carer",
                                    "school", "nursery", "college", "club",
                                    "instructor", "trainer", "keyworker", "counsellor", "counselor"});
    });
    if (role == words.end() || (role + 1 != words.end() && !startsUpper(words.back().text) &&
                                !isOneOf(role[1].lower, {"mr", "mrs", "ms", "miss", "dr"})))
        return {};
    const auto roleAt = static_cast<std::size_t>(role - words.begin());
    for (std::size_t k = 0; k < roleAt; ++k) {
        // "sons" typed for "son's".
        // "sons football coach": one word may say what the role is of.
        const bool typed = (k + 1 == roleAt || k + 2 == roleAt) && words[k].lower.ends_with("s") && kinSex(words[k].lower.substr(0, words[k].lower.size() - 1)) != 0;
        if (!words[k].lower.ends_with("'s") && !typed) continue;
        const std::string bare = words[k].lower.substr(0, words[k].lower.size() - (typed ? 1 : 2));
        const int sex = kinSex(bare);
        if (sex == 0) return {};
        return {k > 0 && isOneOf(words[k - 1].lower, {"my", "our"}) ? words[k - 1].lower + " " + bare : "my " + bare, sex};
    }
    return {};
}

// Who the recipient is: set off after the name ("Mrs Adeyemi, my son's head
// teacher") or, with nothing set off, as named ("my son's school").
const std::string& describedBy(const MessageReading& reading) {
    return reading.described.empty() ? reading.recipient : reading.described;
}

// Whether "he" and "she" in what is said may mean someone other than the
// recipient: the message goes to a group ("the whole team"), or it names a
// person ("a farewell lunch for Tadeusz", "Biscuit needs his medicine").
bool speaksOfOthers(const MessageReading& reading) {
    const Words whom = wordsOf(reading.recipient, 8);
    if (whom.empty() || isOneOf(whom.back().lower, {"all", "everyone", "everybody", "team", "group", "class", "staff", "committee"}) ||
        isOneOf(whom.front().lower, {"all", "everyone", "everybody"}) ||
        (whom.back().lower.ends_with("s") && !whom.back().lower.ends_with("ss") && !startsUpper(whom.back().text)))
        return true;
    for (const std::string& clause : reading.clauses) {
        const Words words = wordsOf(clause, 60);
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (!startsUpper(words[k].text) || words[k].lower == "i" || words[k].text.size() < 2 || isWeekday(words[k].lower) ||
                isSubject(words[k].lower) || isDeterminer(words[k].lower) ||
                isMonth(words[k].lower) || std::all_of(words[k].text.begin(), words[k].text.end(), [](char c) { return c < 'a' || c > 'z'; }))
                continue;
            const bool after = k > 0 && isOneOf(words[k - 1].lower, {"for", "to", "with", "and", "that", "tell", "ask"});
            const bool before = k + 1 < words.size() && (isAuxiliary(words[k + 1].lower) || words[k + 1].lower.ends_with("s") ||
                                                         words[k + 1].lower.ends_with("ed") || isOneOf(words[k + 1].lower, {"got", "hurt", "left"}));
            if (after || before) return true;
        }
    }
    // "that dad's surgery went well and he's resting": a relative of the writer's, other than the reader, whom a
    // later "he" or "she" of the same sex follows, is who the message speaks of.
    // "Mrs Adeyemi, my son's head teacher": the son is spoken of before any clause.
    int sex = kinOfDescription(describedBy(reading)).sex;  // 1 for a man or boy named, 2 for a woman or girl
    for (const std::string& clause : reading.clauses) {
        for (const Word& word : wordsOf(clause, 60)) {
            std::string_view bare = word.lower;
            if (bare.ends_with("'s")) bare.remove_suffix(2);
            if (!whom.empty() && bare == whom.back().lower) continue;
            if (const int kin = kinSex(bare); kin != 0) sex = kin;
            else if (sex == 1 && isOneOf(word.lower, {"he", "him", "his", "he's", "he'll", "he'd"})) return true;
            else if (sex == 2 && isOneOf(word.lower, {"she", "her", "she's", "she'll", "she'd"})) return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// The clauses with the first "he" or "she" that means the relative the
// recipient was described by named: "he will miss Friday" to "my son's
// teacher" as "my son will miss Friday", so the teacher knows who is meant.
std::vector<std::string> withDescribedKinNamed(const MessageReading& reading) {
    std::vector<std::string> clauses = reading.clauses;
    const DescribedKin kin = kinOfDescription(describedBy(reading));
    if (kin.sex == 0) return clauses;
    const std::string_view relative = std::string_view(kin.phrase).substr(kin.phrase.find(' ') + 1);
    for (std::string& clause : clauses) {
        for (const Word& word : wordsOf(clause, 60)) {
            std::string_view bare = word.lower;
            if (bare.ends_with("'s")) bare.remove_suffix(2);
            if (bare == relative) return clauses;  // named already
            const bool pronoun = kin.sex == 1 ? isOneOf(word.lower, {"he", "he'll"}) : isOneOf(word.lower, {"she", "she'll"});
            if (!pronoun) continue;
            const auto at = static_cast<std::size_t>(word.text.data() - clause.data());
            const std::string by = word.lower.ends_with("'ll") ? kin.phrase + " will" : kin.phrase;
            clause.replace(at, word.text.size(), by);
            return clauses;
        }
    }
    return clauses;
}

}  // namespace

std::string congratulatedOn(std::string what) {
    // "on making senior engineer, she mentored half the team": what they did is said after the congratulations.
    std::string told;
    for (std::size_t comma = what.find(", "); comma != std::string::npos; comma = what.find(", ", comma + 2)) {
        if (!startsClause(wordsOf(std::string_view(what).substr(comma + 2), 8))) continue;
        told = " " + sentence(toRecipient(what.substr(comma + 2)), '.');
        what.erase(comma);
        break;
    }
    return sentence("Congratulations on " + toRecipient(what), '!') + told;
}

std::vector<std::string> messageSentences(const MessageReading& reading) {
    std::vector<std::string> sentences;
    const bool others = speaksOfOthers(reading);
    const std::vector<std::string> clauses = withDescribedKinNamed(reading);
    for (const MessageReading::Thanks& each : reading.thanks)
        sentences.push_back(withCalendarNamesCapitalised((each.name.empty() ? "Thank you all" : each.name + ", thank you") + " for " +
                                                         withoutEndStop(toRecipient(each.what)) + "."));
    for (std::size_t n = 0; n < clauses.size(); ++n) {
        std::string clause = withTextingWritten(clauses[n]);
        std::string verb = reading.verb;
        std::string link = n == 0 && reading.thanks.empty() ? reading.link : ":";
        // "ask when a plumber can come", "and ask about vegetarian options": an instruction of its own.
        if (n > 0) {
            const Words head = wordsOf(clause, 3);
            std::size_t skip = 0;
            if (!head.empty() && head[0].lower == "and") skip = 1;
            if (head.size() > skip + 1 && isOneOf(head[skip].lower, {"ask", "tell", "remind", "asking"})) {
                verb = head[skip].lower == "asking" ? "ask" : head[skip].lower;
                std::size_t rest = skip + 1;
                if (head.size() > rest && isOneOf(head[rest].lower, {"him", "her", "them"})) ++rest;
                const Words after = wordsOf(std::string_view(clause).substr(static_cast<std::size_t>(head[rest - 1].text.data() - clause.data()) + head[rest - 1].text.size()), 1);
                if (after.empty()) continue;
                const std::string& next = after[0].lower;
                const auto from = static_cast<std::size_t>(after[0].text.data() - clause.data());
                if (isOneOf(next, {"that", "to", "if", "whether", "about", "for"})) {
                    link = next == "whether" ? "if" : next;
                    clause = trimmed(std::string_view(clause).substr(from + after[0].text.size()));
                } else {
                    link = isOneOf(next, {"when", "what", "how", "why", "where", "which", "who"}) ? "wh" : ":";
                    clause = trimmed(std::string_view(clause).substr(from));
                }
            }
        }
        // "offer to replace the bulbs", "mention that I'll bring coffee": what to put in, said by the writer;
        // "..., and offer to pay" is the same instruction.
        {
            if (const Words lead = wordsOf(clause, 2);
                n > 0 && lead.size() == 2 && lead[0].lower == "and" &&
                isOneOf(lead[1].lower, {"offer", "mention", "say", "add", "explain", "reassure", "give", "stress"}))
                clause = trimmed(std::string_view(clause).substr(static_cast<std::size_t>(lead[1].text.data() - clause.data())));
            const Words head = wordsOf(clause, 2);
            const auto restAfter = [&](std::size_t k) {
                return trimmed(std::string_view(clause).substr(static_cast<std::size_t>(head[k].text.data() - clause.data()) + head[k].text.size()));
            };
            if (head.size() == 2 && head[0].lower == "offer" && head[1].lower == "to") clause = "I'd be happy to " + toRecipient(restAfter(1));
            else if (!head.empty() && head[0].lower == "offer") clause = "I'd like to offer you " + toRecipient(restAfter(0));
            else if (head.size() == 2 && isOneOf(head[0].lower, {"mention", "say", "add", "explain", "stress", "emphasise", "emphasize"}) &&
                     head[1].lower == "that")
                clause = restAfter(1);
            else if (n > 0 && head.size() == 2 && head[0].lower == "reassure" && isOneOf(head[1].lower, {"him", "her", "them", "you"})) {
                // "Reassure her the rest is on schedule": what reassures is said.
                clause = restAfter(1);
                if (clause.starts_with("that ")) clause.erase(0, 5);
            } else if (n > 0) {
                clause = givenDetail(clause);
            }
        }
        // "2pm, bring a dish to share": an instruction after a comma is a request of its own.
        clause = withRequests(others ? clause : toRecipient(clause));
        if (clause.empty()) continue;
        // "to request a meeting" after "email the principal": why the writer writes; "to bring chairs": what is asked.
        if (link == "to" && verb == "write") {
            const Words next = wordsOf(clause, 1);
            const auto isPurpose = [](const std::string& word) {
                return isPurposeVerb(word) ||
                       isOneOf(word, {"ask", "say", "tell", "thank", "apologise", "apologize", "invite", "remind", "let", "inform", "complain"});
            };
            verb = !next.empty() && isPurpose(next[0].lower) ? "purpose" : "ask";
        }
        std::string out;
        if (link == "purpose") out = sentence("I'm writing to " + reading.purpose + " " + clause, '.');
        else if (link == "who") {
            const Words head = wordsOf(clause, 1);
            const auto after = static_cast<std::size_t>(head[0].text.data() - clause.data()) + head[0].text.size();
            out = sentence("Thank you for " + gerundOfPast(head[0].lower) + clause.substr(after), '.');
        }
        // "asking to move our meeting": the request is the writer's and the reader's both.
        else if (link == "self") out = sentence((clause.find(" our ") != std::string::npos ? "Could we " : "Could I ") + clause, '?');
        else if (link == "to" && verb == "invite") out = sentence("You're invited to " + clause, '.');
        else if (link == "for" && verb == "invite") out = sentence("I'd like to invite you for " + clause, '.');
        else if (link == "on") out = congratulatedOn(withoutChannel(clause));
        else if (link == "that" && verb == "point") out = sentence("I'd like to point out that " + continuedClause(clause), '.');
        else if (link == "to" && verb == "remind") out = sentence("Just a reminder to " + clause, '.');
        else if (link == "to" && verb == "purpose") out = sentence("I'm writing to " + clause, '.');
        // "request to my manager to work from home": the writer's own wish, unless only the reader can do it.
        else if (link == "to" && verb == "ask" && n == 0 && lowerAscii(reading.instruction).starts_with("request") &&
                 !isServiceVerb(lowerAscii(clause.substr(0, clause.find(' ')))))
            out = sentence("Could I " + clause, '?');
        else if (link == "to" && (verb == "ask" || verb == "tell")) out = sentence("Could you " + clause, '?');
        else if (link == "to") out = sentence("I'm writing to " + clause, '.');
        else if (link == "if") out = yesNoQuestion(clause);
        else if (link == "wh") out = sentence("Could you let me know " + clause, '?');
        else if (link == "about") {
            if (verb == "ask") out = sentence("Could you let me know about " + clause, '?');
            else if (verb == "remind") out = sentence("Just a reminder about " + clause, '.');
            else if (verb == "complain") out = sentence("I'm writing to complain about " + clause, '.');
            else if (verb == "follow") out = sentence("I'm writing to follow up on " + clause, '.');
            else if (verb == "apologise") out = sentence("I'm sorry about " + clause, '.');
            else out = sentence("I wanted to get in touch about " + clause, '.');
        } else if (link == "for") {
            // "for missing her birthday dinner": said to her, it is "your".
            if (verb == "thank") out = sentence("Thank you for " + toRecipient(clause), '.');
            else if (verb == "apologise") out = sentence("I'm sorry for " + toRecipient(clause), '.');
            else if (verb == "ask") out = sentence("Could I ask for " + clause, '?');
            else out = sentence("I'm writing to ask for " + clause, '.');
        } else if (link == "that" && verb == "apologise") out = sentence("I'm sorry that " + continuedClause(clause), '.');
        else if (link == "that" && verb == "complain") out = sentence("I'm writing to complain that " + continuedClause(clause), '.');
        else if ((link == ":" || link.empty()) && verb == "apologise" && n == 0 && startsClause(wordsOf(clause, 8)))
            out = sentence("I'm sorry that " + continuedClause(clause), '.');
        else if ((link == ":" || link.empty()) && verb == "complain" && n == 0 && startsClause(wordsOf(clause, 8)))
            out = sentence("I'm writing to complain that " + continuedClause(clause), '.');
        else if ((link == "that" || link.empty()) && verb == "remind" && n == 0)
            out = sentence("Just a reminder that " + continuedClause(clause), '.');
        // "reminder to parents: nativity play rehearsal wednesday": what is coming up, named.
        else if (link == ":" && verb == "remind" && n == 0 && !startsClause(wordsOf(clause, 8)) && !startsNote(wordsOf(clause, 8)))
            out = sentence("Just a reminder: " + clause, '.');
        else out = statement(clause);
        if (!out.empty()) sentences.push_back(withCalendarNamesCapitalised(out));
    }
    return sentences;
}

std::string clauseMessage(const Writer& w) {
    const std::optional<MessageReading> reading = readMessage(w.plan().prompt);
    if (!reading) return {};
    const std::vector<std::string> sentences = messageSentences(*reading);
    if (sentences.empty()) return {};
    const bool casual = isCasual(w.plan());
    const std::string& verb = reading->verb;
    const Facts& facts = w.plan().facts;
    const bool close = facts.relation && isCloseRelation(*facts.relation);
    const bool asks = std::any_of(sentences.begin(), sentences.end(), [](const std::string& s) { return s.ends_with("?"); }) ||
                      lowerAscii(joined(sentences, " ")).find("please") != std::string::npos;
    // A closing true of any message of its kind.
    const std::string closing = verb == "thank"       ? "Thanks again!"
                                : verb == "apologise" ? "Sorry again."
                                : verb == "invite"    ? "I hope you can make it!"
                                : verb == "complain" || verb == "point" || verb == "follow" ? "I look forward to your reply."
                                : verb == "congratulate" ? "I'm so happy for you."
                                : verb == "announce"  ? "Thank you."
                                : verb == "ask"       ? (casual ? "Thanks!" : "Thank you in advance.")
                                // "landed safely, will call tonight" to mum: news to one of the family asks no thanks.
                                : verb == "write" && close && !asks ? "Talk soon!"
                                                      : (casual ? "Thanks!" : "Thank you.");
    std::string draft = letter(w, {joined(sentences, " "), "", "", closing, "", ""});
    // Everyone thanked is greeted: "Dear Ines," as "Dear Ines, Kwame and Leo,"; a group greeted already counts them in.
    if (reading->thanks.size() > 1 && !reading->thanks.front().name.empty()) {
        std::vector<std::string> names;
        for (const MessageReading::Thanks& each : reading->thanks) names.push_back(each.name);
        const std::string all = joined(std::vector<std::string>(names.begin(), names.end() - 1), ", ") + " and " + names.back();
        if (const std::size_t at = draft.find(names.front()); at != std::string::npos && at < draft.find('\n'))
            draft.replace(at, names.front().size(), all);
    }
    return draft;
}

}  // namespace penloom::platform::draftbench::local
