// The host's process identity from the socket's peer credentials.
#include "platform/panespan/AuditToken.h"

#include <sys/socket.h>

namespace penloom::platform::panespan {

std::optional<AuditToken> peerAuditToken(int socketDescriptor) {
    // Zeroed, so a failed call leaves no stray values.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    // The kernel fills in the peer's process, user and group ids; a failed call or a shorter
    // answer gives nothing rather than a partly filled token.
    if (getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials) {
        return std::nullopt;
    }
    return AuditToken{credentials.pid, credentials.uid, credentials.gid};
}

pid_t audit_token_to_pid(const AuditToken& token) {
    // Only the process id is read; the user and group ids are ignored.
    return token.pid;
}

}  // namespace penloom::platform::panespan
