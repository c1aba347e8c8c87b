// Who asked, what they asked and what to answer, read from a reply prompt.
#include "platform/draftbench/local/ReplyPrompt.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

using Words = std::vector<Word>;

std::size_t startAt(const Word& word, std::string_view text) { return static_cast<std::size_t>(word.text.data() - text.data()); }
std::size_t endAt(const Word& word, std::string_view text) { return startAt(word, text) + word.text.size(); }

std::string_view gapBefore(const Words& words, std::size_t k, std::string_view text) {
    return text.substr(endAt(words[k - 1], text), startAt(words[k], text) - endAt(words[k - 1], text));
}

// A full stop, colon or dash before word `k` ends what came before: "... the 8th. Reply saying", "Tom - say yes".
bool afterBreak(const Words& words, std::size_t k, std::string_view text) {
    if (k == 0) return true;
    const std::string_view gap = gapBefore(words, k, text);
    return gap.find_first_of(".!?:;\n") != std::string_view::npos || gap.find(" - ") != std::string_view::npos ||
           gap.find(" \u2013 ") != std::string_view::npos;
}

bool opensClause(const Words& words, std::size_t k, std::string_view text) {
    return k == 0 || words[k - 1].clauseEnds || afterBreak(words, k, text);
}

// "saying", "apologising": what the reply does, said as the answer's first instruction.
bool isAnsweringGerund(std::string_view lower) {
    return isOneOf(lower, {"saying", "asking", "thanking", "apologising", "apologizing", "offering", "suggesting", "confirming",
                           "explaining", "wishing", "telling", "mentioning", "accepting", "agreeing"});
}

// "reply", "respond", "write back", "write a reply": the word after them; 0 when word `k` opens none.
std::size_t afterReplyVerb(const Words& words, std::size_t k) {
    if (isOneOf(words[k].lower, {"reply", "respond"})) return k + 1;
    if (!isOneOf(words[k].lower, {"write", "draft", "send"})) return 0;
    if (k + 1 < words.size() && words[k + 1].lower == "back") return k + 2;
    if (k + 2 < words.size() && isOneOf(words[k + 1].lower, {"a", "an"}) && isOneOf(words[k + 2].lower, {"reply", "response"}))
        return k + 3;
    return 0;
}

// Word `k` opens the answer told after an instruction ("saying we'd love to", "say no thanks", "tell him
// that ..."): the answer's first word, or npos.
std::size_t toldAt(const Words& words, std::size_t k) {
    std::size_t at = std::string::npos;
    if (words[k].lower == "saying") at = k + 1;
    else if (words[k].lower == "say") at = k + 1;
    else if (words[k].lower == "tell" && k + 1 < words.size() && isOneOf(words[k + 1].lower, {"him", "her", "them"})) at = k + 2;
    else if (words[k].lower == "to" && k + 1 < words.size() && words[k + 1].lower == "say") at = k + 2;
    if (at != std::string::npos && at < words.size() && words[at].lower == "that") ++at;
    return at < words.size() ? at : std::string::npos;
}

struct Split {
    std::size_t contextFrom = 0;  // word where the telling of who asked starts
    std::size_t contextTo = 0;    // and the word after it
    std::size_t answerAt = 0;
};

std::optional<Split> splitOf(const Words& words, std::string_view text) {
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        if (!opensClause(words, k, text)) continue;
        const std::size_t m = afterReplyVerb(words, k);
        if (m == 0 || m >= words.size()) continue;
        // "Reply to a recruiter who emailed ... . I'm not looking": whom, then the answer after a break or "saying".
        if (words[m].lower == "to" && m + 1 < words.size() && !isOneOf(words[m + 1].lower, {"him", "her", "them", "say"})) {
            for (std::size_t j = m + 2; j < words.size(); ++j) {
                const std::size_t told = opensClause(words, j, text) || words[j].lower == "saying" ||
                                                 isOneOf(words[j - 1].lower, {"and", "but"})
                                             ? toldAt(words, j)
                                             : std::string::npos;
                const std::size_t connectives = isOneOf(words[j - 1].lower, {"and", "but"}) ? 1 : 0;
                if (told != std::string::npos) return Split{m + 1, j - connectives, told};
                if (afterBreak(words, j, text)) return Split{m + 1, j, j};
            }
            return std::nullopt;
        }
        // "... asking if we'd mind. Write a reply saying ...": who asked is told before.
        if (k < 3) return std::nullopt;
        std::size_t at = m;
        if (words[at].lower == "to" && at + 1 < words.size() && isOneOf(words[at + 1].lower, {"him", "her", "them"})) at += 2;
        if (at >= words.size()) return std::nullopt;
        if (const std::size_t told = toldAt(words, at); told != std::string::npos) return Split{0, k, told};
        if (words[at].lower == "and" && at + 1 < words.size())
            if (const std::size_t told = toldAt(words, at + 1); told != std::string::npos) return Split{0, k, told};
        if (isAnsweringGerund(words[at].lower)) return Split{0, k, words[at].lower == "saying" ? at + 1 : at};
        if (afterBreak(words, at, text)) return Split{0, k, at};
        return std::nullopt;
    }
    return std::nullopt;
}

// The words that tell of the asking: "asked", "emailed", "left (a note)", "invited".
bool isAskingVerb(std::string_view lower) {
    return isOneOf(lower, {"asked", "asks", "asking", "emailed", "texted", "messaged", "wrote", "rang", "phoned", "called",
                           "sent", "invited", "left", "wants", "wanted", "wondered", "wondering", "enquired", "inquired"});
}

bool isAskedGroup(std::string_view lower) {
    return isOneOf(lower, {"parents", "everyone", "everybody", "anyone", "anybody", "people", "members", "families", "residents",
                           "neighbours", "neighbors", "volunteers", "all", "us", "staff", "players"});
}

bool isDeterminer(std::string_view lower) {
    return isOneOf(lower, {"my", "our", "a", "an", "the", "their", "his", "her", "your"});
}

// A person's name among the words of whom: "My neighbour Tom", "A customer, Mrs Hughes,", "Jamal from IT",
// "the PTA chair Nadia". The first stretch between commas that holds one gives it; where they work
// ("from IT") and whose they are ("Zac's teacher") are no part of it.
void readWho(const Words& words, std::size_t from, std::size_t to, ReplyPrompt& out) {
    std::vector<std::string> role;
    bool roleDone = false;
    for (std::size_t k = from; k < to; ++k) {
        std::vector<std::string> name;
        std::vector<std::string> run;
        std::size_t last = k;
        for (; last < to; ++last) {
            const Word& word = words[last];
            const bool capital = startsUpper(word.text) && !(last == from && isDeterminer(word.lower));
            const bool acronym = word.text.size() > 1 && startsUpper(word.text.substr(1));
            if (isOneOf(word.lower, {"from", "at", "of", "in", "who"})) {
                while (last + 1 < to && !words[last].clauseEnds) ++last;
                if (!run.empty()) name = run;
                break;
            }
            // "my neighbour Greta's message": Greta wrote it.
            const bool wrote = word.lower.ends_with("'s") && last + 1 < to &&
                               isOneOf(words[last + 1].lower, {"message", "email", "text", "note", "letter", "question", "request"});
            if (capital && !acronym && wrote) {
                run.emplace_back(word.text.substr(0, word.text.size() - 2));
            } else if (capital && !acronym && !word.lower.ends_with("'s")) {
                run.emplace_back(word.text);
            } else {
                if (!run.empty()) name = run;
                run.clear();
                if (!roleDone && !isDeterminer(word.lower) && word.lower != "named" && !capital && !word.lower.ends_with("'s"))
                    role.push_back(word.lower);
            }
            if (word.clauseEnds) break;
        }
        if (!run.empty()) name = run;
        if (!role.empty()) roleDone = true;
        if (!name.empty() && out.asker.empty()) out.asker = joined(name, " ");
        k = last;
    }
    // "Coach Martin": a title that comes with the name is said with it; "auntie" is said as a name.
    if (!out.asker.empty() && isOneOf(lowerAscii(out.asker.substr(0, out.asker.find(' '))), {"coach", "aunt", "auntie", "uncle"}))
        out.asker[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out.asker[0])));
    out.role = joined(role, " ");
}

// "a senior accountant role": what they wrote of is theirs and known to both, "the" one.
std::string definite(std::string phrase) {
    if (phrase.starts_with("a ")) return "the " + phrase.substr(2);
    if (phrase.starts_with("an ")) return "the " + phrase.substr(3);
    return phrase;
}

std::string withoutEndStop(std::string text) {
    text = trimmed(text);
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == ';' || text.back() == ':')) text.pop_back();
    return trimmed(text);
}

// Said of a group the writer is one of ("asking parents whether their kids can come"): "their" is ours.
std::string asOneOfThem(const std::string& phrase) {
    static constexpr std::pair<std::string_view, std::string_view> kOurs[] = {{"their", "our"}, {"they", "we"}, {"them", "us"}};
    return withWordsReplaced(phrase, kOurs, true);
}

// What they asked or wrote, from the asking verb at `k` to `to`, said back to them.
std::string acknowledgedFrom(const Words& words, std::size_t k, std::size_t to, std::string_view text, const std::string& owner) {
    std::string medium = "message";
    // "emailed asking", "left a note asking", "wrote in about": how they wrote, then what.
    while (k < to && isOneOf(words[k].lower, {"emailed", "texted", "messaged", "wrote", "rang", "phoned", "called", "left"})) {
        if (words[k].lower == "emailed") medium = "email";
        else if (words[k].lower == "texted") medium = "text";
        std::size_t next = k + 1;
        if (words[k].lower == "left" && next + 1 < to && isOneOf(words[next].lower, {"a", "us", "me"})) {
            while (next < to && !isOneOf(words[next].lower, {"note", "message", "voicemail", "comment"})) ++next;
            if (next < to) medium = words[next].lower == "voicemail" ? "message" : words[next].lower;
            ++next;
        }
        if (next < to && isOneOf(words[next].lower, {"in", "back", "me", "us"})) ++next;
        if (next < to && words[next].lower == "to" && next + 1 < to && words[next + 1].lower == "ask") next += 1;
        k = next;
    }
    if (k >= to) return {};
    const auto rest = [&](std::size_t from) {
        if (from >= to) return std::string();
        return withoutEndStop(std::string(text.substr(startAt(words[from], text), endAt(words[to - 1], text) - startAt(words[from], text))));
    };
    std::string lead;
    std::size_t at = k;
    bool group = false;
    const std::string& verb = words[k].lower;
    if (isOneOf(verb, {"asked", "asks", "asking", "ask", "wondered", "wondering", "enquired", "inquired", "wants", "wanted"})) {
        at = k + 1;
        if (isOneOf(verb, {"wants", "wanted"})) {
            if (at + 1 >= to || words[at].lower != "to" || words[at + 1].lower != "know") return {};
            at += 2;
        }
        std::string object;
        if (at < to && isOneOf(words[at].lower, {"me", "us"})) object = words[at++].lower;
        else if (at + 1 < to && isOneOf(words[at].lower, {"the", "all"}) && isAskedGroup(words[at + 1].lower)) at += 2, group = true;
        else if (at < to && isAskedGroup(words[at].lower)) ++at, group = true;
        if (at >= to) return {};
        const std::string& how = words[at].lower;
        if (isOneOf(how, {"if", "whether"})) lead = "asking whether ", ++at;
        else if (isOneOf(how, {"what", "when", "where", "why", "how", "who", "which"})) lead = "asking " + how + " ", ++at;
        else if (how == "to") lead = "asking " + (object.empty() ? std::string(group ? "us" : "me") : object) + " to ", ++at;
        else if (how == "about") lead = "your " + medium + " about ", ++at;
        else if (how == "for") lead = "your " + medium + " about ", ++at;
        else return {};
    } else if (verb == "invited") {
        lead = "inviting ";
        ++at;
    } else if (verb == "sent") {
        lead = "sending ";
        ++at;
    } else if (words[k].lower == "about") {
        lead = "your " + medium + " about ";
        ++at;
    } else {
        return {};
    }
    std::string said = rest(at);
    // "asked for the invoice again": the adverb tells of the asking, not of what it is about.
    if (lead.starts_with("your"))
        for (std::string_view adverb : {" again", " already", " earlier", " recently", " too"}) {
            if (said.ends_with(adverb)) said.erase(said.size() - adverb.size());
        }
    if (said.empty()) return {};
    // "Zac's teacher ... a chat about his reading": his is Zac's, not the teacher's.
    if (!owner.empty())
        for (const Word& word : wordsOf(said, 40)) {
            if (!isOneOf(word.lower, {"his", "her"})) continue;
            said.replace(static_cast<std::size_t>(word.text.data() - said.data()), word.text.size(), owner);
            break;
        }
    said = addressed(group ? asOneOfThem(said) : said);
    if (lead.starts_with("your") || lead == "sending ") said = definite(said);
    return lead + said;
}

}  // namespace

std::optional<ReplyPrompt> replyPromptOf(const std::string& prompt) {
    const Words words = wordsOf(prompt, 400);
    if (words.size() < 6) return std::nullopt;
    const std::optional<Split> split = splitOf(words, prompt);
    if (!split || split->answerAt >= words.size() || split->contextTo <= split->contextFrom) return std::nullopt;
    // Who wrote is told before the word that tells of the asking.
    std::size_t verb = split->contextFrom;
    while (verb < split->contextTo && !isAskingVerb(words[verb].lower)) ++verb;
    if (verb == split->contextTo || verb == split->contextFrom) return std::nullopt;
    std::size_t whoEnd = verb;
    if (whoEnd > split->contextFrom && words[whoEnd - 1].lower == "who") --whoEnd;
    if (whoEnd - split->contextFrom > 10) return std::nullopt;
    ReplyPrompt out;
    readWho(words, split->contextFrom, whoEnd, out);
    if (out.asker.empty() && out.role.empty()) return std::nullopt;
    // "Mrs Green, Zac's teacher": whose they are, of whom the question speaks.
    std::string owner;
    for (std::size_t k = split->contextFrom; k < whoEnd && owner.empty(); ++k) {
        if (startsUpper(words[k].text) && (words[k].lower.ends_with("'s") || words[k].lower.ends_with("\u2019s")) &&
            !isDeterminer(words[k].lower) && k + 1 < whoEnd &&
            !isOneOf(words[k + 1].lower, {"message", "email", "text", "note", "letter", "question", "request"}))
            owner = std::string(words[k].text);
    }
    out.acknowledged = acknowledgedFrom(words, verb, split->contextTo, prompt, owner);
    if (out.acknowledged.starts_with("asking whether ")) {
        // The question's own words, before they are said to the asker.
        for (std::size_t k = verb; k + 1 < split->contextTo; ++k) {
            if (!isOneOf(words[k].lower, {"if", "whether"})) continue;
            out.question = withoutEndStop(std::string(std::string_view(prompt).substr(
                startAt(words[k + 1], prompt), endAt(words[split->contextTo - 1], prompt) - startAt(words[k + 1], prompt))));
            break;
        }
    }
    out.answer = withoutEndStop(prompt.substr(startAt(words[split->answerAt], prompt)));
    if (out.answer.empty()) return std::nullopt;
    return out;
}

}  // namespace penloom::platform::draftbench::local
