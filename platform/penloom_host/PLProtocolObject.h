// The root of every object that adopts a host protocol: it can say which
// selectors it implements, as an optional method's caller must ask first.
#pragma once

#include <string_view>

namespace penloom::platform::penloom_host {

class PLProtocolObject {
public:
    virtual ~PLProtocolObject() = default;

    // Whether the object implements `selector`: the required methods of the
    // protocols it adopts and the optional methods it lists.
    virtual bool respondsToSelector(std::string_view selector) const = 0;
};

}  // namespace penloom::platform::penloom_host
