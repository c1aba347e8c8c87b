// The casual-register lexicon: word classes and the clause positions that
// make a word casual.
#include "platform/rephraser/local/CasualRegister.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <unicode/uchar.h>

#include "platform/rephraser/local/RewriteStyles.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

using Words = std::initializer_list<std::u16string_view>;

bool isOneOf(std::u16string_view word, Words list) { return std::ranges::find(list, word) != list.end(); }

// The words and punctuation of a sentence, folded, with where they stand.
struct CasualToken {
    std::size_t begin;
    std::size_t end;
    std::u16string word;   // folded; punctuation as itself
    bool isWord;
    bool isNumber;
};

// Words that address the reader rather than name anyone in the clause.
constexpr Words kVocatives = {u"mate", u"mates", u"guys", u"folks", u"dude", u"dudes", u"buddy", u"pal",
                              u"bro", u"lads", u"fella", u"hun"};
constexpr Words kPluralVocatives = {u"mates", u"guys", u"folks", u"dudes", u"lads"};
constexpr Words kGreetings = {u"hi", u"hey", u"hello", u"hiya", u"heya", u"yo", u"morning", u"evening"};
// Before a word these make it a noun of the clause, not someone addressed.
constexpr Words kNounMarkers = {u"the", u"a", u"an", u"these", u"those", u"my", u"our", u"your", u"their",
                                u"his", u"her", u"some", u"all", u"other", u"to", u"for", u"with", u"of",
                                u"from", u"by", u"at", u"about", u"you", u"two", u"three", u"both", u"nice",
                                u"good", u"great", u"old", u"young"};
// Before a word these describe it as someone spoken of ("the new guys").
constexpr Words kDescribingWords = {u"new", u"same", u"best", u"few", u"several", u"many", u"other", u"four", u"five"};
// Words after which "like" is a verb or a comparison ("would like", "looks like").
constexpr Words kLikeHeads = {u"would", u"i'd", u"we'd", u"you'd", u"they'd", u"i", u"you", u"we", u"they",
                              u"look", u"looks", u"looked", u"sound", u"sounds", u"sounded", u"seem", u"seems",
                              u"feel", u"feels", u"felt", u"not", u"don't", u"didn't", u"doesn't", u"just",
                              u"more", u"much", u"something", u"anything", u"nothing", u"really", u"also"};
constexpr Words kDeterminers = {u"a", u"an", u"the", u"this", u"that", u"these", u"those", u"my", u"your",
                                u"our", u"their", u"his", u"her", u"its", u"some", u"any", u"no", u"every"};
constexpr Words kWhWords = {u"when", u"where", u"what", u"who", u"how", u"why", u"if", u"whether"};
constexpr Words kBeForms = {u"is", u"was", u"are", u"were", u"be", u"been", u"it's", u"that's", u"which's"};
constexpr Words kHedgesAfterLike = {u"maybe", u"perhaps", u"probably", u"literally", u"basically", u"so",
                                    u"honestly", u"totally", u"really"};
constexpr Words kMeasures = {u"hour", u"minute", u"second", u"day", u"week", u"month", u"year", u"mile",
                             u"dozen", u"hundred", u"thousand", u"million", u"few", u"couple", u"half"};
// Intensifiers of chat; the swearing ones simply go.
constexpr Words kSlangIntensifiers = {u"super", u"mega", u"crazy", u"insanely", u"ridiculously", u"uber",
                                      u"dead", u"proper", u"well", u"mad", u"wicked"};
constexpr Words kSwearIntensifiers = {u"bloody", u"damn", u"damned", u"freaking", u"frigging", u"friggin"};
// Adjectives and adverbs an intensifier commonly strengthens.
constexpr Words kGradables = {
    u"busy", u"good", u"bad", u"keen", u"excited", u"happy", u"quick", u"quickly", u"late", u"early",
    u"expensive", u"cheap", u"helpful", u"useful", u"important", u"tired", u"hard", u"easy", u"difficult",
    u"close", u"pleased", u"grateful", u"sorry", u"nice", u"small", u"big", u"long", u"short", u"slow", u"fast",
    u"high", u"low", u"tight", u"hot", u"cold", u"interesting", u"impressed", u"impressive", u"tricky",
    u"simple", u"clear", u"strong", u"sure", u"great", u"popular", u"proud", u"lucky", u"full", u"quiet",
    u"friendly", u"positive", u"stressful", u"annoyed", u"worried", u"confused", u"relieved", u"successful"};
constexpr Words kComparatives = {u"more", u"less", u"too", u"better", u"worse", u"over", u"ahead", u"behind",
                                 u"beyond", u"under", u"above", u"below", u"off"};
// Words before "way" that make it the noun ("the way better products work").
constexpr Words kWayAsNoun = {u"the", u"a", u"this", u"that", u"which", u"no", u"any", u"one", u"other",
                              u"same", u"each", u"every", u"my", u"our", u"your", u"their", u"his", u"her"};
constexpr Words kThanks = {u"thank", u"thanks"};
constexpr Words kBigWords = {u"massive", u"huge", u"big", u"enormous", u"giant", u"whopping"};
// Objects a phrasal verb may hold between its verb and its particle.
constexpr Words kPronounObjects = {u"it", u"them", u"this", u"that", u"these", u"those", u"him", u"her",
                                   u"me", u"us", u"everything", u"something", u"things"};
// What may follow a particle that closes a separated phrasal verb.
constexpr Words kAfterParticle = {u"a", u"by", u"until", u"till", u"for", u"to", u"on", u"before", u"after",
                                  u"today", u"tomorrow", u"now", u"soon", u"please", u"asap", u"first",
                                  u"again", u"if", u"when", u"and", u"so", u"slightly"};

// Words after a particle that show the verb has no object there.
constexpr Words kNoObjectAfterParticle = {u"there", u"here", u"of", u"at", u"with", u"every", u"each", u"next",
                                          u"last", u"today", u"tomorrow", u"tonight", u"on", u"by", u"before",
                                          u"after", u"until", u"till", u"for", u"during", u"within", u"again",
                                          u"later", u"soon", u"now", u"in", u"and", u"or", u"but"};

// A casual phrasal verb in its four forms, and the formal verb in the same forms.
struct PhrasalVerb {
    std::array<std::u16string_view, 4> casual;   // base, -s, past, -ing
    std::u16string_view particle;
    std::array<std::u16string_view, 4> formal;
};

constexpr PhrasalVerb kPhrasalVerbs[] = {
    {{u"bump", u"bumps", u"bumped", u"bumping"}, u"up", {u"increase", u"increases", u"increased", u"increasing"}},
    {{u"sort", u"sorts", u"sorted", u"sorting"}, u"out", {u"resolve", u"resolves", u"resolved", u"resolving"}},
    {{u"figure", u"figures", u"figured", u"figuring"}, u"out", {u"determine", u"determines", u"determined", u"determining"}},
    {{u"put", u"puts", u"put", u"putting"}, u"off", {u"postpone", u"postpones", u"postponed", u"postponing"}},
    {{u"call", u"calls", u"called", u"calling"}, u"off", {u"cancel", u"cancels", u"cancelled", u"cancelling"}},
    {{u"wrap", u"wraps", u"wrapped", u"wrapping"}, u"up", {u"conclude", u"concludes", u"concluded", u"concluding"}},
    {{u"kick", u"kicks", u"kicked", u"kicking"}, u"off", {u"begin", u"begins", u"began", u"beginning"}},
    {{u"send", u"sends", u"sent", u"sending"}, u"over", {u"send", u"sends", u"sent", u"sending"}},
    {{u"fill", u"fills", u"filled", u"filling"}, u"in", {u"complete", u"completes", u"completed", u"completing"}},
    {{u"fill", u"fills", u"filled", u"filling"}, u"out", {u"complete", u"completes", u"completed", u"completing"}},
    {{u"hand", u"hands", u"handed", u"handing"}, u"in", {u"submit", u"submits", u"submitted", u"submitting"}},
    {{u"look", u"looks", u"looked", u"looking"}, u"over", {u"review", u"reviews", u"reviewed", u"reviewing"}},
    {{u"check", u"checks", u"checked", u"checking"}, u"out", {u"review", u"reviews", u"reviewed", u"reviewing"}},
};

std::vector<CasualToken> casualTokensOf(std::u16string_view sentence, Segmenter& segmenter) {
    std::vector<Token> tokens;
    segmenter.tokenize(sentence, tokens);
    std::vector<CasualToken> out;
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::space || token.kind == TokenKind::lineBreak) continue;
        std::u16string word = folded(sentence.substr(token.begin, token.end - token.begin));
        std::replace(word.begin(), word.end(), u'\u2019', u'\'');
        out.push_back({token.begin, token.end, std::move(word), token.kind == TokenKind::word,
                       token.kind == TokenKind::number});
    }
    return out;
}

// An edit of whole tokens [first, last] to `replacement` (empty: they go).
struct TokenEdit {
    std::size_t first;
    std::size_t last;
    std::u16string replacement;
};

class FormalReading {
public:
    FormalReading(std::u16string_view sentence, Segmenter& segmenter)
        : sentence_(sentence), tokens_(casualTokensOf(sentence, segmenter)) {}

    std::u16string result() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (!tokens_[i].isWord || taken(i)) continue;
            readVocative(i) || readLike(i) || readIntensifier(i) || readPhrasalVerb(i);
        }
        if (edits_.empty()) return std::u16string(sentence_);
        std::ranges::sort(edits_, {}, &TokenEdit::first);
        std::u16string out;
        std::size_t consumed = 0;
        for (const TokenEdit& edit : edits_) {
            out.append(sentence_.substr(consumed, tokens_[edit.first].begin - consumed));
            std::u16string replacement = edit.replacement;
            // A replacement at the sentence's start takes its capital.
            if (!replacement.empty() && startsUppercase(sentence_.substr(tokens_[edit.first].begin, 1))) {
                replacement = capitalizedFirst(replacement);
            }
            out.append(replacement);
            consumed = tokens_[edit.last].end;
        }
        out.append(sentence_.substr(consumed));
        std::u16string tidy = tidySpacing(out);
        // A sentence that lost its opening word starts with a capital all the same.
        if (!tidy.empty() && !sentence_.empty() && startsUppercase(sentence_.substr(0, 1)) && startsLowercaseOnly(tidy)) {
            std::size_t end = 0;
            while (end < tidy.size() && u_isalpha(tidy[end]) != 0) ++end;
            tidy.replace(0, end, capitalizedFirst(std::u16string_view(tidy).substr(0, end)));
        }
        return tidy;
    }

private:
    const std::u16string& at(std::size_t i) const {
        static const std::u16string kNone;
        return i < tokens_.size() ? tokens_[i].word : kNone;
    }
    bool isPunctuation(std::size_t i) const { return i < tokens_.size() && !tokens_[i].isWord && !tokens_[i].isNumber; }
    bool endsClause(std::size_t i) const { return i >= tokens_.size() || isPunctuation(i); }
    bool startsClause(std::size_t i) const { return i == 0 || isPunctuation(i - 1); }
    bool taken(std::size_t i) const {
        return std::ranges::any_of(edits_, [&](const TokenEdit& e) { return i >= e.first && i <= e.last; });
    }
    void edit(std::size_t first, std::size_t last, std::u16string replacement) {
        edits_.push_back({first, last, std::move(replacement)});
    }

    // "Kind regards mate", "Thanks, guys!", "Mate, the van ...": the word goes,
    // with the comma that set it off; after a greeting a group is "everyone".
    bool readVocative(std::size_t i) {
        if (!isOneOf(at(i), kVocatives)) return false;
        if (i == 0 && at(1) == u",") {
            edit(0, 1, u"");
            return true;
        }
        if (i > 0 && (isOneOf(at(i - 1), kNounMarkers) || isOneOf(at(i - 1), kDescribingWords))) {
            // "from you guys" speaks to the readers: "you" says it.
            if (at(i - 1) == u"you" && isOneOf(at(i), kPluralVocatives)) {
                edit(i, i, u"");
                return true;
            }
            // "I trained the two new guys": people the sentence speaks of, not to ("the guys" is the team).
            if (at(i) == u"guys" && at(i - 1) != u"the") {
                edit(i, i, u"people");
                return true;
            }
            return false;
        }
        if (i == 0 || !endsClause(i + 1)) return false;
        if (isOneOf(at(i - 1), kGreetings) && isOneOf(at(i), kPluralVocatives)) {
            edit(i, i, u"everyone");
        } else {
            edit(at(i - 1) == u"," ? i - 1 : i, i, u"");
        }
        return true;
    }

    // "for like an hour", "Like maybe 1200": before an amount "like" is
    // "about"; opening a clause, or after "is" before a word that is no noun
    // phrase ("which is like great news"), it only fills.
    bool readLike(std::size_t i) {
        if (at(i) != u"like" || (i > 0 && isOneOf(at(i - 1), kLikeHeads))) return false;
        std::size_t next = i + 1;
        const bool hedgeAfter = isOneOf(at(next), kHedgesAfterLike) && at(next) != u"so";
        if (hedgeAfter) ++next;
        const bool amount = next < tokens_.size() &&
                            (tokens_[next].isNumber || (at(next).size() == 1 && u_isdigit(at(next)[0]) == 0 &&
                                                        next + 1 < tokens_.size() && tokens_[next + 1].isNumber) ||
                             ((at(next) == u"a" || at(next) == u"an") && isOneOf(at(next + 1), kMeasures)));
        if (amount) {
            edit(i, next - 1, u"about");
            return true;
        }
        if (startsClause(i) && (hedgeAfter || at(i + 1) == u",")) {
            edit(i, at(i + 1) == u"," ? i + 1 : i, u"");
            return true;
        }
        if (i > 0 && isOneOf(at(i - 1), kBeForms) && next < tokens_.size() && tokens_[next].isWord &&
            !isOneOf(at(next), kDeterminers) && !isOneOf(at(next), kWhWords) && !isOneOf(at(next), kPronounObjects)) {
            edit(i, i, u"");
            return true;
        }
        return false;
    }

    // "way more" as "far more", "crazy busy" as "very busy", "a whopping
    // £1,240" as "£1,240", "a massive thank you" as "thank you".
    bool readIntensifier(std::size_t i) {
        const std::u16string& word = at(i);
        if (word == u"way" && (i == 0 || !isOneOf(at(i - 1), kWayAsNoun)) &&
            (isOneOf(at(i + 1), kComparatives) || (at(i + 1).size() > 4 && at(i + 1).ends_with(u"er") &&
                                                   isOneOf(at(i + 2), {u"than"})))) {
            edit(i, i, u"far");
            return true;
        }
        if (isOneOf(word, kBigWords)) {
            const bool article = i > 0 && (at(i - 1) == u"a" || at(i - 1) == u"an");
            const std::size_t first = article ? i - 1 : i;
            const bool amount = i + 1 < tokens_.size() &&
                                (tokens_[i + 1].isNumber ||
                                 (i + 2 < tokens_.size() && isPunctuation(i + 1) && tokens_[i + 2].isNumber));
            if (word == u"whopping" && amount) {
                edit(first, i, u"");
                return true;
            }
            // "a big thank you to" is thanks; "big thanks" is left to the phrase table.
            if (article && isOneOf(at(i + 1), kThanks)) {
                edit(first, i, u"");
                return true;
            }
            if (word == u"whopping") {
                edit(i, i, u"");
                return true;
            }
            return false;
        }
        // "freaking out" is a verb and its particle, left to the phrase table.
        if (isOneOf(word, kSwearIntensifiers) && i + 1 < tokens_.size() && tokens_[i + 1].isWord &&
            !isOneOf(at(i + 1), {u"out", u"up", u"off", u"over"})) {
            edit(i, i, u"");
            return true;
        }
        if (isOneOf(word, kSlangIntensifiers) && isOneOf(at(i + 1), kGradables)) {
            // "well good", "proper busy": only before a gradable word are these intensifiers.
            edit(i, i, u"very");
            return true;
        }
        return false;
    }

    // "bump it up" and "bump up the logo" as "increase it", "increase the
    // logo"; "put the meeting off" as "postpone the meeting" where the
    // particle closes the clause.
    bool readPhrasalVerb(std::size_t i) {
        for (const PhrasalVerb& verb : kPhrasalVerbs) {
            const auto form = std::ranges::find(verb.casual, std::u16string_view(at(i)));
            if (form == verb.casual.end()) continue;
            const std::u16string_view formal = verb.formal[static_cast<std::size_t>(form - verb.casual.begin())];
            // "put" is present and past alike: only after a modal or "to", or as an order, is it the base form.
            if (verb.casual[0] == verb.casual[2] && form == verb.casual.begin() && i > 0 &&
                !isOneOf(at(i - 1), {u"to", u"will", u"can", u"could", u"should", u"would", u"might", u"must",
                                     u"please", u"let's", u"i'll", u"we'll", u"don't", u","})) {
                return false;
            }
            if (at(i + 1) == verb.particle) {
                // "look over there", "takes an hour to fill in every Friday", "kick off 10.30": the particle
                // must lead to an object, not to a place or a time.
                if (endsClause(i + 2) || isOneOf(at(i + 2), kNoObjectAfterParticle) || tokens_[i + 2].isNumber) return false;
                edit(i, i + 1, std::u16string(formal));
                return true;
            }
            if (isOneOf(at(i + 1), kPronounObjects) && at(i + 2) == verb.particle &&
                (endsClause(i + 3) || isOneOf(at(i + 3), kAfterParticle))) {
                edit(i, i, std::u16string(formal));
                edit(i + 2, i + 2, u"");
                return true;
            }
            if (isOneOf(at(i + 1), kDeterminers)) {
                for (std::size_t particle = i + 3; particle <= i + 4 && particle < tokens_.size(); ++particle) {
                    if (at(particle) != verb.particle || !endsClause(particle + 1)) continue;
                    if (std::any_of(tokens_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                    tokens_.begin() + static_cast<std::ptrdiff_t>(particle),
                                    [](const CasualToken& t) { return !t.isWord; })) {
                        break;
                    }
                    edit(i, i, std::u16string(formal));
                    edit(particle, particle, u"");
                    return true;
                }
            }
        }
        return false;
    }

    std::u16string_view sentence_;
    std::vector<CasualToken> tokens_;
    std::vector<TokenEdit> edits_;
};

constexpr std::uint8_t kStart = kSentenceStart;

constexpr PhraseRule kCasualWords[] = {
    {"reckon", "believe"}, {"reckons", "believes"}, {"reckoned", "believed"}, {"cos", "because"},
    {"knackered", "worn out"}, {"chuffed", "delighted"}, {"gutted", "very disappointed"}, {"swamped", "very busy"},
    {"the guys", "the team"}, {"guy", "person"}, {"bloke", "man"}, {"quid", "pounds"}, {"fab", "excellent"}, {"brill", "excellent"},
    {"a tad", "slightly"}, {"shout out to", "thanks to"}, {"shout - out to", "thanks to"},
    {"cheers for", "thank you for"}, {"okay with", "acceptable to"}, {"ok with", "acceptable to"}, {"see ya then", "I look forward to seeing you then"},
    {"see ya soon", "I look forward to seeing you soon"}, {"see ya", "see you"}, {"cya", "see you"},
    {"ta", "Thank you", kStart}, {"ngl", ""}, {"innit", ""}, {"probs", "probably"}, {"defo", "definitely"},
    {"obvs", "obviously"}, {"convo", "conversation"}, {"pics", "pictures"}, {"pic", "picture"},
    {"outta", "out of"}, {"lotta", "a lot of"}, {"appt", "appointment"}, {"mins", "minutes"}, {"hrs", "hours"},
};

}  // namespace

std::u16string inFormalRegister(std::u16string_view sentence, Segmenter& segmenter) {
    return FormalReading(sentence, segmenter).result();
}

std::span<const PhraseRule> casualWordRules() { return kCasualWords; }

}  // namespace penloom::platform::rephraser::local
