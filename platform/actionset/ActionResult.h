// What performing an action gave back: its output, whose value may be absent.
#pragma once

#include <optional>

namespace penloom::platform::actionset {

template <class T>
struct ActionOutput {
    std::optional<T> value;
};

template <class T>
struct ActionResult {
    ActionOutput<T> output;
};

}  // namespace penloom::platform::actionset
