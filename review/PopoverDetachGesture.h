// The drag over a slim bar (proofreading, inline rewrite) that pulls the
// host's popover off into a window of its own.
#pragma once

#include <memory>

#include "platform/viewdeck/Node.h"
#include "service/ToolModel.h"

namespace penloom {

// A drag of at least 10 points in the bar's own coordinates, recognised
// together with the controls' gestures. Each change asks the tool model's host
// delegate to detach the popover and then to drop the standard close button,
// each only when the host implements it; the controller starts the window drag.
platform::viewdeck::DragGesture popoverDetachGesture(std::shared_ptr<ToolModel> model);

}  // namespace penloom
