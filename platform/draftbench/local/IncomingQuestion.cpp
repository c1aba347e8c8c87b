// The question a reply answers, thanked for in the reply's own words.
#include "platform/draftbench/local/IncomingQuestion.h"

#include <cstddef>
#include <vector>

#include "platform/draftbench/local/DraftPhrasing.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

std::string acknowledgedQuestion(const std::string& prompt) {
    const std::vector<Word> words = wordsOf(prompt, 60);
    if (words.empty() || !isOneOf(words[0].lower, {"reply", "respond", "answer", "write", "draft"})) return {};
    for (std::size_t k = 1; k + 2 < words.size(); ++k) {
        // What was asked ends with the first clause; the rest of the prompt is the answer.
        if (k > 1 && words[k - 1].clauseEnds && !isOneOf(words[k].lower, {"who", "asking"})) break;
        const std::string& word = words[k].lower;
        std::size_t at = k + 1;
        std::string lead;
        if (isOneOf(word, {"asked", "asking", "asks", "wondering", "wondered"})) {
            if (isOneOf(words[at].lower, {"me", "us"})) ++at;
            const std::string& how = words[at].lower;
            if (isOneOf(how, {"if", "whether"})) lead = "Thanks for asking whether ";
            else if (isOneOf(how, {"what", "when", "where", "why", "how", "who", "which"})) lead = "Thanks for asking " + how + " ";
            else if (isOneOf(how, {"for", "about"})) lead = "Thanks for your message about ";
            else return {};
            ++at;
        } else if (isOneOf(word, {"question", "email", "message", "enquiry", "inquiry", "query"}) && words[at].lower == "about") {
            lead = std::string("Thanks for your ") + (word == "email" ? "message" : word) + " about ";
            ++at;
        } else {
            continue;
        }
        if (at >= words.size()) return {};
        // To the end of its clause: "whether the 3pm meeting is still on. It's moved ...".
        std::size_t last = at;
        while (last + 1 < words.size() && !words[last].clauseEnds) ++last;
        // "asked for the invoice again": the adverb tells of the asking, not of its subject.
        const bool subject = lead.ends_with("about ");
        while (subject && last > at && isOneOf(words[last].lower, {"again", "already", "earlier", "recently", "too"})) --last;
        const auto begin = static_cast<std::size_t>(words[at].text.data() - prompt.data());
        const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
        const std::string asked = addressed(prompt.substr(begin, end - begin));
        if (asked.empty()) return {};
        return lead + asked + ".";
    }
    return {};
}

}  // namespace penloom::platform::draftbench::local
