// The panel's icons and the image name each one is loaded by.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace penloom {

// Converts implicitly from Case, so a bare enumerator can be passed wherever a PLIcon is taken.
// Equality and hashing both go by the case alone, so it can key unordered containers.
class PLIcon {
public:
    enum Case {
        gm,
        proofread,
        proofreadSuggestionOriginal,
        rewrite,
        rewriteFollowUpAdjust,
        rewriteRetry,
        rewriteUndo,
        rewriteRedo,
        rewriteCompose,
        friendly,
        professional,
        concise,
        summary,
        keyPoints,
        list,
        table,
        compose,
        original,
        copy,
        replace,
        share,
        close,
        docShape,
        insert,
    };
    // Must equal the number of enumerators, 24 from gm to insert, because the image-name table is
    // sized by it.
    static constexpr int caseCount = 24;

    PLIcon(Case icon) : case_(icon) {}
    Case iconCase() const { return case_; }

    std::string_view imageName() const;

    friend bool operator==(PLIcon, PLIcon) = default;

private:
    Case case_;
};

}  // namespace penloom

template <>
struct std::hash<penloom::PLIcon> {
    // Hashes the enumerator as an int, which agrees with operator== comparing only the case.
    std::size_t operator()(penloom::PLIcon icon) const noexcept { return std::hash<int>()(icon.iconCase()); }
};
