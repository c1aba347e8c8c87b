// Lookup of localized user texts in the English table.
#include "platform/basalis/LocalizedString.h"

namespace penloom::platform::basalis {

std::string localized(std::string_view key) { return std::string(key); }

}  // namespace penloom::platform::basalis
