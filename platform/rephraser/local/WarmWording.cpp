// The warm words a friendly text adds to curt sentences.
#include "platform/rephraser/local/WarmWording.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/TextCase.h"
#include "platform/rephraser/local/WordLists.h"

namespace penloom::platform::rephraser::local {

namespace {

template <std::size_t N>
bool containsAny(std::u16string_view lower, const std::u16string_view (&phrases)[N]) {
    return std::ranges::any_of(phrases, [&](std::u16string_view phrase) { return lower.find(phrase) != std::u16string_view::npos; });
}

// The sentence's words without its closing marks, folded: "No." is "no".
std::u16string bareWords(std::u16string_view sentence) {
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u'.' || sentence[end - 1] == u'!' || sentence[end - 1] == u' ')) --end;
    return folded(sentence.substr(0, end));
}

// A curt sentence of a word or two and the warm way to say it.
struct CurtReply {
    std::u16string_view bare;
    std::u16string_view warm;
};
constexpr CurtReply kCurtReplies[] = {
    {u"no", u"Sorry, no."}, {u"received", u"Got it, thanks!"}, {u"noted", u"Noted, thanks!"},
    {u"thanks", u"Thanks so much!"}, {u"many thanks", u"Thanks so much!"}, {u"will do", u"Will do!"},
    {u"will review", u"I'll take a look."}, {u"will check", u"I'll check."}, {u"will confirm", u"I'll confirm."},
};

// `sentence` after `opening`, its first word in lower case when it is an
// everyday word ("Your", "Payment") rather than a name ("Ben", "I").
std::optional<std::u16string> introduced(std::u16string_view opening, std::u16string_view sentence) {
    const auto wordEnd = [](std::u16string_view text) {
        std::size_t end = 0;
        while (end < text.size() && u_isalpha(text[end]) != 0) ++end;
        return end;
    };
    // "Tom - your invoice is overdue": the opening comes after whom the sentence is addressed to.
    const WordLists& lists = WordLists::shared();
    std::size_t addressed = 0;
    std::u16string start(opening);
    const std::size_t name = wordEnd(sentence);
    const std::string nameLower = basalis::toUtf8(folded(sentence.substr(0, name)));
    // One capitalised word and a dash address someone; before a comma only a name does ("Payment, as agreed, ...").
    const bool knownName = lists.isProperName(nameLower) || !lists.commonness(nameLower);
    if (name > 0 && u_isupper(sentence[0]) != 0) {
        for (const std::u16string_view address : {std::u16string_view(u" - "), std::u16string_view(u", ")}) {
            if (!sentence.substr(name).starts_with(address) || (address == u", " && !knownName)) continue;
            addressed = name + address.size();
            start[0] = static_cast<char16_t>(u_tolower(start[0]));
            break;
        }
    }
    const std::u16string_view rest = sentence.substr(addressed);
    const std::size_t end = wordEnd(rest);
    if (end == 0) return std::nullopt;
    const std::u16string word(rest.substr(0, end));
    const std::string lower = basalis::toUtf8(folded(word));
    static constexpr std::string_view kFunctionWords[] = {"the", "a", "an", "your", "our", "my", "this", "that",
                                                          "these", "those", "his", "her", "their", "its", "we",
                                                          "you", "they", "it", "there", "all", "some"};
    const bool everyday = std::ranges::find(kFunctionWords, lower) != std::end(kFunctionWords) ||
                          (lists.commonness(lower) && !lists.isProperName(lower));
    if (!everyday || lower == "i" || (isAllUppercase(word) && word.size() > 1)) return std::nullopt;
    std::u16string out(sentence.substr(0, addressed));
    out += start;
    out += static_cast<char16_t>(u_tolower(rest[0]));
    out += rest.substr(1);
    return out;
}

}  // namespace

std::u16string warmedSentence(std::u16string_view sentence, bool typographicApostrophes) {
    const std::u16string bare = bareWords(sentence);
    const std::u16string apostrophe = typographicApostrophes ? u"\u2019" : u"'";
    for (const CurtReply& reply : kCurtReplies) {
        if (bare != reply.bare) continue;
        std::u16string warm(reply.warm);
        std::ranges::replace(warm, u'\'', apostrophe[0]);
        return warm;
    }
    const std::u16string lower = folded(sentence);
    static constexpr std::u16string_view kSoftened[] = {u"sorry", u"unfortunately", u"afraid", u"regret", u"reminder",
                                                        u"apolog"};
    const bool softened = containsAny(lower, kSoftened);
    const bool statement = sentence.ends_with(u'.');
    // A bill that is late: the reader is reminded, not told off.
    if (statement && !softened && lower.find(u" overdue") != std::u16string::npos) {
        if (std::optional<std::u16string> reminded = introduced(u"Just a reminder that ", sentence)) return *reminded;
    }
    // Bad news for the reader comes with a word of regret.
    static constexpr std::u16string_view kBadNews[] = {
        u"been rejected", u"been declined", u"been cancelled", u"been canceled", u"been postponed", u"is cancelled",
        u"is canceled", u"is postponed", u"was cancelled", u"was canceled", u"was rejected", u"was declined",
        u"been unsuccessful", u"was unsuccessful", u"been suspended", u"been refused", u"been denied",
        u"been withdrawn", u"not be delivered", u"n't be delivered", u"n\u2019t be delivered",
        u"unable to accommodate", u"unable to offer", u"unable to approve", u"unable to accept"};
    if (statement && !softened && containsAny(lower, kBadNews)) {
        if (std::optional<std::u16string> regretted = introduced(u"Unfortunately, ", sentence)) return *regretted;
        if (sentence.find(u',') == std::u16string_view::npos) {
            return std::u16string(sentence.substr(0, sentence.size() - 1)) + u", I" + apostrophe + u"m afraid.";
        }
    }
    // "I need the spare key back." asks for it.
    static constexpr std::u16string_view kNeededThings[] = {u"i need the ", u"i need my ", u"i need your ",
                                                            u"i need our ", u"i need those ", u"i need these "};
    if (statement && std::ranges::any_of(kNeededThings, [&](std::u16string_view need) { return lower.starts_with(need); }) &&
        sentence.find(u',') == std::u16string_view::npos && lower.find(u" to ") == std::u16string::npos &&
        lower.find(u" and ") == std::u16string::npos) {
        return u"Could I have" + std::u16string(sentence.substr(6, sentence.size() - 7)) + u", please?";
    }
    // A wish said with feeling.
    static constexpr std::u16string_view kWishes[] = {u"happy birthday", u"happy new year", u"happy anniversary",
                                                      u"congratulations", u"congrats", u"good luck", u"well done",
                                                      u"merry christmas", u"get well soon", u"welcome to",
                                                      u"welcome aboard", u"have a great", u"have a good",
                                                      u"have a lovely", u"have a nice", u"enjoy your"};
    if (statement && std::ranges::any_of(kWishes, [&](std::u16string_view wish) { return lower.starts_with(wish); })) {
        std::u16string wished(sentence);
        wished.back() = u'!';
        return wished;
    }
    // A request to act "immediately" is a demand; a friend asks for it soon.
    if (lower.starts_with(u"could you ") && lower.ends_with(u" immediately?")) {
        return std::u16string(sentence.substr(0, sentence.size() - std::u16string_view(u" immediately?").size())) +
               u" as soon as you can?";
    }
    return std::u16string(sentence);
}

}  // namespace penloom::platform::rephraser::local
