// The result options a rewrite or review by the model server reports: the
// model's name, the input for feedback and rough token counts.
#pragma once

#include <string>
#include <string_view>

#include "platform/basalis/PlainValue.h"
#include "platform/chatcompletions/ModelSettings.h"

namespace penloom::platform::chatcompletions {

void putOption(basalis::PlainDictionary& options, std::string_view key, basalis::PlainValue value);

// The options of a request whose input text was `input`.
basalis::PlainDictionary rephraserResultOptions(const ModelSettings& settings, const std::string& input);

}  // namespace penloom::platform::chatcompletions
