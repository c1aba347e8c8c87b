// Text content: verbatim, localized with printf-style arguments, and inline
// Markdown read with cmark-gfm.
#include "platform/viewdeck/Text.h"

#include <cmark-gfm.h>

#include <cctype>
#include <memory>
#include <string>
#include <variant>

#include <fmt/args.h>
#include <fmt/printf.h>

namespace penloom::platform::viewdeck {

namespace {

// A single table shared by every call; it stays an empty function until setLocalizedStringTable
// stores one, and localizedString then falls back to the key.
LocalizedStringTable& table() {
    static LocalizedStringTable instance;
    return instance;
}

// The platform's "%@" object placeholder is a string placeholder for printf.
std::string printfFormat(std::string_view format) {
    // The result is built one character at a time, so any text that is not an object placeholder
    // is copied unchanged.
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        result += format[i];
        if (format[i] != '%') continue;
        // After a '%', any argument index digits and '$' are skipped, to check whether the
        // conversion ends in '@'.
        std::size_t j = i + 1;
        while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '$')) ++j;
        if (j < format.size() && format[j] == '@') {
            // The skipped digits and '$' are kept and only the '@' becomes 's'. For example,
            // "%1$@" becomes "%1$s" and "%@" becomes "%s", while "%d" is left as written.
            result.append(format.substr(i + 1, j - i - 1));
            result += 's';
            // Jumping to the '@' lets the loop's increment step past it, so the '@' is never
            // copied.
            i = j;
        }
    }
    return result;
}

// Walks the inline children of one block in order. Emphasis, strong and other containers fall to
// the default case and recurse, so only their text is kept and the marks are dropped.
void appendInline(cmark_node* node, TextContent& content) {
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
        switch (cmark_node_get_type(child)) {
            case CMARK_NODE_TEXT:
            case CMARK_NODE_CODE:
            case CMARK_NODE_HTML_INLINE:
                content.string += cmark_node_get_literal(child);
                break;
            case CMARK_NODE_SOFTBREAK:
            case CMARK_NODE_LINEBREAK:
                content.string += '\n';
                break;
            case CMARK_NODE_LINK: {
                // A link's title is gathered into its own content so it can be both shown and
                // recorded. Links nested inside that title land in the temporary's list and are
                // not kept.
                TextContent title;
                appendInline(child, title);
                content.string += title.string;
                const char* url = cmark_node_get_url(child);
                // A link with no destination is recorded with an empty url.
                content.links.push_back(TextLink{title.string, url ? url : ""});
                break;
            }
            default:
                appendInline(child, content);
                break;
        }
    }
}

}  // namespace

TextContent TextContent::verbatim(std::string text) {
    TextContent content;
    content.string = std::move(text);
    return content;
}

TextContent TextContent::localized(std::string key, std::vector<TextArgument> arguments) {
    TextContent content;
    content.string = localizedString(key, arguments);
    content.localizationKey = std::move(key);
    content.arguments = std::move(arguments);
    return content;
}

TextContent TextContent::markdownText(std::string_view source) {
    TextContent content;
    content.markdown = true;
    // The parsed document is freed by the unique_ptr when the function returns.
    std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
        cmark_parse_document(source.data(), source.size(), CMARK_OPT_DEFAULT), &cmark_node_free);
    bool first = true;
    for (cmark_node* block = cmark_node_first_child(document.get()); block; block = cmark_node_next(block)) {
        // Top-level blocks such as paragraphs and headings are separated by one newline. Blocks
        // nested inside them (list items, say) are reached through appendInline's default case and
        // are joined with no separator.
        if (!first) content.string += '\n';
        first = false;
        appendInline(block, content);
    }
    return content;
}

void setLocalizedStringTable(LocalizedStringTable newTable) { table() = std::move(newTable); }

std::string localizedString(std::string_view key, const std::vector<TextArgument>& arguments) {
    std::string format;
    // An empty function means no table is set. An empty string from the table means it has no
    // entry for the key.
    if (table()) format = table()(key, arguments);
    if (format.empty()) format = std::string(key);
    // With no arguments and no '%', the format is returned as it is, without going through printf.
    if (arguments.empty() && format.find('%') == std::string::npos) return format;
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const TextArgument& argument : arguments) {
        // Each argument is pushed as its own type (int64, double or string), so the printf
        // conversions see typed values.
        std::visit([&store](const auto& value) { store.push_back(value); }, argument);
    }
    try {
        return fmt::vsprintf(printfFormat(format), store);
    } catch (const fmt::format_error&) {
        // A format that does not match its arguments shows as written.
        return format;
    }
}

}  // namespace penloom::platform::viewdeck
