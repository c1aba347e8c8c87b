// A universally unique identifier: random (version 4) creation, parsing and
// the text form "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::basalis {

class Uuid {
public:
    // The nil identifier (all zero); use random() for a new one.
    Uuid() = default;
    explicit Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Uuid random();
    // Accepts the 36-character form in either case; nothing for anything else.
    static std::optional<Uuid> parse(std::string_view text);

    // Upper-case 36-character form.
    std::string string() const;
    std::string description() const { return string(); }
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace penloom::platform::basalis

template <>
struct std::hash<penloom::platform::basalis::Uuid> {
    std::size_t operator()(const penloom::platform::basalis::Uuid& uuid) const noexcept;
};
