// Hosting of the masked content and of its mask.
#include "panel/ContentMaskingViewRepresentable.h"

#include "platform/viewdeck/HostingView.h"

namespace penloom {

using platform::viewdeck::HostingView;

std::shared_ptr<ContentMaskingViewRepresentable::PlatformView> ContentMaskingViewRepresentable::makeView(
    Context&) const {
    // The view starts with an empty frame and no subviews; updateView gives it its content.
    return std::make_shared<PlatformView>(platform::panelo::Rect{});
}

void ContentMaskingViewRepresentable::updateView(PlatformView& view, Context& context) const {
    const auto previous = view.subviews();
    // Every earlier hosting subview is removed first, so after each update the view holds one
    // content subview. setMaskView replaces the mask.
    for (const auto& subview : previous) subview->removeFromSuperview();
    view.addSubview(HostingView::make(content, context.environment));
    view.setMaskView(HostingView::make(mask, context.environment));
}

}  // namespace penloom
