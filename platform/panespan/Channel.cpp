// The message layer over one connection.
#include "platform/panespan/Channel.h"

#include <vector>

#include <asio/post.hpp>

#include "platform/panespan/ArgumentError.h"
#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

// The constructor is private, so this is the only way to build a Channel, and it always comes out
// owned by a shared_ptr; start depends on that, since weak_from_this on an unowned object yields
// an empty pointer and every callback would find nothing.
std::shared_ptr<Channel> Channel::create(std::shared_ptr<Connection> connection) {
    return std::shared_ptr<Channel>(new Channel(std::move(connection)));
}

void Channel::start(Handlers handlers) {
    handlers_ = std::move(handlers);
    // The connection stores these callbacks, and the channel owns the connection, so capturing a
    // strong pointer would keep the channel alive through its own connection; a callback that
    // arrives after the channel is gone does nothing.
    std::weak_ptr<Channel> weak = weak_from_this();
    connection_->start(
        [weak](Message message) {
            if (auto self = weak.lock()) self->received(std::move(message));
        },
        [weak] {
            if (auto self = weak.lock()) self->closed();
        },
        [weak](BlockId block) {
            if (auto self = weak.lock()) self->lostInvocation(block);
        });
}

bool Channel::isOpen() const {
    return connection_->isOpen();
}

void Channel::sendHello(HelloMessage hello) {
    connection_->send(Message(std::move(hello)));
}

void Channel::call(std::string_view selector, nlohmann::json arguments) {
    // Collects the block ids carried directly in the argument list; an argument for which
    // blockIdOf gives zero carries no block.
    std::vector<BlockId> carried;
    for (const nlohmann::json& argument : arguments) {
        if (const BlockId block = blockIdOf(argument)) carried.push_back(block);
    }
    // send fails when the connection is closed, the message is over the frame cap, or the peer's
    // backlog closed the connection; in each case the blocks are erased, and destroying their
    // handlers is what tells their owners.
    if (connection_->send(Message(CallMessage{std::string(selector), std::move(arguments)}))) return;
    // The peer will never see these blocks.
    for (BlockId block : carried) blocks_.erase(block);
}

bool Channel::sendPanelTree(nlohmann::json nodes) {
    return connection_->send(Message(PanelTreeMessage{std::move(nodes)}));
}

bool Channel::sendPanelGesture(nlohmann::json gesture) {
    return connection_->send(Message(PanelGestureMessage{std::move(gesture)}));
}

BlockId Channel::addBlock(std::string_view selector, BlockHandler handler) {
    // Ids start at 1 and only increase, so a block's id is never zero.
    const BlockId id = nextBlock_++;
    // A closed channel will never see the invocation: release the block now.
    if (isOpen()) blocks_.emplace(id, PendingBlock{std::string(selector), std::move(handler)});
    return id;
}

void Channel::invokeRemoteBlock(BlockId block, nlohmann::json arguments) {
    // An answer too large to send must not leave the peer waiting for it.
    if (!connection_->send(Message(InvokeMessage{block, std::move(arguments)})) && isOpen()) {
        failRemoteBlock(block, "the answer is larger than a frame may be");
    }
}

void Channel::failRemoteBlock(BlockId block, std::string reason) {
    // The result of this send is not checked; if it fails the peer gets no word.
    connection_->send(Message(FailMessage{block, std::move(reason)}));
}

void Channel::sync(std::function<void()> done) {
    // The peer answers a sync by invoking this block with an empty array; if the channel closes
    // first, done never runs and is simply destroyed.
    const BlockId block = addBlock("sync", [done = std::move(done)](const nlohmann::json&) {
        if (done) done();
    });
    connection_->send(Message(SyncMessage{block}));
}

void Channel::syncRequested(BlockId block) {
    // Behind every handler the messages before it set going on this loop.
    asio::post(connection_->executor(), [weak = weak_from_this(), block] {
        if (auto self = weak.lock()) self->invokeRemoteBlock(block, nlohmann::json::array());
    });
}

void Channel::close() {
    connection_->close();
}

void Channel::received(Message message) {
    // Holds the channel alive for the whole dispatch, in case a handler drops its last other
    // owner, for example by closing.
    auto self = shared_from_this();
    // Exceptions caught here never reach Connection's read loop, so the remaining messages in the
    // same read are still delivered.
    try {
        if (auto* hello = std::get_if<HelloMessage>(&message)) {
            if (handlers_.onHello) handlers_.onHello(std::move(*hello));
        } else if (auto* call = std::get_if<CallMessage>(&message)) {
            if (handlers_.onCall) handlers_.onCall(std::move(*call));
        } else if (auto* invoke = std::get_if<InvokeMessage>(&message)) {
            invoked(*invoke);
        } else if (auto* fail = std::get_if<FailMessage>(&message)) {
            refused(*fail);
        } else if (auto* sync = std::get_if<SyncMessage>(&message)) {
            syncRequested(sync->block);
        } else if (auto* tree = std::get_if<PanelTreeMessage>(&message)) {
            if (handlers_.onPanelTree) {
                handlers_.onPanelTree(std::move(*tree));
            } else {
                // With no handler the message is logged against the peer and dropped.
                peerErrors().error("Dropping a panel tree: this side shows no remote panel");
            }
        } else if (auto* gesture = std::get_if<PanelGestureMessage>(&message)) {
            if (handlers_.onPanelGesture) {
                handlers_.onPanelGesture(std::move(*gesture));
            } else {
                peerErrors().error("Dropping a panel gesture: this side has no remote panel");
            }
        }
    } catch (const std::exception& error) {
        // Peer input must never stop the process; a handler that throws on it is a fault here.
        runtimeLog().fault("A message handler failed: %{public}s", error.what());
    }
}

void Channel::invoked(const InvokeMessage& invoke) {
    const auto it = blocks_.find(invoke.block);
    if (it == blocks_.end()) {
        peerErrors().error("Dropping an invocation of unknown block %llu", invoke.block);
        return;
    }
    // The entry is moved out and erased before the handler runs, so a second invocation of the
    // same id, even from inside the handler, takes the unknown-block branch; this keeps each block
    // to at most one call.
    PendingBlock pending = std::move(it->second);
    blocks_.erase(it);
    try {
        pending.handler(invoke.arguments);
    } catch (const ArgumentError& error) {
        peerErrors().error("Dropping the reply to %{public}s: %{public}s", pending.selector, error.what());
    }
}

void Channel::lostInvocation(BlockId block) {
    // The peer meant to call the block but what it sent is unusable: release
    // the block, so its owner hears that no reply will come.
    const auto it = blocks_.find(block);
    // An unknown id is ignored here; the connection has already logged the malformed message.
    if (it == blocks_.end()) return;
    PendingBlock pending = std::move(it->second);
    blocks_.erase(it);
    // pending is destroyed when this returns, which releases what the handler captured.
    peerErrors().error("Dropping the reply to %{public}s: it is malformed", pending.selector);
}

void Channel::refused(const FailMessage& fail) {
    const auto it = blocks_.find(fail.block);
    if (it == blocks_.end()) {
        peerErrors().error("Dropping a refusal of unknown block %llu", fail.block);
        return;
    }
    // The reason is only logged; erasing the entry destroys the handler without running it.
    peerErrors().error("The peer will not call the block of %{public}s: %s", it->second.selector, fail.reason);
    blocks_.erase(it);
}

void Channel::closed() {
    // Release every pending block outside the table, so that what their
    // destruction sets off never sees a half-cleared table.
    std::map<BlockId, PendingBlock> released = std::move(blocks_);
    blocks_.clear();
    released.clear();
    // The handler is moved out before it runs; resetting handlers_ afterwards drops what the other
    // handlers captured.
    if (auto onClose = std::move(handlers_.onClose)) onClose();
    handlers_ = {};
}

RemoteBlock::~RemoteBlock() {
    // A block that was called needs no refusal.
    if (invoked_) return;
    // If the channel is gone, nothing is sent.
    if (auto channel = channel_.lock()) channel->failRemoteBlock(block_, "released without being called");
}

bool RemoteBlock::invoke(nlohmann::json arguments) {
    if (invoked_) return false;
    invoked_ = true;
    // invoked_ is set even when the channel is gone, so this still returns true and the destructor
    // sends nothing.
    if (auto channel = channel_.lock()) channel->invokeRemoteBlock(block_, std::move(arguments));
    return true;
}

}  // namespace penloom::platform::panespan
