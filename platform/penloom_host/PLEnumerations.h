// The integer enumerations of the host text framework that cross the host
// protocols, with the ranges a peer's value must fall in.
#pragma once

#include <cstdint>

namespace penloom::platform::penloom_host {

// The review state of a proofreading suggestion. The service sets pending and
// reviewing; only the host sets the two states that take a suggestion out of
// the review, and after `accepted` the review moves on to the next one.
enum class PLTextSuggestionState : std::int64_t {
    pending = 0,
    reviewing = 1,
    rejected = 2,
    accepted = 3,
};

// What the service reports with penloomSession:didReceiveAction:.
enum class PLAction : std::int64_t {
    showOriginal = 1,
    showResult = 2,
    runStarted = 3,
    rewriteAgain = 4,
};

// The kind of a host session.
enum class PLSessionType : std::int64_t {
    proofreading = 1,
    composition = 2,
};

// The host's tool number. Any value may cross: numbers the service does not
// know open its start panel.
using PLRequestedTool = std::int64_t;

constexpr bool isValid(PLTextSuggestionState state) {
    return std::int64_t(state) >= 0 && std::int64_t(state) <= 3;
}
constexpr bool isValid(PLAction action) {
    return std::int64_t(action) >= 1 && std::int64_t(action) <= 4;
}
constexpr bool isValid(PLSessionType type) {
    return type == PLSessionType::proofreading || type == PLSessionType::composition;
}

}  // namespace penloom::platform::penloom_host
