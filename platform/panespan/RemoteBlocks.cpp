// The peer's blocks as callables of this side.
#include "platform/panespan/RemoteBlocks.h"

#include "platform/panespan/HostTypeCoding.h"

namespace penloom::platform::panespan {

using namespace penloom::platform::penloom_host;

// The RemoteBlock is shared, so every copy of the callable refers to one block. It is invoked with
// an empty argument list.
PLActionBlock RemoteBlocks::action(BlockId block) const {
    auto remote = std::make_shared<RemoteBlock>(channel_, block);
    return [remote] { remote->invoke(nlohmann::json::array()); };
}

PLRequestContextsBlock RemoteBlocks::contexts(BlockId block) const {
    auto remote = std::make_shared<RemoteBlock>(channel_, block);
    // The contexts are encoded as the single element of the argument list.
    return [remote](PLContextList contexts) { remote->invoke(nlohmann::json::array({encodeContexts(contexts)})); };
}

}  // namespace penloom::platform::panespan
