// The local generative model: deterministic writing (local/DraftWriter) run
// on the thread pool, answers streamed without pauses unless a test sets
// one, documents registered when the file can be read; an answer written
// while a picture is registered carries a notice that the picture was not
// seen. Tests can make it refuse sessions, fail turns with a generative
// error, or refuse termination.
#pragma once

#include <mutex>
#include <optional>

#include "platform/draftbench/GenerativeEngine.h"
#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::draftbench {

class LocalGenerativeEngine final : public GenerativeEngine {
public:
    struct Settings {
        dispatch::Clock::Duration pauseBetweenFragments = dispatch::Clock::Duration::zero();
    };

    struct InjectedFailures {
        bool refuseSessions = false;
        bool refuseTermination = false;
        // Every turn fails with this error type.
        std::optional<toolcraft::GenerativeError::ErrorType> turnFailure;
    };

    LocalGenerativeEngine();
    explicit LocalGenerativeEngine(Settings settings);

    // Thread-safe.
    void injectFailures(InjectedFailures failures);

    bool makeSession(const SessionConfiguration& configuration) override;
    asio::awaitable<ModelStep> respond(ModelRequest request) override;
    asio::awaitable<void> registerDocument(cognigate::DocumentResource document,
                                           std::function<void(float)> progress) override;
    asio::awaitable<void> unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents) override;
    bool terminateSession(const std::string& identifier) override;
    dispatch::Clock::Duration pauseBetweenFragments() const override { return settings_.pauseBetweenFragments; }

private:
    InjectedFailures failures() const;

    const Settings settings_;
    mutable std::mutex mutex_;
    InjectedFailures failures_;
};

}  // namespace penloom::platform::draftbench
