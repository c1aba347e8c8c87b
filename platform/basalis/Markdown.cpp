// Markdown into attributed text with presentation intents, read with
// cmark-gfm and its table, strikethrough and autolink extensions.
#include "platform/basalis/Markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <memory>
#include <mutex>
#include <optional>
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

// Walks the tree with cmark's iterator, so that a deeply nested text (a model
// can write thousands of ">" or list markers) costs neither stack nor more
// than linear time. The blocks around the current node are one shared chain;
// a run's block intent is copied from it only when the chain has changed,
// and quotes and lists nested deeper than kMaxMarkdownBlockDepth add no
// further level (their blocks and text stay, in the deepest one kept).
class Builder {
public:
    Builder(cmark_node* document, MarkdownSink& sink, int firstIdentity)
        : iterator_(cmark_iter_new(document), &cmark_iter_free), document_(document), sink_(sink),
          nextIdentity_(firstIdentity) {
        if (!iterator_) throw std::runtime_error("Markdown tree could not be walked");
    }

    // Returns the first identity left unused.
    int build() {
        open(nullptr, std::nullopt, 0);
        for (;;) {
            const cmark_event_type event = cmark_iter_next(iterator_.get());
            if (event == CMARK_EVENT_DONE) break;
            cmark_node* node = cmark_iter_get_node(iterator_.get());
            if (event == CMARK_EVENT_EXIT) {
                if (node == levels_.back().node) close();
                continue;
            }
            if (event == CMARK_EVENT_ENTER) {
                if (cmark_node_parent(node) == document_) {
                    sink_.blockStarted(cmark_node_get_start_line(node), cmark_node_get_end_line(node));
                }
                enter(node);
            }
        }
        return nextIdentity_;
    }

private:
    // An entered container: the counters its children draw from, the inline
    // intent its text carries, and whether it added a block to the chain.
    struct Level {
        cmark_node* node = nullptr;
        bool addedBlock = false;
        int inlineIntent = 0;
        int itemOrdinal = 1;
        int rowIndex = 0;
        int columnIndex = 0;
    };

    void enter(cmark_node* node) {
        Level& parent = levels_.back();
        const int intent = parent.inlineIntent;
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_DOCUMENT: open(node, std::nullopt, 0); break;
            case CMARK_NODE_BLOCK_QUOTE: open(node, Component{Kind::blockQuote}, 0); break;
            case CMARK_NODE_LIST: {
                const bool ordered = cmark_node_get_list_type(node) == CMARK_ORDERED_LIST;
                open(node, Component{ordered ? Kind::orderedList : Kind::unorderedList}, 0);
                levels_.back().itemOrdinal = ordered ? cmark_node_get_list_start(node) : 1;
                break;
            }
            case CMARK_NODE_ITEM: {
                const int ordinal = parent.itemOrdinal++;
                open(node, Component{Kind::listItem, 0, ordinal}, 0);
                break;
            }
            case CMARK_NODE_PARAGRAPH: open(node, Component{Kind::paragraph}, 0); break;
            case CMARK_NODE_HEADING: open(node, Component{Kind::header, 0, cmark_node_get_heading_level(node)}, 0); break;
            case CMARK_NODE_CODE_BLOCK:
                open(node, Component{Kind::codeBlock}, 0);
                append(withoutFinalLineFeed(literal(node)), 0);
                close();
                break;
            case CMARK_NODE_HTML_BLOCK:
                // Raw HTML is no block of the text's own structure.
                append(withoutFinalLineFeed(literal(node)), InlinePresentationIntent::blockHTML);
                break;
            case CMARK_NODE_THEMATIC_BREAK: ++nextIdentity_; break;
            case CMARK_NODE_TEXT: append(literal(node), intent); break;
            case CMARK_NODE_SOFTBREAK: append(" ", intent | InlinePresentationIntent::softBreak); break;
            case CMARK_NODE_LINEBREAK: append("\n", intent | InlinePresentationIntent::lineBreak); break;
            case CMARK_NODE_CODE: append(literal(node), intent | InlinePresentationIntent::code); break;
            case CMARK_NODE_HTML_INLINE: append(literal(node), intent | InlinePresentationIntent::inlineHTML); break;
            case CMARK_NODE_EMPH: open(node, std::nullopt, intent | InlinePresentationIntent::emphasized); break;
            case CMARK_NODE_STRONG:
                open(node, std::nullopt, intent | InlinePresentationIntent::stronglyEmphasized);
                break;
            // Links keep their text, images their description.
            case CMARK_NODE_LINK:
            case CMARK_NODE_IMAGE: open(node, std::nullopt, intent); break;
            default:
                if (hasType(node, "table")) {
                    open(node, Component{Kind::table, 0, cmark_gfm_extensions_get_table_columns(node)}, 0);
                } else if (hasType(node, "table_header")) {
                    open(node, Component{Kind::tableHeaderRow}, 0);
                } else if (hasType(node, "table_row")) {
                    if (cmark_node_parent(parent.node) == document_) sink_.rowStarted(cmark_node_get_start_line(node));
                    const int row = ++parent.rowIndex;
                    open(node, Component{Kind::tableRow, 0, row}, 0);
                } else if (hasType(node, "table_cell")) {
                    const int column = parent.columnIndex++;
                    open(node, Component{Kind::tableCell, 0, column}, 0);
                } else if (hasType(node, "strikethrough")) {
                    open(node, std::nullopt, intent | InlinePresentationIntent::strikethrough);
                } else {
                    // A kind of node this text has no form for: leave out all of it.
                    cmark_iter_reset(iterator_.get(), node, CMARK_EVENT_EXIT);
                }
                break;
        }
    }

    void open(cmark_node* node, std::optional<Component> block, int inlineIntent) {
        Level level{node};
        level.inlineIntent = inlineIntent;
        if (block && (chain_.size() < kMaxMarkdownBlockDepth || !nests(block->kind))) {
            block->identity = nextIdentity_++;
            chain_.push_back(*block);
            chainChanged_ = true;
            level.addedBlock = true;
        }
        levels_.push_back(level);
    }

    // Quotes and lists hold blocks of their own kinds, so only they can nest without end.
    static bool nests(Kind kind) {
        return kind == Kind::blockQuote || kind == Kind::orderedList || kind == Kind::unorderedList ||
               kind == Kind::listItem;
    }

    void close() {
        if (levels_.back().addedBlock) {
            chain_.pop_back();
            chainChanged_ = true;
        }
        levels_.pop_back();
    }

    void append(std::string_view utf8, int intent) {
        if (utf8.empty()) return;
        if (chainChanged_) {
            current_.components.assign(chain_.rbegin(), chain_.rend());
            chainChanged_ = false;
        }
        sink_.text(utf8, intent, current_);
    }

    std::unique_ptr<cmark_iter, decltype(&cmark_iter_free)> iterator_;
    std::vector<Level> levels_;
    std::vector<Component> chain_;  // outermost block first
    PresentationIntent current_;
    bool chainChanged_ = true;
    cmark_node* document_;
    MarkdownSink& sink_;
    int nextIdentity_;
};

// Collects the pieces as attributed text.
class PieceCollector : public MarkdownSink {
public:
    void blockStarted(int, int) override {}
    void rowStarted(int) override {}
    void text(std::string_view utf8, int inlineIntent, const PresentationIntent& blockIntent) override {
        Attributes attributes;
        if (inlineIntent != 0) attributes.inlinePresentationIntent = inlineIntent;
        attributes.presentationIntent = blockIntent;
        pieces.emplace_back(utf8, attributes);
    }
    std::vector<AttributedString> pieces;
};

}  // namespace

AttributedString parseMarkdown(std::string_view markdown) {
    PieceCollector collector;
    parseMarkdown(markdown, collector);
    return concatenate(std::move(collector.pieces));
}

int parseMarkdown(std::string_view markdown, MarkdownSink& sink, int firstIdentity) {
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
    return Builder(document.get(), sink, firstIdentity).build();
}

}  // namespace penloom::platform::basalis
