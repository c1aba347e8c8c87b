// The libcurl side of a chat-completions request.
#include "platform/chatcompletions/ChatTransfer.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>

#include <asio/post.hpp>
#include <fmt/format.h>

#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatStreamParser.h"
#include "platform/chatcompletions/CurlLibrary.h"
#include "platform/chatcompletions/ServerText.h"
#include "platform/dispatch/ThreadPool.h"

namespace penloom::platform::chatcompletions {

namespace {

using Kind = ChatCompletionError::Kind;
using DeltaContinuation = dispatch::AsyncThrowingStream<ChatDelta>::Continuation;
using Clock = std::chrono::steady_clock;

// What a failed response's body may hold for its message.
constexpr std::size_t kLongestErrorBody = 16 * 1024;
// The most a streamed answer may send, with its framing: the chunks wait in
// the stream's buffer until the reader takes them.
constexpr std::size_t kLongestStream = 16 * 1024 * 1024;

// Set once the process is ending: every transfer stops at its next progress
// check, and none starts.
std::atomic<bool> everyRequestEnded{false};

// Per-request state that both libcurl callbacks reach through their user pointer. It lives on
// perform's stack, so it must outlive easyPerform.
struct Transfer {
    Transfer(const CurlLibrary& library, DeltaContinuation continuation) : curlLibrary(library), out(std::move(continuation)) {}

    const CurlLibrary& curlLibrary;
    CURL* curl = nullptr;
    DeltaContinuation out;
    ChatStreamParser parser;
    std::chrono::milliseconds idleTimeout{};
    Clock::time_point deadline;
    std::shared_ptr<std::atomic<bool>> cancelled;
    // Steady-clock ticks are stored as a raw count so the value fits in an atomic. Starting the
    // count at construction means the idle timer also covers connecting.
    std::atomic<Clock::rep> lastActivity{Clock::now().time_since_epoch().count()};
    bool timedOut = false;
    bool pastDeadline = false;
    bool consumerGone = false;
    std::exception_ptr failure;
    std::string errorBody;
    std::size_t received = 0;
};

// The response code stays 0 until a status line has arrived.
long responseCode(const Transfer& transfer) {
    long code = 0;
    transfer.curlLibrary.easyGetinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

// This is the libcurl write callback. Returning anything other than the length aborts the transfer
// with a write error, and perform then decides what to report from the flags set here.
std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    transfer.lastActivity = Clock::now().time_since_epoch().count();
    const long code = responseCode(transfer);
    // A non-2xx body is not parsed as a stream; up to 16 KiB is kept for the message. With 10,000
    // bytes kept and 8,000 arriving, room is 6,384: those bytes are appended, 0 is returned, and
    // the transfer ends.
    if (code < 200 || code >= 300) {
        // Enough of a failure's body for its message; the rest is not waited for.
        const std::size_t room = kLongestErrorBody - std::min(kLongestErrorBody, transfer.errorBody.size());
        transfer.errorBody.append(data, std::min(length, room));
        return length <= room ? length : 0;
    }
    // received counts every byte of a successful answer, SSE framing included.
    transfer.received += length;
    std::vector<ChatDelta> deltas;
    try {
        if (transfer.received > kLongestStream) {
            throw ChatCompletionError(Kind::malformedAnswer, "The model server's answer is too long.");
        }
        transfer.parser.feed(std::string_view(data, length), deltas);
    } catch (...) {
        transfer.failure = std::current_exception();
        return 0;
    }
    for (auto& delta : deltas) {
        // A false result from yield means the consumer has gone, so the transfer is stopped.
        if (!transfer.out.yield(std::move(delta))) {
            transfer.consumerGone = true;
            return 0;
        }
    }
    // Reading the bytes is no wait for the server.
    transfer.lastActivity = Clock::now().time_since_epoch().count();
    return length;
}

// libcurl calls this periodically, and a non-zero result aborts the transfer. Cancellation is
// checked first, then the overall deadline, then the idle gap since the last activity.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.cancelled->load() || everyRequestEnded.load()) return 1;
    const Clock::time_point now = Clock::now();
    if (now > transfer.deadline) {
        transfer.pastDeadline = true;
        return 1;
    }
    // The time point is rebuilt from the tick count stored in lastActivity.
    const Clock::time_point last{Clock::duration(transfer.lastActivity.load())};
    if (now - last > transfer.idleTimeout) {
        transfer.timedOut = true;
        return 1;
    }
    return 0;
}

// The server's own words about a failure, short.
std::string serverMessage(const std::string& body) {
    // Parsing without exceptions means a body that is not JSON simply yields an empty message.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_object()) {
        const auto error = parsed.find("error");
        if (error != parsed.end()) {
            if (error->is_string()) return error->get<std::string>();
            if (error->is_object() && error->contains("message") && (*error)["message"].is_string()) {
                return (*error)["message"].get<std::string>();
            }
        }
    }
    return {};
}

ChatCompletionError httpFailure(long code, const std::string& body) {
    const std::string message = serverMessage(body);
    const std::string said = message.empty() ? std::string() : ": " + message;
    if (code == 429) return {Kind::rateLimited, "The model server is rate limiting requests" + said};
    if (code == 401 || code == 403) return {Kind::unauthorized, fmt::format("The model server refused the key (HTTP {}){}", code, said)};
    // A 3xx can arrive here because following redirects is switched off below.
    if (code >= 300 && code < 400) {
        return {Kind::serverFailed, fmt::format("The model server redirected the request (HTTP {}); redirects are not followed", code)};
    }
    // For 400 and 422 only, filter words anywhere in the body mark the request as refused.
    if ((code == 400 || code == 422) && (body.find("content_filter") != std::string::npos ||
                                         body.find("content_policy") != std::string::npos)) {
        return {Kind::refused, "The model server filtered the request."};
    }
    return {Kind::serverFailed, fmt::format("The model server failed (HTTP {}){}", code, said)};
}

// CURLE_OPERATION_TIMEDOUT can come from the connect timeout set in perform. Idle and deadline
// aborts are reported through the flags before this function is reached.
std::exception_ptr curlFailure(const CurlLibrary& library, CURLcode result) {
    const std::string reason = library.easyStrerror(result);
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
        return std::make_exception_ptr(ChatCompletionError(Kind::timedOut, "The model server did not answer in time."));
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return std::make_exception_ptr(ChatCompletionError(Kind::serverFailed, "The model server's address cannot be used: " + reason));
    default:
        return std::make_exception_ptr(ChatCompletionError(Kind::unreachable, "The model server cannot be reached: " + reason));
    }
}

// The failure with the key scrubbed from its message, which may quote the
// server, and that message cut short.
std::exception_ptr withoutKey(std::exception_ptr failure, std::string_view key) {
    // The failure is rethrown to inspect its type. Only ChatCompletionError is rebuilt with a
    // scrubbed message; any other exception is returned unchanged.
    try {
        std::rethrow_exception(failure);
    } catch (const ChatCompletionError& error) {
        return std::make_exception_ptr(ChatCompletionError(error.kind(), forwardableServerText(error.what(), key)));
    } catch (...) {
        return failure;
    }
}

// Runs on a pool thread and blocks in easyPerform. Every path ends with exactly one fail or finish
// on out.
void perform(const CurlLibrary& library, const ModelSettings& settings, const std::string& body,
             std::shared_ptr<std::atomic<bool>> cancelled, DeltaContinuation out) {
    if (everyRequestEnded.load()) {
        out.fail(ChatCompletionError(Kind::cancelled, "The request was cancelled."));
        return;
    }
    Transfer transfer(library, out);
    transfer.cancelled = std::move(cancelled);
    transfer.idleTimeout = settings.idleTimeout;
    transfer.deadline = Clock::now() + settings.deadline;
    transfer.curl = library.easyInit();
    if (!transfer.curl) {
        out.fail(ChatCompletionError(Kind::unreachable, "The HTTP client could not start."));
        return;
    }
    curl_slist* headers = nullptr;
    headers = library.slistAppend(headers, "Content-Type: application/json");
    headers = library.slistAppend(headers, "Accept: text/event-stream");
    // Long prompts would otherwise wait for a "100 Continue" many servers never send.
    headers = library.slistAppend(headers, "Expect:");
    if (!settings.key.empty()) {
        std::string authorization = "Authorization: Bearer " + settings.key;
        headers = library.slistAppend(headers, authorization.c_str());
        // curl_slist_append keeps its own copy of the string, so the local header text is zeroed
        // once it has been handed over.
        std::fill(authorization.begin(), authorization.end(), '\0');
    }
    const std::string url = settings.endpoint + "/chat/completions";
    CURL* curl = transfer.curl;
    library.easySetopt(curl, CURLOPT_URL, url.c_str());
    library.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The key must never reach another address: no redirects, and never any
    // verbose output that would print the headers.
    library.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    library.easySetopt(curl, CURLOPT_VERBOSE, 0L);
    // libcurl's signal-based timeouts cannot be used from pool threads, so signals are turned off.
    library.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment serves remote servers; a server on this
    // machine is reached directly, never through another host.
    if (isLoopbackEndpoint(settings.endpoint)) library.easySetopt(curl, CURLOPT_PROXY, "");
    library.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    library.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // libcurl does not copy POSTFIELDS, so body must stay alive until easyPerform returns.
    library.easySetopt(curl, CURLOPT_POSTFIELDS, body.data());
    library.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    library.easySetopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    library.easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without NOPROGRESS set to 0, the progress callback would never run, and with it cancellation
    // and both time-outs.
    library.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    library.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    library.easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode result = library.easyPerform(curl);
    // The response code is read before cleanup frees the handle.
    const long code = responseCode(transfer);
    library.easyCleanup(curl);
    library.slistFreeAll(headers);

    // What the stream itself held is named before any time-out it caused.
    if (transfer.consumerGone || transfer.cancelled->load() || everyRequestEnded.load()) {
        out.fail(ChatCompletionError(Kind::cancelled, "The request was cancelled."));
    } else if (transfer.failure) {
        out.fail(withoutKey(transfer.failure, settings.key));
    } else if (transfer.pastDeadline) {
        out.fail(ChatCompletionError(Kind::timedOut, fmt::format("The model server did not finish its answer within {} seconds.",
                                                                 std::chrono::ceil<std::chrono::seconds>(settings.deadline).count())));
    } else if (transfer.timedOut) {
        out.fail(ChatCompletionError(Kind::timedOut, "The model server did not answer in time."));
    } else if (code != 0 && (code < 200 || code >= 300)) {
        out.fail(withoutKey(std::make_exception_ptr(httpFailure(code, transfer.errorBody)), settings.key));
    } else if (result != CURLE_OK) {
        out.fail(curlFailure(library, result));
    } else {
        std::vector<ChatDelta> rest;
        try {
            // A clean finish still flushes the last unterminated event and checks that the answer
            // was complete.
            transfer.parser.finish(rest);
        } catch (...) {
            // Deltas decoded before the throw are delivered before the failure.
            for (auto& delta : rest) out.yield(std::move(delta));
            out.fail(withoutKey(std::current_exception(), settings.key));
            return;
        }
        for (auto& delta : rest) out.yield(std::move(delta));
        out.finish();
    }
}

}  // namespace

// The flag is never reset, so no chat completion can start afterwards in this process.
void endEveryChatCompletion() { everyRequestEnded.store(true); }

dispatch::AsyncThrowingStream<ChatDelta> streamChatCompletion(const ModelSettings& settings, nlohmann::json request) {
    auto [stream, continuation] = dispatch::AsyncThrowingStream<ChatDelta>::makeStream();
    const CurlLibrary* library = nullptr;
    try {
        library = &CurlLibrary::shared();
    } catch (...) {
        continuation.fail(std::current_exception());
        return std::move(stream);
    }
    // The model and stream fields overwrite any the caller put in the request.
    request["model"] = settings.model;
    request["stream"] = true;
    // The replace handler substitutes U+FFFD for invalid UTF-8 instead of letting dump throw.
    std::string body = request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // When the stream terminates, the shared flag is set. onProgress sees it at its next check,
    // and perform reports the request as cancelled.
    continuation.setOnTermination([cancelled] { cancelled->store(true); });
    // settings and body are owned by the posted task, so the worker does not depend on the
    // caller's objects.
    asio::post(dispatch::threadPool(), [library, settings, body = std::move(body), cancelled, out = continuation]() {
        perform(*library, settings, body, cancelled, out);
    });
    return std::move(stream);
}

}  // namespace penloom::platform::chatcompletions
