// The JSON form of attributed text, as the host and the service exchange it:
// {"string": "<UTF-8>", "runs": [{"length": <UTF-16 units>, "attributes": {...}}, ...]}.
// Attributes appear only when set; image data is an array of byte values.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/basalis/AttributedString.h"

namespace penloom::platform::basalis {

nlohmann::json toJson(const AttributedString& text);
nlohmann::json toJson(const Attributes& attributes);

// Throws std::invalid_argument when the JSON is not an attributed text, or its
// run lengths do not add up to the text's UTF-16 length.
AttributedString attributedStringFromJson(const nlohmann::json& json);
Attributes attributesFromJson(const nlohmann::json& json);

}  // namespace penloom::platform::basalis
