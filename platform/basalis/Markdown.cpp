// Markdown into attributed text with presentation intents, read with
// cmark-gfm and its table, strikethrough and autolink extensions.
#include "platform/basalis/Markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/basalis/AttributedStringConcatenation.h"
#include "platform/basalis/PresentationIntent.h"

namespace penloom::platform::basalis {
namespace {

using Kind = PresentationIntent::Kind;
using Component = PresentationIntent::Component;

void registerExtensionsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { cmark_gfm_core_extensions_ensure_registered(); });
}

bool hasType(cmark_node* node, std::string_view name) {
    const char* type = cmark_node_get_type_string(node);
    return type != nullptr && name == type;
}

std::string_view literal(cmark_node* node) {
    const char* text = cmark_node_get_literal(node);
    return text == nullptr ? std::string_view() : std::string_view(text);
}

// Code and HTML blocks end with the line feed of their last source line; the
// block boundary stands for it.
std::string_view withoutFinalLineFeed(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text;
}

class Builder {
public:
    AttributedString take() { return concatenate(std::move(pieces_)); }

    void blocks(cmark_node* parent, const PresentationIntent& enclosing) {
        int itemOrdinal = cmark_node_get_type(parent) == CMARK_NODE_LIST &&
                                  cmark_node_get_list_type(parent) == CMARK_ORDERED_LIST
                              ? cmark_node_get_list_start(parent)
                              : 1;
        int rowIndex = 0;
        int columnIndex = 0;
        for (cmark_node* node = cmark_node_first_child(parent); node; node = cmark_node_next(node)) {
            switch (cmark_node_get_type(node)) {
                case CMARK_NODE_BLOCK_QUOTE: blocks(node, within(enclosing, Kind::blockQuote)); break;
                case CMARK_NODE_LIST:
                    blocks(node, within(enclosing, cmark_node_get_list_type(node) == CMARK_ORDERED_LIST
                                                       ? Kind::orderedList
                                                       : Kind::unorderedList));
                    break;
                case CMARK_NODE_ITEM: blocks(node, within(enclosing, Kind::listItem, itemOrdinal++)); break;
                case CMARK_NODE_PARAGRAPH: inlines(node, 0, within(enclosing, Kind::paragraph)); break;
                case CMARK_NODE_HEADING:
                    inlines(node, 0, within(enclosing, Kind::header, cmark_node_get_heading_level(node)));
                    break;
                case CMARK_NODE_CODE_BLOCK:
                    append(withoutFinalLineFeed(literal(node)), 0, within(enclosing, Kind::codeBlock));
                    break;
                case CMARK_NODE_HTML_BLOCK:
                    // Raw HTML is no block of the text's own structure.
                    append(withoutFinalLineFeed(literal(node)), InlinePresentationIntent::blockHTML, enclosing);
                    break;
                case CMARK_NODE_THEMATIC_BREAK: ++nextIdentity_; break;
                default:
                    if (hasType(node, "table")) {
                        blocks(node, within(enclosing, Kind::table, cmark_gfm_extensions_get_table_columns(node)));
                    } else if (hasType(node, "table_header")) {
                        blocks(node, within(enclosing, Kind::tableHeaderRow));
                    } else if (hasType(node, "table_row")) {
                        blocks(node, within(enclosing, Kind::tableRow, ++rowIndex));
                    } else if (hasType(node, "table_cell")) {
                        inlines(node, 0, within(enclosing, Kind::tableCell, columnIndex++));
                    }
                    break;
            }
        }
    }

private:
    PresentationIntent within(const PresentationIntent& enclosing, Kind kind, int value = 0) {
        PresentationIntent intent;
        intent.components.reserve(enclosing.components.size() + 1);
        intent.components.push_back(Component{kind, nextIdentity_++, value});
        intent.components.insert(intent.components.end(), enclosing.components.begin(), enclosing.components.end());
        return intent;
    }

    void inlines(cmark_node* parent, int intent, const PresentationIntent& block) {
        for (cmark_node* node = cmark_node_first_child(parent); node; node = cmark_node_next(node)) {
            switch (cmark_node_get_type(node)) {
                case CMARK_NODE_TEXT: append(literal(node), intent, block); break;
                case CMARK_NODE_SOFTBREAK: append(" ", intent | InlinePresentationIntent::softBreak, block); break;
                case CMARK_NODE_LINEBREAK: append("\n", intent | InlinePresentationIntent::lineBreak, block); break;
                case CMARK_NODE_CODE: append(literal(node), intent | InlinePresentationIntent::code, block); break;
                case CMARK_NODE_HTML_INLINE:
                    append(literal(node), intent | InlinePresentationIntent::inlineHTML, block);
                    break;
                case CMARK_NODE_EMPH: inlines(node, intent | InlinePresentationIntent::emphasized, block); break;
                case CMARK_NODE_STRONG:
                    inlines(node, intent | InlinePresentationIntent::stronglyEmphasized, block);
                    break;
                // Links keep their text, images their description.
                case CMARK_NODE_LINK:
                case CMARK_NODE_IMAGE: inlines(node, intent, block); break;
                default:
                    if (hasType(node, "strikethrough")) {
                        inlines(node, intent | InlinePresentationIntent::strikethrough, block);
                    }
                    break;
            }
        }
    }

    void append(std::string_view utf8, int intent, const PresentationIntent& block) {
        if (utf8.empty()) return;
        Attributes attributes;
        if (intent != 0) attributes.inlinePresentationIntent = intent;
        attributes.presentationIntent = block;
        pieces_.emplace_back(utf8, attributes);
    }

    std::vector<AttributedString> pieces_;
    int nextIdentity_ = 1;
};

}  // namespace

AttributedString parseMarkdown(std::string_view markdown) {
    registerExtensionsOnce();
    std::unique_ptr<cmark_parser, decltype(&cmark_parser_free)> parser(cmark_parser_new(CMARK_OPT_DEFAULT),
                                                                        &cmark_parser_free);
    if (!parser) throw std::runtime_error("Markdown parser could not be made");
    for (const char* name : {"table", "strikethrough", "autolink"}) {
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name)) {
            cmark_parser_attach_syntax_extension(parser.get(), extension);
        }
    }
    cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
    std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(cmark_parser_finish(parser.get()),
                                                                      &cmark_node_free);
    if (!document) throw std::runtime_error("Markdown text could not be parsed");
    Builder builder;
    builder.blocks(document.get(), PresentationIntent{});
    return builder.take();
}

}  // namespace penloom::platform::basalis
