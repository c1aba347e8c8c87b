// Turns the peer's calls into calls on the object this side exports. Each
// selector has one entry that reads and checks the arguments and then calls
// the object. A call of an unknown selector, of an optional selector the
// object does not implement, or with arguments that fail their check is
// logged and dropped; the blocks it carried are refused, so that a peer
// awaiting a reply hears of the failure instead of waiting for ever.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/panespan/ArgumentReader.h"
#include "platform/panespan/Channel.h"
#include "platform/panespan/Interface.h"
#include "platform/panespan/RemoteBlocks.h"
#include "platform/panespan/RuntimeLog.h"

namespace penloom::platform::panespan {

template <class Target>
class CallDispatcher {
public:
    // Reads the arguments (finishing the reader before it makes any block)
    // and calls the target.
    using Entry = std::function<void(ArgumentReader&, Target&, const RemoteBlocks&)>;

    CallDispatcher(Interface interface, std::map<std::string, Entry, std::less<>> entries,
                   std::weak_ptr<Channel> channel, std::shared_ptr<Target> target)
        : interface_(std::move(interface)),
          entries_(std::move(entries)),
          channel_(channel),
          blocks_(channel),
          target_(std::move(target)) {}

    void dispatch(const CallMessage& call) const {
        const penloom_host::SelectorDescription* description = interface_.find(call.selector);
        const auto entry = entries_.find(call.selector);
        if (!description || entry == entries_.end()) {
            logDrop("Dropping a call of a selector that %{public}s does not declare",
                               interface_.protocolName());
            refuseBlocks(call);
            return;
        }
        if (!target_ || (!description->required && !target_->respondsToSelector(call.selector))) {
            logDrop("Dropping %{public}s: not implemented here", description->name);
            refuseBlocks(call);
            return;
        }
        try {
            ArgumentReader reader(call.arguments);
            entry->second(reader, *target_, blocks_);
        } catch (const ArgumentError& error) {
            logDrop("Dropping %{public}s: %{public}s", description->name, error.what());
            refuseBlocks(call);
        }
    }

private:
    template <class... Args>
    void logDrop(std::string_view format, const Args&... args) const {
        if (auto channel = channel_.lock()) {
            channel->peerErrors().error(format, args...);
        } else {
            runtimeLog().error(format, args...);
        }
    }

    void refuseBlocks(const CallMessage& call) const {
        auto channel = channel_.lock();
        if (!channel || !call.arguments.is_array()) return;
        for (const nlohmann::json& argument : call.arguments) {
            if (const BlockId block = blockIdOf(argument)) channel->failRemoteBlock(block, "the call was refused");
        }
    }

    Interface interface_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::weak_ptr<Channel> channel_;
    RemoteBlocks blocks_;
    std::shared_ptr<Target> target_;
};

}  // namespace penloom::platform::panespan
