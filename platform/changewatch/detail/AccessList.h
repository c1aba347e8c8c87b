// The recording side of observation tracking: a scope that collects the
// properties read while it is open, then arms a one-shot trigger on them.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/changewatch/ChangeTiming.h"
#include "platform/changewatch/detail/PropertyCore.h"

namespace penloom::platform::changewatch::detail {

// One armed tracking: fires once, then unregisters from every property.
struct Trigger {
    std::function<void()> onChange;
    std::vector<std::pair<std::weak_ptr<PropertyCore>, PropertyCore::ObserverId>> registrations;
    bool armed = true;

    void fire();
    void disarm();
};

class AccessScope {
public:
    AccessScope();
    ~AccessScope();
    AccessScope(const AccessScope&) = delete;
    AccessScope& operator=(const AccessScope&) = delete;

    // Closes the scope (if still open) and registers `onChange` on the
    // properties read; returns the trigger (null when nothing was read).
    std::shared_ptr<Trigger> arm(std::function<void()> onChange, ChangeTiming timing);

    // The innermost open scope on this thread, if any.
    static AccessScope* current();
    void record(const std::shared_ptr<PropertyCore>& core);

private:
    void close();

    AccessScope* outer_;
    bool open_ = true;
    std::vector<std::weak_ptr<PropertyCore>> reads_;
};

}  // namespace penloom::platform::changewatch::detail
