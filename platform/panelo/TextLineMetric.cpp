// Line layout by the stand-in's fixed text metric.
#include "platform/panelo/TextLineMetric.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace penloom::platform::panelo {

namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct Paragraph {
    std::size_t start = 0;
    std::size_t characters = 0;  // code points
};

}  // namespace

Rect usedRectForText(const basalis::AttributedString& text, const TextContainer& container) {
    const std::u16string& units = text.string();
    if (units.empty()) return {};

    // Paragraphs end at a line feed, a carriage return or a pair of both; a
    // text ending in a break has an empty last line.
    std::vector<Paragraph> paragraphs{Paragraph{}};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit == u'\r' || unit == u'\n') {
            if (unit == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
            paragraphs.push_back(Paragraph{i + 1, 0});
        } else if (!isLowSurrogate(unit)) {
            ++paragraphs.back().characters;
        }
    }

    const double lineWidth = container.size.width - 2 * container.lineFragmentPadding;
    const bool wraps = lineWidth > 0 && container.size.width < kLargestFiniteLength;
    double width = 0;
    double height = 0;
    for (const Paragraph& paragraph : paragraphs) {
        const double natural = kTextCharacterWidth * static_cast<double>(paragraph.characters);
        double lines = 1;
        if (wraps && natural > lineWidth) lines = std::ceil(natural / lineWidth);
        width = std::max(width, wraps ? std::min(natural, lineWidth) : natural);
        double spacing = 0;
        if (paragraph.start < units.size()) {
            if (const auto& style = text.attributesAt(paragraph.start).paragraphStyle) spacing = style->lineSpacing;
        }
        height += lines * (kTextLineHeight + spacing);
    }
    return makeRect(0, 0, width + 2 * container.lineFragmentPadding, height);
}

}  // namespace penloom::platform::panelo
