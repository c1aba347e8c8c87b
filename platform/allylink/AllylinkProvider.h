// The partner provider service: which external provider composition talks to
// and the display name of its default model. The stand-in's provider is the
// local deterministic model; tests may rename it or remove it.
#pragma once

#include <optional>
#include <string>

namespace penloom::platform::allylink {

class AllylinkProvider {
public:
    // The localized display name of the provider's default model, or none when
    // no provider is available.
    static std::optional<std::string> defaultModelDisplayName();

    static void setDefaultModelDisplayName(std::optional<std::string> name);
    // Back to the built-in provider.
    static void reset();

    static constexpr const char* kBuiltInDisplayName = "Loom Partner";
};

}  // namespace penloom::platform::allylink
