// Shortcuts of the partner provider stand-in for tests that only care about
// the provider's display name: rename the intended default model or remove
// it. The service itself is AllylinkServiceProvider.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::allylink {

class AllylinkProvider {
public:
    // A name renames the intended default model; none removes it.
    static void setDefaultModelDisplayName(std::optional<std::string> name);
    // Back to the built-in provider.
    static void reset();

    static constexpr const char* kBuiltInDisplayName = "Loom Partner";
};

}  // namespace penloom::platform::allylink
