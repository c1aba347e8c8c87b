// Hash combining for the value types of the service (modes and their pages),
// whose hashes must follow their equality: the case first, then its values.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace penloom {

inline void hashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename T>
void hashCombineValue(std::size_t& seed, const T& value) {
    hashCombine(seed, std::hash<T>{}(value));
}

// An absent value and a present one hash apart, so that "no prompt" and an
// empty prompt, which are unequal, rarely collide.
template <typename T>
void hashCombineValue(std::size_t& seed, const std::optional<T>& value) {
    hashCombine(seed, value.has_value() ? 1 : 0);
    if (value) hashCombineValue(seed, *value);
}

}  // namespace penloom
