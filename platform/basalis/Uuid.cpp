// Random identifiers and their text form.
#include "platform/basalis/Uuid.h"

#include <random>

namespace penloom::platform::basalis {

namespace {

// Value of one hex digit in either case, or -1 for any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Indexes of the dashes in the 8-4-4-4-12 layout.
bool isDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

// Each thread seeds its own generator once from eight random_device draws; two 64-bit draws fill
// the 16 bytes, lowest byte first.
Uuid Uuid::random() {
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t value = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
    }
    // The low nibble is kept and the high nibble forced to 4; the next line forces the top two
    // bits of byte 8 to 10.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Uuid(bytes);
}

// Length 36 with dashes at the four fixed places leaves exactly 32 hex digits, so byte stops at
// 16. The isDashPosition(i + 1) test rejects a pair running into a dash. "E6" gives 14 * 16 + 6 =
// 230.
std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0 || isDashPosition(i + 1)) return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Uuid(bytes);
}

// Dashes go before bytes 4, 6, 8 and 10, giving groups of 8, 4, 4, 4 and 12 digits.
std::string Uuid::string() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[bytes_[i] >> 4];
        text += kDigits[bytes_[i] & 0x0F];
    }
    return text;
}

}  // namespace penloom::platform::basalis

// Folds the bytes as a base-131 number that wraps around in size_t.
std::size_t std::hash<penloom::platform::basalis::Uuid>::operator()(
    const penloom::platform::basalis::Uuid& uuid) const noexcept {
    std::size_t hash = 0;
    for (const std::uint8_t byte : uuid.bytes()) hash = hash * 131 + byte;
    return hash;
}
