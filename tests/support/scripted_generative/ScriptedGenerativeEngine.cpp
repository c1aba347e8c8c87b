// The scripted generative engine.
#include "tests/support/scripted_generative/ScriptedGenerativeEngine.h"

#include <utility>

#include "platform/dispatch/Sleep.h"

namespace penloom::testing {
namespace {

namespace draftbench = platform::draftbench;

// Builds a minimal value for a JSON schema: each string property becomes "Scripted answer.", each
// array becomes [], each object is filled recursively, and every other type is left out; for
// example
// {"properties":{"title":{"type":"string"},"tags":{"type":"array"},"n":{"type":"integer"}}} gives
// {"title":"Scripted answer.","tags":[]}.
nlohmann::ordered_json filled(const nlohmann::ordered_json& schema) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    // A schema without properties, including a nested object schema, yields {} rather than null;
    // this check also has to come first, because const operator[] must not be used with an absent
    // key.
    if (!schema.contains("properties")) return value;
    for (const auto& [name, field] : schema["properties"].items()) {
        // A property without a "type" reads as "" and is skipped.
        const std::string type = field.value("type", "");
        if (type == "string") value[name] = "Scripted answer.";
        else if (type == "array") value[name] = nlohmann::ordered_json::array();
        else if (type == "object") value[name] = filled(field);
    }
    return value;
}

}  // namespace

// The data is moved into the coroutine lambda, so each await of the returned content yields its
// own copy of those bytes.
platform::streamweave::PromptCompletion::ImageContent ScriptedGenerativeEngine::image(
    std::vector<std::uint8_t> data, platform::dispatch::Clock::Duration delay, std::exception_ptr failure) {
    using ImageData = platform::streamweave::PromptCompletion::ImageContent::ImageData;
    return platform::streamweave::PromptCompletion::ImageContent(
        [data = std::move(data), delay, failure]() -> asio::awaitable<ImageData> {
            // A zero or negative delay skips the sleep, so the data is ready without a timed wait.
            if (delay > platform::dispatch::Clock::Duration::zero()) co_await platform::dispatch::sleepFor(delay);
            // Any failure is thrown only after the delay, so a test can watch the wait before the
            // error arrives.
            if (failure) std::rethrow_exception(failure);
            co_return data;
        });
}

// Each configuration is recorded even when it is refused, so a test can inspect the sessions it
// turned down.
bool ScriptedGenerativeEngine::makeSession(const draftbench::SessionConfiguration& configuration) {
    sessions.push_back(configuration);
    return !refuseSessions;
}

asio::awaitable<draftbench::ModelStep> ScriptedGenerativeEngine::respond(draftbench::ModelRequest request) {
    // The request is recorded before a step is taken, so requests whose step throws are still
    // listed.
    requests.push_back(request);
    // Once the script is used up, every further request is answered by filling that request's own
    // schema.
    if (steps_.empty()) {
        draftbench::ModelAnswer answer;
        answer.value = filled(request.schema);
        co_return answer;
    }
    // The step is removed before it is examined, so a failure step is used up as well and the next
    // request moves on to the following step.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (auto* failure = std::get_if<std::exception_ptr>(&step)) std::rethrow_exception(*failure);
    if (auto* call = std::get_if<draftbench::ModelToolCall>(&step)) co_return std::move(*call);
    co_return std::get<draftbench::ModelAnswer>(std::move(step));
}

// The order is: take the next scripted failure, report 0.5, run the hook, then throw or report
// 1.0; a failed registration therefore reports 0.5 but never 1.0.
asio::awaitable<void> ScriptedGenerativeEngine::registerDocument(platform::cognigate::DocumentResource,
                                                                 std::function<void(float)> progress) {
    std::exception_ptr failure;
    if (!registrationFailures.empty()) {
        failure = registrationFailures.front();
        registrationFailures.pop_front();
    }
    progress(0.5F);
    // std::exchange clears the hook before it runs, so it fires for one registration only, and a
    // hook that sets duringRegistration again arms it for the next registration.
    if (auto during = std::exchange(duringRegistration, nullptr)) during();
    if (failure) std::rethrow_exception(failure);
    progress(1.0F);
    co_return;
}

asio::awaitable<void> ScriptedGenerativeEngine::unregisterDocuments(
    std::vector<platform::cognigate::DocumentResourceIdentifier> documents) {
    // Unlike registrationFailures, this failure is not used up: while it is set, every
    // unregistration throws before its hook runs and before anything is recorded.
    if (unregistrationFailure) std::rethrow_exception(unregistrationFailure);
    if (auto during = std::exchange(duringUnregistration, nullptr)) during();
    unregistered.push_back(std::move(documents));
    co_return;
}

bool ScriptedGenerativeEngine::terminateSession(const std::string& identifier) {
    // A refused termination is not added to terminated.
    if (refuseTermination) return false;
    terminated.push_back(identifier);
    return true;
}

}  // namespace penloom::testing
