// The service's table of the host's calls: each selector of
// PLTextViewDelegate_Internal, checked and delivered to the exported object.
#pragma once

#include <memory>

#include "platform/panespan/CallDispatcher.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

namespace penloom::platform::panespan {

using TextViewDelegateDispatcher = CallDispatcher<penloom_host::PLTextViewDelegate_Internal>;

TextViewDelegateDispatcher makeTextViewDelegateDispatcher(
    Interface exportedInterface, std::weak_ptr<Channel> channel,
    std::shared_ptr<penloom_host::PLTextViewDelegate_Internal> target);

}  // namespace penloom::platform::panespan
