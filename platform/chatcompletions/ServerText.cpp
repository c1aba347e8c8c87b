// Scrubbing the key out of a server's words.
#include "platform/chatcompletions/ServerText.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace penloom::platform::chatcompletions {

namespace {

// Shorter runs of the key's characters are too common to mean the key.
constexpr std::size_t kLongestHarmlessRun = 7;

// A run of up to eight bytes as one number.
std::uint64_t packed(std::string_view run) {
    std::uint64_t value = 0;
    for (const char c : run) value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

// A byte a key may hold that does not usually delimit a word.
bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
    return std::string_view("\"'`,;()<>[]{}").find(c) == std::string_view::npos;
}

// The bytes of `text` that show part of `key`.
std::vector<bool> keyBytes(std::string_view text, std::string_view key) {
    std::vector<bool> secret(text.size(), false);
    if (key.empty()) return secret;
    const std::size_t run = std::min(key.size(), kLongestHarmlessRun + 1);
    if (text.size() < run) return secret;
    std::unordered_set<std::uint64_t> runs;
    for (std::size_t i = 0; i + run <= key.size(); ++i) runs.insert(packed(key.substr(i, run)));
    std::size_t markedUntil = 0;
    for (std::size_t i = 0; i + run <= text.size(); ++i) {
        if (!runs.contains(packed(text.substr(i, run)))) continue;
        for (std::size_t k = std::max(i, markedUntil); k < i + run; ++k) secret[k] = true;
        markedUntil = i + run;
    }
    return secret;
}

// Drops a character cut in two at the end.
void cutAtCharacter(std::string& text, std::size_t limit) {
    if (text.size() <= limit) return;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

std::string forwardableServerText(std::string_view text, std::string_view key) {
    // Only the head can reach the result; a long body is not searched whole.
    // Bytes past this cut are never forwarded, so a key there cannot leak.
    text = text.substr(0, std::min(text.size(), 4 * kLongestForwardedText + key.size()));
    const std::vector<bool> secret = keyBytes(text, key);
    std::string result;
    result.reserve(std::min(text.size(), kLongestForwardedText + 16));
    std::size_t i = 0;
    while (i < text.size() && result.size() <= kLongestForwardedText) {
        if (isWordByte(text[i])) {
            std::size_t end = i;
            bool holdsKey = false;
            for (; end < text.size() && isWordByte(text[end]); ++end) {
                if (secret[end]) holdsKey = true;
            }
            if (holdsKey) {
                result += "[redacted]";
            } else {
                result.append(text.substr(i, std::min(end - i, kLongestForwardedText + 1 - result.size())));
            }
            i = end;
            continue;
        }
        result += secret[i] || static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F ? ' ' : text[i];
        ++i;
    }
    cutAtCharacter(result, kLongestForwardedText);
    return result;
}

}  // namespace penloom::platform::chatcompletions
