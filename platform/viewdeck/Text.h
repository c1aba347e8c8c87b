// What a text node shows: verbatim text, a localized key with arguments, or
// inline Markdown whose links can be clicked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace penloom::platform::viewdeck {

using TextArgument = std::variant<std::int64_t, double, std::string>;

struct TextLink {
    std::string title{};
    std::string url{};
    friend bool operator==(const TextLink&, const TextLink&) = default;
};

struct TextContent {
    std::string string{};                   // what is shown
    std::string localizationKey{};          // empty for verbatim text
    std::vector<TextArgument> arguments{};  // of the localized key
    bool markdown = false;
    std::vector<TextLink> links{};

    static TextContent verbatim(std::string text);
    static TextContent localized(std::string key, std::vector<TextArgument> arguments = {});
    // Inline Markdown: emphasis marks are dropped from the shown text and
    // links "[title](url)" show their title and are kept in `links`.
    static TextContent markdownText(std::string_view source);

    friend bool operator==(const TextContent&, const TextContent&) = default;
};

// Localized strings: the table gives the format for a key and its arguments
// (so it can choose a plural form); the format is then filled with the
// printf-style arguments (%lld, %d, %f, %@, positional %1$@). Without a table,
// or when it has no entry (empty result), the key itself is the English format.
using LocalizedStringTable =
    std::function<std::string(std::string_view key, const std::vector<TextArgument>& arguments)>;
void setLocalizedStringTable(LocalizedStringTable table);
std::string localizedString(std::string_view key, const std::vector<TextArgument>& arguments = {});

}  // namespace penloom::platform::viewdeck
