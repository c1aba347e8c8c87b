// The message layer over one connection: sends calls and the hello, keeps the
// blocks this side passed to the peer until the peer calls them (each at most
// once, matched by id), and hands the peer's hello and calls to their handlers.
//
// A block of this side is released without running when the peer refuses it,
// calls it with arguments that fail their check, or the channel closes; its
// owner learns of that from the destruction of what the block captured.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/panespan/AuditToken.h"
#include "platform/panespan/Connection.h"
#include "platform/panespan/Message.h"

namespace penloom::platform::panespan {

class Channel : public std::enable_shared_from_this<Channel> {
public:
    // Checks and uses the arguments of an invocation; throws ArgumentError to refuse them.
    using BlockHandler = std::function<void(const nlohmann::json& arguments)>;

    struct Handlers {
        std::function<void(HelloMessage)> onHello;
        std::function<void(CallMessage)> onCall;
        std::function<void()> onClose;
        std::function<void(PanelTreeMessage)> onPanelTree;
        std::function<void(PanelGestureMessage)> onPanelGesture;
    };

    static std::shared_ptr<Channel> create(std::shared_ptr<Connection> connection);

    void start(Handlers handlers);

    void sendHello(HelloMessage hello);
    void call(std::string_view selector, nlohmann::json arguments);
    // The remote panel's messages; false when they were dropped (see Connection::send).
    bool sendPanelTree(nlohmann::json nodes);
    bool sendPanelGesture(nlohmann::json gesture);

    // Registers a block the peer may call once; `selector` names the call it
    // went with, for logs. Returns the id to put in the call's arguments.
    BlockId addBlock(std::string_view selector, BlockHandler handler);

    // Runs `done` once the peer has handled every message sent before.
    void sync(std::function<void()> done);

    // Calls, or refuses to call, a block the peer passed.
    void invokeRemoteBlock(BlockId block, nlohmann::json arguments);
    void failRemoteBlock(BlockId block, std::string reason);

    void close();
    bool isOpen() const;
    const std::optional<AuditToken>& peerAuditToken() const { return connection_->peerAuditToken(); }
    PeerErrorLog& peerErrors() { return connection_->peerErrors(); }

    // Blocks of this side the peer has not called yet.
    std::size_t pendingBlockCount() const { return blocks_.size(); }

private:
    struct PendingBlock {
        std::string selector;
        BlockHandler handler;
    };

    explicit Channel(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

    void received(Message message);
    void invoked(const InvokeMessage& invoke);
    void refused(const FailMessage& fail);
    void lostInvocation(BlockId block);
    void syncRequested(BlockId block);
    void closed();

    std::shared_ptr<Connection> connection_;
    Handlers handlers_;
    std::map<BlockId, PendingBlock> blocks_;
    BlockId nextBlock_ = 1;
};

// A block the peer passed, as a callable this side holds: the first call
// sends the invocation; destroying it uncalled tells the peer it will never run.
class RemoteBlock {
public:
    RemoteBlock(std::weak_ptr<Channel> channel, BlockId block) : channel_(std::move(channel)), block_(block) {}
    ~RemoteBlock();
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    // Returns false, sending nothing, after the first call.
    bool invoke(nlohmann::json arguments);

private:
    std::weak_ptr<Channel> channel_;
    BlockId block_;
    bool invoked_ = false;
};

}  // namespace penloom::platform::panespan
