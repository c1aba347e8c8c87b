// The local model's image tool: a small landscape-style picture whose colours
// and shapes follow from the words of the request, encoded as PNG.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace penloom::platform::draftbench::local {

inline constexpr int kSketchWidth = 256;
inline constexpr int kSketchHeight = 160;

// Empty if the encoder fails.
std::vector<std::uint8_t> sketchPNG(std::string_view subject, int variant);

}  // namespace penloom::platform::draftbench::local
