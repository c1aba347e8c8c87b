// One model of an external provider as the partner provider service offers
// it: its identifier, display name, icon symbol and model bundle.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/streamweave/ModelBundle.h"

namespace penloom::platform::allylink {

// No model bundle can be had for a provider model.
class ModelBundleUnavailableError : public std::runtime_error {
public:
    ModelBundleUnavailableError() : std::runtime_error("The provider model has no model bundle.") {}
};

class LLMProvider {
public:
    LLMProvider(std::string id, std::string displayName, std::optional<std::string> iconSymbolName,
                std::optional<streamweave::ModelBundle> bundle)
        : id(std::move(id)), iconSymbolName(std::move(iconSymbolName)), displayName_(std::move(displayName)),
          bundle_(std::move(bundle)) {}

    std::string id;
    std::optional<std::string> iconSymbolName;

    // Throws ModelBundleUnavailableError when the model has none.
    streamweave::ModelBundle modelBundle() const {
        if (!bundle_) throw ModelBundleUnavailableError();
        return *bundle_;
    }
    std::string localizedDisplayName() const { return displayName_; }

private:
    std::string displayName_;
    std::optional<streamweave::ModelBundle> bundle_;
};

}  // namespace penloom::platform::allylink
