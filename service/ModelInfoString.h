// The model-information text of a summarisation result, which carries the
// session library's environment record instead of result options. Analytics
// and feedback reports identify the model by it.
#pragma once

#include <optional>
#include <string>

#include "platform/draftbench/InferenceEnvironmentInfo.h"

namespace penloom {

// "base:version|model:version|tokenizer:version|draft:version|", each missing
// field (or a missing record) empty.
std::string makeModelInfoString(const std::optional<platform::draftbench::InferenceEnvironmentInfo>& info);

}  // namespace penloom
