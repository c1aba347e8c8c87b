// Server-sent events into chat chunks.
#include "platform/chatcompletions/ChatStreamParser.h"

#include <nlohmann/json.hpp>

#include "platform/basalis/JsonNesting.h"
#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

using Kind = ChatCompletionError::Kind;

// Deeper chunks are no answer of this protocol; refusing them keeps every
// later walk over the value shallow.
constexpr std::size_t kDeepestChunk = 32;

// Every protocol violation becomes malformedAnswer, with the detail appended to one fixed prefix.
[[noreturn]] void malformed(const std::string& what) {
    throw ChatCompletionError(Kind::malformedAnswer, "The model server sent a malformed stream: " + what);
}

// A missing member and an explicit null are treated alike. A value that is not an object also
// gives null, so callers can probe any value without checking its type first.
const nlohmann::json* member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Absent or null gives an empty string, while a present value of another type throws. Callers
// therefore cannot tell an empty string from a missing member.
std::string optionalText(const nlohmann::json& object, const char* name) {
    const nlohmann::json* value = member(object, name);
    if (!value) return {};
    if (!value->is_string()) malformed(std::string("\"") + name + "\" is not a string");
    return value->get<std::string>();
}

// Matching is by substring. A code such as "content_filter_triggered" therefore counts, and so
// does the quoted text that dump() produces for a string code.
bool isFilterCode(const std::string& code) {
    return code.find("content_filter") != std::string::npos || code.find("content_policy") != std::string::npos ||
           code.find("safety") != std::string::npos;
}

ChatDelta decodeChunk(std::string_view payload) {
    // Depth is checked on the raw text before parsing, so a deeply nested payload never reaches
    // the recursive parser.
    if (!basalis::isJsonNestingWithin(payload, kDeepestChunk)) malformed("a chunk is nested too deeply");
    // Parsing with exceptions disabled yields a discarded value on bad JSON, which the next line
    // turns into malformedAnswer.
    const nlohmann::json chunk = nlohmann::json::parse(payload, nullptr, false);
    if (chunk.is_discarded() || !chunk.is_object()) malformed("a chunk is not a JSON object");
    // An "error" member ends the stream. Filter codes become refused, and anything else becomes
    // serverFailed, using the server's message when that message is a string.
    if (const nlohmann::json* error = member(chunk, "error")) {
        // dump() turns a string or numeric code into text. A numeric code can never contain the
        // filter words.
        const std::string code = error->is_object() ? error->value("code", nlohmann::json()).dump() : std::string();
        if (isFilterCode(code)) throw ChatCompletionError(Kind::refused, "The model server filtered the answer.");
        std::string message = "the server reported an error";
        if (const nlohmann::json* text = member(*error, "message"); text && text->is_string()) {
            message = text->get<std::string>();
        }
        throw ChatCompletionError(Kind::serverFailed, "The model server failed: " + message);
    }
    ChatDelta delta;
    const nlohmann::json* choices = member(chunk, "choices");
    // A chunk with no choices still produces an empty delta, and the caller pushes it.
    if (!choices) return delta;
    if (!choices->is_array()) malformed("\"choices\" is not a list");
    // One answer is asked for; other choices are not read.
    if (choices->empty()) return delta;
    const nlohmann::json& choice = choices->front();
    if (!choice.is_object()) malformed("a choice is not an object");
    // The finish reason is recorded so that finish() accepts a stream that closes without
    // "[DONE]".
    if (const nlohmann::json* reason = member(choice, "finish_reason")) {
        if (!reason->is_string()) malformed("\"finish_reason\" is not a string");
        delta.finishReason = reason->get<std::string>();
        if (isFilterCode(*delta.finishReason)) throw ChatCompletionError(Kind::refused, "The model server filtered the answer.");
    }
    const nlohmann::json* change = member(choice, "delta");
    if (!change) return delta;
    if (!change->is_object()) malformed("\"delta\" is not an object");
    // Any non-empty refusal text aborts the stream, even when content arrives with it.
    if (!optionalText(*change, "refusal").empty()) throw ChatCompletionError(Kind::refused, "The model refused to answer.");
    delta.content = optionalText(*change, "content");
    if (const nlohmann::json* calls = member(*change, "tool_calls")) {
        if (!calls->is_array()) malformed("\"tool_calls\" is not a list");
        for (const nlohmann::json& call : *calls) {
            ToolCallDelta piece;
            // A missing index counts as 0. A negative or fractional index is malformed, because
            // is_number_unsigned accepts only unsigned integers.
            const nlohmann::json* index = member(call, "index");
            if (index && !index->is_number_unsigned()) malformed("a tool call's index is not a number");
            piece.index = index ? index->get<std::size_t>() : 0;
            piece.id = optionalText(call, "id");
            if (const nlohmann::json* function = member(call, "function")) {
                piece.name = optionalText(*function, "name");
                piece.arguments = optionalText(*function, "arguments");
            }
            delta.toolCalls.push_back(std::move(piece));
        }
    }
    return delta;
}

}  // namespace

// The input is split at each '\n', and a line cut off at the end of the bytes waits in line_ for
// the next call. The limit counts buffered and new bytes together: with 1,000,000 bytes buffered,
// 50,000 more bytes without a newline exceed 1,048,576 and throw.
void ChatStreamParser::feed(std::string_view bytes, std::vector<ChatDelta>& deltas) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (line_.size() + piece.size() > kLongestEvent) malformed("a line is too long");
        if (end == std::string_view::npos) {
            line_.append(piece);
            return;
        }
        bytes.remove_prefix(end + 1);
        // When nothing is buffered, the line is parsed straight from the input without copying.
        if (line_.empty()) {
            line(piece, deltas);
        } else {
            line_.append(piece);
            // line_ is emptied before parsing, so the next line starts clean even though line()
            // may throw.
            std::string whole = std::move(line_);
            line_.clear();
            line(whole, deltas);
        }
    }
}

void ChatStreamParser::line(std::string_view text, std::vector<ChatDelta>& deltas) {
    // CRLF endings are accepted; a lone '\r' does not end a line.
    if (text.ends_with('\r')) text.remove_suffix(1);
    // A blank line ends the event and dispatches its accumulated data.
    if (text.empty()) {
        dispatchEvent(deltas);
        return;
    }
    if (text.front() == ':') return;  // a comment, often a keep-alive
    const std::size_t colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    // A line without a colon is a field name with an empty value.
    std::string_view value = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if (value.starts_with(' ')) value.remove_prefix(1);
    if (field == "data") {
        // The extra 1 counts the '\n' that joins this value to earlier data lines.
        if (data_.size() + value.size() + 1 > kLongestEvent) malformed("an event is too long");
        if (hasData_) data_ += '\n';
        data_.append(value);
        hasData_ = true;
    } else if (field != "event" && field != "id" && field != "retry") {
        malformed("a line is not a server-sent event");
    }
}

void ChatStreamParser::dispatchEvent(std::vector<ChatDelta>& deltas) {
    // An event without any data line produces nothing.
    if (!hasData_) return;
    std::string payload = std::move(data_);
    data_.clear();
    hasData_ = false;
    // Once "[DONE]" has been seen, later events are still cleared but are never decoded.
    if (done_) return;
    if (payload == "[DONE]") {
        done_ = true;
        return;
    }
    ChatDelta delta = decodeChunk(payload);
    if (delta.finishReason) finished_ = true;
    deltas.push_back(std::move(delta));
}

// A last line without a newline is parsed, then the pending event is dispatched as if a blank line
// had followed. The answer counts as complete after "[DONE]" or any chunk that carried a finish
// reason; otherwise it throws unreachable.
void ChatStreamParser::finish(std::vector<ChatDelta>& deltas) {
    if (!line_.empty()) {
        std::string last = std::move(line_);
        line_.clear();
        line(last, deltas);
    }
    dispatchEvent(deltas);
    if (done_ || finished_) return;
    throw ChatCompletionError(Kind::unreachable, "The model server's answer ended before it was complete.");
}

}  // namespace penloom::platform::chatcompletions
