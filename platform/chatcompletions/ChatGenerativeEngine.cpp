// Composition steps through the model server.
#include "platform/chatcompletions/ChatGenerativeEngine.h"

#include <optional>
#include <string_view>

#include "platform/chatcompletions/AnswerFieldScanner.h"
#include "platform/chatcompletions/ChatAnswer.h"
#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatTransfer.h"
#include "platform/chatcompletions/ErrorMapping.h"
#include "platform/chatcompletions/ModelJson.h"
#include "platform/chatcompletions/PromptBook.h"
#include "platform/draftbench/LocalGenerativeEngine.h"
#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::chatcompletions {

namespace {

using draftbench::ModelMessage;

// Whether the schema asks for a draft: an object with a text "body".
bool asksForBody(const nlohmann::ordered_json& schema) {
    // Only the type of properties.body is checked; the schema's other keys are not consulted.
    if (!schema.is_object() || !schema.contains("properties") || !schema["properties"].is_object()) return false;
    const auto& properties = schema["properties"];
    return properties.contains("body") && properties["body"].is_object() && properties["body"].value("type", "") == "string";
}

// An empty value of a schema type, for the fields a prose answer leaves out.
nlohmann::ordered_json emptyOf(const nlohmann::ordered_json& property) {
    // A property that is not an object, or that has any other type such as string, yields an empty
    // string.
    const std::string type = property.is_object() ? property.value("type", "") : "";
    if (type == "array") return nlohmann::ordered_json::array();
    if (type == "object") return nlohmann::ordered_json::object();
    if (type == "boolean") return false;
    if (type == "integer" || type == "number") return 0;
    return "";
}

// Many models answer a writing request with the draft itself rather than the
// JSON asked for. Prose is taken as the draft's body; anything that starts
// like JSON and does not parse stays a malformed answer.
std::optional<nlohmann::ordered_json> proseAnswer(std::string_view content, const nlohmann::ordered_json& schema) {
    // Whitespace-only content, or a schema without a text body, gives no prose answer, so stepFrom
    // rethrows the original parse error.
    const auto first = content.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || !asksForBody(schema)) return std::nullopt;
    const auto last = content.find_last_not_of(" \t\r\n");
    // Trims both ends; for example, "\n Hi \n" becomes "Hi".
    const std::string_view prose = content.substr(first, last - first + 1);
    // Content that opens with a brace, a bracket or a Markdown fence is treated as failed JSON,
    // not as prose.
    if (prose.front() == '{' || prose.front() == '[' || prose.starts_with("```")) return std::nullopt;
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    // Every schema property gets a value. body gets the prose, and the others get the empty value
    // of their type: [] for an array, false for a boolean, 0 for a number.
    for (const auto& [name, property] : schema["properties"].items()) {
        value[name] = name == "body" ? nlohmann::ordered_json(std::string(prose)) : emptyOf(property);
    }
    return value;
}

draftbench::ModelStep stepFrom(const ChatAnswer& answer, const nlohmann::ordered_json& schema) {
    // Tool calls take precedence over any text content in the same answer.
    if (!answer.toolCalls().empty()) {
        // The session runs one tool at a time; the model is asked again after it.
        const ChatToolCall& call = answer.toolCalls().front();
        // Empty arguments are read as an empty object. Parsing without exceptions yields a
        // discarded value on bad JSON, which is reported as malformedAnswer.
        const nlohmann::json arguments = nlohmann::json::parse(call.arguments.empty() ? std::string("{}") : call.arguments,
                                                               nullptr, false);
        if (arguments.is_discarded() || !arguments.is_object()) {
            throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model called a tool with malformed arguments.");
        }
        return draftbench::ModelToolCall{call.name, arguments};
    }
    draftbench::ModelAnswer result;
    try {
        // Only when parseModelJson throws ChatCompletionError is the prose reading tried. Without
        // one, the original error is rethrown.
        result.value = parseModelJson(answer.content());
    } catch (const ChatCompletionError&) {
        auto prose = proseAnswer(answer.content(), schema);
        if (!prose) throw;
        result.value = std::move(*prose);
    }
    return result;
}

}  // namespace

nlohmann::json ChatGenerativeEngine::chatRequest(const draftbench::ModelRequest& request) {
    nlohmann::json messages = nlohmann::json::array();
    // The schema is described in the system prompt as well, because with tools the response_format
    // below is omitted.
    messages.push_back({{"role", "system"}, {"content", request.instructions + prompts::structuredAnswer(request.schema)}});
    std::size_t calls = 0;
    for (const ModelMessage& message : request.messages) {
        switch (message.kind) {
        case ModelMessage::Kind::user:
            messages.push_back({{"role", "user"}, {"content", message.text}});
            break;
        case ModelMessage::Kind::toolCall:
            // Calls are numbered from 1, and each tool output is paired with the most recent call.
            // For example, call, output, call, output gives call_1, call_1, call_2, call_2.
            ++calls;
            messages.push_back({{"role", "assistant"},
                                {"content", nullptr},
                                {"tool_calls",
                                 {{{"id", "call_" + std::to_string(calls)},
                                   {"type", "function"},
                                   {"function", {{"name", message.toolName}, {"arguments", message.text}}}}}}});
            break;
        case ModelMessage::Kind::toolOutput:
            messages.push_back({{"role", "tool"}, {"tool_call_id", "call_" + std::to_string(calls)}, {"content", message.text}});
            break;
        case ModelMessage::Kind::answer:
            messages.push_back({{"role", "assistant"}, {"content", message.text}});
            break;
        }
    }
    nlohmann::json chat = {{"messages", std::move(messages)}};
    if (!request.tools.empty()) {
        nlohmann::json tools = nlohmann::json::array();
        for (const auto& tool : request.tools) {
            tools.push_back({{"type", "function"},
                             {"function", {{"name", tool.name}, {"description", tool.description}, {"parameters", tool.parameters}}}});
        }
        chat["tools"] = std::move(tools);
    } else {
        // Several servers refuse a response format next to tools; with tools
        // the system prompt alone asks for the schema.
        chat["response_format"] = {{"type", "json_schema"}, {"json_schema", {{"name", "answer"}, {"schema", request.schema}}}};
    }
    return chat;
}

// local_ serves only document registration and unregistration.
ChatGenerativeEngine::ChatGenerativeEngine(ModelSettings settings)
    : settings_(std::move(settings)), local_(std::make_shared<draftbench::LocalGenerativeEngine>()) {}

// No per-session state is kept here, so making a session always succeeds.
bool ChatGenerativeEngine::makeSession(const draftbench::SessionConfiguration&) { return true; }

// Without a sink, nothing is scanned or handed over.
asio::awaitable<draftbench::ModelStep> ChatGenerativeEngine::respond(draftbench::ModelRequest request) {
    return respondAsWritten(std::move(request), nullptr);
}

asio::awaitable<draftbench::ModelStep> ChatGenerativeEngine::respondAsWritten(draftbench::ModelRequest request,
                                                                             FieldPieceSink sink) {
    // Every failure is captured and rethrown after the try/catch. Failures other than
    // GenerativeError are first converted.
    std::exception_ptr failure;
    try {
        // The schema is copied into an ordered_json for stepFrom.
        const nlohmann::ordered_json schema = request.schema;
        auto stream = streamChatCompletion(settings_, chatRequest(request));
        // Whether a sink exists is checked before the sink is moved into the scanner.
        const bool handsOver = static_cast<bool>(sink);
        AnswerFieldScanner scanner(std::move(sink));
        ChatAnswer answer;
        for (;;) {
            auto delta = co_await stream.next();
            if (!delta) break;
            answer.add(*delta);
            // A tool call is no answer to show; text written before one is not shown either.
            if (handsOver && answer.toolCalls().empty()) scanner.add(delta->content);
        }
        answer.finish();
        // Pieces already handed to the sink, followed by a tool call, make the step fail as
        // malformed instead of running the tool.
        if (scanner.handedOver() && !answer.toolCalls().empty()) {
            throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer,
                                      "The model called a tool after it had begun to answer.");
        }
        draftbench::ModelStep step = stepFrom(answer, schema);
        co_return step;
    } catch (const toolcraft::GenerativeError&) {
        // The session's own check of the text so far stopped the step.
        failure = std::current_exception();
    } catch (...) {
        // Any other failure, ChatCompletionError included, is converted by asGenerativeError.
        failure = asGenerativeError(std::current_exception());
    }
    std::rethrow_exception(failure);
}

asio::awaitable<void> ChatGenerativeEngine::registerDocument(cognigate::DocumentResource document,
                                                             std::function<void(float)> progress) {
    // The shared pointer is copied into the coroutine frame, which keeps the local engine alive
    // across the await.
    const auto local = local_;
    co_await local->registerDocument(std::move(document), std::move(progress));
}

asio::awaitable<void> ChatGenerativeEngine::unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents) {
    const auto local = local_;
    co_await local->unregisterDocuments(std::move(documents));
}

// With no session state, ending a session always succeeds.
bool ChatGenerativeEngine::terminateSession(const std::string&) { return true; }

}  // namespace penloom::platform::chatcompletions
