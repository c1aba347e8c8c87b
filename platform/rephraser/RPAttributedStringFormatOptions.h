// The options of the text-composition library's attributed-string formatter:
// per format feature an option mask, which callers pass through unchanged.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace penloom::platform::rephraser {

enum RPFormatFeature : int {
    RPFormatFeatureDefault,
    RPFormatFeatureUnderline,
};

// Bits of the mask of `RPFormatFeatureDefault` that the formatter reads; the
// other bits are accepted and ignored. The underline feature has no
// counterpart in this text system and is ignored.
namespace RPFormatOption {
// Headers keep their larger size; without this bit they are bold text of
// the body size.
inline constexpr std::uint64_t kHeaderSizes = 0x04;
// List items become paragraphs of text lists; without this bit they are
// paragraphs that start with their marker.
inline constexpr std::uint64_t kTextLists = 0x10;
// List items written as text lists also carry their marker as text.
inline constexpr std::uint64_t kListMarkersAsText = 0x20;
}  // namespace RPFormatOption

class RPAttributedStringFormatOptions {
public:
    explicit RPAttributedStringFormatOptions(std::map<RPFormatFeature, std::uint64_t> options)
        : options_(std::move(options)) {}

    const std::map<RPFormatFeature, std::uint64_t>& options() const { return options_; }
    // Whether the mask of `feature` has every bit of `option`.
    bool has(RPFormatFeature feature, std::uint64_t option) const {
        const auto found = options_.find(feature);
        return found != options_.end() && (found->second & option) == option;
    }

    friend bool operator==(const RPAttributedStringFormatOptions&, const RPAttributedStringFormatOptions&) = default;

private:
    std::map<RPFormatFeature, std::uint64_t> options_;
};

}  // namespace penloom::platform::rephraser
