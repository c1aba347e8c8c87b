// Image names of the panel's icons.
#include "panel/PLIcon.h"

#include <array>

#include "service/FatalError.h"

namespace penloom {

namespace {

// Indexed by PLIcon::Case, so entries must keep the enum's order, one per case. Several cases
// share a name: gm and rewriteFollowUpAdjust share the first one, and rewrite, rewriteRetry and
// rewriteCompose share "pencil.arrow.trianglehead.clockwise".
constexpr std::array<std::string_view, PLIcon::caseCount> kImageNames{
    "_gm",
    "text.magnifyingglass",
    "arrow.uturn.backward",
    "pencil.arrow.trianglehead.clockwise",
    "_gm",
    "pencil.arrow.trianglehead.clockwise",
    "arrow.uturn.left",
    "arrow.uturn.right",
    "pencil.arrow.trianglehead.clockwise",
    "face.smiling",
    "briefcase",
    "text.arrowtriangle.2.inward",
    "Deska_Summary",
    "Deska_KeyPoints",
    "Deska_List",
    "Deska_Table",
    "pencil",
    "text.justify.leading.arrow.trianglehead.counterclockwise",
    "doc.on.doc",
    "text.replace",
    "square.and.arrow.up",
    "xmark",
    "Deska_DocShape",
    "text.insert",
};

}  // namespace

std::string_view PLIcon::imageName() const {
    const auto index = static_cast<std::size_t>(case_);
    // A case value outside 0..23, such as an int cast to Case, stops the process instead of
    // reading past the table. A negative value becomes huge after the cast to size_t and is caught
    // here too.
    if (index >= kImageNames.size()) fatalError("unknown PLIcon");
    return kImageNames[index];
}

}  // namespace penloom
