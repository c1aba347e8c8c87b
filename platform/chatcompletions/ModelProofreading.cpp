// The model's proofreading, aligned with the text.
#include "platform/chatcompletions/ModelProofreading.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/basalis/Utf16.h"
#include "platform/chatcompletions/ChatAnswer.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ErrorMapping.h"
#include "platform/chatcompletions/PromptBook.h"
#include "platform/chatcompletions/RephraserResultOptions.h"
#include "platform/chatcompletions/TokenEstimate.h"
#include "platform/chatcompletions/WordAlignment.h"
#include "platform/dispatch/StreamProducer.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "platform/rephraser/local/ReviewGroups.h"
#include "platform/rephraser/local/Segmenter.h"
#include "platform/rephraser/local/SpellCheckerPool.h"
#include "platform/rephraser/local/TextCase.h"

namespace penloom::platform::chatcompletions {

namespace {

using basalis::PlainDictionary;
using basalis::PlainValue;
using basalis::TextRange;
using rephraser::ReviewStreamElement;
using rephraser::TextCheckingResult;
using rephraser::local::Segmenter;
using rephraser::local::Token;
using rephraser::local::TokenKind;

// The most tokens a paragraph's correction may insert and delete; past it
// the answer is no longer a proofreading of the paragraph.
constexpr std::size_t kMostEdits = 64;

// A line of text without its surrounding spaces and tabs: [begin, end) of the whole text.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Shrinks from both ends. A blank or empty line comes out with begin equal to end.
Line trimmed(std::u16string_view text, Line line) {
    while (line.begin < line.end && rephraser::local::isSpaceOrTab(text[line.begin])) ++line.begin;
    while (line.end > line.begin && rephraser::local::isSpaceOrTab(text[line.end - 1])) --line.end;
    return line;
}

// The answer's non-empty lines, trimmed; nullopt unless there are `expected` of them.
std::optional<std::vector<std::u16string>> answerLines(const std::string& answer, std::size_t expected) {
    // Works in UTF-16 so that the lines compare with the text's own code units.
    const std::u16string text = basalis::toUtf16(answer);
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    // The <= scans the stretch after the last line break too; an empty stretch there is skipped
    // like any blank line.
    while (start <= text.size()) {
        std::size_t stop = start;
        while (stop < text.size() && !rephraser::local::isLineBreak(text[stop])) ++stop;
        const Line line = trimmed(text, {start, stop});
        if (line.end > line.begin) {
            // One non-empty line beyond the expected count fails at once. For example, with two
            // expected, "A\n\nB\n" gives "A" and "B": the blank lines the request puts between
            // paragraphs are skipped.
            if (lines.size() == expected) return std::nullopt;
            lines.emplace_back(text.substr(line.begin, line.end - line.begin));
        }
        start = stop + 1;
    }
    if (lines.size() != expected) return std::nullopt;
    return lines;
}

// A correction of the original is not much longer or shorter than it.
bool isPlausibleLength(std::size_t original, std::size_t corrected) {
    // For an original of 20 units the correction may be 2 to 46 units (20 + 10 + 16). The 16 of
    // slack lets short lines change proportionally more.
    return corrected <= original + original / 2 + 16 && corrected * 2 + 16 >= original;
}

// Curly quotation marks around the UTF-8 text, for the descriptions.
std::string quoted(std::u16string_view text) { return "\u201C" + basalis::toUtf8(text) + "\u201D"; }

std::u16string withoutWhiteSpace(std::u16string_view text) {
    std::u16string result;
    for (const char16_t c : text) {
        if (!rephraser::local::isSpaceOrTab(c)) result.push_back(c);
    }
    return result;
}

// Numbers count as words, so changing a digit is not taken for punctuation.
bool isWordToken(const Token& token) { return token.kind == TokenKind::word || token.kind == TokenKind::number; }

struct Correction {
    TextRange range;  // in the whole text
    std::u16string replacement;
    std::string category;
    std::string description;
};

// Whether the dictionary knows a word.
using WordCheck = std::function<bool(std::u16string_view)>;

// The category and explanation of replacing `original` by the correction's
// replacement; the token spans are those of both sides, in their lines.
void describe(Correction& correction, std::u16string_view original, std::span<const Token> originalTokens,
              std::span<const Token> correctedTokens, std::u16string_view originalLine,
              std::u16string_view correctedLine, const WordCheck& isKnownWord) {
    // The checks run in order and the first match wins: spacing, capitalisation, spelling,
    // punctuation, then grammar.
    const std::u16string_view replacement = correction.replacement;
    const auto words = [](std::span<const Token> tokens, std::u16string_view line) {
        std::vector<std::u16string_view> result;
        for (const Token& token : tokens) {
            if (isWordToken(token)) result.push_back(line.substr(token.begin, token.end - token.begin));
        }
        return result;
    };
    // Equal once spaces and tabs are removed means only white space changed; a shorter replacement
    // means spaces were removed.
    if (withoutWhiteSpace(original) == withoutWhiteSpace(replacement)) {
        correction.category = "Spacing";
        correction.description = replacement.size() < original.size() ? "There are extra spaces here." : "A space is missing here.";
    } else if (rephraser::local::equalsIgnoringCase(original, replacement)) {
        correction.category = "Capitalization";
        correction.description = quoted(original) + " should be written " + quoted(replacement) + ".";
    } else if (originalTokens.size() == 1 && correctedTokens.size() == 1 && originalTokens[0].kind == TokenKind::word &&
               correctedTokens[0].kind == TokenKind::word && !isKnownWord(original)) {
        correction.category = "Spelling";
        correction.description = quoted(original) + " may be misspelled.";
    } else if (words(originalTokens, originalLine) == words(correctedTokens, correctedLine)) {
        correction.category = "Punctuation";
        correction.description = "The punctuation here may need a change.";
    } else {
        correction.category = "Grammar";
        // An empty replacement is a deletion.
        correction.description = replacement.empty() ? "Consider removing " + quoted(original) + "."
                                                     : "Consider " + quoted(replacement) + " instead of " + quoted(original) + ".";
    }
}

// The corrections that turn text[line] into `corrected`, in order and not
// overlapping; none when the two cannot be aligned within the cap.
std::vector<Correction> corrections(std::u16string_view text, Line line, std::u16string_view corrected,
                                    Segmenter& segmenter, const WordCheck& isKnownWord) {
    const std::u16string_view original = text.substr(line.begin, line.end - line.begin);
    // An unchanged line, or one whose length changed implausibly, yields no corrections at all.
    if (original == corrected || !isPlausibleLength(original.size(), corrected.size())) return {};
    std::vector<Token> originalTokens, correctedTokens;
    segmenter.tokenize(original, originalTokens);
    segmenter.tokenize(corrected, correctedTokens);
    const auto views = [](std::u16string_view line, const std::vector<Token>& tokens) {
        std::vector<std::u16string_view> result;
        result.reserve(tokens.size());
        for (const Token& token : tokens) result.push_back(line.substr(token.begin, token.end - token.begin));
        return result;
    };
    const std::vector<std::u16string_view> a = views(original, originalTokens);
    const std::vector<std::u16string_view> b = views(corrected, correctedTokens);
    // The runs index tokens of both sides; nullopt when the alignment would need more than
    // kMostEdits edits, and then the paragraph gets nothing.
    const std::optional<std::vector<ChangedRun>> runs = changedRuns(a, b, kMostEdits);
    if (!runs) return {};

    std::vector<Correction> result;
    std::size_t coveredUpTo = 0;
    for (ChangedRun run : *runs) {
        // An insertion takes a neighbouring token along, so that the host has
        // a stretch of text to mark: the one before it, unless that is white
        // space and a word or mark follows.
        if (run.originalBegin == run.originalEnd) {
            // For "is good" to "is very good", an insertion after the space with "good" after it
            // extends forward, marking "good" to be replaced by "very good" rather than marking
            // the bare space.
            const bool spaceBefore = run.originalBegin > 0 && originalTokens[run.originalBegin - 1].kind == TokenKind::space;
            const bool textAfter = run.originalEnd < a.size() && originalTokens[run.originalEnd].kind != TokenKind::space;
            // For "Hello world" to "Hello, world", the comma's insertion extends back, so "Hello"
            // is replaced by "Hello,".
            if (run.originalBegin > 0 && !(spaceBefore && textAfter)) {
                --run.originalBegin;
                --run.correctedBegin;
            } else if (run.originalEnd < a.size()) {
                ++run.originalEnd;
                ++run.correctedEnd;
            } else {
                // Reached only for an insertion into an original with no tokens: there is nothing
                // to mark.
                continue;
            }
        }
        const std::size_t begin = originalTokens[run.originalBegin].begin;
        // A run whose widened start falls inside the previous correction is dropped, which keeps
        // the corrections apart.
        if (begin < coveredUpTo) continue;
        const std::size_t end = originalTokens[run.originalEnd - 1].end;
        coveredUpTo = end;
        Correction correction;
        // Offsets within the line become offsets in the whole text.
        correction.range = {line.begin + begin, end - begin};
        // Without corrected tokens the run is a deletion, and the replacement stays empty.
        if (run.correctedBegin < run.correctedEnd) {
            const std::size_t from = correctedTokens[run.correctedBegin].begin;
            correction.replacement = std::u16string(corrected.substr(from, correctedTokens[run.correctedEnd - 1].end - from));
        }
        describe(correction, original.substr(begin, end - begin),
                 std::span(originalTokens).subspan(run.originalBegin, run.originalEnd - run.originalBegin),
                 std::span(correctedTokens).subspan(run.correctedBegin, run.correctedEnd - run.correctedBegin), original,
                 corrected, isKnownWord);
        result.push_back(std::move(correction));
    }
    return result;
}

PlainDictionary grammarDetail(const Correction& correction, std::size_t sentenceStart) {
    PlainDictionary detail;
    // The detail's range is relative to the sentence that holds it, not to the text.
    putOption(detail, rephraser::NSGrammarRange, TextRange{correction.range.location - sentenceStart, correction.range.length});
    putOption(detail, rephraser::NSGrammarCorrections, basalis::PlainList{PlainValue(basalis::toUtf8(correction.replacement))});
    putOption(detail, rephraser::NSGrammarUserCategory, correction.category);
    putOption(detail, rephraser::NSGrammarUserDescription, correction.description);
    return detail;
}

// One result per sentence of the paragraph that holds corrections, each
// correction with the sentence it starts in.
void addResults(std::u16string_view text, rephraser::local::Paragraph paragraph, const std::vector<Correction>& found,
                Segmenter& segmenter, std::vector<TextCheckingResult>& results) {
    if (found.empty()) return;
    std::vector<std::size_t> boundaries;
    // Boundaries are offsets within the paragraph; the loop below reads boundaries[sentence + 1],
    // so it relies on there being at least a start and an end.
    segmenter.sentenceBoundaries(text.substr(paragraph.begin, paragraph.end - paragraph.begin), boundaries);
    std::size_t sentence = 0;
    std::optional<TextRange> current;
    for (const Correction& correction : found) {
        const std::size_t local = correction.range.location - paragraph.begin;
        while (sentence + 2 < boundaries.size() && boundaries[sentence + 1] <= local) ++sentence;
        const TextRange sentenceRange{paragraph.begin + boundaries[sentence], boundaries[sentence + 1] - boundaries[sentence]};
        // Consecutive corrections in one sentence share a single result.
        if (current != sentenceRange) {
            results.push_back({rephraser::TextCheckingType::grammar, sentenceRange, {}});
            current = sentenceRange;
        }
        results.back().grammarDetails.emplace_back(grammarDetail(correction, sentenceRange.location));
    }
}

struct ReviewJob {
    ModelSettings settings;
    // Shared so that the coroutine and the alignment closure on the pool read one copy of the
    // text.
    std::shared_ptr<const std::u16string> text;
    TextRange range;
};

// Sends one request per review group and yields one element per group, including groups without
// paragraphs. The processed ranges run contiguously from range.location up to range.end().
// Failures come back as the returned exception_ptr, while cancellation is thrown.
asio::awaitable<std::exception_ptr> produceReview(ReviewJob job,
                                                  dispatch::AsyncThrowingStream<ReviewStreamElement>::Continuation out) {
    try {
        const std::u16string_view all = *job.text;
        const TextRange range = job.range;
        const auto paragraphs = rephraser::local::paragraphsIn(all, range.location, range.end());
        const auto groups = rephraser::local::reviewGroups(paragraphs, range);
        std::size_t processedUpTo = range.location;
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const bool last = k + 1 == groups.size();
            const auto [first, end] = groups[k];
            ReviewStreamElement element;
            // An empty group reports the whole requested range as its input.
            std::size_t inputBegin = range.location, inputEnd = range.end();
            std::size_t outputCharacters = 0;
            if (first < end) {
                inputBegin = paragraphs[first].begin;
                inputEnd = paragraphs[end - 1].end;
                std::vector<Line> lines;
                std::string asked;
                for (std::size_t p = first; p < end; ++p) {
                    lines.push_back(trimmed(all, {paragraphs[p].begin, paragraphs[p].end}));
                    // Paragraphs are joined by a blank line; answerLines then expects one
                    // non-empty line back for each paragraph.
                    if (!asked.empty()) asked += "\n\n";
                    asked += basalis::toUtf8(all.substr(lines.back().begin, lines.back().end - lines.back().begin));
                }
                nlohmann::json request = {{"messages",
                                           {{{"role", "system"}, {"content", prompts::proofreading()}},
                                            {{"role", "user"}, {"content", asked}}}}};
                // The whole answer is collected before any alignment starts.
                ChatAnswer answer = co_await ChatAnswer::collect(streamChatCompletion(job.settings, std::move(request)));
                outputCharacters = answer.content().size();
                // Aligning costs time in proportion to the text: off the main thread.
                auto align = [text = job.text, answer = std::move(answer), lines = std::move(lines),
                              group = std::vector(paragraphs.begin() + first, paragraphs.begin() + end)] {
                    std::vector<TextCheckingResult> results;
                    const auto corrected = answerLines(answer.content(), lines.size());
                    // A line count that differs from the paragraphs asked for gives the group no
                    // results, not an error.
                    if (!corrected) return results;
                    Segmenter segmenter;
                    std::optional<rephraser::local::SpellCheckerPool::Lease> lease;
                    bool noDictionary = false;
                    // A word replaced by another is a misspelling only when the dictionary does not know it.
                    const WordCheck isKnownWord = [&](std::u16string_view word) {
                        if (!lease && !noDictionary) {
                            try {
                                lease.emplace(rephraser::local::SpellCheckerPool::shared().borrow());
                            } catch (const std::exception&) {
                                noDictionary = true;
                            }
                        }
                        return lease && (*lease)->isCorrect(basalis::toUtf8(word));
                    };
                    for (std::size_t p = 0; p < lines.size(); ++p) {
                        addResults(*text, group[p], corrections(*text, lines[p], (*corrected)[p], segmenter, isKnownWord),
                                   segmenter, results);
                    }
                    return results;
                };
                element.results = co_await dispatch::runOnPool(std::move(align));
            }
            // The last group's processed range reaches range.end(), covering any text after the
            // final paragraph.
            const std::size_t processedEnd = last ? range.end() : inputEnd;
            element.processedRange = {processedUpTo, processedEnd - processedUpTo};
            processedUpTo = processedEnd;
            const std::u16string_view input =
                last ? all.substr(range.location, range.length) : all.substr(inputBegin, inputEnd - inputBegin);
            element.information = rephraserResultOptions(job.settings, basalis::toUtf8(input));
            putOption(element.information, rephraser::RPTextCompositionClientFinishedKey, last);
            // An empty group reports zero output tokens, since outputCharacters stays 0.
            putOption(element.information, rephraser::RPTextCompositionAssistantOptionKeyModelOutputTokenCount,
                      estimatedTokens(outputCharacters));
            // Yielding per group lets the host show results as each group finishes.
            out.yield(std::move(element));
        }
    } catch (...) {
        // A cancellation is rethrown rather than converted, so the reader sees it as a
        // cancellation.
        if (dispatch::isCancellation(std::current_exception())) throw;
        // Any other failure is returned as a RephraserError rather than thrown.
        co_return asRephraserError(std::current_exception());
    }
    // A null result means every group was produced.
    co_return nullptr;
}

}  // namespace

dispatch::AsyncThrowingStream<ReviewStreamElement> proofreadByModel(const ModelSettings& settings,
                                                                    const basalis::AttributedString& text, TextRange range) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<ReviewStreamElement>::makeStream();
    // An invalid range fails the stream at once with a range error, and no request is sent.
    if (!basalis::isValidRange(text.string(), range)) {
        continuation.fail(rephraser::RephraserError(rephraser::RephraserErrorCode::range));
        return std::move(stream);
    }
    // The string is copied into shared storage, so the work does not depend on the caller's
    // AttributedString once this returns.
    ReviewJob job{settings, std::make_shared<const std::u16string>(text.string()), range};
    dispatch::produceInto(continuation, produceReview(std::move(job), continuation));
    return std::move(stream);
}

}  // namespace penloom::platform::chatcompletions
