// A text-composition engine for tests: it records every request with its
// options and answers from a script the test writes (ranges, partial
// rewrites, review elements, failures), or holds a stream open so that the
// test feeds it while the tool under test waits. Install it with
// RephraserEngineOverride. Main-thread only, as the tools call it.
#pragma once

#include <deque>
#include <exception>
#include <optional>
#include <vector>

#include "platform/rephraser/RephraserEngine.h"

namespace penloom::testing {

class ScriptedRephraserEngine final : public platform::rephraser::RephraserEngine {
public:
    struct ActualRangeCall {
        platform::basalis::AttributedString text;
        platform::basalis::TextRange range;
        std::optional<platform::rephraser::RewriteType> rewriteType;
        platform::basalis::PlainDictionary options;
    };
    struct RewriteCall {
        platform::basalis::AttributedString text;
        platform::basalis::TextRange range;
        platform::rephraser::RewriteType rewriteType;
        platform::basalis::PlainDictionary options;
    };
    struct ReviewCall {
        platform::basalis::AttributedString text;
        platform::basalis::TextRange range;
        platform::basalis::PlainDictionary options;
    };

    // The answer to one range look-up: a range, or a failure.
    struct RangeAnswer {
        std::optional<platform::basalis::TextRange> range;
        std::exception_ptr failure;
    };
    // The answer to one stream request: its elements, then an end or the
    // failure; or, when `hold` is set, an open stream whose producer side
    // lands in heldRewrites / heldReviews.
    template <class Element>
    struct StreamScript {
        std::vector<Element> elements;
        std::exception_ptr failure;
        bool hold = false;
    };
    using RewriteScript = StreamScript<platform::rephraser::PartialRewrite>;
    using ReviewScript = StreamScript<platform::rephraser::ReviewStreamElement>;

    // Answers are used once each, in order. Without one, a range look-up
    // returns the range it was given, a rewrite replaces the whole range with
    // the text in upper case in one partial result, and a review ends at once.
    void scriptActualRange(RangeAnswer answer) { rangeAnswers_.push_back(std::move(answer)); }
    void scriptRewrite(RewriteScript script) { rewriteScripts_.push_back(std::move(script)); }
    void scriptReview(ReviewScript script) { reviewScripts_.push_back(std::move(script)); }

    std::vector<ActualRangeCall> actualRangeCalls;
    std::vector<RewriteCall> rewriteCalls;
    std::vector<ReviewCall> reviewCalls;
    std::vector<platform::dispatch::AsyncThrowingStream<platform::rephraser::PartialRewrite>::Continuation>
        heldRewrites;
    std::vector<platform::dispatch::AsyncThrowingStream<platform::rephraser::ReviewStreamElement>::Continuation>
        heldReviews;
    int prewarmCount = 0;

    asio::awaitable<platform::basalis::TextRange> actualRange(platform::basalis::AttributedString text,
                                                              platform::basalis::TextRange range,
                                                              std::optional<platform::rephraser::RewriteType> rewriteType,
                                                              platform::basalis::PlainDictionary options) override;
    platform::dispatch::AsyncThrowingStream<platform::rephraser::ReviewStreamElement> review(
        const platform::basalis::AttributedString& text, platform::basalis::TextRange range,
        const platform::basalis::PlainDictionary& options) override;
    platform::dispatch::AsyncThrowingStream<platform::rephraser::PartialRewrite> rewrite(
        const platform::basalis::AttributedString& text, platform::basalis::TextRange range,
        platform::rephraser::RewriteType rewriteType, const platform::basalis::PlainDictionary& options) override;
    void prewarm(const std::vector<platform::rephraser::RewriteType>& rewriteTypes) override;

private:
    std::deque<RangeAnswer> rangeAnswers_;
    std::deque<RewriteScript> rewriteScripts_;
    std::deque<ReviewScript> reviewScripts_;
};

}  // namespace penloom::testing
