// A rough token count for the usage figures the clients report: servers do
// not all return usage with a streamed answer, and a character count is
// what the local engines' figures are based on too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace penloom::platform::chatcompletions {

inline std::int64_t estimatedTokens(std::size_t characters) {
    return static_cast<std::int64_t>((characters + 3) / 4);
}

}  // namespace penloom::platform::chatcompletions
