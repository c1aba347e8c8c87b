// One host session.
#include "platform/penloom_host/PLSession.h"

namespace penloom::platform::penloom_host {

// A new session gets a random uuid, and compositionSessionType keeps its default of 0.
PLSession::PLSession(PLSessionType type) : type_(type), uuid_(basalis::Uuid::random()) {}

// The peer's uuid is kept, so both sides key the session's marks and edits by the same identifier.
PLSession::PLSession(PLSessionType type, basalis::Uuid uuid, std::int64_t compositionSessionType)
    : type_(type), uuid_(uuid), compositionSessionType_(compositionSessionType) {}

}  // namespace penloom::platform::penloom_host
