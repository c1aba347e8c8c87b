// Identifier of a signpost interval; begin and end lines with the same name
// and identifier form one interval.
#pragma once

#include <cstdint>

namespace penloom::platform::oslog {

struct SignpostID {
    std::uint64_t value = 0;

    // For intervals of which only one of a given name runs at a time.
    static constexpr SignpostID exclusive() { return SignpostID{0xEEEEB0B5B2B2EEEEull}; }

    friend bool operator==(SignpostID, SignpostID) = default;
};

}  // namespace penloom::platform::oslog
