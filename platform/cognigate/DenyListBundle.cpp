// Whole-word, case-insensitive deny-list matching.
#include "platform/cognigate/DenyListBundle.h"

#include <algorithm>
#include <cctype>

namespace penloom::platform::cognigate {
namespace {

// Works byte by byte. The cast to unsigned char keeps negative chars out of std::tolower.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Letters and digits of ASCII, and every byte of a non-ASCII character, join
// a word; anything else separates words.
bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte);
}

}  // namespace

// Empty words are skipped, since an empty string is found at every position and bounded by
// separators would match most texts.
DenyListBundle::DenyListBundle(const weightshelf::DenyListResource& resource) {
    for (const auto& word : weightshelf::denyListWords(resource)) {
        if (!word.empty()) words_.push_back(lowerCase(word));
    }
}

// Each occurrence is tried, resuming one byte past its start. For example, "cat" in "concat cat"
// is rejected at 3 (after 'n') and accepted at 7. A non-ASCII byte next to the word also rejects
// it.
bool DenyListBundle::matches(std::string_view text) const {
    const std::string lower = lowerCase(text);
    for (const auto& word : words_) {
        for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool startsWord = at == 0 || !isWordByte(lower[at - 1]);
            const std::size_t end = at + word.size();
            const bool endsWord = end == lower.size() || !isWordByte(lower[end]);
            if (startsWord && endsWord) return true;
        }
    }
    return false;
}

}  // namespace penloom::platform::cognigate
