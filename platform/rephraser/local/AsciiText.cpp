// White space, case and splitting for the local reply engine.
#include "platform/rephraser/local/AsciiText.h"

#include <algorithm>
#include <cctype>

namespace penloom::platform::rephraser::local {

std::string trimmed(std::string_view text) {
    // All white space or empty text has no first non-space, so the result is empty; otherwise the
    // last non-space exists too, and `end - begin + 1` counts both ends.
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    // Each byte passes through unsigned char so that bytes above 127 never reach std::tolower as
    // negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string capitalized(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string bareWord(std::string_view word) {
    // Only trailing bytes that are not letters or digits are removed: "(Friday," gives "(friday",
    // and a word of punctuation alone gives an empty string.
    std::size_t end = word.size();
    while (end > 0 && !std::isalnum(static_cast<unsigned char>(word[end - 1]))) --end;
    return lowercase(word.substr(0, end));
}

std::vector<std::string> splitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Separators next to each other or at either end give empty spans, which are skipped:
        // "a,,b," gives "a" and "b".
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace penloom::platform::rephraser::local
