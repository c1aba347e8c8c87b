// The text-composition client's reply requests and the engine behind them.
#include <mutex>
#include <utility>

#include "platform/rephraser/LocalRejoindaEngine.h"
#include "platform/rephraser/RephraserClient.h"

namespace penloom::platform::rephraser {

namespace {

// This slot is separate from the rewrite engine's slot, so installing a reply engine and
// installing a rewrite engine do not affect each other. Its mutex guards every access to `engine`.
struct InstalledRejoindaEngine {
    std::mutex mutex;
    std::shared_ptr<RejoindaEngine> engine;
};

// The function-local static is built on first use, and C++11 makes that construction thread-safe.
InstalledRejoindaEngine& installedRejoinda() {
    static InstalledRejoindaEngine instance;
    return instance;
}

}  // namespace

// Passing nullptr clears the slot. current() then builds a new local reply engine instead of
// reusing an earlier one.
void RejoindaEngine::setCurrent(std::shared_ptr<RejoindaEngine> engine) {
    std::lock_guard lock(installedRejoinda().mutex);
    installedRejoinda().engine = std::move(engine);
}

// The local reply engine is created lazily under the lock, so callers racing on first use share
// one instance.
std::shared_ptr<RejoindaEngine> RejoindaEngine::current() {
    std::lock_guard lock(installedRejoinda().mutex);
    if (!installedRejoinda().engine) installedRejoinda().engine = std::make_shared<LocalRejoindaEngine>();
    return installedRejoinda().engine;
}

asio::awaitable<RejoindaQuestionnaireResult> RephraserClient::requestUserQuestionnaire(
    RPInputContextHistory history, DocumentFormat documentFormat, std::string replyType, Options options) const {
    // The engine is looked up at every call, unlike the rewrite requests, which use the engine
    // bound at construction. The local shared_ptr keeps it alive across the await even if
    // setCurrent replaces it meanwhile.
    const auto engine = RejoindaEngine::current();
    auto result =
        co_await engine->questionnaire(std::move(history), documentFormat, std::move(replyType), std::move(options));
    co_return result;
}

asio::awaitable<RejoindasResult> RephraserClient::requestLongFormRejoindas(RPInputContextHistory history,
                                                                           DocumentFormat documentFormat,
                                                                           std::string replyType,
                                                                           Options options) const {
    const auto engine = RejoindaEngine::current();
    // Passing nullopt for both the base response and the questionnaire selects the engine's
    // base-reply mode.
    auto result = co_await engine->longFormReply(std::move(history), documentFormat, std::move(replyType),
                                                 std::nullopt, std::nullopt, std::move(options));
    co_return result;
}

asio::awaitable<RejoindasResult> RephraserClient::requestLongFormRejoindas(
    RPInputContextHistory history, DocumentFormat documentFormat, std::string replyType, std::string baseResponse,
    RPRejoindaUserQuestionnaire userFilledQuestionnaire, Options options) const {
    const auto engine = RejoindaEngine::current();
    // Wrapping both in optional makes them present, which selects the reply-from-answers mode. An
    // empty baseResponse string still counts as present.
    std::optional<std::string> base = std::move(baseResponse);
    std::optional<RPRejoindaUserQuestionnaire> filled = std::move(userFilledQuestionnaire);
    auto result = co_await engine->longFormReply(std::move(history), documentFormat, std::move(replyType),
                                                 std::move(base), std::move(filled), std::move(options));
    co_return result;
}

}  // namespace penloom::platform::rephraser
