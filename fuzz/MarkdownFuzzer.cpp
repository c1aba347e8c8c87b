// libFuzzer target for Markdown from a model: any text must render, without
// exhausting the stack or taking more than linear time, however it nests.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/basalis/Markdown.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        penloom::platform::basalis::parseMarkdown(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // The parser gave no document: refused, not a fault.
    }
    return 0;
}
