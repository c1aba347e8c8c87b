// The text-composition client and the engine it is bound to.
#include "platform/rephraser/RephraserClient.h"

#include <mutex>
#include <utility>

#include "platform/rephraser/LocalRephraserEngine.h"

namespace penloom::platform::rephraser {

namespace {

// This is the process-wide slot for the engine that new clients bind to. Every read and write of
// `engine` happens under `mutex`.
struct InstalledEngine {
    std::mutex mutex;
    std::shared_ptr<RephraserEngine> engine;
};

// As a function-local static, the slot is built on first use, whatever the static initialisation
// order across files. C++11 makes that construction thread-safe.
InstalledEngine& installed() {
    static InstalledEngine instance;
    return instance;
}

}  // namespace

// The client copies the engine installed right now. A later setEngine does not change it.
RephraserClient::RephraserClient() : engine_(engine()) {}

RephraserClient::RephraserClient(std::shared_ptr<RephraserEngine> engine) : engine_(std::move(engine)) {}

// Passing nullptr empties the slot. The next engine() call then builds a fresh local engine rather
// than reusing an earlier one.
void RephraserClient::setEngine(std::shared_ptr<RephraserEngine> engine) {
    std::lock_guard lock(installed().mutex);
    installed().engine = std::move(engine);
}

// The local engine is created lazily under the lock, so threads racing on first use all get the
// same instance.
std::shared_ptr<RephraserEngine> RephraserClient::engine() {
    std::lock_guard lock(installed().mutex);
    if (!installed().engine) installed().engine = std::make_shared<LocalRephraserEngine>();
    return installed().engine;
}

asio::awaitable<basalis::TextRange> RephraserClient::actualRangeForRewritingOrReview(
    basalis::AttributedString text, basalis::TextRange range, std::optional<RewriteType> rewriteType,
    Options options) const {
    // The local copy of the shared pointer keeps the engine alive across the suspension, even if
    // this client is destroyed while the range is awaited.
    const auto engine = engine_;
    const basalis::TextRange widened = co_await engine->actualRange(std::move(text), range, rewriteType, std::move(options));
    co_return widened;
}

dispatch::AsyncThrowingStream<ReviewStreamElement> RephraserClient::streamForReview(
    const basalis::AttributedString& text, basalis::TextRange range, const Options& options) const {
    // The call is synchronous and returns the engine's own stream. The stream's errors and its end
    // come straight from the engine.
    return engine_->review(text, range, options);
}

dispatch::AsyncThrowingStream<PartialRewrite> RephraserClient::streamForRewriting(const basalis::AttributedString& text,
                                                                                   basalis::TextRange range,
                                                                                   RewriteType rewriteType,
                                                                                   const Options& options) const {
    return engine_->rewrite(text, range, rewriteType, options);
}

// This goes to the engine bound at construction. After a setEngine, prewarming still warms this
// client's engine, not the newly installed one.
void RephraserClient::requestPrewarming(const std::vector<RewriteType>& rewriteTypes) const {
    engine_->prewarm(rewriteTypes);
}

}  // namespace penloom::platform::rephraser
