// Rendering of Markdown into attributed text with the system's text styles.
#include "compose/engine/MarkdownRenderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "compose/engine/StreamedMarkdownRenderer.h"
#include "platform/basalis/PresentationIntent.h"
#include "platform/basalis/TextStyle.h"
#include "platform/basalis/Utf16.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace Intent = basalis::InlinePresentationIntent;
using basalis::AttributedString;
using basalis::Attributes;
using basalis::Font;
using basalis::PresentationIntent;
using Kind = PresentationIntent::Kind;

Font withTraits(Font font, bool bold, bool italic) {
    font.bold = bold;
    font.italic = italic;
    return font;
}

bool isLineBreak(const std::optional<int>& intent) { return intent == Intent::softBreak || intent == Intent::lineBreak; }

// The row (header or body) and the column of a table cell's block.
std::optional<std::pair<int, int>> tableCellOf(const PresentationIntent& intent) {
    std::optional<int> column;
    for (const PresentationIntent::Component& component : intent.components) {
        if (component.kind == Kind::tableCell) column = component.value;
        if (column && (component.kind == Kind::tableRow || component.kind == Kind::tableHeaderRow)) {
            return std::pair(component.identity, *column);
        }
    }
    return std::nullopt;
}

// A run whose inline intent is exactly one of the styled values gets its
// style; the other single values are dropped; combinations stay as they are.
template <class Fonts>
void applyInlineStyle(Attributes& attributes, const Fonts& fonts) {
    if (!attributes.inlinePresentationIntent) return;
    switch (*attributes.inlinePresentationIntent) {
        case Intent::emphasized: attributes.font = fonts.italic; break;
        case Intent::stronglyEmphasized: attributes.font = fonts.bold; break;
        case Intent::strikethrough: attributes.strikethroughStyle = basalis::LineStyle::single; break;
        case Intent::code:
        case Intent::inlineHTML:
        case Intent::blockHTML:
        case Intent::softBreak:
        case Intent::lineBreak: attributes.inlinePresentationIntent.reset(); break;
        default: break;
    }
}

}  // namespace

const std::array<std::string_view, 3>& orderedListMarkerFormats() {
    static const std::array<std::string_view, 3> formats{kTextListMarkerDecimal, kTextListMarkerLowercaseAlpha,
                                                         kTextListMarkerLowercaseRoman};
    return formats;
}

basalis::ParagraphStyle paragraphStyleWithTextLists(std::vector<basalis::TextList> lists) {
    basalis::ParagraphStyle style;
    style.textLists = std::move(lists);
    return style;
}

AttributedString attributedStringFromMarkdown(std::string_view markdown) {
    return StreamedMarkdownRenderer::renderWhole(markdown);
}

MarkdownRenderer::MarkdownRenderer() {
    fonts_.body = basalis::preferredFont(basalis::TextStyle::body);
    fonts_.bold = withTraits(fonts_.body, true, false);
    fonts_.italic = withTraits(fonts_.body, false, true);
    fonts_.headers = {basalis::preferredFont(basalis::TextStyle::largeTitle),
                      basalis::preferredFont(basalis::TextStyle::title1),
                      basalis::preferredFont(basalis::TextStyle::title2),
                      basalis::preferredFont(basalis::TextStyle::title3),
                      fonts_.bold,
                      fonts_.bold};
}

void MarkdownRenderer::blockStarted(int, int) {}

void MarkdownRenderer::rowStarted(int) {}

void MarkdownRenderer::text(std::string_view utf8, int inlineIntent, const PresentationIntent& blockIntent) {
    text(rendered_, utf8, inlineIntent, blockIntent);
}

void MarkdownRenderer::text(AttributedString& target, std::string_view utf8, int inlineIntent,
                            const PresentationIntent& blockIntent) {
    if (utf8.empty()) return;
    const std::optional<int> intent = inlineIntent != 0 ? std::optional(inlineIntent) : std::nullopt;
    // Each run of soft or hard line breaks becomes one line feed.
    const bool lineBreak = isLineBreak(intent);
    const bool continuesBreaks = lineBreak && previousInlineIntent_ == std::optional(intent);
    previousInlineIntent_ = intent;
    if (continuesBreaks) return;

    if (runIntent_ != blockIntent) startBlockRun(target, blockIntent);
    // A block has few inline styles: each is made once and shared by its runs.
    auto styled = std::find_if(runStyles_.begin(), runStyles_.end(),
                               [&](const auto& style) { return style.first == intent; });
    if (styled == runStyles_.end()) {
        Attributes attributes;
        attributes.font = fonts_.body;
        attributes.inlinePresentationIntent = intent;
        applyInlineStyle(attributes, fonts_);
        attributes.merge(runAdded_);
        styled = runStyles_.emplace(runStyles_.end(), intent, basalis::shareAttributes(std::move(attributes)));
    }
    if (lineBreak) {
        target.append(u"\n", styled->second);
    } else {
        target.append(basalis::toUtf16(utf8), styled->second);
    }
    lastAttributes_ = styled->second;
    hasText_ = true;
}

void MarkdownRenderer::startBlockRun(AttributedString& target, const PresentationIntent& intent) {
    // Where a paragraph follows a paragraph (not as a list item), an empty
    // line divides them.
    bool divider = false;
    if (intent.components.empty()) {
        divider = afterParagraph_;
        afterParagraph_ = false;
    } else {
        bool isListItem = false;
        bool hasParagraph = false;
        bool identityChanged = true;
        for (const PresentationIntent::Component& component : intent.components) {
            if (component.kind == Kind::listItem) {
                isListItem = true;
            } else if (component.kind == Kind::paragraph) {
                hasParagraph = true;
                identityChanged = lastParagraphIdentity_ != component.identity;
                lastParagraphIdentity_ = component.identity;
            }
        }
        divider = afterParagraph_ && identityChanged && !isListItem;
        afterParagraph_ = hasParagraph;
    }
    // The line feed the parser dropped before each block but the first, with
    // the attributes of the end of the block before; the divider has none.
    // The cells of a table row stay on one line, a tab apart, and an empty
    // cell (the parser gives it no text) still takes its tab, so that every
    // value stays under its column's header.
    const auto cell = tableCellOf(intent);
    const bool sameRow = cell && lastCell_ && cell->first == lastCell_->first;
    if (hasText_ && !sameRow) {
        target.append(u"\n", lastAttributes_);
        if (divider) target.append(u"\n", nullptr);
    }
    if (cell) {
        const int from = sameRow ? lastCell_->second : 0;
        for (int column = from; column < cell->second; ++column) target.append(u"\t", lastAttributes_);
    }
    lastCell_ = cell;

    const std::size_t level = intent.indentationLevel();
    tracker_.setDepth(level);
    Attributes added;
    for (const PresentationIntent::Component& component : intent.components) {
        if (component.kind == Kind::header) {
            const int index = component.value < 1 ? 0 : (component.value > 6 ? 5 : component.value - 1);
            added.font = fonts_.headers[static_cast<std::size_t>(index)];
            continue;
        }
        if (component.kind != Kind::orderedList && component.kind != Kind::unorderedList) continue;
        if (tracker_.listIdentities().empty() || tracker_.listIdentities().back() != component.identity) {
            const std::string_view format = component.kind == Kind::orderedList
                                                ? orderedListMarkerFormats()[level == 0 ? 0 : (level - 1) % 3]
                                                : kTextListMarkerCircle;
            tracker_.replaceTop(component.identity, basalis::TextList::make(std::string(format)));
        }
        added.paragraphStyle = paragraphStyleWithTextLists(tracker_.lists());
        break;
    }
    runAdded_ = std::move(added);
    runStyles_.clear();
    runIntent_ = intent;
}

}  // namespace penloom
