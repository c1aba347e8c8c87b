// The warm words a friendly text adds to curt sentences.
#include "platform/rephraser/local/WarmWording.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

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
    // The same with the writer said again, as a chat's dropped "I" is.
    {u"i'll review", u"I'll take a look."}, {u"i\u2019ll review", u"I'll take a look."},
    {u"i will review", u"I'll take a look."},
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

// The sentence after its opening `length` characters, the next word in
// lower case unless it is "I" or a name.
std::u16string restAfter(std::u16string_view sentence, std::size_t length) {
    std::u16string rest(sentence.substr(length));
    const std::size_t first = rest.find_first_not_of(u" ,");
    rest.erase(0, first == std::u16string::npos ? rest.size() : first);
    const bool pronounI = rest.starts_with(u"I ") || rest.starts_with(u"I'") || rest.starts_with(u"I\u2019");
    if (!rest.empty() && !pronounI && !isAllUppercase(rest.substr(0, rest.find(u' ')))) {
        std::size_t end = 0;
        while (end < rest.size() && u_isalpha(rest[end]) != 0) ++end;
        const std::string lower = basalis::toUtf8(folded(rest.substr(0, end)));
        if (!WordLists::shared().isProperName(lower)) rest[0] = static_cast<char16_t>(u_tolower(rest[0]));
    }
    return rest;
}

// "No, I can't come." refuses kindly as "Sorry, I can't come.": the bare
// "no" before a refusal only makes it curter.
std::optional<std::u16string> refusedKindly(std::u16string_view sentence, std::u16string_view lower) {
    static constexpr std::u16string_view kRefusals[] = {u"i can't ", u"i cannot ", u"i won't ", u"i'm not ",
                                                        u"i don't ", u"we can't ", u"we cannot ", u"we won't ",
                                                        u"we don't ", u"we're not ", u"i can\u2019t ", u"i won\u2019t ",
                                                        u"i\u2019m not ", u"i don\u2019t ", u"we can\u2019t ",
                                                        u"we won\u2019t ", u"we don\u2019t ", u"we\u2019re not "};
    for (const std::u16string_view no : {std::u16string_view(u"no, "), std::u16string_view(u"no "),
                                         std::u16string_view(u"nope, "), std::u16string_view(u"nope "),
                                         std::u16string_view(u"nah, "), std::u16string_view(u"nah ")}) {
        if (!lower.starts_with(no)) continue;
        const std::u16string_view after = lower.substr(no.size());
        // "Nope can't lend you the car": the chat left out who refuses.
        static constexpr std::u16string_view kWithoutSubject[] = {u"can't ", u"cannot ", u"won't ", u"can\u2019t ",
                                                                  u"won\u2019t "};
        if (std::ranges::any_of(kWithoutSubject, [&](std::u16string_view refusal) { return after.starts_with(refusal); })) {
            return u"Sorry, I " + restAfter(sentence, no.size());
        }
        if (std::ranges::none_of(kRefusals, [&](std::u16string_view refusal) { return after.starts_with(refusal); })) {
            return std::nullopt;
        }
        return u"Sorry, " + restAfter(sentence, no.size());
    }
    return std::nullopt;
}

// "Already told you last week." blames the reader for asking again; a
// friend says "I mentioned this last week.", and "I told you the parcel was
// late" is "As I mentioned, the parcel was late."
std::optional<std::u16string> reminderWithoutBlame(std::u16string_view sentence, std::u16string_view lower) {
    static constexpr std::u16string_view kToldYou[] = {
        u"i've already told you", u"i\u2019ve already told you", u"i have already told you", u"i already told you",
        u"i told you already", u"already told you", u"told you already", u"i told you", u"told you"};
    const auto told = std::ranges::find_if(kToldYou, [&](std::u16string_view phrase) {
        return lower.starts_with(phrase) && (lower.size() == phrase.size() || u_isalpha(lower[phrase.size()]) == 0);
    });
    if (told == std::end(kToldYou) || !sentence.ends_with(u'.')) return std::nullopt;
    std::u16string_view rest = lower.substr(told->size());
    rest.remove_suffix(1);
    if (rest.starts_with(u",")) rest.remove_prefix(1);
    if (rest.starts_with(u" that ")) rest.remove_prefix(5);
    // When it was said ("last week", "on Monday") stays with the mention.
    static constexpr std::u16string_view kWhen[] = {u"", u" last ", u" yesterday", u" earlier", u" before",
                                                    u" this ", u" on ", u" twice", u" already"};
    const std::u16string_view original = sentence.substr(sentence.size() - 1 - rest.size(), rest.size());
    if (std::ranges::any_of(kWhen, [&](std::u16string_view when) {
            return when.empty() ? rest.empty() : rest.starts_with(when);
        })) {
        return u"I mentioned this" + std::u16string(original) + u".";
    }
    // What was said is a clause of its own: "the shipment was due on the 14th".
    static constexpr std::u16string_view kVerbs[] = {u" is ", u" was ", u" are ", u" were ", u" will ", u" has ",
                                                     u" had ", u" can't ", u" won't ", u" isn't ", u" wasn't ",
                                                     u"'s ", u"\u2019s "};
    const std::u16string spaced = std::u16string(rest) + u" ";
    if (std::ranges::none_of(kVerbs, [&](std::u16string_view verb) { return spaced.find(verb) != std::u16string::npos; })) {
        return std::nullopt;
    }
    return u"As I mentioned, " + restAfter(original, 0) + u".";
}

// "It has come to our attention that ..." is what a friend says as "We've
// noticed that ...".
std::optional<std::u16string> noticedPlainly(std::u16string_view sentence, std::u16string_view lower,
                                             std::u16string_view apostrophe) {
    static constexpr std::u16string_view kOpening = u"it has come to ";
    if (!lower.starts_with(kOpening)) return std::nullopt;
    const std::size_t attention = lower.find(u"attention");
    const std::size_t that = lower.find(u" that ", kOpening.size());
    if (attention == std::u16string_view::npos || that == std::u16string_view::npos || attention > that) {
        return std::nullopt;
    }
    const std::u16string_view whose = lower.substr(kOpening.size(), attention - kOpening.size());
    const std::u16string rest(sentence.substr(that));
    if (whose == u"our ") return u"We" + std::u16string(apostrophe) + u"ve noticed" + rest;
    if (whose == u"my ") return u"I" + std::u16string(apostrophe) + u"ve noticed" + rest;
    // "to the attention of the management committee": the committee noticed.
    static constexpr std::u16string_view kOfThe = u" of the ";
    if (whose != u"the " || !lower.substr(attention).starts_with(u"attention of the ")) return std::nullopt;
    const std::size_t who = attention + std::u16string_view(u"attention").size() + kOfThe.size();
    return u"The " + std::u16string(sentence.substr(who, that - who)) + u" noticed" + rest;
}

// "Lockers need to be emptied before 2 March." asks the reader to see to it:
// "Please make sure lockers are emptied before 2 March."
std::optional<std::u16string> askedToSeeTo(std::u16string_view sentence, std::u16string_view lower) {
    for (const auto& [need, be] : {std::pair<std::u16string_view, std::u16string_view>{u" need to be ", u" are "},
                                   std::pair<std::u16string_view, std::u16string_view>{u" needs to be ", u" is "}}) {
        const std::size_t at = lower.find(need);
        if (at == std::u16string_view::npos || sentence.substr(0, at).find(u',') != std::u16string_view::npos) continue;
        // The reader, the writer or a clause before it already say who acts.
        const std::u16string_view subject = lower.substr(0, at);
        static constexpr std::u16string_view kPersons[] = {u"i", u"you", u"we", u"they", u"he", u"she", u"it"};
        if (std::ranges::find(kPersons, subject) != std::end(kPersons) || subject.find(u" that ") != std::u16string_view::npos ||
            subject.find(u" if ") != std::u16string_view::npos || subject.starts_with(u"if ") ||
            subject.starts_with(u"when ")) {
            return std::nullopt;
        }
        std::optional<std::u16string> asked = introduced(u"Please make sure ", sentence.substr(0, at));
        if (!asked) return std::nullopt;
        return *asked + std::u16string(be) + std::u16string(sentence.substr(at + need.size()));
    }
    return std::nullopt;
}

// "We received your email." acknowledges it; a friend thanks for it: "Thanks for your email."
std::optional<std::u16string> thankedForWhatCame(std::u16string_view sentence, std::u16string_view lower) {
    static constexpr std::u16string_view kReceived[] = {
        u"we received your ", u"we have received your ", u"we've received your ", u"we\u2019ve received your ",
        u"we got your ", u"we've got your ", u"we\u2019ve got your ", u"i received your ", u"i have received your ",
        u"i've received your ", u"i got your ", u"i've got your ", u"i\u2019ve got your "};
    if (!sentence.ends_with(u'.') || sentence.find(u',') != std::u16string_view::npos) return std::nullopt;
    const auto said = std::ranges::find_if(kReceived, [&](std::u16string_view phrase) { return lower.starts_with(phrase); });
    if (said == std::end(kReceived)) return std::nullopt;
    // Only the thing itself: "We received your email but cannot open the file" goes on to more, and "We got
    // your form on Monday" says when.
    constexpr std::size_t kMostWords = 2;
    const std::u16string_view rest = sentence.substr(said->size());
    if (static_cast<std::size_t>(std::ranges::count(rest, u' ')) >= kMostWords) return std::nullopt;
    return u"Thanks for your " + std::u16string(rest);
}

// "You may resubmit for January." leaves the door open: "You're welcome to resubmit for January."
std::optional<std::u16string> welcomedToAct(std::u16string_view sentence, std::u16string_view lower,
                                            std::u16string_view apostrophe) {
    static constexpr std::u16string_view kActs[] = {u"resubmit", u"reapply", u"apply", u"contact", u"call", u"email",
                                                    u"collect", u"book", u"bring", u"ask", u"join", u"use", u"come",
                                                    u"attend", u"visit", u"submit", u"request", u"appeal"};
    static constexpr std::u16string_view kMay = u"you may ";
    if (!sentence.ends_with(u'.') || !lower.starts_with(kMay)) return std::nullopt;
    const std::u16string_view rest = lower.substr(kMay.size());
    const std::u16string_view verb = rest.substr(0, rest.find_first_of(u" ."));
    if (std::ranges::find(kActs, verb) == std::end(kActs)) return std::nullopt;
    return u"You" + std::u16string(apostrophe) + u"re welcome to " + std::u16string(sentence.substr(kMay.size()));
}

// "If it hasn't arrived in 5 days, contact us again." asks for it: "..., please contact us again."
std::optional<std::u16string> conditionalOrderAsked(std::u16string_view sentence, std::u16string_view lower) {
    static constexpr std::u16string_view kOrders[] = {u"contact", u"call", u"email", u"let", u"send", u"ask",
                                                      u"speak", u"check", u"come", u"ring", u"phone", u"tell",
                                                      u"talk", u"get", u"reply", u"write", u"return", u"bring"};
    if (!sentence.ends_with(u'.') || !(lower.starts_with(u"if ") || lower.starts_with(u"when "))) return std::nullopt;
    const std::size_t comma = lower.find(u", ");
    if (comma == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view after = lower.substr(comma + 2);
    const std::u16string_view verb = after.substr(0, after.find(u' '));
    if (std::ranges::find(kOrders, verb) == std::end(kOrders)) return std::nullopt;
    return std::u16string(sentence.substr(0, comma + 2)) + u"please " + std::u16string(sentence.substr(comma + 2));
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
    if (std::optional<std::u16string> refused = refusedKindly(sentence, lower)) return *refused;
    if (std::optional<std::u16string> mentioned = reminderWithoutBlame(sentence, lower)) return *mentioned;
    if (std::optional<std::u16string> noticed = noticedPlainly(sentence, lower, apostrophe)) return *noticed;
    if (std::optional<std::u16string> thanked = thankedForWhatCame(sentence, lower)) return *thanked;
    if (std::optional<std::u16string> welcomed = welcomedToAct(sentence, lower, apostrophe)) return *welcomed;
    if (std::optional<std::u16string> asked = conditionalOrderAsked(sentence, lower)) return *asked;
    if (statement && !softened) {
        if (std::optional<std::u16string> asked = askedToSeeTo(sentence, lower)) return *asked;
    }
    // A bill that is late: the reader is reminded, not told off.
    if (statement && !softened && lower.find(u" overdue") != std::u16string::npos) {
        if (std::optional<std::u16string> reminded = introduced(u"Just a reminder that ", sentence)) return *reminded;
    }
    // Bad news for the reader comes with a word of regret.
    static constexpr std::u16string_view kBadNews[] = {
        u"been rejected", u"been declined", u"been cancelled", u"been canceled", u"been postponed", u"is cancelled",
        u"is canceled", u"is postponed", u"was cancelled", u"was canceled", u"was rejected", u"was declined",
        u"been unsuccessful", u"was unsuccessful", u"been suspended", u"been refused", u"been denied",
        u"been withdrawn", u"not our responsibility", u"n't our responsibility", u"n\u2019t our responsibility",
        u"not be delivered", u"n't be delivered", u"n\u2019t be delivered",
        u"unable to accommodate", u"unable to offer", u"unable to approve", u"unable to accept",
        // What follows if the reader does not act.
        u"will be removed", u"will be disposed of", u"will be charged", u"be charged", u"will be fined",
        u"will be towed", u"will be reported", u"will be cancelled", u"will be clamped", u"will not be permitted",
        u"won't be permitted", u"won\u2019t be permitted", u"will not be allowed", u"won't be allowed",
        u"won\u2019t be allowed", u"will not be accepted", u"won't be accepted", u"won\u2019t be accepted"};
    if (statement && !softened && containsAny(lower, kBadNews)) {
        if (std::optional<std::u16string> regretted = introduced(u"Unfortunately, ", sentence)) return *regretted;
        if (sentence.find(u',') == std::u16string_view::npos) {
            return std::u16string(sentence.substr(0, sentence.size() - 1)) + u", I" + apostrophe + u"m afraid.";
        }
    }
    // "I need the spare key back." asks for it.
    // A chat's "Need the sales figures by 5 today." leaves out who needs them: the writer.
    static constexpr std::u16string_view kNeededThings[] = {u"the ", u"my ", u"your ", u"our ", u"those ", u"these "};
    const std::size_t need = lower.starts_with(u"i need ") ? 6 : lower.starts_with(u"need ") ? 4 : 0;
    if (statement && need > 0 &&
        std::ranges::any_of(kNeededThings, [&](std::u16string_view what) { return lower.substr(need + 1).starts_with(what); }) &&
        sentence.find(u',') == std::u16string_view::npos && lower.find(u" to ") == std::u16string::npos &&
        lower.find(u" and ") == std::u16string::npos) {
        return u"Could I have" + std::u16string(sentence.substr(need, sentence.size() - need - 1)) + u", please?";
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

std::optional<std::u16string> faultSoftened(std::u16string_view sentence) {
    if (!sentence.ends_with(u'.')) return std::nullopt;
    const std::u16string lower = folded(sentence);
    static constexpr std::u16string_view kSoftened[] = {u"sorry", u"unfortunately", u"afraid", u"looks like",
                                                        u"seems", u"reminder", u"thank"};
    static constexpr std::u16string_view kFaults[] = {
        u" incomplete", u" missing", u" late", u" not returned", u"n't returned", u"n\u2019t returned",
        u" not been returned", u" errors", u" mistakes", u" incorrect", u" wrong", u" left in a state",
        u" left in a mess", u" not been paid", u"n't been paid", u"n\u2019t been paid", u" not submitted",
        u"n't submitted", u"n\u2019t submitted", u" not been submitted"};
    if (containsAny(lower, kSoftened) || !containsAny(lower, kFaults)) return std::nullopt;
    // Only a sentence about a thing or the reader's work: "I'll be late." is the writer's own news.
    static constexpr std::u16string_view kOpenings[] = {u"the ", u"your ", u"this ", u"these ", u"those ",
                                                        u"there ", u"some ", u"several "};
    std::u16string_view opening = lower;
    if (const std::size_t dash = opening.find(u" - "); dash != std::u16string_view::npos && dash < opening.find(u' ') + 1) {
        opening.remove_prefix(dash + 3);
    }
    if (std::ranges::none_of(kOpenings, [&](std::u16string_view word) { return opening.starts_with(word); })) {
        return std::nullopt;
    }
    return introduced(u"It looks like ", sentence);
}

std::optional<std::u16string> mishapRegretted(std::u16string_view sentence) {
    if (!sentence.ends_with(u'.')) return std::nullopt;
    const std::u16string lower = folded(sentence);
    static constexpr std::u16string_view kSoftened[] = {u"sorry", u"unfortunately", u"afraid", u"apolog"};
    static constexpr std::u16string_view kMishaps[] = {
        u" is delayed", u" has been delayed", u" is broken", u" is cancelled", u" is canceled", u" has been cancelled",
        u" has been canceled", u" is out of order", u" is closed", u" is not working", u" isn't working"};
    if (containsAny(lower, kSoftened) || !containsAny(lower, kMishaps)) return std::nullopt;
    static constexpr std::u16string_view kOpenings[] = {u"your ", u"the ", u"our ", u"this ", u"these ", u"my "};
    if (std::ranges::any_of(kOpenings, [&](std::u16string_view word) { return lower.starts_with(word); })) {
        return introduced(u"Sorry, ", sentence);
    }
    // A notice's headline drops the article before a thing and its place ("Printer on 2nd floor is broken").
    const std::size_t first = lower.find(u' ');
    if (first == std::u16string::npos) return std::nullopt;
    const std::string word = basalis::toUtf8(lower.substr(0, first));
    static constexpr std::u16string_view kAfterAThing[] = {u"on ", u"in ", u"at ", u"by "};
    const std::u16string_view rest = std::u16string_view(lower).substr(first + 1);
    if (!WordLists::shared().commonness(word) ||
        std::ranges::none_of(kAfterAThing, [&](std::u16string_view next) { return rest.starts_with(next); })) {
        return std::nullopt;
    }
    return u"Sorry, the " + lower.substr(0, first) + std::u16string(sentence.substr(first));
}

std::optional<std::u16string> asReminder(std::u16string_view sentence) {
    static constexpr std::u16string_view kSoftened[] = {u"sorry", u"unfortunately", u"afraid", u"reminder", u"please",
                                                        u"thank"};
    const std::u16string lower = folded(sentence);
    if (!sentence.ends_with(u'.') || containsAny(lower, kSoftened)) return std::nullopt;
    return introduced(u"Just a reminder that ", sentence);
}

}  // namespace penloom::platform::rephraser::local
