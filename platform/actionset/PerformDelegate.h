// The caller's side of one perform, kept alive by the dispatcher until the
// perform ends. The local tools never call back into it, so the library's
// default delegate has nothing to answer.
#pragma once

namespace penloom::platform::actionset {

class PerformDelegate {
public:
    virtual ~PerformDelegate() = default;
};

}  // namespace penloom::platform::actionset
