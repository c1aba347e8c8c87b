// The blocks a peer passed with a call, as callables of this side: calling
// one sends the invocation once; releasing it uncalled refuses it.
#pragma once

#include <memory>

#include "platform/panespan/Channel.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::panespan {

class RemoteBlocks {
public:
    explicit RemoteBlocks(std::weak_ptr<Channel> channel) : channel_(std::move(channel)) {}

    penloom_host::PLActionBlock action(BlockId block) const;
    penloom_host::PLRequestContextsBlock contexts(BlockId block) const;

private:
    std::weak_ptr<Channel> channel_;
};

}  // namespace penloom::platform::panespan
