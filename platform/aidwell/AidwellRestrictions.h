// The device's assistant restrictions, as a management profile sets them.
// This stand-in has no profile: composition is allowed unless a test says
// otherwise.
#pragma once

#include <atomic>

namespace penloom::platform::aidwell {

class AidwellRestrictions {
public:
    // The restriction manager's shared instance.
    static AidwellRestrictions& shared();

    // Whether composition with the external provider is allowed.
    bool isVelloranAllowed() const;
    void setVelloranAllowed(bool allowed);

private:
    AidwellRestrictions() = default;
    std::atomic<bool> velloranAllowed_{true};
};

}  // namespace penloom::platform::aidwell
