// Draws one declarative view only where another draws: the platform view
// hosts `content` in a subview and `mask` as its mask view, both hosted anew
// on every update so that they follow the latest values.
#pragma once

#include <memory>

#include "platform/panelo/View.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

struct ContentMaskingViewRepresentable {
    using PlatformView = platform::panelo::View;
    using Context = platform::viewdeck::RepresentableContext<void>;

    platform::viewdeck::Node content{};
    platform::viewdeck::Node mask{};

    std::shared_ptr<PlatformView> makeView(Context& context) const;
    void updateView(PlatformView& view, Context& context) const;
};

}  // namespace penloom
