// Presentation intents of attributed text parsed from Markdown: the inline
// intent of a run (an option set) and the block intent, the chain of blocks a
// run lies in. Neither is part of the wire form of attributed text: they
// describe the source and are turned into fonts and paragraph styles before
// text leaves the process.
#pragma once

#include <cstddef>
#include <vector>

namespace penloom::platform::basalis {

// Values of the inline intent option set; a run may carry several at once.
namespace InlinePresentationIntent {
inline constexpr int emphasized = 1;
inline constexpr int stronglyEmphasized = 2;
inline constexpr int code = 4;
inline constexpr int strikethrough = 32;
inline constexpr int softBreak = 64;
inline constexpr int lineBreak = 128;
inline constexpr int inlineHTML = 256;
inline constexpr int blockHTML = 512;
}  // namespace InlinePresentationIntent

struct PresentationIntent {
    enum class Kind {
        paragraph,
        header,
        orderedList,
        unorderedList,
        listItem,
        codeBlock,
        blockQuote,
        thematicBreak,
        table,
        tableHeaderRow,
        tableRow,
        tableCell,
    };

    struct Component {
        Kind kind = Kind::paragraph;
        // Tells one block from another; unique within one parsed text.
        int identity = 0;
        // The header level (1 to 6) of a header, the ordinal (from 1) of a
        // list item, the row or column index of a table row or cell.
        int value = 0;

        friend bool operator==(const Component&, const Component&) = default;
    };

    // Innermost block first.
    std::vector<Component> components;

    // How many lists enclose the block.
    std::size_t indentationLevel() const {
        std::size_t level = 0;
        for (const Component& component : components) {
            if (component.kind == Kind::orderedList || component.kind == Kind::unorderedList) ++level;
        }
        return level;
    }

    friend bool operator==(const PresentationIntent&, const PresentationIntent&) = default;
};

}  // namespace penloom::platform::basalis
