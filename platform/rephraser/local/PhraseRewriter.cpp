// Phrase replacement over ICU word tokens.
#include "platform/rephraser/local/PhraseRewriter.h"

#include <algorithm>

#include "platform/basalis/Utf16.h"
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
    const auto followsSentenceEnd = [&](std::size_t s) {
        if (s == 0) return false;
        const std::u16string& before = foldedTokens[s - 1];
        return before == u"." || before == u"?" || before == u"!";
    };
    const auto matches = [&](const Rule& rule, std::size_t s) {
        const std::size_t count = rule.tokens.size();
        if (s + count > significant.size()) return false;
        if ((rule.flags & kSentenceStart) && s != sentenceStart && !followsSentenceEnd(s)) return false;
        if ((rule.flags & kWordFollows) && !complementFollows(s + count)) return false;
        if ((rule.flags & kNotBeforePlural) && s + count < significant.size() && isWordLike(s + count) &&
            isPluralNoun(foldedTokens[s + count])) {
            return false;
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (literal[s + k] || foldedTokens[s + k] != rule.tokens[k]) return false;
        }
        return true;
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
                // An aside between commas takes one of them: "which, honestly, was" gives "which was".
                while (!out.empty() && out.back() == u' ') out.pop_back();
                if (!out.empty() && out.back() == u',') out.pop_back();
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
