// Messages of generated-value errors.
#include "platform/toolcraft/GeneratedValuesError.h"

#include <utility>

namespace penloom::platform::toolcraft {

// The message quotes the path and then appends the reason, as in: generated value "items[2]"
// followed by the reason; path() keeps the path unquoted.
GeneratedValuesError::GeneratedValuesError(std::string path, const std::string& reason)
    : std::runtime_error("generated value \"" + path + "\" " + reason), path_(std::move(path)) {}

}  // namespace penloom::platform::toolcraft
