// What stands behind the generative sessions: the local model in programs, a
// scripted one in tests. A session asks it for one step at a time: the model
// either calls a tool (the session runs it and asks again with its output) or
// answers with the structured value, which the session sanitizes, streams and
// keeps as a draft. Called on the main thread.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "platform/cognigate/DocumentResource.h"
#include "platform/cognigate/DocumentResourceIdentifier.h"
#include "platform/dispatch/Clock.h"
#include "platform/draftbench/SessionConfiguration.h"
#include "platform/streamweave/PromptCompletion.h"

namespace penloom::platform::draftbench {

// One message of the conversation as the model reads it.
struct ModelMessage {
    enum class Kind { user, toolCall, toolOutput, answer };

    Kind kind = Kind::user;
    std::string text;      // user text, tool arguments or output as JSON, or the answer's JSON
    std::string toolName;  // for toolCall and toolOutput
};

struct OfferedTool {
    std::string name;
    std::string description;
    nlohmann::ordered_json parameters;  // JSON Schema of the arguments
};

struct ModelRequest {
    std::string sessionIdentifier;
    std::string instructions;
    std::optional<std::string> templateID;
    // The drafts that lead to this turn, then this turn's user message and
    // the tool calls made in it so far.
    std::vector<ModelMessage> messages;
    // JSON Schema of the value to generate.
    nlohmann::ordered_json schema;
    std::vector<OfferedTool> tools;
    bool imageGeneratorOffered = false;
    std::vector<std::filesystem::path> documents;
};

struct ModelToolCall {
    std::string toolName;
    nlohmann::json arguments;
};

struct ModelAnswer {
    // Ends the answer's stream with `error` after `afterFragments` fragments.
    struct Interruption {
        std::size_t afterFragments = 0;
        std::exception_ptr error;
    };

    nlohmann::ordered_json value;
    std::vector<streamweave::PromptCompletion::ImageContent> images;
    std::vector<std::string> notices;
    std::optional<Interruption> interruption;
};

using ModelStep = std::variant<ModelToolCall, ModelAnswer>;

class GenerativeEngine {
public:
    virtual ~GenerativeEngine() = default;

    // False when the service cannot make a session of this configuration.
    virtual bool makeSession(const SessionConfiguration& configuration) = 0;
    // The model's next step; throws to fail the turn.
    virtual asio::awaitable<ModelStep> respond(ModelRequest request) = 0;

    // The field's name and the next piece of its string value, escaped as in JSON.
    using FieldPieceSink = std::function<void(const std::string& field, std::string_view escapedPiece)>;
    // As respond, handing the pieces of the answer's top-level string fields
    // to `sink` while the model writes them (the sink may throw to stop the
    // step). An engine that has its answer only whole hands nothing over; one
    // that handed anything over answers with those fields or fails.
    virtual asio::awaitable<ModelStep> respondAsWritten(ModelRequest request, FieldPieceSink /*sink*/) {
        return respond(std::move(request));
    }
    // Uploads a document, reporting progress from 0 to 1; throws to fail its registration.
    virtual asio::awaitable<void> registerDocument(cognigate::DocumentResource document,
                                                   std::function<void(float)> progress) = 0;
    // Throws to fail the unregistration.
    virtual asio::awaitable<void> unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents) = 0;
    // False when the service refuses to end the session.
    virtual bool terminateSession(const std::string& identifier) = 0;
    // Between two streamed fragments, on the clock in use; zero for none.
    virtual dispatch::Clock::Duration pauseBetweenFragments() const = 0;
};

}  // namespace penloom::platform::draftbench
