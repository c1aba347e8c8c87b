// The log of the model-server backend. Nothing it logs holds the key.
#pragma once

#include "platform/oslog/Logger.h"

namespace penloom::platform::chatcompletions {

const oslog::Logger& modelServerLogger();

}  // namespace penloom::platform::chatcompletions
