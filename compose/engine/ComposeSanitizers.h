// The deny lists every composition turn is checked against: the prompt on
// its way to the model and the answer on its way back.
#pragma once

#include "platform/cognigate/StringRenderedPromptSanitizer.h"
#include "platform/cognigate/StringResponseSanitizer.h"

namespace penloom {

platform::cognigate::StringRenderedPromptSanitizer composePromptSanitizer();
platform::cognigate::StringResponseSanitizer composeResponseSanitizer();

}  // namespace penloom
