// One end of the local stream socket between host and service, on the main
// loop: it writes framed messages, reads and checks the frames and envelopes
// that arrive, and closes on a framing error, a read or write failure or the
// peer's end of stream. A malformed envelope is logged and dropped. A peer
// that stops reading cannot make this side buffer without bound: past
// kMaxQueuedWriteBytes of unsent frames the connection is closed.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <asio/any_io_executor.hpp>
#include <asio/io_context.hpp>
#include <asio/local/stream_protocol.hpp>

#include "platform/panespan/AuditToken.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PeerErrorLog.h"

namespace penloom::platform::panespan {

// Room for a few full frames: more than any burst this side sends to a peer
// that reads, far less than a stalled peer would otherwise pile up.
inline constexpr std::size_t kMaxQueuedWriteBytes = 4 * kMaxFrameBodySize;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using MessageHandler = std::function<void(Message)>;
    using CloseHandler = std::function<void()>;
    // An invocation of a block of this side arrived malformed: its reply is lost.
    using LostInvocationHandler = std::function<void(BlockId)>;

    // Takes ownership of a connected local stream socket descriptor.
    static std::shared_ptr<Connection> adopt(int descriptor, asio::io_context& context);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Starts reading. Handlers run on the loop; `onClose` runs once.
    void start(MessageHandler onMessage, CloseHandler onClose, LostInvocationHandler onLostInvocation = nullptr);

    // Sends or queues a message. False when it was dropped: the connection is
    // closed, the message is larger than a frame may be, or the peer has left
    // so much unread that the connection was closed.
    bool send(Message message);

    // Closes at once; writes not yet sent are dropped. Runs the close handler.
    void close();

    bool isOpen() const { return open_; }
    asio::any_io_executor executor() { return socket_.get_executor(); }

    // The peer's credentials as the kernel recorded them.
    const std::optional<AuditToken>& peerAuditToken() const { return peer_; }

    // Where this connection's layers log what the peer sent wrong.
    PeerErrorLog& peerErrors() { return peerErrors_; }

private:
    Connection(asio::local::stream_protocol::socket socket, std::optional<AuditToken> peer);

    void readMore();
    void received(std::size_t size);
    void writeNext();

    asio::local::stream_protocol::socket socket_;
    std::optional<AuditToken> peer_;
    FrameDecoder decoder_;
    std::string readBuffer_;
    std::deque<std::string> writeQueue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool open_ = true;
    MessageHandler onMessage_;
    CloseHandler onClose_;
    LostInvocationHandler onLostInvocation_;
    PeerErrorLog peerErrors_;
};

}  // namespace penloom::platform::panespan
