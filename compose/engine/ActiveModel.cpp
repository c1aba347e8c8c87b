// Choice of the active provider model and its bundle.
#include "compose/engine/ActiveModel.h"

#include "platform/allylink/AllylinkServiceProvider.h"
#include "service/Loggers.h"

namespace penloom {

// The first of three sources that gives a model wins: the service's current selection, then the
// first listed model whose id equals the stored selected id, then the service's default, which may
// itself be none.
std::optional<platform::allylink::LLMProvider> activeLLM() {
    auto& service = platform::allylink::AllylinkServiceProvider::shared();
    if (auto selected = service.selectedLLM()) return selected;
    for (auto& model : service.allLLMs()) {
        if (model.id == service.storedSelectedLLMID()) return model;
    }
    return service.defaultLLM();
}

std::optional<platform::streamweave::ModelBundle> activeModelBundle() {
    const auto model = activeLLM();
    if (!model) {
        viewServiceLogger().error("There is no active LLM");
        return std::nullopt;
    }
    try {
        // modelBundle() reports a missing bundle by throwing; any std::exception becomes none
        // here, so callers need only check the optional and the error is logged once.
        return model->modelBundle();
    } catch (const std::exception&) {
        viewServiceLogger().error("There is no model bundle");
        return std::nullopt;
    }
}

// The given bundle becomes the only preferred one, so the session has no other bundle to use; the
// identifier and use case are fixed strings.
platform::streamweave::SessionConfiguration composeTokenGeneratorConfig(platform::streamweave::ModelBundle bundle) {
    platform::streamweave::SessionConfiguration configuration;
    configuration.identifier = std::string(productIdentifier);
    configuration.useCaseID = "penloom.compose";
    configuration.preferredModelBundles = {std::move(bundle)};
    configuration.handlesSensitiveData = false;
    configuration.cachePolicy = platform::streamweave::CachePolicy::inMemory;
    return configuration;
}

}  // namespace penloom
