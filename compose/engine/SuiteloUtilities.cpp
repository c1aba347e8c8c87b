// The (empty) list of convertible document types.
#include "compose/engine/SuiteloUtilities.h"

namespace penloom {

const std::vector<platform::uniformtype::UTType>& SuiteloUtilities::convertibleContentTypes() {
    static const std::vector<platform::uniformtype::UTType> types;
    return types;
}

}  // namespace penloom
