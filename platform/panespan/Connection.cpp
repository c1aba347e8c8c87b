// One end of the local stream socket between host and service.
#include "platform/panespan/Connection.h"

#include <asio/buffer.hpp>
#include <asio/write.hpp>

#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

namespace {
constexpr std::size_t kReadChunk = 64 * 1024;
}

// The peer's credentials are read from the descriptor before the socket takes ownership of it.
std::shared_ptr<Connection> Connection::adopt(int descriptor, asio::io_context& context) {
    std::optional<AuditToken> peer = panespan::peerAuditToken(descriptor);
    asio::local::stream_protocol::socket socket(context, asio::local::stream_protocol(), descriptor);
    // Non-blocking, so write_some in send returns would_block instead of stalling the loop when
    // the socket buffer is full.
    socket.non_blocking(true);
    return std::shared_ptr<Connection>(new Connection(std::move(socket), peer));
}

Connection::Connection(asio::local::stream_protocol::socket socket, std::optional<AuditToken> peer)
    : socket_(std::move(socket)), peer_(peer), readBuffer_(kReadChunk, '\0') {}

Connection::~Connection() = default;

void Connection::start(MessageHandler onMessage, CloseHandler onClose, LostInvocationHandler onLostInvocation) {
    onMessage_ = std::move(onMessage);
    onClose_ = std::move(onClose);
    onLostInvocation_ = std::move(onLostInvocation);
    readMore();
}

void Connection::readMore() {
    if (!open_) return;
    socket_.async_read_some(asio::buffer(readBuffer_),
                            [self = shared_from_this()](const std::error_code& error, std::size_t size) {
                                // A read that completes after close is ignored here, so no handler
                                // runs on a closed connection.
                                if (!self->open_) return;
                                if (error) {
                                    self->close();
                                    return;
                                }
                                self->received(size);
                            });
}

void Connection::received(std::size_t size) {
    // feed fails when a header announces a body above the cap; nothing more can be read reliably,
    // so the connection closes.
    if (!decoder_.feed(std::string_view(readBuffer_).substr(0, size))) {
        runtimeLog().error("Closing the connection: a frame is larger than %zu bytes", kMaxFrameBodySize);
        close();
        return;
    }
    // The handlers may close the connection; stop delivering when they do.
    auto self = shared_from_this();
    while (open_) {
        std::optional<std::string> body = decoder_.next();
        if (!body) break;
        auto decoded = decodeMessage(*body);
        if (auto* bad = std::get_if<MessageDecodeError>(&decoded)) {
            peerErrors_.error("Dropping a malformed message: %{public}s", bad->reason);
            // A malformed message whose block id is nonzero still points at a pending block of
            // this side; the handler lets the channel release it.
            if (bad->block != 0 && onLostInvocation_) onLostInvocation_(bad->block);
            continue;
        }
        if (onMessage_) onMessage_(std::get<Message>(std::move(decoded)));
    }
    if (!open_) return;
    // next checks each following header, so an oversized announcement can surface here after the
    // loop rather than in feed.
    if (decoder_.failed()) {
        runtimeLog().error("Closing the connection: a frame is larger than %zu bytes", kMaxFrameBodySize);
        close();
        return;
    }
    readMore();
}

bool Connection::send(Message message) {
    if (!open_) return false;
    std::string body = encodeMessage(std::move(message));
    if (body.size() > kMaxFrameBodySize) {
        runtimeLog().error("Not sending a message of %zu bytes: larger than a frame may be", body.size());
        return false;
    }
    std::string frame = encodeFrame(body);
    // While an asynchronous write is running, new frames must queue behind it; writing directly
    // would interleave their bytes with the pending frame.
    if (!writing_) {
        // Most frames fit the socket's buffer: write at once, and wait only for what is left.
        std::error_code error;
        const std::size_t written = socket_.write_some(asio::buffer(frame), error);
        if (error && error != asio::error::would_block && error != asio::error::try_again) {
            close();
            return false;
        }
        if (written == frame.size()) return true;
        // A partial write queues only the rest: a 100-byte frame of which 60 bytes were written
        // leaves 40 bytes queued.
        frame.erase(0, written);
    }
    // The cap counts every unsent byte; with the 16 MiB frame cap, the queue closes the connection
    // once it would pass 64 MiB.
    if (queuedBytes_ + frame.size() > kMaxQueuedWriteBytes) {
        runtimeLog().error("Closing the connection: the peer has left %zu bytes unread", queuedBytes_ + frame.size());
        close();
        return false;
    }
    queuedBytes_ += frame.size();
    writeQueue_.push_back(std::move(frame));
    // Only one asynchronous writer runs at a time; writeNext keeps draining the queue until it is
    // empty.
    if (!writing_) writeNext();
    return true;
}

void Connection::writeNext() {
    if (!open_ || writeQueue_.empty()) {
        writing_ = false;
        return;
    }
    writing_ = true;
    asio::async_write(socket_, asio::buffer(writeQueue_.front()),
                      [self = shared_from_this()](const std::error_code& error, std::size_t) {
                          if (!self->open_) return;
                          if (error) {
                              self->close();
                              return;
                          }
                          // The byte count drops by the front frame's size before it is popped,
                          // keeping queuedBytes_ equal to the bytes still queued.
                          self->queuedBytes_ -= self->writeQueue_.front().size();
                          self->writeQueue_.pop_front();
                          self->writeNext();
                      });
}

void Connection::close() {
    // Repeated calls return here, so the close handler runs at most once.
    if (!open_) return;
    open_ = false;
    std::error_code ignored;
    socket_.shutdown(asio::local::stream_protocol::socket::shutdown_both, ignored);
    socket_.close(ignored);
    // The handlers are cleared after onClose runs, which drops everything they captured.
    if (auto onClose = std::move(onClose_)) onClose();
    onMessage_ = nullptr;
    onLostInvocation_ = nullptr;
}

}  // namespace penloom::platform::panespan
