// The system's check for an internal build. This build is never internal
// unless told otherwise (tests switch it on to reach internal-only paths).
#pragma once

namespace penloom::platform::oslog {

bool isInternalBuild();
void setInternalBuild(bool internal);

}  // namespace penloom::platform::oslog
