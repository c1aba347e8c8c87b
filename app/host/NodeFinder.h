// Finding the node of the service's panel that a step names: by the number
// the printed panel shows, by a kind and a label, or by a label alone. Only
// nodes a person can see are found, and a label alone prefers a control (or
// a node inside one) over plain text that shows the same words, as a person
// aiming at a button would.
#pragma once

#include <string>
#include <string_view>

#include "app/host/HostStep.h"
#include "platform/viewdeck/Snapshot.h"

namespace penloom::host {

const platform::viewdeck::RenderedNode* findNamedNode(const platform::viewdeck::RenderedNode& root,
                                                      const HostStep& step);

// The first visible node below `container` that shows `option`: a menu's
// item or a picker's option.
const platform::viewdeck::RenderedNode* findOption(const platform::viewdeck::RenderedNode& container,
                                                   std::string_view option);

// The step's name as a script writes it, for messages.
std::string nodeNameText(const HostStep& step);

}  // namespace penloom::host
