// Markdown to and from the host's attributed text. Both directions walk the
// text once, in order, so their cost follows the text's length.
#include "platform/rephraser/RPAttributedStringFormatter.h"

#include <algorithm>
#include <map>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/basalis/Markdown.h"
#include "platform/basalis/PresentationIntent.h"
#include "platform/basalis/Utf16.h"

namespace penloom::platform::rephraser {
namespace {

using basalis::AttributedString;
using basalis::Attributes;
using basalis::PresentationIntent;
using Kind = PresentationIntent::Kind;

// The character marking an attachment. It is dropped when text is escaped and counts as blank.
constexpr char16_t kAttachmentCharacter = u'\uFFFC';

// This does not include line breaks; paragraphs are split on '\n' before this is used.
bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The style a body converted from Markdown takes: the attributes that cover
// most of the host's characters, without anything that belongs to one run.
Attributes bodyAttributesOf(const AttributedString& text) {
    // Runs with equal attributes count together; a few dozen distinct styles
    // are plenty to find the body's, and keep this linear in the runs.
    constexpr std::size_t kStylesCompared = 64;
    // Each Style points into `runs`, which is why the runs are held in a local for the whole
    // function.
    struct Style {
        const Attributes* attributes;
        std::size_t length;
    };
    const std::vector<basalis::AttributeRun> runs = text.runs();
    std::vector<Style> styles;
    // Attachments do not count. Once 64 distinct styles are collected, new ones are ignored, but
    // the styles already seen keep adding up their lengths.
    for (const basalis::AttributeRun& run : runs) {
        if (run.attributes.attachment) continue;
        auto same = std::find_if(styles.begin(), styles.end(),
                                 [&](const Style& style) { return *style.attributes == run.attributes; });
        if (same != styles.end()) {
            same->length += run.range.length;
        } else if (styles.size() < kStylesCompared) {
            styles.push_back(Style{&run.attributes, run.range.length});
        }
    }
    // Among equal lengths, `max_element` keeps the style seen first. Empty text, or text made only
    // of attachments, falls back to default attributes.
    const auto best = std::max_element(styles.begin(), styles.end(),
                                       [](const Style& a, const Style& b) { return a.length < b.length; });
    Attributes body = best != styles.end() ? *best->attributes : Attributes{};
    body.attachment.reset();
    body.inlinePresentationIntent.reset();
    body.presentationIntent.reset();
    body.strikethroughStyle.reset();
    // The font is always set, even when the winning style had none. The formatter and the digester
    // dereference it.
    basalis::Font font = body.font.value_or(basalis::Font{});
    font.bold = font.italic = font.monospaced = false;
    body.font = font;
    if (body.paragraphStyle) body.paragraphStyle->textLists.clear();
    return body;
}

// ---- Host text to Markdown ----

struct InlineStyle {
    bool bold = false;
    bool italic = false;
    bool struck = false;
    friend bool operator==(const InlineStyle&, const InlineStyle&) = default;
};

InlineStyle inlineStyleOf(const Attributes& attributes) {
    InlineStyle style;
    if (attributes.font) {
        style.bold = attributes.font->bold;
        style.italic = attributes.font->italic;
    }
    // Any strikethrough style counts as struck, whatever its value.
    style.struck = attributes.strikethroughStyle.has_value();
    return style;
}

// This is a substring test, so "{lower-alpha}." and "{decimal}." are ordered, while "{disc}" is
// not.
bool isOrderedMarker(const std::string& markerFormat) {
    for (const char* kind : {"decimal", "alpha", "roman"}) {
        if (markerFormat.find(kind) != std::string::npos) return true;
    }
    return false;
}

// Where the text of a list paragraph starts when the host wrote the item's
// marker into the text ("•\t", "3. ", "b) "); `start` when it did not.
std::size_t afterLiteralMarker(std::u16string_view text, std::size_t start, std::size_t end) {
    // Leading spaces are skipped. The marker is then one bullet character, or up to 6 digits or
    // lowercase letters followed by '.' or ')'. It must be followed by at least one space, and all
    // such spaces are skipped. For example, "  3. text" returns the index of 't'.
    std::size_t at = start;
    while (at < end && isSpace(text[at])) ++at;
    const std::size_t markerStart = at;
    if (at < end && std::u16string_view(u"•◦▪‣⁃-*").find(text[at]) != std::u16string_view::npos) {
        ++at;
    } else {
        while (at < end && at - markerStart < 6 && (isDigit(text[at]) || (text[at] >= u'a' && text[at] <= u'z')))
            ++at;
        // With no marker characters, no '.' or ')', or the end of the paragraph reached, the text
        // is kept from `start`.
        if (at == markerStart || at >= end || (text[at] != u'.' && text[at] != u')')) return start;
        ++at;
    }
    if (at >= end || !isSpace(text[at])) return start;
    while (at < end && isSpace(text[at])) ++at;
    return at;
}

void appendEscaped(std::string& out, std::u16string_view text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    // Markdown's inline syntax characters get a backslash, and attachment characters are dropped.
    for (char16_t c : text) {
        if (c == kAttachmentCharacter) continue;
        if (std::u16string_view(u"\\*_`~").find(c) != std::u16string_view::npos) escaped.push_back(u'\\');
        escaped.push_back(c);
    }
    out += basalis::toUtf8(escaped);
}

void appendStyled(std::string& out, std::u16string_view text, InlineStyle style) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    // Blank text and unstyled text are only escaped.
    if (first == last || style == InlineStyle{}) {
        appendEscaped(out, text);
        return;
    }
    // The delimiters go inside the surrounding spaces, since Markdown does not open emphasis
    // before whitespace. For example, " bold " in bold gives " **bold** ". The closing delimiters
    // are the opening ones reversed: "***~~" closes as "~~***".
    std::string open;
    if (style.bold) open += "**";
    if (style.italic) open += "*";
    if (style.struck) open += "~~";
    appendEscaped(out, text.substr(0, first));
    out += open;
    appendEscaped(out, text.substr(first, last - first));
    out.append(open.rbegin(), open.rend());
    appendEscaped(out, text.substr(last));
}

// A paragraph that starts with a character Markdown reads as block syntax
// gets it escaped, so the model sees the text the user typed.
std::size_t escapeBlockStart(std::string& out, std::u16string_view text, std::size_t start, std::size_t end) {
    if (start >= end) return start;
    // Here only the backslash is written. The character itself is left to the inline pass.
    if (std::u16string_view(u"#>-+=").find(text[start]) != std::u16string_view::npos) {
        out += '\\';
        return start;
    }
    std::size_t at = start;
    while (at < end && isDigit(text[at])) ++at;
    // A number followed by '.' or ')' is written here with a backslash after it, and the inline
    // pass resumes at the punctuation. For example, "12. apples" gives "12\. apples". The digits
    // go out without inline styling.
    if (at > start && at < end && (text[at] == u'.' || text[at] == u')')) {
        out += basalis::toUtf8(text.substr(start, at - start));
        out += '\\';
        return at;
    }
    return start;
}

// Splits the host text into paragraphs at '\n' and writes each as Markdown. A run cursor moves
// along the text, and list nesting and numbering carry from paragraph to paragraph.
class MarkdownWriter {
public:
    MarkdownWriter(const AttributedString& text, double bodyPointSize)
        : text_(text.string()), runs_(text.runs()), bodyPointSize_(bodyPointSize) {}

    std::string write() {
        std::size_t start = 0;
        // Using `<=` makes empty text yield one empty paragraph and makes a trailing newline yield
        // a final empty one. Both are dropped as blank.
        while (start <= text_.size()) {
            std::size_t end = text_.find(u'\n', start);
            if (end == std::u16string::npos) end = text_.size();
            paragraph(start, end);
            start = end + 1;
        }
        return std::move(out_);
    }

private:
    // This needs at least one run; `paragraph` returns before calling it when there are none.
    const Attributes& attributesAt(std::size_t index) {
        // Walks move forward, and back only within one paragraph.
        while (run_ > 0 && runs_[run_].range.location > index) --run_;
        while (run_ + 1 < runs_.size() && runs_[run_].range.location + runs_[run_].range.length <= index) ++run_;
        return runs_[run_].attributes;
    }

    bool isBlank(std::size_t start, std::size_t end) const {
        for (std::size_t at = start; at < end; ++at) {
            if (!isSpace(text_[at]) && text_[at] != kAttachmentCharacter && text_[at] != u'\r') return false;
        }
        return true;
    }

    // The smallest point size among the non-space characters decides the level, and characters
    // without a font count as the body size. For a 12 pt body: 19.2 pt gives 1, 16.2 pt gives 2,
    // 13.8 pt gives 3, and below 13.8 pt the paragraph is not a header.
    int headerLevel(std::size_t start, std::size_t end) {
        double smallest = 0;
        for (std::size_t at = start; at < end; ++at) {
            if (isSpace(text_[at])) continue;
            const Attributes& attributes = attributesAt(at);
            const double size = attributes.font ? attributes.font->pointSize : bodyPointSize_;
            smallest = smallest == 0 ? size : std::min(smallest, size);
        }
        if (smallest < bodyPointSize_ * 1.15) return 0;
        return smallest >= bodyPointSize_ * 1.6 ? 1 : smallest >= bodyPointSize_ * 1.3 ? 2 : 3;
    }

    void paragraph(std::size_t start, std::size_t end) {
        // A trailing carriage return is dropped.
        if (end > start && text_[end - 1] == u'\r') --end;
        // A blank paragraph resets the list state, so numbering after it starts over.
        if (runs_.empty() || isBlank(start, end)) {
            listLevels_.clear();
            previousWasListItem_ = false;
            return;
        }
        // The first character's text lists decide whether the paragraph is a list item.
        const Attributes& first = attributesAt(start);
        const std::vector<basalis::TextList> lists =
            first.paragraphStyle ? first.paragraphStyle->textLists : std::vector<basalis::TextList>{};
        const bool isListItem = !lists.empty();
        // Consecutive list items are joined by one line feed, and everything else by a blank line.
        // Nothing is written before the first paragraph.
        if (!out_.empty()) out_ += isListItem && previousWasListItem_ ? "\n" : "\n\n";
        previousWasListItem_ = isListItem;

        std::size_t contentStart = start;
        int level = 0;
        if (isListItem) {
            out_ += listMarker(lists);
            // The host's own literal marker is skipped, since the Markdown marker takes its place.
            contentStart = afterLiteralMarker(text_, start, end);
        } else {
            listLevels_.clear();
            level = headerLevel(start, end);
            if (level > 0) {
                out_ += std::string(static_cast<std::size_t>(level), '#') + ' ';
            } else {
                // Only non-header paragraphs have their block syntax escaped; a header already
                // starts with its '#' marker.
                contentStart = escapeBlockStart(out_, text_, start, end);
            }
        }
        inlineText(contentStart, end, level > 0);
    }

    // The marker of a list item, indented under the markers of the lists
    // that enclose it, numbered on within the same list.
    std::string listMarker(const std::vector<basalis::TextList>& lists) {
        // A level is kept only when its identity and marker format both match at the same depth.
        // Otherwise it and every deeper level are dropped and a new level starts. Only the
        // innermost new level starts counting from its list's starting number minus one; new
        // enclosing levels start at 0.
        listLevels_.resize(std::min(listLevels_.size(), lists.size()));
        for (std::size_t depth = 0; depth < lists.size(); ++depth) {
            if (depth < listLevels_.size() && listLevels_[depth].identity == lists[depth].identity &&
                listLevels_[depth].markerFormat == lists[depth].markerFormat) {
                continue;
            }
            listLevels_.resize(depth);
            const int inner = depth + 1 == lists.size() ? lists[depth].startingItemNumber - 1 : 0;
            listLevels_.push_back(ListLevel{lists[depth].identity, lists[depth].markerFormat, inner, 0});
        }
        // Each enclosing level indents by the width of its last marker, so an item lines up under
        // its parent's text. For example, after "3. " a nested item is written as "   - ".
        std::string indent;
        for (std::size_t depth = 0; depth + 1 < listLevels_.size(); ++depth) indent.append(listLevels_[depth].width, ' ');
        ListLevel& innermost = listLevels_.back();
        std::string marker = isOrderedMarker(innermost.markerFormat) ? std::to_string(++innermost.count) + ". " : "- ";
        innermost.width = marker.size();
        return indent + marker;
    }

    void inlineText(std::size_t start, std::size_t end, bool isHeader) {
        std::size_t segmentStart = start;
        InlineStyle segmentStyle;
        // Adjacent runs with the same inline style are merged into one segment, so the delimiters
        // are not split. An attachment takes the current segment's style and does not break it.
        // Header text drops bold, which the header implies.
        for (std::size_t at = start; at < end;) {
            TextRange range = runRangeAt(at);
            const std::size_t runEnd = std::min(end, range.location + range.length);
            InlineStyle style = attributesAt(at).attachment ? segmentStyle : inlineStyleOf(attributesAt(at));
            if (isHeader) style.bold = false;
            if (at != segmentStart && !(style == segmentStyle)) {
                appendStyled(out_, std::u16string_view(text_).substr(segmentStart, at - segmentStart), segmentStyle);
                segmentStart = at;
            }
            segmentStyle = style;
            at = runEnd;
        }
        if (end > segmentStart)
            appendStyled(out_, std::u16string_view(text_).substr(segmentStart, end - segmentStart), segmentStyle);
    }

    using TextRange = basalis::TextRange;
    // This moves the cursor to the run holding `index` and returns that run's range.
    TextRange runRangeAt(std::size_t index) {
        attributesAt(index);
        return runs_[run_].range;
    }

    // `count` is the last number written at this depth, and `width` is the length of the last
    // marker, used to indent deeper items.
    struct ListLevel {
        std::uint64_t identity;
        std::string markerFormat;
        int count;
        std::size_t width;
    };

    const std::u16string& text_;
    std::vector<basalis::AttributeRun> runs_;
    double bodyPointSize_;
    std::size_t run_ = 0;
    std::string out_;
    std::vector<ListLevel> listLevels_;
    bool previousWasListItem_ = false;
};

// ---- Markdown to host text ----

// Hands every parsed piece to a digester, into one text.
class DigestSink : public basalis::MarkdownSink {
public:
    explicit DigestSink(RPAnswerDigester digester) : digester_(std::move(digester)) {}
    // Block and row starts are ignored, because the digester derives its separators from each
    // piece's block intent.
    void blockStarted(int, int) override {}
    void rowStarted(int) override {}
    void text(std::string_view utf8, int inlineIntent, const PresentationIntent& blockIntent) override {
        digester_.text(digested_, utf8, inlineIntent, blockIntent);
    }
    AttributedString take() && { return std::move(digested_); }

private:
    RPAnswerDigester digester_;
    AttributedString digested_;
};

}  // namespace

// The body attributes are computed from the member `digested_`, not the moved-from parameter, so
// `digested_` must be initialized first.
RPAttributedStringFormatter::RPAttributedStringFormatter(basalis::AttributedString digested,
                                                         RPAttributedStringFormatOptions formatOptions)
    : digested_(std::move(digested)),
      formatOptions_(std::move(formatOptions)),
      bodyAttributes_(bodyAttributesOf(digested_)) {}

std::string RPAttributedStringFormatter::inputFormattedString() const {
    return MarkdownWriter(digested_, bodyAttributes_.font->pointSize).write();
}

basalis::AttributedString RPAttributedStringFormatter::digestedAttributedStringFromFormattedString(
    std::string_view formatted) const {
    // Each call uses a new digester, so separate conversions share no block or list state.
    DigestSink sink(digester());
    basalis::parseMarkdown(formatted, sink);
    return std::move(sink).take();
}

RPAnswerDigester RPAttributedStringFormatter::digester() const {
    // Converted answers get blank lines between paragraphs when the host text contains an empty
    // line anywhere.
    const bool blankLine = digested_.string().find(u"\n\n") != std::u16string::npos;
    return RPAnswerDigester(bodyAttributes_, formatOptions_, blankLine);
}

}  // namespace penloom::platform::rephraser
