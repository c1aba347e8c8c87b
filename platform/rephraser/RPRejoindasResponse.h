// The answer to a reply request: candidate reply texts, best first.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::rephraser {

struct RPRejoindasResponse {
    // Absent when the client produced no list.
    std::optional<std::vector<std::string>> responseTexts;

    bool operator==(const RPRejoindasResponse&) const = default;
};

}  // namespace penloom::platform::rephraser
