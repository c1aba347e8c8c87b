// The structural cuts of a concise rewrite.
#include "platform/rephraser/local/WordyClauses.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

using ClauseWords = std::vector<std::u16string>;

// Lower case with plain apostrophes, one unit for one, so places found in it
// are places in the sentence.
std::u16string lowerInPlace(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = c == u'\u2019' ? u'\'' : static_cast<char16_t>(u_tolower(c));
    return out;
}

// The words of a lower-cased clause without the punctuation around them.
ClauseWords wordsOfClause(std::u16string_view lower) {
    ClauseWords words;
    std::size_t at = 0;
    while (at < lower.size()) {
        std::size_t end = lower.find(u' ', at);
        if (end == std::u16string_view::npos) end = lower.size();
        std::u16string_view word = lower.substr(at, end - at);
        while (!word.empty() && u_isalnum(word.front()) == 0) word.remove_prefix(1);
        while (!word.empty() && u_isalnum(word.back()) == 0) word.remove_suffix(1);
        if (!word.empty()) words.emplace_back(word);
        at = end + 1;
    }
    return words;
}

template <std::size_t N>
bool oneOf(const std::u16string& word, const std::array<std::u16string_view, N>& set) {
    return std::find(set.begin(), set.end(), word) != set.end();
}

// A figure, or a capital that is not the clause's first letter nor the pronoun "I": a fact to keep.
bool givesFigureOrName(std::u16string_view clause, bool capitalOpens) {
    for (std::size_t i = 0; i < clause.size(); ++i) {
        if (u_isdigit(clause[i]) != 0) return true;
        const bool wordStart = i == 0 || clause[i - 1] == u' ';
        if (!wordStart || u_isupper(clause[i]) == 0 || (i == 0 && capitalOpens)) continue;
        const bool pronoun = clause[i] == u'I' && (i + 1 == clause.size() || u_isalpha(clause[i + 1]) == 0);
        if (!pronoun) return true;
    }
    return false;
}

constexpr std::array<std::u16string_view, 22> kReaders = {
    u"i", u"i'm", u"i've", u"i'd", u"you", u"you're", u"you've", u"you'll", u"you'd", u"we", u"we're",
    u"we've", u"they", u"they're", u"everyone", u"everybody", u"most", u"many", u"some", u"all", u"anyone", u"people"};

constexpr std::array<std::u16string_view, 30> kKnowing = {
    u"aware", u"know", u"knew", u"known", u"remember", u"remembered", u"recall", u"imagine", u"imagined", u"see",
    u"saw", u"seen", u"guess", u"guessed", u"noticed", u"mentioned", u"said", u"discussed", u"explained", u"heard",
    u"told", u"understand", u"understood", u"appreciate", u"realise", u"realize", u"gathered", u"expect",
    u"noted", u"informed"};

// What may follow the verb of a comment on what the reader knows: "by now", "from my last e-mail".
constexpr std::array<std::u16string_view, 16> kKnowingTails = {
    u"already", u"by", u"now", u"well", u"from", u"in", u"on", u"at", u"during", u"before", u"after",
    u"earlier", u"previously", u"all", u"too", u"of"};

// "as I'm sure most of you are already aware", "as you may already know from my previous messages":
// "as", someone, and a verb of knowing at the end or before a short tail.
bool commentsOnWhatIsKnown(const ClauseWords& words) {
    // "from the letter that was sent home at the start of term" only says where the reader learnt it.
    constexpr std::size_t kLongestTail = 12;
    if (words.size() < 3 || words[0] != u"as") return false;
    // "as has been discussed at residents' meetings", "as mentioned": what was said before, by no one named.
    bool someone = words[1] == u"has" || words[1] == u"was" || words[1] == u"discussed" || words[1] == u"mentioned" ||
                   words[1] == u"explained" || words[1] == u"agreed";
    for (std::size_t k = 1; k < words.size(); ++k) {
        if (oneOf(words[k], kReaders)) someone = true;
        if (!someone || !oneOf(words[k], kKnowing)) continue;
        const std::size_t tail = words.size() - k - 1;
        return tail == 0 || (tail <= kLongestTail && oneOf(words[k + 1], kKnowingTails));
    }
    return false;
}

// "having heard about it at the last meeting", after a comment on what the reader knows, says how they know it;
// "in case anyone has forgotten" reminds of nothing the sentence does not say.
bool saysHowTheReaderKnows(const ClauseWords& words, bool afterComment) {
    static constexpr std::array<std::u16string_view, 6> kLearnt = {u"heard", u"read", u"seen", u"learnt", u"learned",
                                                                   u"been"};
    if (afterComment && words.size() >= 2 && words[0] == u"having" && oneOf(words[1], kLearnt)) return true;
    static constexpr std::array<std::u16string_view, 4> kForgotten = {u"forgotten", u"forgot", u"missed", u"wondering"};
    constexpr std::size_t kLongest = 7;
    return words.size() >= 3 && words.size() <= kLongest && words[0] == u"in" && words[1] == u"case" &&
           std::any_of(words.begin(), words.end(), [](const std::u16string& w) { return oneOf(w, kForgotten); });
}

// "and I wanted to share some more details with everyone about the move": a clause that only announces that
// details follow, beside the clause that gives the news.
bool announcesDetails(const ClauseWords& words) {
    static constexpr std::array<std::u16string_view, 6> kSharing = {u"share", u"give", u"provide", u"pass",
                                                                    u"send", u"outline"};
    static constexpr std::array<std::u16string_view, 5> kDetails = {u"details", u"information", u"detail",
                                                                    u"update", u"overview"};
    std::size_t at = words.size() > 0 && words[0] == u"and" ? 1 : 0;
    if (at + 3 >= words.size() || (words[at] != u"i" && words[at] != u"we")) return false;
    const bool wish = words[at + 1] == u"wanted" || words[at + 1] == u"want" ||
                      (words[at + 1] == u"would" && words[at + 2] == u"like");
    if (!wish) return false;
    bool shares = false;
    for (std::size_t k = at + 2; k < words.size(); ++k) {
        if (oneOf(words[k], kSharing)) shares = true;
        if (shares && oneOf(words[k], kDetails)) return true;
    }
    return false;
}

// "who will be more than happy to help", "who will be happy to discuss it with you": the person named before
// it is the fact; their gladness is the courtesy.
bool offersGladly(const ClauseWords& words) {
    static constexpr std::array<std::u16string_view, 3> kGlad = {u"happy", u"glad", u"pleased"};
    constexpr std::size_t kLongest = 10;
    if (words.size() < 4 || words.size() > kLongest || words[0] != u"who" || words[1] != u"will" || words[2] != u"be") {
        return false;
    }
    const std::size_t glad = words[3] == u"more" && words.size() > 5 ? 5 : 3;
    return oneOf(words[glad], kGlad);
}

// "making it perfect for everything from family dinners to parties": praise of what the sentence describes.
bool praisesTheFit(const ClauseWords& words) {
    static constexpr std::array<std::u16string_view, 5> kPraise = {u"perfect", u"ideal", u"great", u"suitable",
                                                                   u"absolutely"};
    return words.size() >= 4 && words[0] == u"making" && (words[1] == u"it" || words[1] == u"them") &&
           oneOf(words[2], kPraise);
}

constexpr std::array<std::u16string_view, 19> kClauseAuxiliaries = {
    u"will", u"would", u"is", u"are", u"was", u"were", u"does", u"do", u"did", u"can", u"could", u"has",
    u"have", u"had", u"should", u"shall", u"might", u"may", u"won't"};

constexpr std::array<std::u16string_view, 11> kElidedSubjects = {u"it", u"they", u"we", u"you", u"i", u"he",
                                                                 u"she", u"this", u"that", u"everything", u"all"};

constexpr std::array<std::u16string_view, 16> kHoping = {
    u"hope", u"hoped", u"hoping", u"expect", u"expected", u"trust", u"think", u"thought", u"believe", u"sure",
    u"assume", u"imagine", u"suspect", u"confident", u"wish", u"pray"};

// "which we very much hope it will", "as I'm sure it is": a hope whose verb
// is left out says nothing the clause before did not.
bool hopesWithoutSaying(const ClauseWords& words) {
    constexpr std::size_t kLongest = 10;
    static constexpr std::array<std::u16string_view, 4> kOpenings = {u"which", u"as", u"like", u"what"};
    if (words.size() < 3 || words.size() > kLongest || !oneOf(words[0], kOpenings)) return false;
    if (!oneOf(words.back(), kClauseAuxiliaries) || !oneOf(words[words.size() - 2], kElidedSubjects)) return false;
    return std::any_of(words.begin(), words.end(), [](const std::u16string& w) { return oneOf(w, kHoping); });
}

// "assuming that everything goes according to plan", "if all goes well", "all being well".
bool assumesAllGoesWell(const ClauseWords& words) {
    static constexpr std::array<std::u16string_view, 6> kSubjects = {u"everything", u"all", u"things", u"nothing",
                                                                     u"it", u"both"};
    static constexpr std::array<std::u16string_view, 10> kGoing = {u"goes", u"go", u"going", u"runs", u"run",
                                                                   u"works", u"work", u"being", u"turns", u"went"};
    static constexpr std::array<std::u16string_view, 22> kWell = {
        u"according", u"to", u"plan", u"well", u"smoothly", u"as", u"planned", u"expected", u"ok", u"okay",
        u"fine", u"right", u"out", u"the", u"way", u"we", u"hope", u"expect", u"should", u"all", u"wrong", u"it"};
    static constexpr std::array<std::u16string_view, 6> kLeads = {u"assuming", u"provided", u"providing",
                                                                  u"if", u"presuming", u"hopefully"};
    std::size_t at = 0;
    if (at < words.size() && oneOf(words[at], kLeads)) ++at;
    if (at < words.size() && words[at] == u"that") ++at;
    if (at + 2 < words.size() && (words[at] == u"as" || words[at] == u"so") && words[at + 1] == u"long" &&
        words[at + 2] == u"as") {
        at += 3;
    }
    // "it all goes to plan", but not a bare "it", which may stand for anything.
    if (at + 1 < words.size() && words[at] == u"it" && words[at + 1] == u"all") ++at;
    if (at + 1 >= words.size() || !oneOf(words[at], kSubjects) || words[at] == u"it") return false;
    if (!oneOf(words[at + 1], kGoing)) return false;
    bool saysHow = false;
    for (std::size_t k = at + 2; k < words.size(); ++k) {
        if (!oneOf(words[k], kWell)) return false;
        saysHow = true;
    }
    // "nothing goes" alone is no condition of a plan; "nothing goes wrong" is.
    return saysHow || words[at] != u"nothing";
}

constexpr std::array<std::u16string_view, 14> kOneWordLinks = {
    u"which", u"who", u"that", u"and", u"but", u"so", u"because", u"since", u"although", u"while", u"if",
    u"when", u"where", u"or"};

bool opensWithAuxiliary(std::u16string_view clause) {
    const ClauseWords words = wordsOfClause(lowerInPlace(clause));
    static constexpr std::array<std::u16string_view, 6> kMore = {u"needs", u"need", u"takes", u"starts",
                                                                 u"begins", u"happens"};
    return !words.empty() && (oneOf(words[0], kClauseAuxiliaries) || oneOf(words[0], kMore));
}

// The sentence without clauses between commas that only comment, hope or assume.
std::u16string withoutEmptyClauses(std::u16string_view sentence) {
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u'.' || sentence[end - 1] == u'!' || sentence[end - 1] == u'?')) --end;
    const std::u16string_view body = sentence.substr(0, end);
    if (body.find_first_of(u"\"\u201C\u201D()") != std::u16string_view::npos) return std::u16string(sentence);
    std::vector<std::u16string_view> clauses;
    for (std::size_t at = 0; at <= body.size();) {
        std::size_t comma = body.find(u", ", at);
        if (comma == std::u16string_view::npos) comma = body.size();
        clauses.push_back(body.substr(at, comma - at));
        at = comma + 2;
    }
    if (clauses.size() < 2) return std::u16string(sentence);
    std::vector<bool> dropped(clauses.size());
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        std::u16string lower = lowerInPlace(clauses[k]);
        for (std::u16string_view link : {u"and ", u"but "}) {
            if (lower.starts_with(link)) lower.erase(0, link.size());
        }
        const ClauseWords words = wordsOfClause(lower);
        dropped[k] = !givesFigureOrName(clauses[k], k == 0) &&
                     (commentsOnWhatIsKnown(words) || hopesWithoutSaying(words) || assumesAllGoesWell(words) ||
                      saysHowTheReaderKnows(words, k > 0 && dropped[k - 1]) ||
                      (k > 0 && (announcesDetails(words) || praisesTheFit(words) || offersGladly(words))));
    }
    if (std::none_of(dropped.begin(), dropped.end(), [](bool d) { return d; }) ||
        std::all_of(dropped.begin(), dropped.end(), [](bool d) { return d; })) {
        return std::u16string(sentence);
    }
    std::u16string out;
    std::u16string_view previous;
    bool gapBefore = false;
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        if (dropped[k]) {
            gapBefore = !out.empty();
            continue;
        }
        // "that, as has been discussed, and following on from ..., the company": the "and" joined the two
        // asides and goes with the first.
        std::u16string_view clause = clauses[k];
        if (k > 0 && dropped[k - 1] && lowerInPlace(clause.substr(0, 4)) == u"and ") clause.remove_prefix(4);
        if (out.empty()) {
            out = k == 0 ? std::u16string(clause) : capitalizedFirst(clause);
        } else {
            // "which, as you know, will be" closes up to "which will be"; "the move, as you know, is" to "the move is".
            const std::u16string lastWord = lowerInPlace(previous);
            // "let you know, as you may be aware, that the school" closes up to "let you know that the school".
            const bool closesUp = gapBefore && (oneOf(lastWord, kOneWordLinks) || opensWithAuxiliary(clause) ||
                                                lowerInPlace(clause).starts_with(u"that "));
            out += closesUp ? u" " : u", ";
            out += clause;
        }
        previous = clause;
        gapBefore = false;
    }
    return out + std::u16string(sentence.substr(end));
}

// "in the relatively near future, specifically on 22 June" says only "on 22 June".
std::u16string withoutVagueTimeBeforeExact(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 5> kMarkers = {
        u", specifically ", u", namely ", u", more specifically ", u", to be exact, ", u", to be precise, "};
    static constexpr std::array<std::u16string_view, 25> kVague = {
        u"at", u"some", u"point", u"in", u"the", u"relatively", u"very", u"fairly", u"quite", u"near", u"future",
        u"soon", u"sometime", u"shortly", u"later", u"date", u"coming", u"weeks", u"months", u"days", u"not", u"too",
        u"distant", u"a", u"pretty"};
    static constexpr std::array<std::u16string_view, 8> kAnchors = {u"future", u"soon", u"sometime", u"point",
                                                                    u"shortly", u"later", u"coming", u"date"};
    const std::u16string lower = lowerInPlace(sentence);
    for (const std::u16string_view marker : kMarkers) {
        const std::size_t at = lower.find(marker);
        if (at == std::u16string::npos) continue;
        std::size_t begin = at;
        bool anchored = false;
        while (begin > 0) {
            std::size_t wordBegin = lower.rfind(u' ', begin - 1);
            wordBegin = wordBegin == std::u16string::npos ? 0 : wordBegin + 1;
            const std::u16string word = lower.substr(wordBegin, begin - wordBegin);
            if (!oneOf(word, kVague)) break;
            anchored = anchored || oneOf(word, kAnchors);
            begin = wordBegin == 0 ? 0 : wordBegin - 1;
            if (wordBegin == 0) break;
        }
        if (!anchored || begin == 0) continue;
        return std::u16string(sentence.substr(0, begin)) + u" " + std::u16string(sentence.substr(at + marker.size()));
    }
    return std::u16string(sentence);
}

// "including but not limited to photos, plants, mugs and any other items you
// brought" as "including photos, plants and mugs": the examples are the point.
std::u16string withExamplesOnly(std::u16string_view sentence) {
    std::u16string text(sentence);
    for (const std::u16string_view hedge : {u", but not limited to,", u" but not limited to"}) {
        for (std::size_t at = lowerInPlace(text).find(hedge); at != std::u16string::npos;
             at = lowerInPlace(text).find(hedge)) {
            text.erase(at, hedge.size());
        }
    }
    static constexpr std::array<std::u16string_view, 6> kTrailing = {
        u" and any other ", u" or any other ", u" and other such ", u" and all other ", u" and anything else",
        u" or anything else"};
    static constexpr std::array<std::u16string_view, 5> kOpeners = {u"including ", u"such as ", u" like ",
                                                                    u"e.g. ", u"for example "};
    const std::u16string lower = lowerInPlace(text);
    for (const std::u16string_view trailing : kTrailing) {
        const std::size_t at = lower.find(trailing);
        if (at == std::u16string::npos) continue;
        // Only after examples, two or more of them: "a pen and any other documents you need" and "apples,
        // pears and any other fruit in season" may list all there is.
        std::optional<std::size_t> listBegin;
        for (const std::u16string_view opener : kOpeners) {
            const std::size_t found = lower.rfind(opener, at);
            if (found != std::u16string::npos) listBegin = std::max(listBegin.value_or(0), found + opener.size());
        }
        const std::size_t lastComma = lower.rfind(u", ", at);
        if (!listBegin || lastComma == std::u16string::npos || lastComma < *listBegin) continue;
        const std::u16string_view lastItem = std::u16string_view(lower).substr(lastComma + 2, at - lastComma - 2);
        if (lastItem.find(u" and ") != std::u16string_view::npos || lastItem.find(u" or ") != std::u16string_view::npos) {
            continue;
        }
        std::size_t cutEnd = lower.find(u", ", at);
        if (cutEnd == std::u16string::npos) {
            cutEnd = lower.size();
            while (cutEnd > at && (lower[cutEnd - 1] == u'.' || lower[cutEnd - 1] == u'!' || lower[cutEnd - 1] == u'?')) {
                --cutEnd;
            }
        }
        text.erase(at, cutEnd - at);
        text.replace(lastComma, 2, u" and ");
        return text;
    }
    return text;
}

// Past participles whose stem a rule cannot find.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 24> kIrregularParticiples = {{
    {u"brought", u"bring"}, {u"sent", u"send"}, {u"done", u"do"}, {u"written", u"write"}, {u"given", u"give"},
    {u"taken", u"take"}, {u"made", u"make"}, {u"got", u"get"}, {u"paid", u"pay"}, {u"kept", u"keep"},
    {u"bought", u"buy"}, {u"sold", u"sell"}, {u"told", u"tell"}, {u"found", u"find"}, {u"chosen", u"choose"},
    {u"shown", u"show"}, {u"read", u"read"}, {u"seen", u"see"}, {u"put", u"put"}, {u"set", u"set"},
    {u"left", u"leave"}, {u"filled", u"fill"}, {u"signed", u"sign"}, {u"returned", u"return"}}};

bool isVowelLetter(char16_t c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; }

// Whether a lower-case word reads as a past participle ("provided", "sent").
bool readsAsParticiple(std::u16string_view word) {
    constexpr std::size_t kShortestRegular = 5;
    if (std::any_of(kIrregularParticiples.begin(), kIrregularParticiples.end(),
                    [&](const auto& pair) { return pair.first == word; })) {
        return true;
    }
    return word.size() >= kShortestRegular && word.ends_with(u"ed") && word != u"need" && word != u"indeed";
}

// The plain verb of a participle, where its spelling leaves no doubt: "packed"
// is "pack", "closed" is "close", "stopped" is "stop", "booked" is "book";
// "completed" (complete or complet?) and "belonged" give nothing.
std::optional<std::u16string> plainVerb(std::u16string_view participle) {
    constexpr std::size_t kShortestDoubledEll = 6;   // "labell", "cancell"; "spell" and "fill" are stems
    for (const auto& [past, plain] : kIrregularParticiples) {
        if (past == participle) return std::u16string(plain);
    }
    if (!participle.ends_with(u"ed") || participle.size() < 5) return std::nullopt;
    const std::u16string stem(participle.substr(0, participle.size() - 2));
    if (participle.ends_with(u"ied")) return stem.substr(0, stem.size() - 1) + u"y";
    const char16_t last = stem.back();
    const char16_t before = stem[stem.size() - 2];
    const char16_t third = stem.size() >= 3 ? stem[stem.size() - 3] : u' ';
    if (last == before && !isVowelLetter(last)) {
        // "stopped", "planned"; "filled", "passed"; "labelled".
        const bool keepsBoth = last == u's' || last == u'f' || last == u'z' ||
                               (last == u'l' && !(third == u'e' && stem.size() >= kShortestDoubledEll));
        return keepsBoth ? stem : stem.substr(0, stem.size() - 1);
    }
    // "saved", "placed", "charged", "continued", "sized", "closed": the stem's "e" went with the ending.
    if (last == u'v' || last == u'c' || last == u'u' || last == u'z' || (last == u's' && isVowelLetter(before)) ||
        (last == u'g' && before != u'n')) {
        return stem + u"e";
    }
    if (last == u'g' || last == u's') return std::nullopt;
    // "packed", "signed": two consonants; "played": a vowel and "y"; "booked": two vowels and a consonant.
    const bool twoConsonants = !isVowelLetter(last) && !isVowelLetter(before) && last != u'y' && !(last == u'h' && before == u't');
    if (twoConsonants || (last == u'y' && isVowelLetter(before)) || (!isVowelLetter(last) && isVowelLetter(before) && isVowelLetter(third))) {
        return stem;
    }
    return std::nullopt;
}

// "the boxes that have been provided" as "the boxes provided"; ", which you
// can find stacked up near the desk" as " near the desk".
std::u16string withRelativesReduced(std::u16string_view sentence) {
    std::u16string text(sentence);
    static constexpr std::array<std::u16string_view, 14> kDeterminers = {
        u"the", u"a", u"an", u"any", u"all", u"your", u"our", u"their", u"my", u"these", u"those", u"this",
        u"every", u"each"};
    static constexpr std::array<std::u16string_view, 9> kPassives = {u"that have been ", u"that has been ",
                                                                     u"that had been ", u"that are ", u"that were ",
                                                                     u"which have been ", u"which has been ",
                                                                     u"which are ", u"which were "};
    for (const std::u16string_view passive : kPassives) {
        const std::u16string lower = lowerInPlace(text);
        const std::size_t at = lower.find(passive);
        if (at == std::u16string::npos || at < 2 || lower[at - 1] != u' ' || lower[at - 2] == u',') continue;
        const std::size_t wordEnd = lower.find_first_of(u" ,.;!?", at + passive.size());
        const std::u16string_view participle =
            std::u16string_view(lower).substr(at + passive.size(), (wordEnd == std::u16string::npos ? lower.size() : wordEnd) - at - passive.size());
        if (!readsAsParticiple(participle)) continue;
        // The word before is a noun a determiner opened ("the boxes that"), not a verb ("said that").
        const ClauseWords before = wordsOfClause(std::u16string_view(lower).substr(0, at));
        bool afterNoun = false;
        for (std::size_t k = 2; k <= 3 && k <= before.size(); ++k) afterNoun = afterNoun || oneOf(before[before.size() - k], kDeterminers);
        if (before.empty() || oneOf(before.back(), kDeterminers) || !afterNoun) continue;
        text.erase(at, passive.size());
    }
    static constexpr std::array<std::u16string_view, 15> kPlaces = {
        u"near", u"at", u"in", u"on", u"by", u"beside", u"behind", u"under", u"next", u"outside", u"inside",
        u"opposite", u"above", u"below", u"upstairs"};
    for (const std::u16string_view relative : {u", which you ", u" which you ", u" that you "}) {
        const std::u16string lower = lowerInPlace(text);
        const std::size_t at = lower.find(relative);
        if (at == std::u16string::npos) continue;
        const std::size_t after = at + relative.size();
        std::size_t clauseEnd = lower.find(u", ", after);
        if (clauseEnd == std::u16string::npos) clauseEnd = lower.size();
        const ClauseWords words = wordsOfClause(std::u16string_view(lower).substr(after, clauseEnd - after));
        std::size_t k = 0;
        if (k < words.size() && (words[k] == u"can" || words[k] == u"will" || words[k] == u"'ll" || words[k] == u"may" ||
                                 words[k] == u"should" || words[k] == u"might")) {
            ++k;
        }
        if (k + 2 < words.size() && words[k] == u"be" && words[k + 1] == u"able" && words[k + 2] == u"to") k += 3;
        if (k >= words.size() || words[k] != u"find") continue;
        ++k;
        if (k < words.size() && readsAsParticiple(words[k])) ++k;
        if (k < words.size() && (words[k] == u"up" || words[k] == u"out" || words[k] == u"away")) ++k;
        if (k >= words.size() || !oneOf(words[k], kPlaces)) continue;
        // The place phrase starts at the k-th word after the relative.
        std::size_t placeAt = after;
        for (std::size_t skipped = 0; skipped < k; ++skipped) placeAt = lower.find(u' ', placeAt) + 1;
        text.replace(at, placeAt - at, u" ");
    }
    return text;
}

// "by 5 pm on Thursday at the latest" says "by 5 pm on Thursday"; "sometime last week" says "last week".
std::u16string withoutDoubledTimes(std::u16string_view sentence) {
    std::u16string text(sentence);
    std::u16string lower = lowerInPlace(text);
    for (const std::u16string_view latest : {u", at the latest", u" at the latest"}) {
        const std::size_t at = lower.find(latest);
        if (at != std::u16string::npos && lower.rfind(u" by ", at) != std::u16string::npos) {
            text.erase(at, latest.size());
            lower.erase(at, latest.size());
            break;
        }
    }
    static constexpr std::array<std::u16string_view, 9> kExact = {u"last", u"next", u"this", u"on", u"in",
                                                                  u"during", u"around", u"tomorrow", u"today"};
    for (std::size_t at = lower.find(u"sometime "); at != std::u16string::npos; at = lower.find(u"sometime ", at + 1)) {
        if (at > 0 && u_isalpha(lower[at - 1]) != 0) continue;
        const ClauseWords next = wordsOfClause(std::u16string_view(lower).substr(at + 9, 12));
        if (next.empty() || !oneOf(next[0], kExact)) continue;
        text.erase(at, 9);
        lower.erase(at, 9);
    }
    return text;
}

constexpr std::array<std::u16string_view, 62> kFrameWords = {
    u"i", u"i'm", u"i'd", u"just", u"wanted", u"want", u"would", u"like", u"to", u"reach", u"reaching", u"out",
    u"and", u"touch", u"touching", u"base", u"with", u"all", u"of", u"you", u"everyone", u"everybody", u"team",
    u"write", u"writing", u"am", u"get", u"getting", u"in", u"quickly", u"briefly", u"follow", u"following", u"up",
    u"check", u"checking", u"a", u"quick", u"short", u"note", u"drop", u"line", u"update", u"updating", u"remind",
    u"reminding", u"let", u"know", u"this", u"is", u"send", u"sending", u"message", u"email", u"e-mail", u"say",
    u"also", u"again", u"contact", u"contacting", u"tell", u"telling"};

// "I wanted to touch base with all of you about the office move, which will
// be on 22 June." says "The office move will be on 22 June.": the frame only
// announces what the clause after it says.
std::optional<std::u16string> withAnnouncementLifted(std::u16string_view sentence) {
    constexpr std::size_t kLongestTopic = 8;
    const std::u16string lower = lowerInPlace(sentence);
    if (!lower.starts_with(u"i ") && !lower.starts_with(u"i'm ") && !lower.starts_with(u"just ") &&
        !lower.starts_with(u"this is ")) {
        return std::nullopt;
    }
    std::size_t topicAt = std::u16string::npos;
    for (const std::u16string_view about : {u" about ", u" regarding ", u" concerning "}) {
        topicAt = std::min(topicAt, lower.find(about) == std::u16string::npos ? std::u16string::npos
                                                                               : lower.find(about) + about.size());
    }
    if (topicAt == std::u16string::npos) return std::nullopt;
    const std::size_t aboutAt = lower.rfind(u' ', topicAt - 2);
    for (const std::u16string& word : wordsOfClause(std::u16string_view(lower).substr(0, aboutAt))) {
        if (!oneOf(word, kFrameWords)) return std::nullopt;
    }
    const std::size_t which = lower.find(u", which ", topicAt);
    if (which == std::u16string::npos) return std::nullopt;
    const std::u16string_view topic = sentence.substr(topicAt, which - topicAt);
    if (topic.find(u',') != std::u16string_view::npos || wordsOfClause(lowerInPlace(topic)).size() > kLongestTopic) {
        return std::nullopt;
    }
    std::u16string predicate(sentence.substr(which + 8));
    if (!opensWithAuxiliary(predicate)) return std::nullopt;
    // A second relative clause on the topic ("..., and which, more recently, has stopped") is now its second
    // verb: "..., and more recently has stopped".
    const std::size_t second = lowerInPlace(predicate).find(u" and which");
    if (second != std::u16string::npos) {
        predicate.erase(second + 4, 6);
        const std::size_t open = second + 4;
        if (predicate.compare(open, 2, u", ") == 0) {
            const std::size_t close = predicate.find(u", ", open + 2);
            constexpr std::size_t kLongestAside = 3;
            if (close != std::u16string::npos &&
                wordsOfClause(lowerInPlace(std::u16string_view(predicate).substr(open + 2, close - open - 2))).size() <=
                    kLongestAside) {
                predicate.erase(close, 1);
                predicate.erase(open, 1);
            } else {
                predicate.erase(open, 1);
            }
        }
    }
    return capitalizedFirst(topic) + u" " + predicate;
}

// "There are a few people who have asked about parking." says "A few people
// have asked about parking.": "there is" only holds the subject of the
// relative clause, when that clause's verb follows at once.
std::optional<std::u16string> withoutEmptyThere(std::u16string_view sentence) {
    constexpr std::size_t kLongestSubject = 5;
    static constexpr std::array<std::u16string_view, 4> kOpenings = {u"there are ", u"there is ", u"there were ",
                                                                     u"there was "};
    static constexpr std::array<std::u16string_view, 16> kVerbs = {
        u"need", u"needs", u"want", u"wants", u"use", u"uses", u"affect", u"affects", u"seem", u"seems", u"live",
        u"lives", u"work", u"works", u"still", u"also"};
    const std::u16string lower = lowerInPlace(sentence);
    const auto opening = std::find_if(kOpenings.begin(), kOpenings.end(),
                                      [&](std::u16string_view o) { return lower.starts_with(o); });
    if (opening == kOpenings.end()) return std::nullopt;
    const std::size_t subjectAt = opening->size();
    std::size_t relative = std::u16string::npos;
    for (const std::u16string_view who : {u" who ", u" that "}) relative = std::min(relative, lower.find(who, subjectAt));
    if (relative == std::u16string::npos) return std::nullopt;
    const std::u16string_view subject = std::u16string_view(sentence).substr(subjectAt, relative - subjectAt);
    const ClauseWords subjectWords = wordsOfClause(lowerInPlace(subject));
    if (subjectWords.empty() || subjectWords.size() > kLongestSubject || subject.find(u',') != std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::size_t verbAt = lower.find(u' ', relative + 1) + 1;
    const ClauseWords rest = wordsOfClause(std::u16string_view(lower).substr(verbAt, 24));
    if (rest.empty() || !(oneOf(rest[0], kClauseAuxiliaries) || oneOf(rest[0], kVerbs) || rest[0].ends_with(u"ed"))) {
        return std::nullopt;
    }
    return capitalizedFirst(subject) + u" " + std::u16string(sentence.substr(verbAt));
}

// Openings that only link to the sentence before and add nothing a concise text needs.
constexpr std::array<std::u16string_view, 8> kEmptyLinks = {
    u"in light of this, ", u"in light of that, ", u"with this in mind, ", u"with that in mind, ",
    u"bearing this in mind, ", u"on that note, ", u"on this note, ", u"given this, "};

// "I ask all of you to make sure you have packed up ..." asks "Please pack up ...".
std::optional<std::u16string> withRequestAskedPlainly(std::u16string_view sentence) {
    static constexpr std::array<std::u16string_view, 14> kLeadIns = {
        u"i", u"would", u"i'd", u"really", u"like", u"to", u"want", u"take", u"this", u"opportunity", u"kindly",
        u"just", u"also", u"therefore"};
    static constexpr std::array<std::u16string_view, 10> kAddressees = {
        u"all of you to ", u"each and every one of you to ", u"each of you to ", u"everyone to ", u"everybody to ",
        u"you all to ", u"you both to ", u"both of you to ", u"you to ", u"all to "};
    std::u16string lower = lowerInPlace(sentence);
    std::size_t from = 0;
    for (const std::u16string_view link : kEmptyLinks) {
        if (lower.starts_with(link)) from = link.size();
    }
    const std::size_t ask = lower.find(u"ask ", from);
    if (ask == std::u16string::npos || (ask > 0 && lower[ask - 1] != u' ')) return std::nullopt;
    const ClauseWords lead = wordsOfClause(std::u16string_view(lower).substr(from, ask - from));
    if (lead.empty() || lead[0] != u"i" || !std::all_of(lead.begin(), lead.end(), [](const std::u16string& w) {
            return oneOf(w, kLeadIns);
        })) {
        return std::nullopt;
    }
    std::size_t rest = std::u16string::npos;
    for (const std::u16string_view addressee : kAddressees) {
        if (lower.compare(ask + 4, addressee.size(), addressee) == 0) {
            rest = ask + 4 + addressee.size();
            break;
        }
    }
    if (rest == std::u16string::npos) return std::nullopt;
    std::u16string asked = u"Please " + std::u16string(sentence.substr(rest));
    // "Please make sure you have packed up" is "Please pack up".
    lower = lowerInPlace(asked);
    for (const std::u16string_view sure : {u"please make sure that you have ", u"please make sure you have ",
                                           u"please ensure that you have ", u"please ensure you have "}) {
        if (!lower.starts_with(sure)) continue;
        const std::size_t wordEnd = lower.find_first_of(u" ,.", sure.size());
        if (wordEnd == std::u16string::npos) break;
        if (const std::optional<std::u16string> verb = plainVerb(std::u16string_view(lower).substr(sure.size(), wordEnd - sure.size()))) {
            asked = u"Please " + *verb + asked.substr(wordEnd);
        }
        break;
    }
    for (const std::u16string_view sure : {u"please make sure that you ", u"please make sure you ",
                                           u"please ensure that you ", u"please ensure you "}) {
        if (lowerInPlace(asked).starts_with(sure) && !lowerInPlace(asked).starts_with(std::u16string(sure) + u"have ")) {
            asked = u"Please " + asked.substr(sure.size());
            break;
        }
    }
    return asked;
}

std::u16string withoutEmptyLink(std::u16string_view sentence) {
    const std::u16string lower = lowerInPlace(sentence);
    for (const std::u16string_view link : kEmptyLinks) {
        if (lower.starts_with(link) && lower.size() > link.size()) return capitalizedFirst(sentence.substr(link.size()));
    }
    return std::u16string(sentence);
}

}  // namespace

// "lovingly and carefully handcrafted" as "carefully handcrafted": two manners joined before one verb say it
// once, with the one nearer the verb.
std::u16string withOneManner(std::u16string_view sentence) {
    std::u16string out;
    out.reserve(sentence.size());
    const auto wordAt = [&](std::size_t at) {
        std::size_t end = at;
        while (end < sentence.size() && u_isalpha(sentence[end]) != 0) ++end;
        return end;
    };
    constexpr std::size_t kShortestManner = 5;   // "-ly" on a stem: not "only", "early", "July"
    static constexpr std::array<std::u16string_view, 6> kNotManner = {u"family", u"friendly", u"lonely", u"early",
                                                                      u"daily", u"weekly"};
    const auto manner = [&](std::u16string_view word) {
        const std::u16string lower = lowerInPlace(word);
        return lower.size() > kShortestManner && lower.ends_with(u"ly") && !oneOf(lower, kNotManner);
    };
    std::size_t at = 0;
    while (at < sentence.size()) {
        const bool startsWord = u_isalpha(sentence[at]) != 0 && (at == 0 || u_isalpha(sentence[at - 1]) == 0);
        if (!startsWord) {
            out.push_back(sentence[at++]);
            continue;
        }
        const std::size_t end = wordAt(at);
        constexpr std::u16string_view kAnd = u" and ";
        if (manner(sentence.substr(at, end - at)) && sentence.substr(end).starts_with(kAnd)) {
            const std::size_t second = end + kAnd.size();
            const std::size_t secondEnd = wordAt(second);
            // The pair stands before a word of its own: "carefully handcrafted", not "quickly and quietly."
            if (secondEnd > second && manner(sentence.substr(second, secondEnd - second)) && secondEnd < sentence.size() &&
                sentence[secondEnd] == u' ' && wordAt(secondEnd + 1) > secondEnd + 1) {
                at = second;
                continue;
            }
        }
        out.append(sentence.substr(at, end - at));
        at = end;
    }
    return out;
}

std::u16string withoutWordyClauses(std::u16string_view sentence) {
    std::u16string text = withOneManner(withoutVagueTimeBeforeExact(sentence));
    text = withoutEmptyClauses(text);
    text = withExamplesOnly(text);
    text = withRelativesReduced(text);
    text = withoutDoubledTimes(text);
    if (std::optional<std::u16string> lifted = withAnnouncementLifted(text)) text = *std::move(lifted);
    if (std::optional<std::u16string> direct = withoutEmptyThere(text)) text = *std::move(direct);
    if (std::optional<std::u16string> asked = withRequestAskedPlainly(text)) text = *std::move(asked);
    return withoutEmptyLink(text);
}

}  // namespace penloom::platform::rephraser::local
