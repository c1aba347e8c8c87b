/*
 * Reads the role, the company and the interviewer of a job interview from a prompt. It finds
 * marker phrases in a lowercased copy of the prompt and uses those positions to cut the phrase
 * from the original text, so names keep their capitals. Each phrase runs to the nearest of its
 * stop phrases, or to the end of the prompt. The role is filled first and then tidied, and the
 * company and the interviewer are kept only when they begin with a capital letter.
 */
#include "platform/draftbench/local/InterviewMention.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {

InterviewMention readInterview(const std::string& prompt) {
    const std::string lower = lowerAscii(prompt);
    // A marker that was not found gives an empty phrase; otherwise the phrase ends at the earliest
    // stop after the marker, and trailing full stops, exclamation marks and commas are dropped:
    // "interview for the analyst role at Brightwave" gives "the analyst role".
    const auto phraseFrom = [&](std::size_t at, std::string_view marker, std::initializer_list<std::string_view> stops) {
        if (at == std::string::npos) return std::string();
        const std::size_t from = at + marker.size();
        std::size_t end = prompt.size();
        for (std::string_view stop : stops) end = std::min(end, lower.find(stop, from));
        std::string text = trimmed(std::string_view(prompt).substr(from, end - from));
        while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == ',')) text.pop_back();
        return text;
    };
    const auto phraseAfter = [&](std::string_view marker, std::initializer_list<std::string_view> stops) {
        return phraseFrom(lower.find(marker), marker, stops);
    };
    InterviewMention mention;
    mention.role = phraseAfter("interview for ", {" with ", " at ", " on ", ",", ";", " and "});
    // "after my interview with Laura Chen at Brightwave on Monday, for the project manager role"
    if (mention.role.empty()) mention.role = phraseAfter(" for the ", {" with ", " at ", " on ", ",", ";", " and "});
    std::string& role = mention.role;
    // With no space in the role, rfind gives npos, and npos + 1 wraps to 0, so the whole role is
    // the last word. The role is kept if that word is a job noun, if it starts with "the ", or if
    // the prompt says "interview for ".
    if (const std::string kind = lowerAscii(role.substr(role.rfind(' ') + 1));
        !isOneOf(kind, {"role", "position", "job", "post", "internship", "vacancy", "opening"}) && !role.starts_with("the ") &&
        lower.find("interview for ") == std::string::npos)
        role.clear();
    if (!role.empty() && !lowerAscii(role).starts_with("the ") && !lowerAscii(role).starts_with("my ")) role = "the " + role;
    // The first " at " in the prompt is taken; "at 3pm" gives "3pm", which the capital check below
    // clears.
    mention.company = phraseAfter(" at ", {" on ", " for ", ",", ";", " and ", " about "});
    if (!mention.company.empty() && !startsUpper(mention.company)) mention.company.clear();
    // "interview with Laura Chen", "interview on Tuesday with Jonas Weber": the
    // interviewer, if "with" follows the interview within a few words.
    if (const std::size_t interview = lower.find("interview"); interview != std::string::npos) {
        const std::size_t with = lower.find(" with ", interview);
        // " with " must begin within 30 characters after "interview", so a "with" later in the
        // prompt names no interviewer.
        if (with != std::string::npos && with - interview <= 30) {
            // Passing the found position with the " with " marker starts the name just after "with
            // ".
            std::string name = phraseFrom(with, " with ", {" at ", " on ", " for ", ",", ";", " and ", " about "});
            if (!name.empty() && startsUpper(name)) mention.interviewer = name;
        }
    }
    return mention;
}

}  // namespace penloom::platform::draftbench::local
