// The fake chat-completions server.
#include "tests/support/fake_model_server/FakeModelServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/redirect_error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/streambuf.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

namespace penloom::testing {

namespace {

using asio::ip::tcp;

std::string lower(std::string text) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Splits the request line at its first two spaces into method and target. Each later line is split
// at its first colon; the name is lower-cased and leading spaces are stripped from the value, and
// a repeated name keeps the last value. For "POST /v1/x HTTP/1.1\r\nContent-Length: 12\r\n\r\n"
// this gives POST, /v1/x and content-length "12".
FakeModelServer::Request parseHead(const std::string& head) {
    FakeModelServer::Request request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    request.target = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    // The head ends with "\r\n\r\n", so the last pass reads an empty line. That line has no colon
    // and is skipped, and the loop then stops because lineEnd + 2 equals the size.
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[lower(line.substr(0, colon))] = value;
    }
    return request;
}

// Only the statuses the tests script get their usual phrase; every other status is sent as
// "Error".
std::string reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 429: return "Too Many Requests";
    default: return "Error";
    }
}

// Waits 2 ms before each piece, so the pieces leave spaced apart in time rather than in one write.
asio::awaitable<void> pause() {
    asio::steady_timer timer(co_await asio::this_coro::executor, std::chrono::milliseconds(2));
    co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace

// Port 0 lets the system pick a free port, which endpoint() reads back. accept() is queued before
// the thread starts, so context_.run() has work and does not return at once.
FakeModelServer::FakeModelServer() : acceptor_(context_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    accept();
    thread_ = std::thread([this] { context_.run(); });
}

FakeModelServer::~FakeModelServer() {
    // stop() makes run() return on the server thread, and the join waits for it before members
    // that the sessions use through this are destroyed.
    context_.stop();
    thread_.join();
}

std::string FakeModelServer::endpoint() const {
    return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/v1";
}

void FakeModelServer::enqueue(Reply reply) {
    // Tests enqueue on their own thread while sessions call next() on the server thread, so both
    // take the mutex.
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

std::vector<FakeModelServer::Request> FakeModelServer::requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while sessions keep appending.
    return requests_;
}

// Takes the first reply whose `when` is empty or found in the body, removing it from the queue;
// skipped replies keep their places. For a queue [when "a", any] and body "b", the second reply is
// used. With nothing matching, the answer is a 500 failure.
FakeModelServer::Reply FakeModelServer::next(const std::string& body) {
    std::lock_guard lock(mutex_);
    for (auto reply = replies_.begin(); reply != replies_.end(); ++reply) {
        if (!reply->when.empty() && body.find(reply->when) == std::string::npos) continue;
        Reply chosen = std::move(*reply);
        replies_.erase(reply);
        return chosen;
    }
    return failure(500, "no reply scripted");
}

void FakeModelServer::accept() {
    // Each accepted connection re-arms the accept; an accept error ends the loop.
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) return;
        // The socket is held by shared_ptr so the session coroutine keeps it alive after this
        // handler returns.
        serve(std::make_shared<tcp::socket>(std::move(socket)));
        accept();
    });
}

void FakeModelServer::serve(std::shared_ptr<tcp::socket> socket) {
    auto session = [this, socket]() -> asio::awaitable<void> {
        asio::streambuf buffer;
        // async_read_until can read past the delimiter, so part or all of the body may already be
        // in the buffer. headLength includes the "\r\n\r\n".
        const std::size_t headLength = co_await asio::async_read_until(*socket, buffer, "\r\n\r\n", asio::use_awaitable);
        std::string received(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        Request request = parseHead(received.substr(0, headLength));
        // With no content-length header the body length is 0.
        const std::size_t bodyLength = std::stoul(request.headers.contains("content-length") ? request.headers["content-length"] : "0");
        // Reads only the missing bytes, then re-copies the whole buffer: a 100-byte head with 110
        // bytes received and a 30-byte body reads 20 more.
        if (received.size() - headLength < bodyLength) {
            co_await asio::async_read(*socket, buffer, asio::transfer_exactly(bodyLength - (received.size() - headLength)),
                                      asio::use_awaitable);
            received.assign(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        }
        request.body = received.substr(headLength, bodyLength);
        // The reply is chosen before the request is recorded, so a request seen in requests()
        // already has its reply taken.
        const Reply reply = next(request.body);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        if (!reply.silent) {
            // The head has no Content-Length, and with Connection: close the body runs until the
            // connection closes.
            std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n" +
                               "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
            for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
            head += "\r\n";
            co_await asio::async_write(*socket, asio::buffer(head), asio::use_awaitable);
            // Every piece waits one pause first. With release set, pieces from index holdFrom on
            // also poll it every 2 ms: with holdFrom 1, piece 0 goes out and piece 1 waits.
            for (std::size_t k = 0; k < reply.pieces.size(); ++k) {
                co_await pause();
                if (reply.release && k >= reply.holdFrom) {
                    while (!reply.release->load()) co_await pause();
                }
                co_await asio::async_write(*socket, asio::buffer(reply.pieces[k]), asio::use_awaitable);
            }
        }
        // Pings continue for at most a minute. A failed write, which happens when the client has
        // closed, ends the loop and is counted.
        if (!reply.silent && reply.pingEvery.count() > 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            std::error_code error;
            while (!error && std::chrono::steady_clock::now() < until) {
                asio::steady_timer timer(co_await asio::this_coro::executor, reply.pingEvery);
                co_await timer.async_wait(asio::use_awaitable);
                co_await asio::async_write(*socket, asio::buffer(std::string_view(": ping\n\n")),
                                           asio::redirect_error(asio::use_awaitable, error));
            }
            if (error) ++closedByClient_;
            co_return;
        }
        // Waits for the client to close. A read error counts the closure, while a byte received
        // from the client ends the wait without counting.
        if (reply.silent || reply.hangAfter) {
            // Holds the connection until the client gives up on it.
            char byte = 0;
            std::error_code error;
            co_await socket->async_read_some(asio::buffer(&byte, 1), asio::redirect_error(asio::use_awaitable, error));
            if (error) ++closedByClient_;
            co_return;
        }
        std::error_code ignored;
        // Other replies end by shutting down both directions, and the socket is closed once the
        // session releases its shared_ptr.
        socket->shutdown(tcp::socket::shutdown_both, ignored);
    };
    asio::co_spawn(context_, std::move(session), asio::detached);
}

// A server-sent event: "data: ", the compact JSON, then a blank line.
std::string FakeModelServer::event(const nlohmann::json& payload) { return "data: " + payload.dump() + "\n\n"; }

// Each text becomes a delta with a null finish_reason, followed by an empty delta with "stop" and
// the [DONE] line. {"Hi", " there"} gives 4 pieces.
FakeModelServer::Reply FakeModelServer::streamed(const std::vector<std::string>& contents) {
    Reply reply;
    for (const std::string& content : contents) {
        reply.pieces.push_back(event({{"choices", {{{"index", 0}, {"delta", {{"content", content}}}, {"finish_reason", nullptr}}}}}));
    }
    reply.pieces.push_back(event({{"choices", {{{"index", 0}, {"delta", nlohmann::json::object()}, {"finish_reason", "stop"}}}}}));
    reply.pieces.push_back("data: [DONE]\n\n");
    return reply;
}

// The dumped arguments are cut in half, so the client must join the fragments. {"a":1} dumps to 7
// characters, split into `{"a` and `":1}`.
FakeModelServer::Reply FakeModelServer::toolCall(const std::string& name, const nlohmann::json& arguments) {
    const std::string text = arguments.dump();
    const std::string first = text.substr(0, text.size() / 2);
    const std::string second = text.substr(text.size() / 2);
    Reply reply;
    // Only the first chunk carries the call id, type and function name. The second carries just
    // the rest of the arguments at the same index.
    reply.pieces.push_back(event(
        {{"choices",
          {{{"index", 0},
            {"delta",
             {{"tool_calls",
               {{{"index", 0}, {"id", "call_a"}, {"type", "function"}, {"function", {{"name", name}, {"arguments", first}}}}}}}}}}}}));
    reply.pieces.push_back(event(
        {{"choices", {{{"index", 0}, {"delta", {{"tool_calls", {{{"index", 0}, {"function", {{"arguments", second}}}}}}}}}}}}));
    reply.pieces.push_back(event({{"choices", {{{"index", 0}, {"delta", nlohmann::json::object()}, {"finish_reason", "tool_calls"}}}}}));
    reply.pieces.push_back("data: [DONE]\n\n");
    return reply;
}

// A single-piece JSON body; hangAfter and pingEvery keep their defaults, so the connection is shut
// down after it.
FakeModelServer::Reply FakeModelServer::failure(int status, const std::string& message) {
    Reply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.pieces.push_back(nlohmann::json({{"error", {{"message", message}}}}).dump());
    return reply;
}

}  // namespace penloom::testing
