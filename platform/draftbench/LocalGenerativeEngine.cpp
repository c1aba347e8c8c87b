// The local generative model's steps, documents and failures.
#include "platform/draftbench/LocalGenerativeEngine.h"

#include <fstream>

#include "platform/dispatch/ThreadPool.h"
#include "platform/draftbench/local/DraftWriter.h"

namespace penloom::platform::draftbench {

using toolcraft::GenerativeError;

LocalGenerativeEngine::LocalGenerativeEngine() : LocalGenerativeEngine(Settings{}) {}

LocalGenerativeEngine::LocalGenerativeEngine(Settings settings) : settings_(settings) {}

void LocalGenerativeEngine::injectFailures(InjectedFailures failures) {
    std::lock_guard lock(mutex_);
    failures_ = failures;
}

LocalGenerativeEngine::InjectedFailures LocalGenerativeEngine::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

bool LocalGenerativeEngine::makeSession(const SessionConfiguration& configuration) {
    return !failures().refuseSessions && !configuration.tokenGeneratorConfig.preferredModelBundles.empty();
}

asio::awaitable<ModelStep> LocalGenerativeEngine::respond(ModelRequest request) {
    if (const auto failure = failures().turnFailure) throw GenerativeError(*failure);
    auto work = [request = std::move(request)] { return local::writeStep(request); };
    ModelStep step = co_await dispatch::runOnPool(std::move(work));
    co_return step;
}

asio::awaitable<void> LocalGenerativeEngine::registerDocument(cognigate::DocumentResource document,
                                                              std::function<void(float)> progress) {
    auto readable = [path = document.url] { return std::ifstream(path, std::ios::binary).good(); };
    const bool canRead = co_await dispatch::runOnPool(std::move(readable));
    if (!canRead) throw GenerativeError(GenerativeError::ErrorType::unknown);
    progress(1.0F);
}

asio::awaitable<void> LocalGenerativeEngine::unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier>) {
    co_return;
}

bool LocalGenerativeEngine::terminateSession(const std::string&) { return !failures().refuseTermination; }

}  // namespace penloom::platform::draftbench
