// A chat-completions server on the loopback address for tests: it records
// every request and answers each with the next scripted reply, written piece
// by piece from its own thread, as a real server streams. A reply can stop
// half-way, send broken data, or never answer; the server notices when the
// client closes a connection it still holds open.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <nlohmann/json.hpp>

namespace penloom::testing {

class FakeModelServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "text/event-stream";
        std::vector<std::pair<std::string, std::string>> headers;
        // Body bytes, sent one piece at a time.
        std::vector<std::string> pieces;
        // Sends nothing at all, not even the status line.
        bool silent = false;
        // Keeps the connection open after the pieces instead of closing it.
        bool hangAfter = false;
        // After the pieces, sends a ": ping" comment this often, as servers
        // keep a slow answer alive, until the client closes the connection
        // or a minute has passed.
        std::chrono::milliseconds pingEvery{0};
        // Answers only a request whose body holds this text; empty for any.
        std::string when;
        // When set, the pieces from `holdFrom` on wait until it turns true:
        // a test's cue that it has seen what came before them.
        std::shared_ptr<std::atomic<bool>> release;
        std::size_t holdFrom = 0;
    };

    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;

        nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
    };

    FakeModelServer();
    ~FakeModelServer();
    FakeModelServer(const FakeModelServer&) = delete;
    FakeModelServer& operator=(const FakeModelServer&) = delete;

    // The base address to configure ("http://127.0.0.1:PORT/v1").
    std::string endpoint() const;

    // Replies are used once each, in order (the first whose `when` matches);
    // past them the server answers 500.
    void enqueue(Reply reply);

    std::vector<Request> requests() const;
    // Connections the client closed while the server held them open.
    std::size_t closedByClient() const { return closedByClient_.load(); }

    // One server-sent event carrying `payload`.
    static std::string event(const nlohmann::json& payload);
    // A streamed answer: one chunk per text, then the finish reason and [DONE].
    static Reply streamed(const std::vector<std::string>& contents);
    // A streamed call of one tool, its arguments cut in two chunks.
    static Reply toolCall(const std::string& name, const nlohmann::json& arguments);
    // A failed request with a JSON error body.
    static Reply failure(int status, const std::string& message);

private:
    void accept();
    void serve(std::shared_ptr<asio::ip::tcp::socket> socket);
    Reply next(const std::string& body);

    asio::io_context context_;
    asio::ip::tcp::acceptor acceptor_;
    mutable std::mutex mutex_;
    std::deque<Reply> replies_;
    std::vector<Request> requests_;
    std::atomic<std::size_t> closedByClient_{0};
    std::thread thread_;
};

}  // namespace penloom::testing
