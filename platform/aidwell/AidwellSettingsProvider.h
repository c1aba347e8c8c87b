// The assistant settings' choice of external provider. The stand-in knows one
// provider, the partner service's built-in one, and starts with it chosen;
// tests may choose another by its raw value.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace penloom::platform::aidwell {

class AidwellSettingsProvider {
public:
    // The raw value of the default external provider and the name of the
    // company behind it.
    static constexpr std::string_view kDefaultProviderRawValue = "loompartner";
    static constexpr std::string_view kDefaultProviderCompanyName = "Loom Partner Labs";

    static AidwellSettingsProvider& shared();

    // The raw value of the provider setting.
    std::string llm() const;
    void setLLM(std::string rawValue);

private:
    AidwellSettingsProvider() = default;
    mutable std::mutex mutex_;
    std::string llm_{kDefaultProviderRawValue};
};

}  // namespace penloom::platform::aidwell
