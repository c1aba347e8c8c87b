// Rendering of Markdown into attributed text with the system's text styles.
#include "compose/engine/MarkdownRenderer.h"

#include <optional>
#include <string>
#include <utility>

#include "compose/engine/ListTracker.h"
#include "compose/engine/RestoreWhiteSpaceLocation.h"
#include "platform/basalis/AttributedStringConcatenation.h"
#include "platform/basalis/Markdown.h"
#include "platform/basalis/PresentationIntent.h"
#include "platform/basalis/TextStyle.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace Intent = basalis::InlinePresentationIntent;
using basalis::AttributedString;
using basalis::Attributes;
using basalis::Font;
using basalis::PresentationIntent;
using Kind = PresentationIntent::Kind;

struct Fonts {
    Font body = basalis::preferredFont(basalis::TextStyle::body);
    Font bold = withTraits(body, true, false);
    Font italic = withTraits(body, false, true);
    std::array<Font, 6> headers{basalis::preferredFont(basalis::TextStyle::largeTitle),
                                basalis::preferredFont(basalis::TextStyle::title1),
                                basalis::preferredFont(basalis::TextStyle::title2),
                                basalis::preferredFont(basalis::TextStyle::title3),
                                bold,
                                bold};

    // Levels outside 1 to 6 do not come from the parser; they get the
    // nearest level's font.
    const Font& header(int level) const {
        const int index = level < 1 ? 0 : (level > 6 ? 5 : level - 1);
        return headers[static_cast<std::size_t>(index)];
    }

    static Font withTraits(Font font, bool bold, bool italic) {
        font.bold = bold;
        font.italic = italic;
        return font;
    }
};

// A run of the text being rendered. The steps work on the list of runs and
// the text is put together once at the end: changing attributed text in place
// costs the length of the text for every change.
struct Segment {
    std::u16string text;
    Attributes attributes;
};

std::vector<Segment> segmentsOf(const AttributedString& text) {
    std::vector<Segment> segments;
    for (const basalis::AttributeRun& run : text.runs()) {
        segments.push_back(Segment{text.string().substr(run.range.location, run.range.length), run.attributes});
    }
    return segments;
}

AttributedString join(std::vector<Segment> segments) {
    std::vector<AttributedString> pieces;
    pieces.reserve(segments.size());
    for (Segment& segment : segments) pieces.emplace_back(std::move(segment.text), segment.attributes);
    return basalis::concatenate(std::move(pieces));
}

// Calls `visit(first, last)` for each stretch of adjacent segments over which
// `project` gives the same value: one run of that attribute.
template <class Project, class Visit>
void forEachRun(const std::vector<Segment>& segments, Project project, Visit visit) {
    std::size_t first = 0;
    while (first < segments.size()) {
        std::size_t last = first + 1;
        while (last < segments.size() && project(segments[last].attributes) == project(segments[first].attributes)) {
            ++last;
        }
        visit(first, last);
        first = last;
    }
}

const std::optional<int>& inlineIntent(const Attributes& attributes) { return attributes.inlinePresentationIntent; }
const std::optional<PresentationIntent>& blockIntent(const Attributes& attributes) {
    return attributes.presentationIntent;
}

// Each soft or hard line break run becomes one line feed.
std::vector<Segment> replaceLineBreaks(std::vector<Segment> segments) {
    std::vector<Segment> result;
    result.reserve(segments.size());
    forEachRun(segments, inlineIntent, [&](std::size_t first, std::size_t last) {
        const std::optional<int>& intent = segments[first].attributes.inlinePresentationIntent;
        if (intent == Intent::softBreak || intent == Intent::lineBreak) {
            result.push_back(Segment{u"\n", segments[first].attributes});
            return;
        }
        for (std::size_t index = first; index < last; ++index) result.push_back(std::move(segments[index]));
    });
    return result;
}

// A run whose inline intent is exactly one of the styled values gets its
// style; the other single values are dropped; combinations stay as they are.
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

// Where blocks start (by segment), and whether a paragraph divider goes there.
std::vector<RestoreWhiteSpaceLocation> blockBoundaries(const std::vector<Segment>& segments) {
    std::vector<RestoreWhiteSpaceLocation> locations;
    bool afterParagraph = false;
    std::optional<int> lastParagraphIdentity;
    forEachRun(segments, blockIntent, [&](std::size_t first, std::size_t) {
        const std::optional<PresentationIntent>& intent = segments[first].attributes.presentationIntent;
        if (!intent) return;
        bool divider = false;
        if (intent->components.empty()) {
            divider = afterParagraph;
            afterParagraph = false;
        } else {
            bool isListItem = false;
            bool hasParagraph = false;
            bool identityChanged = true;
            for (const PresentationIntent::Component& component : intent->components) {
                if (component.kind == Kind::listItem) {
                    isListItem = true;
                } else if (component.kind == Kind::paragraph) {
                    hasParagraph = true;
                    identityChanged = lastParagraphIdentity != component.identity;
                    lastParagraphIdentity = component.identity;
                }
            }
            divider = afterParagraph && identityChanged && !isListItem;
            afterParagraph = hasParagraph;
        }
        locations.push_back(RestoreWhiteSpaceLocation{first, divider});
    });
    return locations;
}

// Before each block but the first character: a line feed with the attributes
// of the end of the block before, then the divider without attributes.
std::vector<Segment> restoreWhiteSpace(std::vector<Segment> segments,
                                       const std::vector<RestoreWhiteSpaceLocation>& locations) {
    std::vector<Segment> result;
    result.reserve(segments.size() + 2 * locations.size());
    auto location = locations.begin();
    for (std::size_t index = 0; index < segments.size(); ++index) {
        if (location != locations.end() && location->index == index) {
            if (index != 0) {
                result.push_back(Segment{u"\n", result.back().attributes});
                if (location->addParagraphDivider) result.push_back(Segment{u"\n", {}});
            }
            ++location;
        }
        result.push_back(std::move(segments[index]));
    }
    return result;
}

void applyListsAndHeaders(std::vector<Segment>& segments, const Fonts& fonts) {
    ListTracker tracker;
    forEachRun(segments, blockIntent, [&](std::size_t first, std::size_t last) {
        const std::optional<PresentationIntent> intent = segments[first].attributes.presentationIntent;
        if (!intent) return;
        const std::size_t level = intent->indentationLevel();
        tracker.setDepth(level);
        Attributes added;
        for (const PresentationIntent::Component& component : intent->components) {
            if (component.kind == Kind::header) {
                added.font = fonts.header(component.value);
                continue;
            }
            if (component.kind != Kind::orderedList && component.kind != Kind::unorderedList) continue;
            if (tracker.listIdentities().empty() || tracker.listIdentities().back() != component.identity) {
                const std::string_view format = component.kind == Kind::orderedList
                                                    ? orderedListMarkerFormats()[level == 0 ? 0 : (level - 1) % 3]
                                                    : kTextListMarkerCircle;
                tracker.replaceTop(component.identity, basalis::TextList::make(std::string(format)));
            }
            added.paragraphStyle = paragraphStyleWithTextLists(tracker.lists());
            break;
        }
        for (std::size_t index = first; index < last; ++index) {
            segments[index].attributes.merge(added);
            segments[index].attributes.presentationIntent.reset();
        }
    });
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
    const Fonts fonts;
    std::vector<Segment> segments = segmentsOf(basalis::parseMarkdown(markdown));
    for (Segment& segment : segments) segment.attributes.font = fonts.body;
    segments = replaceLineBreaks(std::move(segments));
    for (Segment& segment : segments) applyInlineStyle(segment.attributes, fonts);
    const std::vector<RestoreWhiteSpaceLocation> locations = blockBoundaries(segments);
    segments = restoreWhiteSpace(std::move(segments), locations);
    applyListsAndHeaders(segments, fonts);
    return join(std::move(segments));
}

}  // namespace penloom
