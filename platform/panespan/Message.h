// The envelope of every frame between host and service: a JSON object whose
// "type" says what it carries.
//   hello   host -> service, first frame: the client parameters and the
//           optional selectors the host implements
//   call    one selector call with its arguments in selector order
//   invoke  the receiver calls a block the sender passed as an argument
//           ({"$block": id}); the reply of a call is such a block
//   fail    the receiver of a call refuses to call a block it was given
//   sync    the receiver calls the block once it has handled every message
//           that came before (a host waiting for its service to be idle)
//   panelTree     service -> host: the panel as it is now, for the host to
//                 show (the panel is a remote view)
//   panelGesture  host -> service: a person's gesture on a node of that panel
// The two panel messages belong to the runtime, not to the host protocols.
// decodeMessage checks the envelope only; the arguments are checked against
// the selector's signature by whoever handles the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace penloom::platform::panespan {

// Deeper JSON than this is refused: no message of the protocols nests nearly
// as deep, and unbounded nesting would let a peer exhaust the stack.
inline constexpr std::size_t kMaxMessageDepth = 32;

using BlockId = std::uint64_t;

struct HelloMessage {
    nlohmann::json parameters;  // null when the host sends none
    std::vector<std::string> implements;
    bool operator==(const HelloMessage&) const = default;
};

struct CallMessage {
    std::string selector;
    nlohmann::json arguments = nlohmann::json::array();
    bool operator==(const CallMessage&) const = default;
};

struct InvokeMessage {
    BlockId block = 0;
    nlohmann::json arguments = nlohmann::json::array();
    bool operator==(const InvokeMessage&) const = default;
};

struct FailMessage {
    BlockId block = 0;
    std::string reason;
    bool operator==(const FailMessage&) const = default;
};

struct SyncMessage {
    BlockId block = 0;
    bool operator==(const SyncMessage&) const = default;
};

// The rendered tree as a list of its nodes in tree order, each with its
// depth, so that a deep panel does not nest the JSON deeper (PanelCoding.h).
struct PanelTreeMessage {
    nlohmann::json nodes = nlohmann::json::array();
    bool operator==(const PanelTreeMessage&) const = default;
};

struct PanelGestureMessage {
    nlohmann::json gesture = nlohmann::json::object();
    bool operator==(const PanelGestureMessage&) const = default;
};

using Message = std::variant<HelloMessage, CallMessage, InvokeMessage, FailMessage, SyncMessage, PanelTreeMessage,
                             PanelGestureMessage>;

// The JSON text of a message. Never throws: text that is not valid UTF-8 is
// sent with replacement characters. The rvalue form moves the arguments into
// the text's value instead of copying them.
std::string encodeMessage(const Message& message);
std::string encodeMessage(Message&& message);

struct MessageDecodeError {
    std::string reason;
    // The block an invocation named when its envelope was readable that far:
    // the reply it carried is lost, and the block will never be called.
    BlockId block = 0;
};

std::variant<Message, MessageDecodeError> decodeMessage(std::string_view body);

// The argument that stands for a block, and the id it carries (0 when the
// value is not a block reference).
nlohmann::json blockReference(BlockId id);
BlockId blockIdOf(const nlohmann::json& argument);

// The JSON text of any value, with the same rule for bad UTF-8.
std::string dumpJson(const nlohmann::json& value);

}  // namespace penloom::platform::panespan
