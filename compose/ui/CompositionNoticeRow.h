// The model's notice beside an information symbol, as the result pages show
// it under the response or the refine field.
#pragma once

#include <string>

#include "platform/viewdeck/Node.h"

namespace penloom {

platform::viewdeck::Node compositionNoticeRow(const std::string& notice);

}  // namespace penloom
