// The host's process identity. On this platform it is read from the peer
// credentials of the connection's socket, which the kernel records when the
// socket pair is made; the peer cannot forge them.
#pragma once

#include <optional>

#include <sys/types.h>

namespace penloom::platform::panespan {

struct AuditToken {
    pid_t pid = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    bool operator==(const AuditToken&) const = default;
};

// The credentials of the process at the other end of a local stream socket,
// or nothing when the descriptor is not one.
std::optional<AuditToken> peerAuditToken(int socketDescriptor);

// The process identifier of an audit token.
pid_t audit_token_to_pid(const AuditToken& token);

}  // namespace penloom::platform::panespan
