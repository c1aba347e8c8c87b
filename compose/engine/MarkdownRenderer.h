// Turns the Markdown of a composed answer into attributed text in the
// system's text styles: bold, italic and strikethrough runs, title fonts for
// headers, nested text lists and the line breaks between blocks.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "compose/engine/ListTracker.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Font.h"
#include "platform/basalis/Markdown.h"
#include "platform/basalis/ParagraphStyle.h"

namespace penloom {

inline constexpr std::string_view kTextListMarkerDecimal = "{decimal}";
inline constexpr std::string_view kTextListMarkerLowercaseAlpha = "{lower-alpha}";
inline constexpr std::string_view kTextListMarkerLowercaseRoman = "{lower-roman}";
inline constexpr std::string_view kTextListMarkerCircle = "{circle}";

// Marker formats of ordered lists, by (nesting level - 1) mod 3.
const std::array<std::string_view, 3>& orderedListMarkerFormats();

// Throws what the Markdown parser throws.
platform::basalis::AttributedString attributedStringFromMarkdown(std::string_view markdown);

// The default paragraph style with `lists` as its text lists, outermost first.
platform::basalis::ParagraphStyle paragraphStyleWithTextLists(std::vector<platform::basalis::TextList> lists);

// Renders parsed Markdown piece by piece in one pass: each piece is styled
// and appended as it arrives, so memory follows the rendered text and not
// the parser's output. The pieces go to the renderer's own text or to a text
// the caller keeps; a copy of a renderer that renders into the caller's text
// is small and goes on from where the original stands, which is how a
// streamed answer renders its unfinished end again and again without
// rendering, or copying, the finished blocks again.
class MarkdownRenderer : public platform::basalis::MarkdownSink {
public:
    MarkdownRenderer();

    void blockStarted(int firstLine, int lastLine) override;
    void rowStarted(int line) override;
    void text(std::string_view utf8, int inlineIntent, const platform::basalis::PresentationIntent& blockIntent) override;
    // The piece appended to `target`, which holds what this renderer rendered
    // so far when it does not render into its own text.
    void text(platform::basalis::AttributedString& target, std::string_view utf8, int inlineIntent,
              const platform::basalis::PresentationIntent& blockIntent);

    const platform::basalis::AttributedString& rendered() const { return rendered_; }
    platform::basalis::AttributedString takeRendered() && { return std::move(rendered_); }

private:
    struct Fonts {
        platform::basalis::Font body;
        platform::basalis::Font bold;
        platform::basalis::Font italic;
        std::array<platform::basalis::Font, 6> headers;
    };

    // A new run of one block intent: the break before it and what its text gets.
    void startBlockRun(platform::basalis::AttributedString& target, const platform::basalis::PresentationIntent& intent);

    Fonts fonts_;
    platform::basalis::AttributedString rendered_;
    // The inline intent of the piece before, to merge a run of line breaks into one.
    std::optional<std::optional<int>> previousInlineIntent_;
    // The block intent of the run being rendered, and what it adds to its text.
    std::optional<platform::basalis::PresentationIntent> runIntent_;
    platform::basalis::Attributes runAdded_;
    // The attributes made so far in the run, by inline intent.
    std::vector<std::pair<std::optional<int>, platform::basalis::SharedAttributes>> runStyles_;
    // The attributes of the last character, which the break after it takes.
    platform::basalis::SharedAttributes lastAttributes_;
    // Whether any text was rendered, wherever it went.
    bool hasText_ = false;
    bool afterParagraph_ = false;
    std::optional<int> lastParagraphIdentity_;
    // The row identity and column of the table cell rendered last, if any.
    std::optional<std::pair<int, int>> lastCell_;
    ListTracker tracker_;
};

}  // namespace penloom
