// What one composition turn produced, taken apart from the model's completion:
// the structured answer, the images the model generated, in the order of
// their segments, and the notice of the completion's metadata.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compose/engine/ResponseContent.h"

namespace penloom {

struct CompletionContents {
    ResponseContent response;
    std::vector<std::vector<std::uint8_t>> images;
    // None when the completion carries no notices; empty when it carries an empty list.
    std::optional<std::string> notice;
};

}  // namespace penloom
