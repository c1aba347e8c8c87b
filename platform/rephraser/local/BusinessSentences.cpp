// Blunt chat sentences said as whole, courteous business sentences.
#include "platform/rephraser/local/BusinessSentences.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include <unicode/uchar.h>

#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

// The word of `text` that starts at `at` and its end.
std::size_t wordEnd(std::u16string_view text, std::size_t at) {
    while (at < text.size() && (u_isalpha(text[at]) != 0 || text[at] == u'\'' || text[at] == u'\u2019')) ++at;
    // Letters and straight or curly apostrophes all count, so "it's" is one word. When `at` holds
    // no letter, `at` comes back unchanged and the word is empty.
    return at;
}

bool isDayName(std::u16string_view lower) {
    // The forms mon, wed, sat and sun are not listed here: they set dayBefore only once they have
    // been spelled out.
    static constexpr std::u16string_view kDays[] = {u"monday", u"tuesday", u"wednesday", u"thursday", u"friday",
                                                    u"saturday", u"sunday", u"tues", u"thurs", u"fri"};
    return std::ranges::find(kDays, lower) != std::end(kDays);
}

}  // namespace

std::u16string withConsequenceApart(std::u16string_view text) {
    static constexpr std::u16string_view kConsequences[] = {u" or we will ", u" or i will ", u" or else we will ",
                                                            u" or else i will ", u", or we will ", u", or i will ",
                                                            u" or your ", u", or your ", u" or it will ", u", or it will ",
                                                            u" or they will ", u", or they will ", u" or it goes ",
                                                            u", or it goes ", u" or they go ", u", or they go ",
                                                            u" or it gets ", u" or they get "};
    // Phrases are tried in list order, and the first one that passes every test is used, not the
    // one earliest in the text. Positions found in `lower` are applied to `text`.
    const std::u16string lower = folded(text);
    for (const std::u16string_view consequence : kConsequences) {
        const std::size_t at = lower.find(consequence);
        // Only after a demand of a few words: "Pay today or we will ..." but not "whether you or I will".
        if (at == std::u16string::npos || std::count(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(at), u' ') < 1) {
            continue;
        }
        // "whether you or I will chair it" offers a choice of people, not a consequence.
        const std::size_t before = lower.rfind(u' ', at - 1);
        static constexpr std::u16string_view kPeople[] = {u"you", u"he", u"she", u"they", u"we", u"i"};
        // The space-count test above leaves at least one space before `at`, so `at - 1` is valid
        // and rfind finds a space; `last` is the word just before the phrase.
        const std::u16string_view last = std::u16string_view(lower).substr(before + 1, at - before - 1);
        if (std::ranges::find(kPeople, last) != std::end(kPeople)) continue;
        // "Bring your coat or your umbrella" offers a choice: only a clause with its "will" is what follows.
        // "Label your food or it goes in the bin" says what follows in its verb.
        const bool saysWhatFollows = consequence.ends_with(u"will ") || consequence.ends_with(u"goes ") ||
                                     consequence.ends_with(u"go ") || consequence.ends_with(u"gets ") ||
                                     consequence.ends_with(u"get ");
        // A phrase with no such verb, like " or your ", counts only when " will " comes later:
        // "Pay now or your order will lapse" is split, "Bring your coat or your umbrella" is not.
        if (!saysWhatFollows && lower.find(u" will ", at + consequence.size()) == std::u16string::npos) continue;
        // Only a demand is asked apart from its consequence; "I would like a refund or I will ..." stays one wish.
        static constexpr std::u16string_view kStatements[] = {u"i", u"we", u"you", u"he", u"she", u"they", u"it",
                                                              u"the", u"this", u"that", u"my", u"our", u"your",
                                                              u"there"};
        const std::u16string_view first = std::u16string_view(lower).substr(0, lower.find(u' '));
        // A sentence that opens on a subject or a determiner is returned at once, without trying
        // the remaining phrases.
        if (std::ranges::find(kStatements, first) != std::end(kStatements)) return std::u16string(text);
        // In "Pay today or we will cancel" the phrase sits at 9 and skip is 4, past "or ", so "we
        // will cancel" follows "Pay today. Otherwise, ".
        std::size_t skip = consequence.find(u"or ") + 3;
        if (consequence.substr(skip).starts_with(u"else ")) skip += 5;
        const std::size_t subject = at + skip;
        std::u16string out(text.substr(0, at));
        out += u". Otherwise, ";
        std::u16string rest(text.substr(subject));
        // The first letter of the rest is lowered so that it reads on after "Otherwise, ", except
        // for the pronoun I.
        if (!rest.starts_with(u"I ")) rest[0] = static_cast<char16_t>(u_tolower(rest[0]));
        return out + rest;
    }
    return std::u16string(text);
}

std::u16string withRequestToAnyoneAsked(std::u16string_view sentence) {
    const std::u16string lower = folded(sentence);
    static constexpr std::u16string_view kAnyone[] = {u"someone ", u"somebody ", u"anyone ", u"anybody "};
    // "Can someone tell me why ...?" is asked as "Could someone tell me why ...?".
    if (sentence.ends_with(u'?')) {
        const bool canAnyone = std::ranges::any_of(kAnyone, [&](std::u16string_view who) {
            return lower.starts_with(u"can " + std::u16string(who));
        });
        // Only a leading "Can" is swapped: `substr(3)` drops three letters whatever their case, so
        // the sentence becomes "Could someone tell me why?".
        return canAnyone ? u"Could" + std::u16string(sentence.substr(3)) : std::u16string(sentence);
    }
    // A chat line may have left out its full stop ("someone pls book the table").
    if (sentence.empty() || !(sentence.ends_with(u'.') || u_isalnum(sentence.back()) != 0)) return std::u16string(sentence);
    // A final full stop is dropped, since each rewrite below ends on a question mark.
    std::u16string body(sentence.substr(0, sentence.size() - (sentence.ends_with(u'.') ? 1 : 0)));
    // "Someone please bring the slides.", also after an opening ("In addition, someone please ...").
    constexpr std::size_t kMostOpeningWords = 3;
    // An opening of at most three words before the first comma, as in "In addition, ", lets the
    // request start after it as well as at the start.
    const std::size_t comma = lower.find(u", ");
    const bool opened = comma != std::u16string::npos &&
                        std::count(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(comma), u' ') < kMostOpeningWords;
    for (const std::size_t start : {std::size_t{0}, opened ? comma + 2 : std::u16string::npos}) {
        if (start == std::u16string::npos) continue;
        for (const std::u16string_view who : kAnyone) {
            if (!std::u16string_view(lower).substr(start).starts_with(std::u16string(who) + u"please ")) continue;
            // In "Someone please bring the slides." who is 8 long and "please " is 7, so the body
            // from 15 gives "Could someone please bring the slides?". Anyone, anybody and somebody
            // are worded as someone.
            const std::u16string asked = start == 0 ? u"Could someone please " : u"could someone please ";
            return body.substr(0, start) + asked + body.substr(start + who.size() + 7) + u"?";
        }
    }
    // "Can someone just do it today please."
    const bool asks = std::ranges::any_of(kAnyone, [&](std::u16string_view who) {
        return lower.starts_with(u"can " + std::u16string(who)) || lower.starts_with(u"could " + std::u16string(who));
    });
    if (!asks) return std::u16string(sentence);
    for (const std::u16string_view just : {std::u16string_view(u" just "), std::u16string_view(u" simply ")}) {
        // Only the first " just " or " simply " is removed, keeping one of its spaces. Positions
        // come from a fresh fold of `body` each time, since it changes.
        if (const std::size_t at = folded(body).find(just); at != std::u16string::npos) body.erase(at, just.size() - 1);
    }
    if (folded(body).ends_with(u" please")) body.insert(body.size() - std::u16string_view(u" please").size(), u",");
    // "Can someone just do it today please." becomes "Can someone do it today, please", and then
    // its first word is swapped: "Could someone do it today, please?".
    return u"Could" + body.substr(body.find(u' ')) + u"?";
}

std::u16string withChatDaysAndItsSpelled(std::u16string_view sentence) {
    struct ShortDay {
        std::u16string_view chat;
        std::u16string_view day;
    };
    // These short forms are spelled out only when the context marks them as a day. Any other use
    // passes through as written.
    static constexpr ShortDay kDays[] = {{u"mon", u"Monday"}, {u"wed", u"Wednesday"}, {u"sat", u"Saturday"},
                                         {u"sun", u"Sunday"}};
    static constexpr std::u16string_view kWhen[] = {u"from", u"since", u"before", u"after", u"until", u"by", u"on",
                                                    u"next", u"this", u"last", u"its", u"it's"};
    // After "its", these words show that it means "it is": "its only", "its been", and the chat
    // days ("its wed" gives "it is wed").
    static constexpr std::u16string_view kNoPossession[] = {u"now", u"only", u"a", u"an", u"the", u"not", u"been",
                                                            u"going", u"just", u"still", u"too", u"all", u"over",
                                                            u"fine", u"late", u"mon", u"wed", u"sat", u"sun"};
    std::u16string out;
    out.reserve(sentence.size());
    std::u16string previous;
    bool dayBefore = false;
    std::size_t at = 0;
    while (at < sentence.size()) {
        // Digits and punctuation are copied as they are and leave `previous` and `dayBefore`
        // unchanged.
        if (u_isalpha(sentence[at]) == 0) {
            out += sentence[at++];
            continue;
        }
        const std::size_t end = wordEnd(sentence, at);
        const std::u16string word(sentence.substr(at, end - at));
        const std::u16string lower = folded(word);
        std::size_t next = end;
        while (next < sentence.size() && sentence[next] == u' ') ++next;
        // `following` is the next word after any spaces, and is empty when a non-letter comes
        // next. timeFollows needs at least one space and then a digit, as in "wed 3pm".
        const std::u16string following = folded(sentence.substr(next, wordEnd(sentence, next) - next));
        const bool timeFollows = next > end && next < sentence.size() && u_isdigit(sentence[next]) != 0;
        const auto day = std::ranges::find(kDays, std::u16string_view(lower), &ShortDay::chat);
        // "wed morning", "by tues or wed": a time of day after it, or another day before it.
        static constexpr std::u16string_view kTimesOfDay[] = {u"morning", u"afternoon", u"evening", u"night", u"am", u"pm"};
        const bool dayTime = std::ranges::find(kTimesOfDay, following) != std::end(kTimesOfDay);
        // Chat's "its" opening a sentence before a state ("Its jammed", "Its raining") or a figure ("its 45") is "it is".
        const bool opensSentence = out.find_last_not_of(u' ') == std::u16string::npos ||
                                   std::u16string_view(u".!?").find(out[out.find_last_not_of(u' ')]) != std::u16string_view::npos;
        const bool state = opensSentence && following.size() > 3 && (following.ends_with(u"ed") || following.ends_with(u"ing"));
        // "4th may", "on march 3": beside a date's number the word is the month.
        std::u16string_view tail(out);
        while (!tail.empty() && tail.back() == u' ') tail.remove_suffix(1);
        const std::u16string ending = folded(tail.substr(tail.size() - std::min<std::size_t>(2, tail.size())));
        // In "4th may" the tail is "4th" without its trailing space, and its ending "th" follows a
        // digit, so the date is ordinal and afterNumber holds.
        const bool ordinal = tail.size() > 2 && u_isdigit(tail[tail.size() - 3]) != 0 &&
                             (ending == u"st" || ending == u"nd" || ending == u"rd" || ending == u"th");
        // `tail` is shorter than `out` only when a space separates the number from this word, so
        // "16may" is not read as a date.
        const bool afterNumber = tail.size() < out.size() && !tail.empty() && (u_isdigit(tail.back()) != 0 || ordinal);
        // "Children under 16 may only use ...": after a plain number, "may" before a verb or an adverb is the
        // modal; the month ends the date or goes on to its time, place or year.
        static constexpr std::u16string_view kAfterADate[] = {u"at", u"to", u"and", u"or", u"from", u"until", u"till",
                                                              u"by", u"in", u"for", u"is", u"was", u"will", u"works",
                                                              u"then", u"onwards", u"instead", u"please", u"pls"};
        const bool modal = lower == u"may" && !ordinal && !following.empty() &&
                           std::ranges::find(kAfterADate, following) == std::end(kAfterADate);
        // In "Children under 16 may only use it", "may" follows a number, but "only" cannot follow
        // a date, so it is the modal and stays. "on march 3" and "4th may" are spelled as months.
        if ((lower == u"may" || lower == u"march") && (afterNumber || timeFollows) && !(modal && !timeFollows)) {
            out += lower == u"may" ? u"May" : u"March";
        } else if (day != std::end(kDays) &&
            (timeFollows || dayTime || dayBefore || std::ranges::find(kWhen, previous) != std::end(kWhen))) {
            // A chat day is spelled before a time or a time of day, after another day, or after a
            // word such as by, on or next. In "by tues or wed", tues sets dayBefore, "or" keeps
            // it, and wed becomes Wednesday.
            out += day->day;
        } else if (lower == u"its" && next > end &&
                   (std::ranges::find(kNoPossession, following) != std::end(kNoPossession) || timeFollows || state ||
                    (next < sentence.size() && u_charType(sentence[next]) == U_CURRENCY_SYMBOL))) {
            // Only the exact "Its" keeps its capital; any other spelling gives a lower-case "it
            // is".
            out += word == u"Its" ? u"It is" : u"it is";
        } else if (lower == u"were" && opensSentence && following.size() > 3 && following.ends_with(u"ing") &&
                   (sentence.find_first_of(u".!?", end) == std::u16string_view::npos ||
                    sentence[sentence.find_first_of(u".!?", end)] != u'?')) {
            // Chat's "Were leaving Friday" opens on its subject: a question would put one after "were".
            out += word == u"Were" ? u"We are" : u"we are";
        } else {
            out += word;
        }
        // Whether the word was spelled as a day is read back from `out`, since a chat day may pass
        // through unspelled.
        const bool spelledDay = day != std::end(kDays) && out.ends_with(day->day);
        dayBefore = spelledDay || (dayBefore && (lower == u"or" || lower == u"and")) || isDayName(lower);
        previous = lower;
        at = end;
    }
    return out;
}

std::u16string withThereAreAgreeing(std::u16string_view sentence) {
    static constexpr std::u16string_view kThereIs = u"there is ";
    static constexpr std::u16string_view kBetween[] = {u"still ", u"also ", u"now ", u"only ", u"some ", u"several ",
                                                       u"many ", u"more ", u"two ", u"three ", u"a few ", u"a couple of ",
                                                       u"lots of ", u"loads of ", u"a lot of ", u"no "};
    std::u16string out(sentence);
    const std::u16string lower = folded(sentence);
    // Every "there is " is tried, but a letter just before "there" skips that match.
    for (std::size_t at = lower.find(kThereIs); at != std::u16string::npos; at = lower.find(kThereIs, at + 1)) {
        if (at > 0 && u_isalpha(lower[at - 1]) != 0) continue;
        std::size_t next = at + kThereIs.size();
        // Filler words are skipped repeatedly and in any order: "still a few" passes "still " and
        // then "a few ".
        for (bool skipped = true; skipped;) {
            skipped = false;
            for (const std::u16string_view word : kBetween) {
                if (std::u16string_view(lower).substr(next).starts_with(word)) {
                    next += word.size();
                    skipped = true;
                    break;
                }
            }
        }
        std::size_t end = next;
        while (end < lower.size() && u_isalpha(lower[end]) != 0) ++end;
        if (end > next && isPluralNoun(std::u16string_view(lower).substr(next, end - next))) {
            // `at + size - 3` is where "is" begins. "There is still two issues" becomes "There are
            // still two issues" when isPluralNoun accepts "issues".
            out.replace(at + kThereIs.size() - 3, 2, u"are");
        }
    }
    return out;
}

std::u16string withOpinionStated(std::u16string_view sentence) {
    static constexpr std::u16string_view kOpinions[] = {u"i believe ", u"i think ", u"we believe ", u"we think ",
                                                        u"it is more likely ", u"i feel "};
    if (!sentence.ends_with(u'?')) return std::u16string(sentence);
    const std::u16string lower = folded(sentence);
    const std::size_t comma = lower.rfind(u", ");
    const std::u16string_view clause = std::u16string_view(lower).substr(comma == std::u16string::npos ? 0 : comma + 2);
    if (std::ranges::none_of(kOpinions, [&](std::u16string_view opinion) { return clause.starts_with(opinion); })) {
        return std::u16string(sentence);
    }
    std::u16string out(sentence);
    out.back() = u'.';
    return out;
}

std::u16string withSinceInPerfect(std::u16string_view sentence) {
    static constexpr std::u16string_view kNow[] = {u"i am ", u"we are "};
    static constexpr std::u16string_view kSince[] = {u"i have been ", u"we have been "};
    std::u16string out(sentence);
    const std::u16string lower = folded(sentence);
    for (std::size_t k = 0; k < std::size(kNow); ++k) {
        const std::size_t at = lower.find(kNow[k]);
        if (at == std::u16string::npos || (at > 0 && u_isalpha(lower[at - 1]) != 0)) continue;
        const std::size_t verb = at + kNow[k].size();
        const std::size_t verbEnd = wordEnd(lower, verb);
        // The word after "i am" or "we are" must end in "ing" and be at least five letters long,
        // as "working" is.
        if (verbEnd - verb < 5 || !std::u16string_view(lower).substr(verb, verbEnd - verb).ends_with(u"ing")) continue;
        // "since" in the same clause says the doing began then and goes on.
        const std::size_t clauseEnd = lower.find_first_of(u",.;!?", verbEnd);
        const std::size_t since = lower.find(u" since ", verbEnd);
        // With no clause mark after the verb, clauseEnd is npos, so any later " since " counts.
        if (since == std::u16string::npos || since > clauseEnd) continue;
        std::u16string perfect(kSince[k]);
        if (u_isupper(out[at]) != 0) perfect[0] = static_cast<char16_t>(u_toupper(perfect[0]));
        if (k == 0) perfect[0] = u'I';
        out.replace(at, kNow[k].size(), perfect);
        // Stopping after one change keeps the positions in `lower` from being used on the longer
        // `out`.
        break;
    }
    return out;
}

std::u16string withUrgencySaid(std::u16string_view sentence) {
    static constexpr std::u16string_view kUrgent = u" so urgent";
    const std::u16string_view bare = sentence.ends_with(u'.') ? sentence.substr(0, sentence.size() - 1) : sentence;
    // A sentence that is only " so urgent" is left alone. "Need the report so urgent." gives "Need
    // the report, so this is urgent.".
    if (!folded(bare).ends_with(kUrgent) || bare.size() == kUrgent.size()) return std::u16string(sentence);
    std::u16string out(bare.substr(0, bare.size() - kUrgent.size()));
    // A comma already there is not doubled, and the result always ends with a full stop, even when
    // the input had none.
    if (!out.ends_with(u',')) out += u',';
    return out + u" so this is urgent.";
}

}  // namespace penloom::platform::rephraser::local
