// A block start where the Markdown renderer puts back the line break the
// parser dropped, and whether a paragraph divider goes there as well.
#pragma once

#include <cstddef>

namespace penloom {

struct RestoreWhiteSpaceLocation {
    // The block's first run, counted in the renderer's list of runs.
    std::size_t index = 0;
    bool addParagraphDivider = false;
};

}  // namespace penloom
