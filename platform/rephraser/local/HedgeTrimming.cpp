// Hedges found by phrase at word boundaries, in one pass over the sentence.
#include "platform/rephraser/local/HedgeTrimming.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>

#include "platform/rephraser/local/HedgeLexicon.h"
#include "platform/rephraser/local/PhraseRewriter.h"
#include "platform/rephraser/local/SentenceCompression.h"

namespace penloom::platform::rephraser::local {

namespace {

// Where a closing doubt begins: the rest of the sentence goes.
// A condition (", but only if we can deliver by the 28th") is a fact, not a doubt.
constexpr std::array<std::u16string_view, 12> kClosingDoubts = {
    u", but i might ", u", but i may ", u", but i could be wrong", u" but idk", u", but i do not know", u" but i do not know",
    u", but i'm not sure", u", but i am not sure", u", but that is up to you", u", if that is the case",
    u", if that's the case", u", though i might be wrong"};

// Requests wrapped in wondering, each asking what follows it.
constexpr std::array<std::u16string_view, 8> kWonderings = {
    u"i was wondering whether it might be possible to ", u"i was wondering if it might be possible to ",
    u"i was wondering whether it would be possible to ", u"i was wondering if it would be possible to ",
    u"i was wondering whether you could ", u"i was wondering if you could ", u"i wonder whether you could ",
    u"i wonder if you could "};

// Words that make the clause before a comma lean on the one after it.
constexpr std::array<std::u16string_view, 14> kSubordinators = {
    u"because", u"if", u"when", u"although", u"though", u"since", u"as", u"after", u"before", u"while", u"once",
    u"unless", u"whether", u"until"};

constexpr std::array<std::u16string_view, 6> kSpliceSubjects = {u", they ", u", we ", u", i ", u", he ", u", she ",
                                                                u", you "};

bool isWordChar(char16_t c) { return u_isalnum(c) != 0 || c == u'\'' || c == u'\u2019'; }

std::u16string lowered(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        c = static_cast<char16_t>(u_tolower(c));
        if (c == u'\u2019') c = u'\'';
    }
    return lower;
}

std::size_t wordsIn(std::u16string_view text) {
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (u_isalnum(text[i]) != 0 && (i == 0 || u_isalnum(text[i - 1]) == 0)) ++words;
    }
    return words;
}

// Whether a hedge found at `at` of `lower` may go: a doubt only where it softens a clause or a degree
// ("maybe we should", not "maybe do the tour").
bool hedgeGoes(std::u16string_view lower, std::size_t at, std::u16string_view phrase) {
    if (!doubtsWhatFollows(phrase)) return true;
    const auto wordFrom = [&](std::size_t from) {
        while (from < lower.size() && !isWordChar(lower[from])) ++from;
        std::size_t end = from;
        while (end < lower.size() && isWordChar(lower[end])) ++end;
        return std::pair(lower.substr(from, end - from), end);
    };
    const auto [next, nextEnd] = wordFrom(at + phrase.size());
    std::size_t previousEnd = at;
    while (previousEnd > 0 && !isWordChar(lower[previousEnd - 1])) --previousEnd;
    std::size_t previousStart = previousEnd;
    while (previousStart > 0 && isWordChar(lower[previousStart - 1])) --previousStart;
    const std::u16string_view previous = lower.substr(previousStart, previousEnd - previousStart);
    return next.empty() || doubtOnlySoftens(previous, next, wordFrom(nextEnd).first);
}

// Whether `phrase` stands at `at` of `lower` and ends at a word's end.
bool phraseAt(std::u16string_view lower, std::size_t at, std::u16string_view phrase) {
    if (lower.compare(at, phrase.size(), phrase) != 0) return false;
    const std::size_t end = at + phrase.size();
    return phrase.back() == u' ' || phrase.back() == u',' || end == lower.size() || !isWordChar(lower[end]);
}

// Brackets that hold no figure and either no name or an apposition ("(the Brandvold people)").
bool isLooseAside(std::u16string_view inside) {
    if (inside.empty() || std::any_of(inside.begin(), inside.end(), [](char16_t c) { return u_isdigit(c) != 0; })) {
        return false;
    }
    const std::u16string lower = lowered(inside);
    const bool apposition = lower.starts_with(u"the ") || lower.starts_with(u"a ") || lower.starts_with(u"an ");
    return apposition || std::none_of(inside.begin(), inside.end(), [](char16_t c) { return u_isupper(c) != 0; });
}

// Spaces collapsed and none before a comma or an end mark; the first letter capitalised.
std::u16string tidied(std::u16string_view text) {
    std::u16string out;
    for (const char16_t c : text) {
        if (c == u' ' && (out.empty() || out.back() == u' ')) continue;
        if ((c == u',' || c == u'.' || c == u'?' || c == u'!' || c == u';' || c == u':') && !out.empty() && out.back() == u' ') {
            out.pop_back();
        }
        // ", ." left where a clause went.
        if ((c == u'.' || c == u'?' || c == u'!') && !out.empty() && out.back() == u',') out.pop_back();
        out.push_back(c);
    }
    while (!out.empty() && out.back() == u' ') out.pop_back();
    if (!out.empty()) out[0] = static_cast<char16_t>(u_toupper(out[0]));
    return out;
}

}  // namespace

std::u16string withoutHedges(std::u16string_view sentence) {
    const std::u16string lower = lowered(sentence);
    const char16_t endMark = !sentence.empty() && (sentence.back() == u'?' || sentence.back() == u'!') ? sentence.back() : u'.';
    std::u16string out;
    out.reserve(sentence.size());
    bool clauseStart = true;   // at the sentence's start, or after ", " or "but "
    for (std::size_t i = 0; i < sentence.size();) {
        const bool wordStart = isWordChar(lower[i]) && (i == 0 || !isWordChar(lower[i - 1]));
        if (sentence[i] == u',') {
            // An aside between commas that only hedges goes with them: ", if that's all right,".
            const std::size_t close = sentence.find(u',', i + 1);
            if (close != std::u16string_view::npos && isHedgeAside(sentence.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        if (sentence[i] == u',' || sentence[i] == u' ') {
            const auto doubt = std::find_if(kClosingDoubts.begin(), kClosingDoubts.end(),
                                            [&](std::u16string_view p) { return phraseAt(lower, i, p); });
            if (doubt != kClosingDoubts.end() && wordsIn(out) >= 4) {
                out.push_back(endMark);
                return tidied(out);
            }
        }
        if (sentence[i] == u' ' && i + 1 < sentence.size() && sentence[i + 1] == u'(') {
            const std::size_t close = sentence.find(u')', i + 2);
            if (close != std::u16string_view::npos && isLooseAside(sentence.substr(i + 2, close - i - 2))) {
                i = close + 1;
                continue;
            }
        }
        if (wordStart && clauseStart) {
            const auto hedge = std::find_if(openingHedges().begin(), openingHedges().end(),
                                            [&](std::u16string_view p) { return phraseAt(lower, i, p); });
            if (hedge != openingHedges().end() && hedgeGoes(lower, i, *hedge)) {
                i += hedge->size();
                continue;
            }
        }
        if (wordStart) {
            const auto softener = std::find_if(softeningPhrases().begin(), softeningPhrases().end(),
                                               [&](std::u16string_view p) { return phraseAt(lower, i, p); });
            // Not the sentence's only word left, nor "not really": "not" needs what follows it.
            const bool afterNot = lower.compare(i >= 4 ? i - 4 : 0, 4, u"not ") == 0;
            if (softener != softeningPhrases().end() && !afterNot && hedgeGoes(lower, i, *softener)) {
                i += softener->size();
                continue;
            }
        }
        if (wordStart) clauseStart = false;
        if (sentence[i] == u',' || (wordStart && lower.compare(i, 4, u"but ") == 0)) clauseStart = true;
        if (wordStart && lower.compare(i, 4, u"but ") == 0) {
            out.append(sentence.substr(i, 4));
            i += 4;
            continue;
        }
        out.push_back(sentence[i]);
        ++i;
    }
    std::u16string trimmed = tidied(out);
    // "... instead of mid June which is somewhat unreasonable": a closing comment on what the sentence said.
    if (const std::size_t which = lowered(trimmed).rfind(u" which is "); which != std::u16string::npos &&
        wordsIn(std::u16string_view(trimmed).substr(0, which)) >= 8) {
        const std::u16string_view comment = std::u16string_view(trimmed).substr(which);
        if (wordsIn(comment) <= 5 && std::none_of(comment.begin(), comment.end(), [](char16_t c) {
                return u_isdigit(c) != 0 || u_isupper(c) != 0;
            })) {
            trimmed = trimmed.substr(0, which) + endMark;
        }
    }
    // "I was wondering whether it might be possible to look into ..." asks "Could you look into ...?".
    for (std::u16string_view wondering : kWonderings) {
        if (!lowered(trimmed).starts_with(wondering)) continue;
        std::u16string asked = u"Could you " + trimmed.substr(wondering.size());
        while (!asked.empty() && (asked.back() == u'.' || asked.back() == u'?')) asked.pop_back();
        trimmed = asked + u"?";
        break;
    }
    // "They loved the mockups, they want to go ahead": two sentences.
    const std::u16string lowerTrimmed = lowered(trimmed);
    const std::size_t firstComma = lowerTrimmed.find(u',');
    for (std::u16string_view subject : kSpliceSubjects) {
        if (firstComma == std::u16string::npos || lowerTrimmed.compare(firstComma, subject.size(), subject) != 0) continue;
        const std::size_t next = firstComma + subject.size();
        // "Again only if you have time, I was wondering ...": a clause with a subordinator leans on the next.
        bool leans = false;
        for (std::size_t at = 0; at < firstComma && !leans; ++at) {
            if (at > 0 && isWordChar(lowerTrimmed[at - 1])) continue;
            std::size_t end = at;
            while (end < firstComma && isWordChar(lowerTrimmed[end])) ++end;
            const std::u16string_view word = std::u16string_view(lowerTrimmed).substr(at, end - at);
            leans = std::find(kSubordinators.begin(), kSubordinators.end(), word) != kSubordinators.end();
        }
        // "In light of this, I ask ...", "After the meeting, we ...": a phrase that opens with a preposition
        // has no verb of its own to stand as a sentence.
        static constexpr std::u16string_view kPrepositions[] = {
            u"in", u"on", u"at", u"for", u"with", u"without", u"after", u"before", u"during", u"due", u"given",
            u"despite", u"following", u"regarding", u"according", u"by", u"from", u"of", u"to", u"under", u"over",
            u"between", u"within", u"throughout", u"besides", u"instead", u"owing", u"thanks"};
        std::size_t firstEnd = 0;
        while (firstEnd < firstComma && isWordChar(lowerTrimmed[firstEnd])) ++firstEnd;
        const std::u16string_view firstWord = std::u16string_view(lowerTrimmed).substr(0, firstEnd);
        leans = leans || std::find(std::begin(kPrepositions), std::end(kPrepositions), firstWord) != std::end(kPrepositions);
        // "(short day, we shut at 2pm)": a comma inside brackets belongs to the aside, which is no sentence.
        const std::u16string_view opening = std::u16string_view(lowerTrimmed).substr(0, firstComma);
        const std::size_t open = opening.rfind(u'(');
        leans = leans || (open != std::u16string_view::npos && opening.find(u')', open) == std::u16string_view::npos);
        if (leans || wordsIn(std::u16string_view(trimmed).substr(0, firstComma)) < 4 ||
            !hasFiniteVerb(std::u16string_view(trimmed).substr(0, firstComma)) || next >= trimmed.size() ||
            u_islower(trimmed[next]) == 0 || lowerTrimmed.compare(next, 5, u"which") == 0 || lowerTrimmed.compare(next, 3, u"who") == 0) {
            break;
        }
        std::u16string split = trimmed.substr(0, firstComma) + u". " + trimmed.substr(firstComma + 2);
        split[firstComma + 2] = static_cast<char16_t>(u_toupper(split[firstComma + 2]));
        return split;
    }
    return trimmed;
}

}  // namespace penloom::platform::rephraser::local
