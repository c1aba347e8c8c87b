// The register edits that look at the words around a word.
#include "platform/rephraser/local/RegisterEdits.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/Abbreviations.h"
#include "platform/rephraser/local/CommonWords.h"
#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

struct Word {
    std::size_t begin;
    std::size_t end;
};

// The runs of letters and apostrophes of `text`.
std::vector<Word> wordsOf(std::u16string_view text) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && u_isalpha(text[at]) == 0) ++at;
        std::size_t end = at;
        while (end < text.size() &&
               (u_isalpha(text[end]) != 0 ||
                ((text[end] == u'\'' || text[end] == u'\u2019') && end + 1 < text.size() && u_isalpha(text[end + 1]) != 0))) {
            ++end;
        }
        if (end > at) words.push_back({at, end});
        at = end;
    }
    return words;
}

std::u16string foldedWord(std::u16string_view text, const Word& word) {
    return folded(text.substr(word.begin, word.end - word.begin));
}

// Participles that are also the verb's bare form and a noun ("the following month's run", "the team's
// cut"): after "'s" they are too often the thing owned to be read as "has".
bool isBareFormToo(std::u16string_view word) {
    static constexpr std::u16string_view kSameAsBare[] = {u"run", u"come", u"become", u"put", u"set", u"cut", u"hit",
                                                          u"let", u"cost", u"shut", u"hurt", u"spread", u"bet",
                                                          u"quit", u"split", u"cast", u"read"};
    return std::ranges::find(kSameAsBare, word) != std::end(kSameAsBare);
}

bool isParticiple(std::u16string_view word) {
    static constexpr std::u16string_view kIrregular[] = {
        u"been", u"done", u"gone", u"seen", u"had", u"got", u"given", u"taken", u"made", u"written", u"sent",
        u"read", u"heard", u"found", u"told", u"spoken", u"brought", u"bought", u"left", u"met", u"paid", u"put",
        u"set", u"kept", u"held", u"begun", u"known", u"shown", u"chosen", u"forgotten", u"thought", u"said",
        u"won", u"lost", u"built", u"come", u"become", u"run", u"spent", u"taught", u"understood", u"sold"};
    static constexpr std::u16string_view kNotParticiples[] = {u"need", u"feed", u"seed", u"speed", u"shed",
                                                              u"breed", u"proceed", u"succeed", u"exceed"};
    if (std::ranges::find(kIrregular, word) != std::end(kIrregular)) return true;
    return word.size() >= 5 && word.ends_with(u"ed") &&
           std::ranges::find(kNotParticiples, word) == std::end(kNotParticiples);
}

// An everyday word, or one of its "-s", "-ed" or "-ing" forms ("PASSED",
// "DRIVING"): a shouted word, where an abbreviation ("NHS") is none of these.
bool isEverydayForm(std::u16string_view lower) {
    const auto common = [](std::u16string_view stem) { return commonWordRank(basalis::toUtf8(stem)).has_value(); };
    if (common(lower)) return true;
    for (const std::u16string_view ending : {u"ing", u"ed", u"es", u"s"}) {
        if (lower.size() < ending.size() + 3 || !lower.ends_with(ending)) continue;
        const std::u16string_view stem = lower.substr(0, lower.size() - ending.size());
        // "driving" from "drive", "stopped" from "stop".
        const bool doubled = stem.size() >= 2 && stem.back() == stem[stem.size() - 2];
        if (common(stem) || common(std::u16string(stem) + u"e") || (doubled && common(stem.substr(0, stem.size() - 1)))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool isEmojiPart(UChar32 c) {
    return (c > 0xFF && u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC)) || c == 0x200D || c == 0xFE0F ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

std::u16string withoutShouting(std::u16string_view sentence) {
    std::u16string out(sentence);
    const std::vector<Word> words = wordsOf(sentence);
    std::vector<bool> lowered(words.size(), false);
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::u16string_view text = sentence.substr(words[w].begin, words[w].end - words[w].begin);
        // Three letters at least: "IT", "US" and "OK" are names or abbreviations as often as words.
        if (text.size() < 3 || !isAllUppercase(text)) continue;
        const std::u16string lower = folded(text);
        // Words of emphasis the common-word list lacks ("you will NOT believe").
        static constexpr std::u16string_view kEmphatic[] = {
            u"not", u"never", u"really", u"always", u"everything", u"nothing", u"everyone", u"nobody", u"love",
            u"hate", u"huge", u"totally", u"absolutely", u"definitely", u"seriously", u"ever", u"best", u"worst",
            u"amazing", u"awesome", u"insane", u"please", u"now", u"today", u"again", u"another", u"what", u"why"};
        if (!isEverydayForm(lower) && std::ranges::find(kEmphatic, lower) == std::end(kEmphatic)) continue;
        out.replace(words[w].begin, lower.size(), lower);
        lowered[w] = true;
    }
    // A shouted run of words ("I GOT IT", "PASSED MY TEST") is lowered whole:
    // its short words are words of the run, not abbreviations. "I" and "OK" stay.
    const auto shortInRun = [&](std::size_t w) {
        const std::u16string_view text = sentence.substr(words[w].begin, words[w].end - words[w].begin);
        return text.size() == 2 && isAllUppercase(text) && folded(text) != u"ok" &&
               commonWordRank(basalis::toUtf8(folded(text))).has_value();
    };
    const auto adjacent = [&](std::size_t a, std::size_t b) {
        const std::u16string_view gap = sentence.substr(words[a].end, words[b].begin - words[a].end);
        return std::ranges::all_of(gap, [](char16_t c) { return c == u' ' || c == u','; });
    };
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (!shortInRun(w)) continue;
        // A lowered word on either side, past other short shouted words and "I".
        const auto shouted = [&](std::size_t k) {
            const std::u16string_view text = sentence.substr(words[k].begin, words[k].end - words[k].begin);
            return lowered[k] || shortInRun(k) || text == u"I";
        };
        bool run = false;
        for (std::size_t k = w; k > 0 && !run && adjacent(k - 1, k) && shouted(k - 1); --k) run = lowered[k - 1];
        for (std::size_t k = w; k + 1 < words.size() && !run && adjacent(k, k + 1) && shouted(k + 1); ++k) run = lowered[k + 1];
        if (run) out.replace(words[w].begin, 2, folded(sentence.substr(words[w].begin, 2)));
    }
    return out;
}

std::u16string withSoAsVery(std::u16string_view sentence) {
    static constexpr std::u16string_view kBeing[] = {u"is", u"are", u"was", u"were", u"am", u"be", u"been",
                                                     u"looks", u"looked", u"feels", u"felt", u"seems", u"seemed",
                                                     u"sounds", u"sounded", u"i'm", u"it's", u"you're", u"we're",
                                                     u"they're", u"that's", u"he's", u"she's"};
    static constexpr std::u16string_view kNotAdjectives[] = {u"far", u"much", u"many", u"that", u"on", u"long",
                                                             u"as", u"to", u"it", u"the", u"a", u"so"};
    const std::u16string lower = folded(sentence);
    std::u16string out(sentence);
    for (std::size_t at = lower.find(u" so "); at != std::u16string::npos; at = lower.find(u" so ", at + 1)) {
        const std::size_t previous = lower.rfind(u' ', at - 1);
        const std::u16string_view before =
            std::u16string_view(lower).substr(previous == std::u16string::npos ? 0 : previous + 1,
                                              at - (previous == std::u16string::npos ? 0 : previous + 1));
        const std::size_t wordAt = at + 4;
        std::size_t wordEnd = wordAt;
        while (wordEnd < lower.size() && (u_isalpha(lower[wordEnd]) != 0 || lower[wordEnd] == u'-')) ++wordEnd;
        const std::u16string_view word = std::u16string_view(lower).substr(wordAt, wordEnd - wordAt);
        const std::u16string_view rest = std::u16string_view(lower).substr(wordEnd);
        const bool endsClause = rest.empty() || rest[0] == u',' || rest[0] == u'.' || rest[0] == u'!' ||
                                rest[0] == u';' || rest.starts_with(u" and ") || rest.starts_with(u" but ");
        if (word.empty() || !endsClause || std::ranges::find(kBeing, before) == std::end(kBeing) ||
            std::ranges::find(kNotAdjectives, word) != std::end(kNotAdjectives)) {
            continue;
        }
        // "so" and "very" differ in length: replace in `out` by the same count from its end.
        const std::size_t fromEnd = lower.size() - (at + 1);
        const std::size_t outAt = out.size() - fromEnd;
        if (outAt + 2 > out.size() || folded(std::u16string_view(out).substr(outAt, 2)) != u"so") continue;
        out.replace(outAt, 2, out[outAt] == u'S' ? u"Very" : u"very");
    }
    return out;
}

std::u16string withCommaSplicesSplit(std::u16string_view sentence) {
    static constexpr std::u16string_view kSubjects[] = {u"i", u"we", u"you", u"they", u"he", u"she", u"it",
                                                        u"people", u"everyone", u"customers"};
    static constexpr std::u16string_view kVerbs[] = {
        u"is", u"was", u"are", u"were", u"am", u"will", u"would", u"can", u"cannot", u"could", u"have", u"has", u"had",
        u"must", u"should", u"might", u"may", u"do", u"did", u"does", u"made", u"got", u"went", u"need", u"think",
        u"love", u"want", u"know", u"said", u"told", u"saw", u"found", u"took", u"gave", u"came", u"believe", u"feel",
        u"hope"};
    static constexpr std::u16string_view kDeterminers[] = {u"the", u"our", u"my", u"their", u"your", u"his", u"her"};
    constexpr std::size_t kFewestWords = 3;
    // Only a clause a pronoun opens with its verb stands as a sentence: "In the morning, we met" keeps its comma.
    // The clause before needs only its pronoun ("We met the supplier"); the one after its verb as well.
    const auto standsAlone = [&](std::u16string_view clause, bool verbKnown) {
        const std::u16string lower = folded(clause);
        const std::size_t space = lower.find(u' ');
        if (space == std::u16string::npos) return false;
        const std::u16string_view first = std::u16string_view(lower).substr(0, space);
        const std::u16string_view rest = std::u16string_view(lower).substr(space + 1);
        const std::u16string_view second = rest.substr(0, rest.find(u' '));
        const auto words = static_cast<std::size_t>(std::count(lower.begin(), lower.end(), u' ')) + 1;
        static constexpr std::u16string_view kContracted[] = {u"it's", u"i'm", u"i've", u"we're", u"we've",
                                                              u"you're", u"you've", u"they're", u"he's", u"she's"};
        if (words < kFewestWords) return false;
        if (std::ranges::find(kContracted, first) != std::end(kContracted)) return true;
        const auto isVerb = [&](std::u16string_view word) { return std::ranges::find(kVerbs, word) != std::end(kVerbs); };
        if (std::ranges::find(kSubjects, first) != std::end(kSubjects)) return !verbKnown || isVerb(second);
        // A named subject ("our designer was off sick") stands alone with its verb: right after its noun in the
        // clause after, anywhere in the one before ("the designs are not ready", not "The day after").
        if (std::ranges::find(kDeterminers, first) == std::end(kDeterminers)) return false;
        if (verbKnown) {
            const std::u16string_view third = rest.substr(std::min(rest.size(), second.size() + 1));
            return isVerb(third.substr(0, third.find(u' ')));
        }
        std::size_t from = 0;
        for (std::size_t space = 0; from < lower.size(); from = space + 1) {
            space = std::min(lower.find(u' ', from), lower.size());
            if (isVerb(std::u16string_view(lower).substr(from, space - from))) return true;
        }
        return false;
    };
    // A request asked of the reader ("Could someone send the right ones, we are nearly out?") ends its question
    // where the statement after it begins.
    static constexpr std::u16string_view kAskings[] = {u"could ", u"can ", u"would ", u"will "};
    // Whether the sentence around `comma` asks: it opens with a helping verb and ends with its question mark.
    const auto asksAround = [&](std::size_t comma) -> std::size_t {
        const std::size_t stop = sentence.substr(0, comma).find_last_of(u".?!");
        std::size_t begin = stop == std::u16string_view::npos ? 0 : stop + 1;
        while (begin < comma && sentence[begin] == u' ') ++begin;
        const std::u16string opening = folded(sentence.substr(begin, sentence.find(u' ', begin) + 1 - begin));
        const std::size_t end = sentence.find_first_of(u".?!", comma);
        if (end == std::u16string_view::npos || sentence[end] != u'?' ||
            std::ranges::find(kAskings, opening) == std::end(kAskings)) {
            return std::u16string_view::npos;
        }
        return end;
    };
    if (sentence.find_first_of(u"\"\u201C\u201D()") != std::u16string_view::npos) return std::u16string(sentence);
    std::u16string out;
    std::size_t at = 0;
    std::size_t clauseBegin = 0;
    while (true) {
        const std::size_t comma = sentence.find(u", ", at);
        if (comma == std::u16string_view::npos) break;
        const std::size_t nextEnd = std::min(sentence.find(u", ", comma + 2), sentence.size());
        const std::u16string_view before = sentence.substr(clauseBegin, comma - clauseBegin);
        const std::u16string_view after = sentence.substr(comma + 2, nextEnd - comma - 2);
        out.append(sentence.substr(at, comma - at));
        const std::size_t questionEnd = asksAround(comma);
        const bool asked = questionEnd != std::u16string_view::npos && standsAlone(after, true);
        out.append(asked ? u"? " : standsAlone(before, false) && standsAlone(after, true) ? u". " : u", ");
        at = comma + 2;
        clauseBegin = at;
        if (asked) {
            // The statement after the question ends where the question did, with a full stop.
            out.append(capitalizedFirst(sentence.substr(at, questionEnd - at)));
            out.push_back(u'.');
            at = questionEnd + 1;
            clauseBegin = at;
        }
    }
    out.append(sentence.substr(at));
    return out;
}

std::u16string withEmojiAsSentenceEnds(std::u16string_view sentence) {
    std::u16string out;
    out.reserve(sentence.size());
    for (std::size_t at = 0; at < sentence.size();) {
        const std::size_t start = at;
        UChar32 c = 0;
        U16_NEXT(sentence.data(), at, sentence.size(), c);
        if (!isEmojiPart(c)) {
            out.append(sentence.substr(start, at - start));
            continue;
        }
        // The rest of a run of emoji.
        std::size_t next = at;
        while (next < sentence.size()) {
            std::size_t probe = next;
            UChar32 d = 0;
            U16_NEXT(sentence.data(), probe, sentence.size(), d);
            if (!isEmojiPart(d)) break;
            next = probe;
        }
        std::size_t trimmed = out.size();
        while (trimmed > 0 && out[trimmed - 1] == u' ') --trimmed;
        const bool afterWord = trimmed > 0 && u_isalnum(out[trimmed - 1]) != 0;
        std::size_t word = next;
        while (word < sentence.size() && sentence[word] == u' ') ++word;
        const bool beforeWord = word < sentence.size() && word > next && u_islower(sentence[word]) != 0;
        if (afterWord && beforeWord) {
            out.resize(trimmed);
            out += u".";
        } else {
            out.append(sentence.substr(start, next - start));
        }
        at = next;
    }
    return out;
}

std::u16string withNounContractionsInFull(std::u16string_view sentence) {
    // What may follow a verb's participle but not a possessive's noun.
    static constexpr std::u16string_view kAfterVerb[] = {
        u"to", u"at", u"on", u"by", u"from", u"in", u"into", u"up", u"down", u"out", u"off", u"now", u"again",
        u"already", u"yet", u"since", u"for", u"over", u"back", u"away", u"today", u"yesterday", u"this", u"last"};
    static constexpr std::u16string_view kAdverbsAfter[] = {u"again", u"now", u"today", u"tomorrow", u"already",
                                                            u"still", u"well", u"badly", u"fine", u"slowly"};
    static constexpr std::u16string_view kPronouns[] = {u"it's", u"that's", u"there's", u"he's", u"she's", u"what's",
                                                        u"who's", u"here's", u"where's", u"how's", u"let's"};
    // What a verb takes as its object: after "he's resealed" it makes the "'s" a "has" ("he's resealed it").
    static constexpr std::u16string_view kObjects[] = {u"it", u"them", u"him", u"her", u"me", u"us", u"you", u"a",
                                                       u"an", u"the", u"my", u"your", u"his", u"our", u"their",
                                                       u"this", u"these", u"those", u"some", u"everything", u"all"};
    static constexpr std::u16string_view kPerfectAdverbs[] = {u"already", u"just", u"finally", u"also", u"never",
                                                              u"recently", u"now", u"since"};
    // Verbs whose participle after a noun's "'s" says what the thing did ("the order's arrived"); any other
    // regular participle before a place or time says what was done to it ("the van's booked for Friday").
    static constexpr std::u16string_view kHappenedVerbs[] = {
        u"arrived", u"moved", u"changed", u"started", u"finished", u"happened", u"improved", u"increased",
        u"decreased", u"dropped", u"landed", u"returned", u"ended", u"stopped", u"worked", u"failed", u"passed",
        u"shifted", u"slipped", u"crashed", u"died", u"grown", u"risen", u"fallen", u"jumped", u"doubled",
        u"halved", u"reopened", u"closed", u"opened", u"expired", u"disappeared", u"appeared", u"recovered"};
    // Verbs that take "to" and a verb of their own: "he's offered to help", "Jamie's managed to fix it".
    static constexpr std::u16string_view kTakesToVerb[] = {u"managed", u"offered", u"agreed", u"decided", u"promised",
                                                           u"arranged", u"volunteered", u"refused", u"tried",
                                                           u"planned", u"started", u"chosen", u"remembered"};
    // Participles that name or place the thing they follow: "it's called Brightside", "she's based in Leeds".
    static constexpr std::u16string_view kNaming[] = {u"called", u"named", u"titled", u"known", u"based",
                                                      u"located", u"dated", u"scheduled", u"booked", u"set"};
    const std::vector<Word> words = wordsOf(sentence);
    std::u16string out(sentence);
    const auto isObjectAt = [&](std::size_t at) {
        if (at >= words.size() || words[at].begin != words[at - 1].end + 1) return false;
        const std::u16string verb = foldedWord(sentence, words[at - 1]);
        const std::u16string object = foldedWord(sentence, words[at]);
        if (std::ranges::find(kObjects, object) != std::end(kObjects)) return true;
        if (object == u"to") return std::ranges::find(kTakesToVerb, verb) != std::end(kTakesToVerb);
        // A name, a day or a figure after a verb that does not name: "he's offered Thursday", "she's paid 40".
        const bool named = u_isupper(sentence[words[at].begin]) != 0 || u_isdigit(sentence[words[at].begin]) != 0;
        return named && std::ranges::find(kNaming, verb) == std::end(kNaming);
    };
    for (std::size_t k = words.size(); k-- > 1;) {
        const std::u16string word = foldedWord(sentence, words[k - 1]);
        if (!word.ends_with(u"'s") || word.size() < 4) continue;
        if (std::ranges::find(kPronouns, word) != std::end(kPronouns)) {
            // A pronoun's "'s" is left to the phrase rules unless a participle with its object follows.
            std::size_t verb = k;
            if (verb + 1 < words.size() &&
                std::ranges::find(kPerfectAdverbs, foldedWord(sentence, words[verb])) != std::end(kPerfectAdverbs)) {
                ++verb;
            }
            if (words[k].begin == words[k - 1].end + 1 && isParticiple(foldedWord(sentence, words[verb])) &&
                isObjectAt(verb + 1)) {
                out.replace(words[k - 1].end - 2, 2, u" has");
            }
            continue;
        }
        // A name's "'s" ("Mbeki's surgery") is a possessive whatever follows.
        if (u_isupper(sentence[words[k - 1].begin]) != 0 && k - 1 > 0) continue;
        if (words[k].begin != words[k - 1].end + 1) continue;
        const std::u16string next = foldedWord(sentence, words[k]);
        const bool endsAfter = k + 1 == words.size() || sentence.find_first_of(u".,;!?", words[k].end) == words[k].end;
        const bool placeAfter =
            k + 1 < words.size() && std::ranges::find(kAfterVerb, foldedWord(sentence, words[k + 1])) != std::end(kAfterVerb);
        // An "-ing" word after a possessive is often a noun ("the children's seating", "the team's meeting on
        // Monday"): only an adverb after it makes it a verb ("the build's failing again").
        const bool adverbAfter = k + 1 < words.size() &&
                                 std::ranges::find(kAdverbsAfter, foldedWord(sentence, words[k + 1])) != std::end(kAdverbsAfter);
        if (next.size() >= 5 && next.ends_with(u"ing")) {
            if (adverbAfter) out.replace(words[k - 1].end - 2, 2, u" is");
        } else if (isParticiple(next) && !isBareFormToo(next) && (endsAfter || placeAfter)) {
            const bool doneToIt = placeAfter && !endsAfter && next.ends_with(u"ed") &&
                                  std::ranges::find(kHappenedVerbs, next) == std::end(kHappenedVerbs) &&
                                  !isObjectAt(k + 1);
            out.replace(words[k - 1].end - 2, 2, doneToIt ? u" is" : u" has");
        }
    }
    return out;
}

std::u16string withEmoticonsAsEmoji(std::u16string_view sentence) {
    static constexpr std::u16string_view kFaces[] = {u":-)", u":-(", u";-)", u":-D", u":-P", u":-p", u":-/",
                                                     u":)", u":(", u";)", u":D", u":P", u":p", u":/", u"<3",
                                                     u"xD", u"XD", u"^^", u"^_^"};
    constexpr std::u16string_view kFace = u"\U0001F642";
    std::u16string out;
    out.reserve(sentence.size());
    for (std::size_t at = 0; at < sentence.size();) {
        const auto face = std::ranges::find_if(kFaces, [&](std::u16string_view f) {
            if (sentence.compare(at, f.size(), f) != 0) return false;
            // A face stands apart from what follows it, and letters of its own ("xD") from what precedes it.
            const std::size_t end = at + f.size();
            const bool apartAfter = end == sentence.size() || u_isWhitespace(sentence[end]) || sentence[end] == u'.' ||
                                    sentence[end] == u',' || sentence[end] == u'!' || sentence[end] == u'?';
            const bool apartBefore = at == 0 || u_isWhitespace(sentence[at - 1]) || u_isalpha(f[0]) == 0;
            return apartAfter && apartBefore && !(at > 0 && u_isdigit(sentence[at - 1]) != 0);
        });
        if (face == std::end(kFaces)) {
            out.push_back(sentence[at++]);
            continue;
        }
        out += kFace;
        at += face->size();
    }
    return out;
}

std::u16string withSentencesCapitalized(std::u16string_view text) {
    std::u16string out(text);
    for (std::size_t i = 2; i < out.size(); ++i) {
        const char16_t end = out[i - 2];
        if (out[i - 1] != u' ' || (end != u'.' && end != u'!' && end != u'?') || u_islower(out[i]) == 0) continue;
        // "e.g. the" and "incl. the forklift hire" are no sentence ends.
        if (end == u'.' && i >= 4 && out[i - 4] == u'.') continue;
        std::size_t wordStart = i - 2;
        while (wordStart > 0 && u_isalpha(out[wordStart - 1]) != 0) --wordStart;
        const std::u16string before = folded(std::u16string_view(out).substr(wordStart, i - 2 - wordStart));
        if (end == u'.' && isRunningAbbreviation(before)) continue;
        std::size_t wordEnd = i;
        while (wordEnd < out.size() && u_isalpha(out[wordEnd]) != 0) ++wordEnd;
        const std::u16string_view word = std::u16string_view(out).substr(i, wordEnd - i);
        if (startsLowercaseOnly(word)) out.replace(i, word.size(), capitalizedFirst(word));
    }
    return out;
}

std::u16string withLovedSaidFormally(std::u16string_view sentence) {
    static constexpr std::u16string_view kIntensifiers[] = {u"totally", u"completely", u"really", u"absolutely",
                                                            u"just", u"simply"};
    static constexpr std::u16string_view kPlural[] = {u"they", u"we", u"you", u"people", u"both", u"all"};
    static constexpr std::u16string_view kAuxiliaries[] = {u"have", u"has", u"had", u"would", u"i'd", u"we'd",
                                                           u"they'd", u"you'd", u"he'd", u"she'd", u"will", u"to"};
    const std::vector<Word> words = wordsOf(sentence);
    std::u16string out(sentence);
    // From the end, so earlier places stay where they were.
    for (std::size_t k = words.size(); k-- > 1;) {
        if (foldedWord(sentence, words[k]) != u"loved") continue;
        std::size_t first = k;
        while (first > 0 && std::ranges::find(kIntensifiers, foldedWord(sentence, words[first - 1])) !=
                                std::end(kIntensifiers)) {
            --first;
        }
        if (first == 0) continue;
        const std::u16string subject = foldedWord(sentence, words[first - 1]);
        if (std::ranges::find(kAuxiliaries, subject) != std::end(kAuxiliaries)) continue;
        // "loved to" is a wish, not praise.
        if (k + 1 < words.size() && foldedWord(sentence, words[k + 1]) == u"to") continue;
        const bool plural = std::ranges::find(kPlural, subject) != std::end(kPlural) ||
                            (subject.size() > 3 && subject.ends_with(u's') && !subject.ends_with(u"ss"));
        const std::u16string_view praise = plural ? u"were very pleased with" : u"was very pleased with";
        out.replace(words[first].begin, words[k].end - words[first].begin, praise);
    }
    return out;
}

std::u16string withPerfectContracted(std::u16string_view sentence, bool typographicApostrophes) {
    static constexpr std::u16string_view kPronouns[] = {u"i", u"we", u"you", u"they"};
    static constexpr std::u16string_view kAdverbs[] = {u"already", u"just", u"never", u"ever", u"recently",
                                                       u"also", u"finally", u"now", u"since", u"only"};
    const std::vector<Word> words = wordsOf(sentence);
    std::u16string out(sentence);
    for (std::size_t k = words.size(); k-- > 1;) {
        if (k + 1 >= words.size() || foldedWord(sentence, words[k]) != u"have") continue;
        if (std::ranges::find(kPronouns, foldedWord(sentence, words[k - 1])) == std::end(kPronouns)) continue;
        // Only a space between the pronoun and "have".
        if (words[k].begin != words[k - 1].end + 1 || sentence[words[k - 1].end] != u' ') continue;
        std::size_t verb = k + 1;
        if (std::ranges::find(kAdverbs, foldedWord(sentence, words[verb])) != std::end(kAdverbs) &&
            verb + 1 < words.size()) {
            ++verb;
        }
        if (!isParticiple(foldedWord(sentence, words[verb]))) continue;
        out.replace(words[k - 1].end, words[k].end - words[k - 1].end, typographicApostrophes ? u"\u2019ve" : u"'ve");
    }
    return out;
}

std::u16string withMustAsNeed(std::u16string_view sentence) {
    static constexpr std::u16string_view kPhrasePrepositions[] = {u"of", u"for", u"from", u"in", u"on", u"at",
                                                                  u"with", u"by", u"about", u"under", u"between"};
    static constexpr std::u16string_view kClauseOpeners[] = {u"and", u"but", u"or", u"that", u"which", u"who",
                                                             u"because", u"if", u"when", u"so"};
    static constexpr std::u16string_view kPluralSubjects[] = {u"we", u"they", u"you", u"i", u"all", u"both",
                                                              u"people", u"staff"};
    static constexpr std::u16string_view kSingularSubjects[] = {u"everyone", u"everybody", u"he", u"she",
                                                                u"it", u"this", u"that", u"each", u"nobody"};
    const std::vector<Word> words = wordsOf(sentence);
    std::u16string out(sentence);
    for (std::size_t k = words.size(); k-- > 1;) {
        if (foldedWord(sentence, words[k]) != u"must" || k + 1 >= words.size()) continue;
        // "must have been" guesses rather than obliges; "must not" is no "need not".
        const std::u16string next = foldedWord(sentence, words[k + 1]);
        if (next == u"have" || next == u"not") continue;
        // Only a word directly before "must", its subject's last word.
        if (words[k].begin != words[k - 1].end + 1) continue;
        const std::u16string subject = foldedWord(sentence, words[k - 1]);
        const bool singular = std::ranges::find(kSingularSubjects, subject) != std::end(kSingularSubjects);
        const bool plural = !singular && (std::ranges::find(kPluralSubjects, subject) != std::end(kPluralSubjects) ||
                                          isPluralNoun(subject));
        // After a preposition the word before "must" may end a phrase and not be
        // the subject ("requests for the period to 2 January must"): "must" agrees with any.
        const bool pronoun = std::ranges::find(kSingularSubjects, subject) != std::end(kSingularSubjects) ||
                             std::ranges::find(kPluralSubjects, subject) != std::end(kPluralSubjects);
        bool afterPreposition = false;
        // Back to the clause's start: a comma or a word that opens a clause.
        for (std::size_t j = k; j-- > 0 && !afterPreposition;) {
            const std::u16string word = foldedWord(sentence, words[j]);
            if (sentence.substr(words[j].end, words[j + 1].begin - words[j].end).find(u',') != std::u16string_view::npos ||
                std::ranges::find(kClauseOpeners, word) != std::end(kClauseOpeners)) {
                break;
            }
            afterPreposition = std::ranges::find(kPhrasePrepositions, word) != std::end(kPhrasePrepositions);
        }
        if (afterPreposition && !pronoun) continue;
        out.replace(words[k].begin, 4, plural ? u"need to" : u"needs to");
    }
    return out;
}

std::size_t closingThanksStart(std::u16string_view sentence) {
    static constexpr std::u16string_view kThanks[] = {u"cheers", u"ta", u"thx", u"thanks", u"ty", u"tx", u"thank you",
                                                      u"thanks in advance", u"thx in advance", u"cheers in advance"};
    std::size_t end = sentence.size();
    while (end > 0 && (sentence[end - 1] == u'.' || sentence[end - 1] == u'!' || sentence[end - 1] == u' ')) --end;
    const std::u16string lower = folded(sentence.substr(0, end));
    for (const std::u16string_view thanks : kThanks) {
        if (!std::u16string_view(lower).ends_with(thanks) || lower.size() == thanks.size()) continue;
        std::size_t at = lower.size() - thanks.size();
        // A word of its own after a comma: "..., cheers" but not "... for the cheers".
        if (lower[at - 1] != u' ' && lower[at - 1] != u',') continue;
        std::size_t cut = at;
        while (cut > 0 && lower[cut - 1] == u' ') --cut;
        if (cut == 0 || lower[cut - 1] != u',') continue;
        --cut;
        // Something of its own stands before the thanks.
        const std::vector<Word> before = wordsOf(sentence.substr(0, cut));
        constexpr std::size_t kFewestWordsBefore = 2;
        return before.size() >= kFewestWordsBefore ? cut : std::u16string_view::npos;
    }
    return std::u16string_view::npos;
}

std::u16string withOrderAsked(std::u16string_view sentence) {
    // Verbs a notice or a message commonly opens an order with.
    static constexpr std::u16string_view kOrders[] = {
        u"bring", u"send", u"renew", u"return", u"call", u"contact", u"check", u"remember", u"submit",
        u"complete", u"sign", u"read", u"keep", u"leave", u"use", u"do", u"email", u"reply", u"pay", u"book",
        u"arrive", u"wear", u"switch", u"turn", u"close", u"lock", u"save", u"update", u"register", u"attach",
        u"forward", u"confirm", u"review", u"print", u"fill", u"collect", u"take", u"give", u"tell", u"ask",
        u"follow", u"share", u"add", u"remove", u"clean", u"report", u"enter", u"click", u"make", u"write", u"don't",
        u"fix", u"put", u"stop", u"correct", u"provide", u"resend", u"unsubscribe", u"cancel", u"delete", u"explain",
        u"answer", u"post", u"drop", u"hand", u"clear", u"tidy", u"wash", u"empty", u"move", u"finish", u"start",
        u"get", u"resubmit", u"pick", u"choose", u"try", u"be", u"ring", u"phone", u"text", u"sort", u"chase", u"reduce", u"lower",
        u"track", u"restart", u"install", u"download", u"upload", u"refresh", u"reboot", u"label", u"wipe",
        u"rinse", u"recycle", u"park", u"mark"};
    const std::vector<Word> words = wordsOf(sentence);
    // Two words make an order only as a whole sentence ("Fix it."); "Read more" is a link's label.
    const bool endsAsASentence = sentence.ends_with(u'.') || sentence.ends_with(u'!');
    if (words.size() < (endsAsASentence ? 2 : 3) || words[0].begin != 0) return std::u16string(sentence);
    const std::u16string first = foldedWord(sentence, words[0]);
    // "Somebody fix it." orders whoever reads it: "Could someone please fix it?"
    if ((first == u"someone" || first == u"somebody") && endsAsASentence && words.size() >= 3 &&
        std::ranges::find(kOrders, foldedWord(sentence, words[1])) != std::end(kOrders) && words[1].begin == words[0].end + 1) {
        std::u16string asked = u"Could someone please " + std::u16string(sentence.substr(words[1].begin));
        asked.back() = u'?';
        return asked;
    }
    // The verb leads straight on to its object, not to a colon or a hyphen ("Check-in: 3 pm").
    if (std::ranges::find(kOrders, first) == std::end(kOrders) || sentence[words[0].end] != u' ' ||
        words[1].begin != words[0].end + 1) {
        return std::u16string(sentence);
    }
    // "Chase them please." is asked with its "please" kept: "Could you chase them, please?".
    const std::u16string lower = folded(sentence);
    for (const std::u16string_view please : {std::u16string_view(u", please."), std::u16string_view(u" please."),
                                             std::u16string_view(u", please"), std::u16string_view(u" please")}) {
        const std::size_t mark = please.ends_with(u'.') ? 1 : 0;
        if (!lower.ends_with(please) || lower.find(u"please") != lower.size() - std::u16string_view(u"please").size() - mark) {
            continue;
        }
        std::u16string asked = u"Could you ";
        asked += isAllUppercase(sentence.substr(words[0].begin, words[0].end)) ? std::u16string(sentence.substr(0, words[0].end))
                                                                               : folded(sentence.substr(0, words[0].end));
        asked += sentence.substr(words[0].end, sentence.size() - please.size() - words[0].end);
        return asked + u", please?";
    }
    if (sentence.ends_with(u"?") || lower.find(u"please") != std::u16string::npos) return std::u16string(sentence);
    // "Review of the service, 2025": a verb's noun, heading a title, orders nothing; nor does one that a
    // verb follows as its subject ("Use was highest in June", "Report is due Friday").
    static constexpr std::u16string_view kAfterANoun[] = {
        u"of", u"is", u"was", u"are", u"were", u"has", u"had", u"will", u"would", u"can", u"could",
        u"should", u"may", u"might", u"must"};
    const std::u16string second = foldedWord(sentence, words[1]);
    if (std::ranges::find(kAfterANoun, second) != std::end(kAfterANoun)) return std::u16string(sentence);
    // "update on the warehouse stuff: new shelving is in" heads what it reports with a label.
    if ((second == u"on" || second == u"about") && sentence.find(u": ") != std::u16string_view::npos) {
        return std::u16string(sentence);
    }
    // Verbs that as often describe a noun ("Correct answers are in bold", "Stop sign ahead") order only
    // when their object follows ("Correct them", "Stop sending me").
    static constexpr std::u16string_view kAlsoDescribing[] = {u"correct", u"empty", u"clear", u"post", u"start",
                                                              u"finish", u"move", u"drop", u"hand", u"answer",
                                                              u"tidy", u"stop", u"fix", u"get",
                                                              u"track", u"download", u"upload", u"label", u"park",
                                                              u"mark"};
    static constexpr std::u16string_view kObjects[] = {u"it", u"them", u"me", u"us", u"him", u"her", u"the",
                                                       u"this", u"that", u"these", u"those", u"your", u"my",
                                                       u"our", u"all", u"any", u"everything", u"without", u"a"};
    if (std::ranges::find(kAlsoDescribing, first) != std::end(kAlsoDescribing) &&
        std::ranges::find(kObjects, second) == std::end(kObjects) && !(first == u"stop" && second.ends_with(u"ing"))) {
        return std::u16string(sentence);
    }
    std::u16string out = u"Please ";
    if (startsUppercase(sentence.substr(0, 1)) && !isAllUppercase(sentence.substr(words[0].begin, words[0].end))) {
        out += folded(sentence.substr(0, words[0].end));
        out += sentence.substr(words[0].end);
    } else {
        out += sentence;
    }
    return out;
}

}  // namespace penloom::platform::rephraser::local
