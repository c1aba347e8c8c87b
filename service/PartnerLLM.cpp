// Display name of the external provider's default model.
#include "service/PartnerLLM.h"

#include "platform/allylink/AllylinkProvider.h"
#include "service/Loggers.h"

namespace penloom {

std::string partnerLLMDisplayName() {
    if (auto name = platform::allylink::AllylinkProvider::defaultModelDisplayName()) return *name;
    viewServiceLogger().error("No LLM is available to show");
    return {};
}

}  // namespace penloom
