// A generative engine for tests: it records every request the sessions make
// and answers step by step from a script (a tool call, an answer with images,
// notices or a broken stream, or a failure), or, past the script, with a
// fixed answer that fills the schema's text fields with "Scripted answer."
// It can refuse sessions and termination and fail document registration and
// unregistration. Install it with GenerativeEngineOverride. Main-thread only.
#pragma once

#include <deque>
#include <functional>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "platform/draftbench/GenerativeEngine.h"

namespace penloom::testing {

class ScriptedGenerativeEngine final : public platform::draftbench::GenerativeEngine {
public:
    using Step = std::variant<platform::draftbench::ModelToolCall, platform::draftbench::ModelAnswer, std::exception_ptr>;

    // Steps are used once each, in order, across all sessions.
    void script(Step step) { steps_.push_back(std::move(step)); }
    // An answer whose value is the given JSON.
    void scriptAnswer(nlohmann::ordered_json value) {
        platform::draftbench::ModelAnswer answer;
        answer.value = std::move(value);
        script(std::move(answer));
    }

    // An image segment whose data arrives after `delay`, or fails with `failure`.
    static platform::streamweave::PromptCompletion::ImageContent image(
        std::vector<std::uint8_t> data, platform::dispatch::Clock::Duration delay = {},
        std::exception_ptr failure = nullptr);

    bool refuseSessions = false;
    bool refuseTermination = false;
    // Used once each, in order, by document registrations; nullptr registers.
    std::deque<std::exception_ptr> registrationFailures;
    std::exception_ptr unregistrationFailure;
    // Run while a registration or an unregistration is under way, as a
    // person acting meanwhile would.
    std::function<void()> duringRegistration;
    std::function<void()> duringUnregistration;
    platform::dispatch::Clock::Duration fragmentPause{};

    std::vector<platform::draftbench::SessionConfiguration> sessions;
    std::vector<platform::draftbench::ModelRequest> requests;
    std::vector<std::string> terminated;
    std::vector<std::vector<platform::cognigate::DocumentResourceIdentifier>> unregistered;

    bool makeSession(const platform::draftbench::SessionConfiguration& configuration) override;
    asio::awaitable<platform::draftbench::ModelStep> respond(platform::draftbench::ModelRequest request) override;
    asio::awaitable<void> registerDocument(platform::cognigate::DocumentResource document,
                                           std::function<void(float)> progress) override;
    asio::awaitable<void> unregisterDocuments(
        std::vector<platform::cognigate::DocumentResourceIdentifier> documents) override;
    bool terminateSession(const std::string& identifier) override;
    platform::dispatch::Clock::Duration pauseBetweenFragments() const override { return fragmentPause; }

private:
    std::deque<Step> steps_;
};

}  // namespace penloom::testing
