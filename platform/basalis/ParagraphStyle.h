// Paragraph style of attributed text: spacing, indents, tab stops and the
// text lists a paragraph belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penloom::platform::basalis {

enum class TextAlignment { Left, Right, Center, Justified, Natural };

struct TextTab {
    TextAlignment alignment = TextAlignment::Left;
    double location = 0;  // points from the line start

    friend bool operator==(const TextTab&, const TextTab&) = default;
};

struct TextList {
    // The marker format, e.g. "{disc}" or "{decimal}.".
    std::string markerFormat;
    int startingItemNumber = 1;
    // Tells apart two lists of the same format, so that a list that follows
    // another numbers from its own start; 0 for a list made without one.
    std::uint64_t identity = 0;

    // A list with a fresh identity, unique in the process.
    static TextList make(std::string markerFormat);

    friend bool operator==(const TextList&, const TextList&) = default;
};

struct ParagraphStyle {
    double lineSpacing = 0;
    double headIndent = 0;
    double firstLineHeadIndent = 0;
    TextAlignment alignment = TextAlignment::Natural;
    std::vector<TextTab> tabStops;
    std::vector<TextList> textLists;  // outermost first

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

}  // namespace penloom::platform::basalis
