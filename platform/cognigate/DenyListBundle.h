// Deny lists made from the model catalog's resources, and what a sanitizer is
// given: the deny list as overrides (never mixed with the library's own
// defaults) and guardrails (none).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/weightshelf/Catalog.h"

namespace penloom::platform::cognigate {

// The words of a deny list in lower case; a text matches when it holds one of
// them as a whole word, in any letter case.
class DenyListBundle {
public:
    explicit DenyListBundle(const weightshelf::DenyListResource& resource);

    const std::vector<std::string>& words() const { return words_; }
    bool matches(std::string_view text) const;

private:
    std::vector<std::string> words_;
};

class InputDenyListBundle : public DenyListBundle {
public:
    using DenyListBundle::DenyListBundle;
};

class OutputDenyListBundle : public DenyListBundle {
public:
    using DenyListBundle::DenyListBundle;
};

template <class Bundle>
struct Overrides {
    Bundle denyList;
};

template <class Bundle>
struct DefaultableOverrides {
    Overrides<Bundle> overrides;

    // Only the given overrides apply, not the library's defaults.
    static DefaultableOverrides withoutDefault(Overrides<Bundle> overrides) { return {std::move(overrides)}; }
};

// The sanitizers of this stand-in know no guardrails beyond the deny lists.
struct DefaultableGuardrails {
    static DefaultableGuardrails withoutDefault() { return {}; }
};

}  // namespace penloom::platform::cognigate
