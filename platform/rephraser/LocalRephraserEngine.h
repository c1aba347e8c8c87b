// The local text-composition engine that stands in for the platform's
// models: review by Hunspell and plain rules, deterministic rewrites per
// type, computed on the thread pool. Tests and the application configure
// it here (pauses, limits) and can make each operation fail with any code of
// the client's error domain.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>

#include "platform/dispatch/Clock.h"
#include "platform/rephraser/RephraserEngine.h"
#include "platform/rephraser/RephraserError.h"

namespace penloom::platform::rephraser {

class LocalRephraserEngine final : public RephraserEngine {
public:
    struct Settings {
        // Between two partial rewrites, on the clock in use (dispatch/Clock.h); none by default.
        dispatch::Clock::Duration pauseBetweenPieces{};
        // Unknown words of one review that get Hunspell's slow search when no
        // fix is one slip away; those past it are flagged without a fix.
        std::size_t suggestionLookupLimit = 32;
        // Longest text a rewrite accepts, in words.
        std::size_t maximumRewriteWords = 5000;
    };

    enum class Operation { actualRange, review, rewrite };

    // Makes every later request of an operation fail with `code`: the range
    // lookup throws it; a stream yields `afterElements` elements (all it has,
    // when it has fewer) and then ends with it.
    struct InjectedFailure {
        RephraserErrorCode code = RephraserErrorCode::modelExecution;
        std::size_t afterElements = 0;
    };

    LocalRephraserEngine();
    explicit LocalRephraserEngine(Settings settings);

    const Settings& settings() const { return settings_; }

    // Thread-safe.
    void injectFailure(Operation operation, InjectedFailure failure);
    void clearInjectedFailures();

    asio::awaitable<basalis::TextRange> actualRange(basalis::AttributedString text, basalis::TextRange range,
                                                    std::optional<RewriteType> rewriteType,
                                                    basalis::PlainDictionary options) override;
    dispatch::AsyncThrowingStream<ReviewStreamElement> review(const basalis::AttributedString& text,
                                                              basalis::TextRange range,
                                                              const basalis::PlainDictionary& options) override;
    dispatch::AsyncThrowingStream<PartialRewrite> rewrite(const basalis::AttributedString& text,
                                                          basalis::TextRange range, RewriteType rewriteType,
                                                          const basalis::PlainDictionary& options) override;
    // Loads a spell checker for the first request (which waits for it rather
    // than loading its own) and ICU's segmentation data.
    void prewarm(const std::vector<RewriteType>& rewriteTypes) override;

private:
    std::optional<InjectedFailure> injectedFailure(Operation operation) const;

    const Settings settings_;
    mutable std::mutex mutex_;
    std::map<Operation, InjectedFailure> failures_;
};

}  // namespace penloom::platform::rephraser
