// Display name and icon of the external provider's intended default model.
#include "service/PartnerLLM.h"

#include "platform/allylink/AllylinkServiceProvider.h"
#include "service/Loggers.h"

namespace penloom {

std::string partnerLLMDisplayName() {
    // Each call asks the shared provider again and caches nothing, so the name follows whichever
    // model is intended at the moment of the call.
    if (auto model = platform::allylink::AllylinkServiceProvider::shared().intendedDefaultLLM()) {
        return model->localizedDisplayName();
    }
    viewServiceLogger().error("No LLM is available to show");
    return {};
}

std::optional<SymbolImage> partnerLLMIcon() {
    const auto model = platform::allylink::AllylinkServiceProvider::shared().intendedDefaultLLM();
    // A model without a symbol name counts as absent. The accessibility text comes from a second
    // lookup through partnerLLMDisplayName, which logs its own error if no model is intended by
    // then.
    if (!model || !model->iconSymbolName) {
        viewServiceLogger().error("There is no active LLM");
        return std::nullopt;
    }
    return SymbolImage{*model->iconSymbolName, partnerLLMDisplayName()};
}

}  // namespace penloom
