// The log of the file-preview stand-in.
#include "platform/peekpane/PeekpaneLog.h"

namespace penloom::platform::peekpane {

const oslog::Logger& peekpaneLog() {
    static const oslog::Logger logger("penloom.peekpane", "Files");
    return logger;
}

}  // namespace penloom::platform::peekpane
