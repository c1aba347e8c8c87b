// Composition by the configured model server: each step of a turn is one
// chat request carrying the composition's system prompt, the conversation
// so far with its tool calls and outputs, the offered tools (among them the
// request for the person's details) and the schema of the value to write.
// The answer's text fields are handed on as the server streams them.
// Documents are checked locally; their contents are not sent.
#pragma once

#include <memory>

#include "platform/chatcompletions/ModelSettings.h"
#include "platform/draftbench/GenerativeEngine.h"

namespace penloom::platform::chatcompletions {

class ChatGenerativeEngine final : public draftbench::GenerativeEngine {
public:
    explicit ChatGenerativeEngine(ModelSettings settings);

    bool makeSession(const draftbench::SessionConfiguration& configuration) override;
    asio::awaitable<draftbench::ModelStep> respond(draftbench::ModelRequest request) override;
    asio::awaitable<draftbench::ModelStep> respondAsWritten(draftbench::ModelRequest request, FieldPieceSink sink) override;
    asio::awaitable<void> registerDocument(cognigate::DocumentResource document,
                                           std::function<void(float)> progress) override;
    asio::awaitable<void> unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents) override;
    bool terminateSession(const std::string& identifier) override;
    dispatch::Clock::Duration pauseBetweenFragments() const override { return dispatch::Clock::Duration::zero(); }

    // The chat request of one step (what the server is sent, without the model name).
    static nlohmann::json chatRequest(const draftbench::ModelRequest& request);

private:
    const ModelSettings settings_;
    const std::shared_ptr<draftbench::GenerativeEngine> local_;
};

}  // namespace penloom::platform::chatcompletions
