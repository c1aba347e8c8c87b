// A prompt: the text a message carries to the model.
#pragma once

#include <string>

namespace penloom::platform::cuesmith {

struct Prompt {
    std::string text;

    bool operator==(const Prompt&) const = default;
};

}  // namespace penloom::platform::cuesmith
