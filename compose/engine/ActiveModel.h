// The external provider's model that composition runs on, chosen afresh at
// every call from the partner provider service: the user's selection, else
// the model of the stored selection, else the default model.
#pragma once

#include <optional>

#include "platform/allylink/LLMProvider.h"
#include "platform/streamweave/ModelBundle.h"
#include "platform/streamweave/SessionConfiguration.h"

namespace penloom {

std::optional<platform::allylink::LLMProvider> activeLLM();
// None (after an error log line) without an active model or its bundle.
std::optional<platform::streamweave::ModelBundle> activeModelBundle();
// Token generation for composition on that bundle: cached in memory, no
// sensitive data.
platform::streamweave::SessionConfiguration composeTokenGeneratorConfig(platform::streamweave::ModelBundle bundle);

}  // namespace penloom
