// One host session, from willBeginPenloomSession:requestContexts: to its end.
// The service creates it; the host keys its marks and edits by its uuid. A
// session never carries a text-view delegate across the process boundary.
#pragma once

#include <cstdint>

#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLEnumerations.h"

namespace penloom::platform::penloom_host {

class PLSession {
public:
    // initWithType:textViewDelegate: with no delegate; a new identifier.
    explicit PLSession(PLSessionType type);
    // A session as it arrives from the peer.
    PLSession(PLSessionType type, basalis::Uuid uuid, std::int64_t compositionSessionType);

    PLSessionType type() const { return type_; }
    const basalis::Uuid& uuid() const { return uuid_; }

    // 10 for composition, 11 for Rejoinda; 0 until set.
    std::int64_t compositionSessionType() const { return compositionSessionType_; }
    void setCompositionSessionType(std::int64_t value) { compositionSessionType_ = value; }

private:
    PLSessionType type_;
    basalis::Uuid uuid_;
    std::int64_t compositionSessionType_ = 0;
};

}  // namespace penloom::platform::penloom_host
