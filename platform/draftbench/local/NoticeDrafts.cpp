// Notices in the prompt's own words.
#include "platform/draftbench/local/NoticeDrafts.h"

#include <vector>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

std::string noticeText(const Writer& w) {
    const std::string& prompt = w.plan().prompt;
    const std::vector<Word> words = wordsOf(prompt, 12);
    std::size_t kind = words.size();
    for (std::size_t k = 0; k < words.size() && kind == words.size(); ++k) {
        if (isOneOf(words[k].lower, {"notice", "poster", "flyer", "sign"}) &&
            !(k > 0 && isOneOf(words[k - 1].lower, {"give", "giving", "further", "short", "to", "please"})))
            kind = k;
    }
    if (kind == words.size()) return {};
    // The text comes after the first colon, or right after "notice,".
    const auto after = static_cast<std::size_t>(words[kind].text.data() - prompt.data()) + words[kind].text.size();
    std::size_t from = prompt.find(':', after);
    if (from == std::string::npos && after < prompt.size() && prompt[after] == ',') from = after;
    if (from == std::string::npos) return {};
    std::string content = trimmed(std::string_view(prompt).substr(from + 1));
    while (!content.empty() && (content.back() == '.' || content.back() == ',')) content.pop_back();
    if (content.empty()) return {};
    // "lost cat notice": what the notice is, as its heading.
    std::size_t first = kind;
    while (first > 0 && !words[first - 1].clauseEnds &&
           !isOneOf(words[first - 1].lower, {"write", "draft", "make", "create", "a", "an", "the", "me", "us", "please", "short",
                                             "quick", "simple", "for"}))
        --first;
    std::vector<std::string> paragraphs;
    if (first < kind) {
        const auto begin = static_cast<std::size_t>(words[first].text.data() - prompt.data());
        const auto end = static_cast<std::size_t>(words[kind - 1].text.data() - prompt.data()) + words[kind - 1].text.size();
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
