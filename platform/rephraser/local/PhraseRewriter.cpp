// Phrase replacement over ICU word tokens.
#include "platform/rephraser/local/PhraseRewriter.h"

#include <algorithm>
#include <span>

#include <unicode/uchar.h>

#include "platform/basalis/Utf16.h"
#include "platform/rephraser/local/Abbreviations.h"
#include "platform/rephraser/local/GrammarRules.h"
#include "platform/rephraser/local/LiteralSpans.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::rephraser::local {

namespace {

constexpr std::u16string_view kOpeners = u"\"'([\u201C\u2018";

// Adverbs that cannot carry a contracted verb when they end the clause: in
// "where it is now." the verb's complement has moved before it, and "it's"
// would be wrong.
constexpr std::u16string_view kClauseEndingAdverbs[] = {u"now",    u"then",    u"too",   u"again",
                                                        u"anyway", u"already", u"still", u"either"};

// Verbs that make a following "that" the subject of its clause ("I feel that
// is too much"), which a cut of "that" would leave without one.
constexpr std::u16string_view kFiniteVerbs[] = {
    u"is", u"was", u"are", u"were", u"has", u"had", u"have", u"will", u"would", u"can", u"could", u"should",
    u"may", u"might", u"must", u"does", u"did", u"isn't", u"wasn't", u"won't", u"wouldn't", u"doesn't",
    u"didn't", u"seems", u"sounds", u"looks", u"works", u"makes", u"means"};

// Words that take a complement after a preposition ("okay with everyone"):
// cut without it, the complement is stranded.
constexpr std::u16string_view kComplementTaking[] = {u"okay", u"ok", u"fine", u"alright", u"happy", u"good",
                                                     u"possible", u"sure", u"aware", u"grateful", u"ready"};
constexpr std::u16string_view kComplementPrepositions[] = {u"with", u"for", u"to", u"about", u"of", u"by"};

constexpr std::u16string_view kPrepositions[] = {u"like", u"of", u"with", u"for", u"about", u"than", u"at",
                                                 u"on", u"in", u"to", u"from", u"by", u"as"};

// Subjects that make a phrase a clause's lead-in rather than an aside.
constexpr std::u16string_view kSubjects[] = {u"i", u"we", u"it", u"this"};
// Words that make "at all" a quantity ("at all the branches", "at all six clinics"), not a hedge.
constexpr std::u16string_view kCountedFollowers[] = {u"the", u"our", u"your", u"their", u"its", u"these", u"those",
                                                     u"two", u"three", u"four", u"five", u"six", u"seven", u"eight",
                                                     u"nine", u"ten", u"eleven", u"twelve", u"twenty"};
// What a doubt only softens when it stands before it: a clause's subject or auxiliary, or a degree.
constexpr std::u16string_view kSoftenedOpenings[] = {
    u"i", u"we", u"you", u"they", u"he", u"she", u"it", u"this", u"that", u"there", u"is", u"are", u"was", u"were",
    u"should", u"could", u"would", u"will", u"can", u"might", u"may", u"must", u"not", u"too", u"slightly", u"rather",
    u"quite", u"somewhat"};
constexpr std::u16string_view kDegreeAfterA[] = {u"bit", u"little", u"lot", u"good", u"bad"};

bool isAmong(std::u16string_view word, std::span<const std::u16string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

}  // namespace

bool doubtOnlySoftens(std::u16string_view previous, std::u16string_view next, std::u16string_view after) {
    // "Could we consider maybe moving ..." proposes as softly without it.
    static constexpr std::u16string_view kModalsAndSubjects[] = {u"could", u"would", u"can", u"should", u"might",
                                                                 u"will", u"we", u"i", u"you", u"they", u"he",
                                                                 u"she", u"it", u"consider", u"considering"};
    // "consider maybe moving the review": a doubt on a proposal's action softens it.
    if (isAmong(previous, kModalsAndSubjects) || next.ends_with(u"ing")) return true;
    // "a" is a degree only as "a bit", "a little", ...: "maybe a day" is an amount.
    if (next == u"a") return isAmong(after, kDegreeAfterA);
    return isAmong(next, kSoftenedOpenings);
}

namespace {

std::vector<std::u16string> splitPhrase(std::string_view phrase) {
    std::vector<std::u16string> tokens;
    std::size_t start = 0;
    while (start < phrase.size()) {
        std::size_t end = phrase.find(' ', start);
        if (end == std::string_view::npos) end = phrase.size();
        if (end > start) tokens.push_back(folded(basalis::toUtf16(phrase.substr(start, end - start))));
        start = end + 1;
    }
    return tokens;
}

}  // namespace

PhraseRewriter::PhraseRewriter(std::span<const PhraseRule> rules) {
    rules_.reserve(rules.size());
    for (const PhraseRule& rule : rules) {
        rules_.push_back({splitPhrase(rule.phrase), basalis::toUtf16(rule.replacement), rule.flags,
                          rule.phrase == rule.replacement});
    }
    for (const Rule& rule : rules_) words_.insert(rule.tokens.begin(), rule.tokens.end());
    // Longest phrases first, so the first match found is the longest.
    std::stable_sort(rules_.begin(), rules_.end(),
                     [](const Rule& a, const Rule& b) { return a.tokens.size() > b.tokens.size(); });
    for (std::size_t r = 0; r < rules_.size(); ++r) {
        if (!rules_[r].tokens.empty()) rulesByFirstWord_[rules_[r].tokens.front()].push_back(r);
    }
}

bool PhraseRewriter::mentions(std::u16string_view word) const {
    return words_.contains(folded(word));
}

std::u16string PhraseRewriter::apply(std::u16string_view sentence, Segmenter& segmenter,
                                     bool typographicApostrophes) const {
    std::vector<Token> tokens;
    segmenter.tokenize(sentence, tokens);
    // Addresses, paths and code are no prose: "example.com/june-plan" stays as written.
    const std::vector<LiteralSpan> literals = literalSpans(sentence);
    std::vector<std::size_t> significant;
    std::vector<std::u16string> foldedTokens;
    std::vector<bool> literal;
    for (std::size_t i = 0, span = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::space || tokens[i].kind == TokenKind::lineBreak) continue;
        significant.push_back(i);
        foldedTokens.push_back(folded(sentence.substr(tokens[i].begin, tokens[i].end - tokens[i].begin)));
        while (span < literals.size() && literals[span].end <= tokens[i].begin) ++span;
        literal.push_back(span < literals.size() && literals[span].begin < tokens[i].end);
    }
    std::size_t sentenceStart = 0;
    while (sentenceStart < significant.size() && foldedTokens[sentenceStart].size() == 1 &&
           kOpeners.find(foldedTokens[sentenceStart][0]) != std::u16string_view::npos) {
        ++sentenceStart;
    }

    const auto isWordLike = [&](std::size_t s) {
        const TokenKind kind = tokens[significant[s]].kind;
        return kind == TokenKind::word || kind == TokenKind::number;
    };
    // Whether the words from `s` on can complete a contracted verb: any word,
    // unless it is an adverb that ends the clause.
    const auto complementFollows = [&](std::size_t s) {
        if (s >= significant.size() || !isWordLike(s)) return false;
        const bool endsClause = s + 1 >= significant.size() || !isWordLike(s + 1);
        const bool adverb =
            std::ranges::find(kClauseEndingAdverbs, foldedTokens[s]) != std::end(kClauseEndingAdverbs);
        return !(endsClause && adverb);
    };
    // A sentence the segmenter did not split off ("... this morning. theres a
    // couple ...", where a lower-case word follows the full stop) starts there too.
    // Not after an abbreviation's stop: "snacks, drinks etc. and the games" runs on.
    const auto followsSentenceEnd = [&](std::size_t s) {
        if (s == 0) return false;
        const std::u16string& before = foldedTokens[s - 1];
        if (before == u"." && s >= 2 && isRunningAbbreviation(foldedTokens[s - 2])) return false;
        return before == u"." || before == u"?" || before == u"!";
    };
    // Whether replacing a phrase that ends before `after` would break the
    // clause: a "that" cut before its verb, or a complement left stranded.
    const auto leavesClauseBroken = [&](const Rule& rule, std::size_t after) {
        if (rule.protects || after >= significant.size()) return false;
        const std::u16string& last = rule.tokens.back();
        const std::u16string& next = foldedTokens[after];
        const bool endsSentence = next == u"." || next == u"?" || next == u"!";
        // "like that" and "of that" hold the pronoun, which may go with its preposition.
        const bool pronounThat = rule.tokens.size() > 1 && isAmong(rule.tokens[rule.tokens.size() - 2], kPrepositions);
        if (last == u"that" && !pronounThat && !rule.replacement.ends_with(u"that") &&
            (isAmong(next, kFiniteVerbs) || endsSentence)) {
            return true;
        }
        return rule.replacement.empty() && isAmong(last, kComplementTaking) && isAmong(next, kComplementPrepositions);
    };
    const auto matches = [&](const Rule& rule, std::size_t s) {
        const std::size_t count = rule.tokens.size();
        if (s + count > significant.size()) return false;
        if ((rule.flags & kSentenceStart) && s != sentenceStart && !followsSentenceEnd(s)) return false;
        if ((rule.flags & kWordFollows) && !complementFollows(s + count)) return false;
        // "at all branches", "at all six clinics", "at all Westbury branches": a quantity, not a hedge.
        if ((rule.flags & kNotBeforePlural) && s + count < significant.size() && isWordLike(s + count) &&
            (isPluralNoun(foldedTokens[s + count]) || tokens[significant[s + count]].kind == TokenKind::number ||
             u_isupper(sentence[tokens[significant[s + count]].begin]) != 0 ||
             isAmong(foldedTokens[s + count], kCountedFollowers))) {
            return false;
        }
        if ((rule.flags & kOnlyBeforeClauseOrDegree) && s + count < significant.size() && isWordLike(s + count) &&
            !doubtOnlySoftens(s > 0 && isWordLike(s - 1) ? std::u16string_view(foldedTokens[s - 1]) : u"", foldedTokens[s + count],
                              s + count + 1 < significant.size() ? std::u16string_view(foldedTokens[s + count + 1]) : u"")) {
            return false;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (literal[s + k] || foldedTokens[s + k] != rule.tokens[k]) return false;
        }
        return !leavesClauseBroken(rule, s + count);
    };

    std::u16string out;
    out.reserve(sentence.size() + 16);
    std::size_t consumed = 0;
    for (std::size_t s = 0; s < significant.size();) {
        const Rule* match = nullptr;
        if (const auto candidates = rulesByFirstWord_.find(foldedTokens[s]); candidates != rulesByFirstWord_.end()) {
            for (const std::size_t r : candidates->second) {
                if (matches(rules_[r], s)) {
                    match = &rules_[r];
                    break;
                }
            }
        }
        if (!match) {
            ++s;
            continue;
        }
        const std::size_t count = match->tokens.size();
        std::size_t advance = count;
        bool opensSentence = false;
        const Token& first = tokens[significant[s]];
        const std::size_t begin = first.begin;
        const std::size_t end = tokens[significant[s + count - 1]].end;
        out.append(sentence.substr(consumed, begin - consumed));
        const std::u16string_view original = sentence.substr(begin, end - begin);
        if (match->protects) {
            out.append(original);
            consumed = end;
        } else if (match->replacement.empty()) {
            // With its opening phrase gone, the sentence starts at what follows.
            opensSentence = s == sentenceStart;
            consumed = end;
            std::size_t next = significant[s + count - 1] + 1;
            while (next < tokens.size() && tokens[next].kind == TokenKind::space) consumed = tokens[next++].end;
            // A phrase that opened the sentence takes its comma with it.
            if (s == sentenceStart && s + count < significant.size() && foldedTokens[s + count] == u",") {
                consumed = tokens[significant[s + count]].end;
                next = significant[s + count] + 1;
                // The comma is taken: no later rule may start on it.
                advance = count + 1;
                while (next < tokens.size() && tokens[next].kind == TokenKind::space) consumed = tokens[next++].end;
            } else if (s > 0 && foldedTokens[s - 1] == u"," && s + count < significant.size() &&
                       foldedTokens[s + count] == u",") {
                // An aside between commas takes one of them: "which, honestly, was" gives "which was";
                // a cut lead-in with a subject of its own leaves the comma before it ("Dear Priya, [I am
                // writing to say that,] because ...").
                const bool clauseFollows = isAmong(match->tokens.front(), kSubjects);
                while (!out.empty() && out.back() == u' ') out.pop_back();
                if (!out.empty() && out.back() == u',' && !clauseFollows) out.pop_back();
                if (clauseFollows) out.push_back(u' ');
                consumed = tokens[significant[s + count]].end;
                advance = count + 1;
            }
        } else {
            std::u16string replacement = match->replacement;
            if (typographicApostrophes) std::replace(replacement.begin(), replacement.end(), u'\'', u'\u2019');
            const std::u16string_view firstWord = sentence.substr(first.begin, first.end - first.begin);
            // An acronym inside a sentence ("ASAP") does not capitalise its
            // expansion, nor does the pronoun ("I think we" gives "we").
            const bool pronoun = firstWord == u"I";
            // A sentence the segmenter ran on ("... check em. lmk if ...") starts with a capital too.
            if ((startsUppercase(firstWord) &&
                 (s == sentenceStart || (firstWord.size() == 1 && !pronoun) || !isAllUppercase(firstWord))) ||
                followsSentenceEnd(s)) {
                replacement = capitalizedFirst(replacement);
            }
            out.append(replacement);
            consumed = end;
        }
        s += advance;
        if (opensSentence) sentenceStart = s;
    }
    out.append(sentence.substr(consumed));
    return out;
}

}  // namespace penloom::platform::rephraser::local
