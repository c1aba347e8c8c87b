// The log of the file-preview stand-in: with no applications or preview
// window to show, it tells what it opens and previews (counts and
// applications; the files' names stay private).
#pragma once

#include "platform/oslog/Logger.h"

namespace penloom::platform::peekpane {

const oslog::Logger& peekpaneLog();

}  // namespace penloom::platform::peekpane
