// libFuzzer target for a model server's streamed answer: any bytes, cut
// anywhere, are read or refused with the backend's own error, in time linear
// in their length however wide or deep the events are.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ChatStreamParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using penloom::platform::chatcompletions::ChatCompletionError;
    using penloom::platform::chatcompletions::ChatDelta;
    using penloom::platform::chatcompletions::ChatStreamParser;
    if (size == 0) return 0;
    // The first byte says where the network cut the bytes in two.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
    ChatStreamParser parser;
    std::vector<ChatDelta> deltas;
    try {
        parser.feed(bytes.substr(0, cut), deltas);
        parser.feed(bytes.substr(cut), deltas);
        parser.finish(deltas);
    } catch (const ChatCompletionError&) {
        // Refused: not a fault.
    }
    return 0;
}
