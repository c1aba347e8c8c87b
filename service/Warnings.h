// Content warnings of a tool's current result, as an option set over a signed
// integer raw value: bit 0 the input was flagged, bit 1 the output was flagged.
#pragma once

#include <cstdint>

namespace penloom {

class Warnings {
public:
    constexpr Warnings() = default;
    constexpr explicit Warnings(std::int64_t rawValue) : rawValue_(rawValue) {}

    static constexpr Warnings inputContentWarning() { return Warnings(1); }
    static constexpr Warnings outputContentWarning() { return Warnings(2); }

    constexpr std::int64_t rawValue() const { return rawValue_; }
    constexpr bool isEmpty() const { return rawValue_ == 0; }
    // Whether every bit of the member is set.
    constexpr bool contains(Warnings member) const { return (rawValue_ & member.rawValue_) == member.rawValue_; }
    constexpr void insert(Warnings member) { rawValue_ |= member.rawValue_; }
    constexpr void remove(Warnings member) { rawValue_ &= ~member.rawValue_; }

    friend constexpr Warnings operator|(Warnings a, Warnings b) { return Warnings(a.rawValue_ | b.rawValue_); }
    friend constexpr bool operator==(Warnings, Warnings) = default;

private:
    std::int64_t rawValue_ = 0;
};

}  // namespace penloom
