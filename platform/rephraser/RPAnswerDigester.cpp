// Digesting a Markdown answer's pieces into the host's style.
#include "platform/rephraser/RPAnswerDigester.h"

#include <algorithm>
#include <string>

#include "platform/basalis/Utf16.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::Attributes;
using basalis::PresentationIntent;
using Kind = PresentationIntent::Kind;

// Returns the first component of `kind` in the intent's stored order, or null when the intent has
// no component of that kind.
const PresentationIntent::Component* componentOf(const PresentationIntent& intent, Kind kind) {
    for (const auto& component : intent.components) {
        if (component.kind == kind) return &component;
    }
    return nullptr;
}

}  // namespace

// Only the default feature's mask is read. Markers are written as text whenever text lists are
// off, because the marker is then the only sign of a list item; with text lists on, they are
// written only when the `kListMarkersAsText` bit is also set. The body is shared once here so
// every separator reuses it.
RPAnswerDigester::RPAnswerDigester(Attributes body, const RPAttributedStringFormatOptions& options,
                                   bool blankLineBetweenParagraphs)
    : body_(std::move(body)),
      sharedBody_(basalis::shareAttributes(body_)),
      headerSizes_(options.has(RPFormatFeatureDefault, RPFormatOption::kHeaderSizes)),
      textLists_(options.has(RPFormatFeatureDefault, RPFormatOption::kTextLists)),
      markersAsText_(!textLists_ || options.has(RPFormatFeatureDefault, RPFormatOption::kListMarkersAsText)),
      blankLine_(blankLineBetweenParagraphs) {}

void RPAnswerDigester::text(basalis::AttributedString& target, std::string_view utf8, int inlineIntent,
                            const PresentationIntent& block) {
    // Empty pieces return before `separate`, so they neither emit a separator nor count as the
    // start of a block.
    if (utf8.empty()) return;
    separate(target, block);
    // The style cache belongs to one block intent: a new block empties it, and within a block each
    // inline intent is built once and found by a linear search.
    if (stylesIntent_ != block) {
        stylesIntent_ = block;
        styles_.clear();
    }
    auto styled = std::find_if(styles_.begin(), styles_.end(), [&](const auto& style) { return style.first == inlineIntent; });
    if (styled == styles_.end()) {
        styled = styles_.emplace(styles_.end(), inlineIntent, basalis::shareAttributes(attributesFor(block, inlineIntent)));
    }
    // `markedItem_` remembers the item whose marker is already written, so only the first piece of
    // each item gets it. The marker takes that piece's style, so a bold first word gives a bold
    // marker.
    if (const auto* item = componentOf(block, Kind::listItem); item && markersAsText_ && item->identity != markedItem_) {
        markedItem_ = item->identity;
        target.append(basalis::toUtf16(markerText(block, *item)), styled->second);
    }
    // A line break inside a paragraph stays a line break, as the writer meant it.
    const bool softBreak = (inlineIntent & basalis::InlinePresentationIntent::softBreak) != 0;
    // A soft break is appended as a single "\n" in place of its text.
    target.append(softBreak ? std::u16string(u"\n") : basalis::toUtf16(utf8), styled->second);
}

void RPAnswerDigester::separate(basalis::AttributedString& target, const PresentationIntent& block) {
    // A block is identified by its first component's identity; a block with no components counts
    // as -1.
    const int identity = block.components.empty() ? -1 : block.components.front().identity;
    if (started_ && identity == lastBlock_) return;
    // Cells of the row seen last are joined by a tab. Otherwise the separator is one line feed, or
    // a blank line when `blankLine_` is set and the block is neither a table row nor a list item
    // that follows another list item. For example, two paragraphs give "\n\n" and two list items
    // give "\n".
    if (started_) {
        const auto* cell = componentOf(block, Kind::tableCell);
        const auto* row = cell ? componentOf(block, Kind::tableRow) : nullptr;
        if (!row && cell) row = componentOf(block, Kind::tableHeaderRow);
        const bool inList = componentOf(block, Kind::listItem) && lastWasListItem_;
        if (row && row->identity == lastRow_) {
            target.append(u"\t", sharedBody_);
        } else {
            target.append(blankLine_ && !inList && !row ? u"\n\n" : u"\n", sharedBody_);
        }
    }
    // This state is recorded only after the separator is chosen, because the choice compares
    // against the previous block. The row is looked up here even without a cell component.
    started_ = true;
    lastBlock_ = identity;
    const auto* row = componentOf(block, Kind::tableRow);
    if (!row) row = componentOf(block, Kind::tableHeaderRow);
    lastRow_ = row ? row->identity : -1;
    lastWasListItem_ = componentOf(block, Kind::listItem) != nullptr;
}

Attributes RPAnswerDigester::attributesFor(const PresentationIntent& block, int intent) {
    Attributes attributes = body_;
    // This dereferences the body's font, so the body must carry one; `bodyAttributesOf` always
    // sets it.
    basalis::Font font = *body_.font;
    font.bold = (intent & basalis::InlinePresentationIntent::stronglyEmphasized) != 0;
    font.italic = (intent & basalis::InlinePresentationIntent::emphasized) != 0;
    font.monospaced = (intent & basalis::InlinePresentationIntent::code) != 0 || componentOf(block, Kind::codeBlock);
    if (intent & basalis::InlinePresentationIntent::strikethrough) attributes.strikethroughStyle = basalis::LineStyle::single;
    if (const auto* header = componentOf(block, Kind::header)) {
        font.bold = true;
        // Levels 1 to 3 scale the size by 1.6, 1.35 and 1.15, and levels 4 to 6 keep the body
        // size. For example, a 12 pt body at level 2 becomes 16.2 pt.
        if (headerSizes_) {
            static constexpr double kScale[] = {1.6, 1.35, 1.15};
            const int level = std::clamp(header->value, 1, 6);
            if (level <= 3) font.pointSize *= kScale[level - 1];
        }
    }
    if (componentOf(block, Kind::tableHeaderRow)) font.bold = true;
    attributes.font = font;
    basalis::ParagraphStyle style = body_.paragraphStyle.value_or(basalis::ParagraphStyle{});
    // Both indents become the old head indent plus 20.
    if (componentOf(block, Kind::blockQuote)) style.headIndent = style.firstLineHeadIndent = style.headIndent + 20;
    if (textLists_) style.textLists = listsOf(block);
    // The paragraph style is set only when it differs from the body's, so plain blocks keep the
    // body's value as it is.
    if (style != body_.paragraphStyle.value_or(basalis::ParagraphStyle{})) attributes.paragraphStyle = style;
    return attributes;
}

std::vector<basalis::TextList> RPAnswerDigester::listsOf(const PresentationIntent& block) {
    std::vector<basalis::TextList> lists;
    int orderedDepth = 0;
    // The walk goes through the components from the back.
    for (auto component = block.components.rbegin(); component != block.components.rend(); ++component) {
        if (component->kind != Kind::orderedList && component->kind != Kind::unorderedList) continue;
        auto [entry, isNew] = lists_.try_emplace(component->identity);
        // Each list identity gets its TextList on first sight and reuses it afterwards. Ordered
        // lists cycle decimal, lower-alpha, lower-roman by the number of ordered lists met earlier
        // in the walk where the list was first seen. For example, the fourth ordered list gets
        // decimal again.
        if (isNew) {
            static const char* const kOrdered[] = {"{decimal}.", "{lower-alpha}.", "{lower-roman}."};
            entry->second = basalis::TextList::make(component->kind == Kind::orderedList
                                                        ? kOrdered[orderedDepth % 3]
                                                        : std::string("{disc}"));
        }
        if (component->kind == Kind::orderedList) ++orderedDepth;
        lists.push_back(entry->second);
    }
    return lists;
}

std::string RPAnswerDigester::markerText(const PresentationIntent& block, const PresentationIntent::Component& item) const {
    const std::size_t depth = block.indentationLevel();
    // The indent is used only without text lists, which indent themselves. It is four spaces per
    // level past the first: depth 0 or 1 gives none, and depth 3 gives 8 spaces.
    std::string indent = textLists_ ? std::string() : std::string(4 * (depth > 0 ? depth - 1 : 0), ' ');
    // The first list component in stored order decides the marker: an ordered list gives the
    // item's value and ". ", an unordered list gives "• ". With no list component, only the indent
    // is returned.
    for (const auto& component : block.components) {
        if (component.kind == Kind::orderedList) return indent + std::to_string(item.value) + ". ";
        if (component.kind == Kind::unorderedList) return indent + "• ";
    }
    return indent;
}

}  // namespace penloom::platform::rephraser
