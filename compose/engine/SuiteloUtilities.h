// Document types that would need converting to PDF before a generative
// session could read them. No converter exists, so the list is empty.
#pragma once

#include <vector>

#include "platform/uniformtype/UTType.h"

namespace penloom {

struct SuiteloUtilities {
    static const std::vector<platform::uniformtype::UTType>& convertibleContentTypes();
};

}  // namespace penloom
