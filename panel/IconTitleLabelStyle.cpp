// Icon-over-title labels.
#include "panel/IconTitleLabelStyle.h"

#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

// Builds a centred vertical stack with the icon over the title. The flag is read each time the
// body is made, so the padding and the title font follow its current value.
Node IconTitleLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const {
    const bool lumawave = isLumawaveEnabled();
    Node icon = configuration.icon;
    // With the flag, the -5 bottom padding pulls the title up under the icon and the top padding
    // is dropped. Without it, the icon gets 5 above and 1 below.
    icon.foregroundColor(PanelColor::label())
        .font(Font::system(16, FontWeight::medium))
        .padding(Edge::bottom, lumawave ? -5 : 1)
        .padding(Edge::top, lumawave ? 0 : 5);
    Node title = configuration.title;
    title.foregroundColor(PanelColor::label()).font(lumawave ? Font::body() : Font::system(14));
    Node body = VStack(HorizontalAlignment::center, std::nullopt, {std::move(icon), std::move(title)});
    body.padding(lumawave ? 6 : 7);
    return body;
}

}  // namespace penloom
