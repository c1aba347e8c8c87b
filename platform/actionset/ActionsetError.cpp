/*
 * Builds the library's error from a code and a message, and bridges it with the message as its
 * localized description.
 */
#include "platform/actionset/ActionsetError.h"

namespace penloom::platform::actionset {

ActionsetError::ActionsetError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}

basalis::PlainDictionary ActionsetError::errorUserInfo() const {
    basalis::PlainDictionary info;
    info[std::string(basalis::kLocalizedDescriptionKey)] = basalis::PlainValue(std::string(what()));
    return info;
}

}  // namespace penloom::platform::actionset
