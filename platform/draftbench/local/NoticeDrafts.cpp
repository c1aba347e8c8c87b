// Notices in the prompt's own words.
#include "platform/draftbench/local/NoticeDrafts.h"

#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

namespace {

// "short notice" only in "at short notice": a notice can be short.
bool isNoticeWord(const std::vector<Word>& words, std::size_t k) {
    if (isOneOf(words[k].lower, {"announcement", "announce", "announcing"})) return true;
    if (!isOneOf(words[k].lower, {"notice", "poster", "flyer", "sign"})) return false;
    if (k == 0) return true;
    if (words[k - 1].lower == "short") return !(k > 1 && isOneOf(words[k - 2].lower, {"at", "on"}));
    // "2 weeks notice": a period of notice, not a notice to put up.
    return !isOneOf(words[k - 1].lower, {"give", "giving", "further", "to", "please", "weeks", "week", "week's", "weeks'",
                                         "month", "months", "month's", "months'", "days", "days'", "my"});
}

// Whom a sign asks: "asking people to empty the fridge" asks whoever reads it.
bool isReaders(std::string_view lower) {
    return isOneOf(lower, {"people", "everyone", "everybody", "residents", "guests", "staff", "visitors", "tenants", "members",
                           "parents", "customers", "colleagues", "neighbours", "neighbors", "students", "users", "all"});
}

}  // namespace

std::string noticeText(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 12);
    std::size_t kind = words.size();
    for (std::size_t k = 0; k < words.size() && kind == words.size(); ++k) {
        if (isNoticeWord(words, k)) kind = k;
    }
    if (kind == words.size()) return {};
    const bool announcing = isOneOf(words[kind].lower, {"announcement", "announce", "announcing"});
    // The text comes after the first colon, or right after "notice,".
    const auto after = static_cast<std::size_t>(words[kind].text.data() - prompt.data()) + words[kind].text.size();
    std::size_t from = prompt.find(':', after);
    if (from == std::string::npos && after < prompt.size() && prompt[after] == ',') from = after;
    // "announcement of the charity run on ...", "notice that the library closes early", "building notice water shut
    // off thursday", "sign asking people to empty the fridge": the text right after the notice word.
    std::string asked;
    if (from == std::string::npos && kind + 1 < words.size()) {
        const Word& next = words[kind + 1];
        const auto at = static_cast<std::size_t>(next.text.data() - prompt.data());
        const bool notice = words[kind].lower == "notice";
        std::size_t asking = kind + 1;
        while (asking < words.size() && asking < kind + 8 && words[asking].lower != "asking" && !words[asking].clauseEnds) ++asking;
        if ((next.lower == "of" && (notice || announcing)) || (next.lower == "that" && notice)) {
            from = at + next.text.size();
        } else if (!announcing && asking < words.size() && words[asking].lower == "asking") {
            std::size_t k = asking + 1;
            if (k < words.size() && isReaders(words[k].lower)) ++k;
            if (k + 1 < words.size() && words[k].lower == "to") {
                from = static_cast<std::size_t>(words[k + 1].text.data() - prompt.data()) - 1;
                asked = "Please ";
            }
        } else if (notice && !words[kind].clauseEnds &&
                   !isOneOf(next.lower, {"for", "to", "about", "on", "in", "at", "from", "with", "by", "regarding", "re",
                                         "and", "or", "saying", "telling", "explaining", "letting", "informing", "announcing",
                                         "reminding", "which", "i", "we", "my", "our", "so", "because"}))
            from = at - 1;
    }
    if (from == std::string::npos) return {};
    std::string content = asked + trimmed(std::string_view(prompt).substr(from + 1));
    while (!content.empty() && (content.back() == '.' || content.back() == ',')) content.pop_back();
    if (trimmed(content).empty() || trimmed(content) == trimmed(asked)) return {};
    // "lost cat notice": what the notice is, as its heading.
    std::size_t first = kind;
    while (first > 0 && !words[first - 1].clauseEnds &&
           !isOneOf(words[first - 1].lower, {"write", "draft", "make", "create", "a", "an", "the", "me", "us", "please", "short",
                                             "quick", "simple", "for"}))
        --first;
    std::vector<std::string> paragraphs;
    // "announce our bakery's new opening hours: ...": what is announced, as the heading.
    const auto colon = prompt.find(':', after);
    if (words[kind].lower != "announcement" && announcing && colon != std::string::npos && colon > after + 1) {
        std::string heading = trimmed(std::string_view(prompt).substr(after, colon - after));
        if (!heading.empty() && heading.size() < 80 && wordsOf(heading, 12).size() < 10) paragraphs.push_back("**" + capitalised(heading) + "**");
    } else if (first < kind && !announcing) {
        const auto begin = static_cast<std::size_t>(words[first].text.data() - prompt.data());
        // "building notice": one word alone names no notice; "lost cat" does.
        const std::size_t last = first + 1 == kind && words[kind].lower == "notice" ? kind : kind - 1;
        const auto end = static_cast<std::size_t>(words[last].text.data() - prompt.data()) + words[last].text.size();
        paragraphs.push_back("**" + capitalised(prompt.substr(begin, end - begin)) + "**");
    }
    // One short sentence per piece; an instruction after a comma asks the reader.
    std::vector<std::string> sentences;
    for (const std::string& piece : piecesOf(withRequests(content), ", ")) {
        if (!trimmed(piece).empty()) sentences.push_back(asSentence(piece));
    }
    paragraphs.push_back(joined(sentences, " "));
    const std::string lower = lowerAscii(prompt.substr(0, from));
    if (lower.find("lost") != std::string::npos || lower.find("missing") != std::string::npos)
        paragraphs.push_back("Thank you for keeping an eye out!");
    else if (lower.find("found") == std::string::npos)
        paragraphs.push_back("Thank you.");
    return joined(paragraphs, "\n\n");
}

}  // namespace penloom::platform::draftbench::local
