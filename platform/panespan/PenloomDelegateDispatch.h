// The host's table of the service's calls: each selector of
// PLPenloomDelegate_Internal that can cross, checked and delivered to the
// object the host exports. Ranges are checked against the text of the context
// they come with.
#pragma once

#include <memory>

#include "platform/panespan/CallDispatcher.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::panespan {

using PenloomDelegateDispatcher = CallDispatcher<penloom_host::PLPenloomDelegate_Internal>;

PenloomDelegateDispatcher makePenloomDelegateDispatcher(
    Interface exportedInterface, std::weak_ptr<Channel> channel,
    std::shared_ptr<penloom_host::PLPenloomDelegate_Internal> target);

}  // namespace penloom::platform::panespan
