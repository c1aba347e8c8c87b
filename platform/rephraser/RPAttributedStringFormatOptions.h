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

class RPAttributedStringFormatOptions {
public:
    explicit RPAttributedStringFormatOptions(std::map<RPFormatFeature, std::uint64_t> options)
        : options_(std::move(options)) {}

    const std::map<RPFormatFeature, std::uint64_t>& options() const { return options_; }

    friend bool operator==(const RPAttributedStringFormatOptions&, const RPAttributedStringFormatOptions&) = default;

private:
    std::map<RPFormatFeature, std::uint64_t> options_;
};

}  // namespace penloom::platform::rephraser
