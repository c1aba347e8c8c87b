// The start panel's shortcut rows.
#include "panel/ShortcutItem.h"

#include <string>
#include <vector>

#include "panel/PLIcon.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/ViewModifiers.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// The side of a row's icon box in points; `extraImageSize` is added to it for larger symbols.
constexpr double kIconBox = 16;
// The height of the document-shape backdrop and of the asset drawn over it, taller than the
// 16-point box.
constexpr double kDocShapeHeight = 18;

// Resizable, fitted into `width` by `height` and centred, at medium weight;
// negative padding lets a larger icon reach past the row's icon box.
Image iconImage(Image image, double width, double height, double extraImageSize) {
    image.resizable();
    image.record("aspectRatio", "fit");
    // The padding is half the extra size on each edge. For example, an extra size of 4 gives a
    // 20-point frame padded by -2 on each side, so the row still lays it out in 16 points.
    image.frame(width, height, Alignment::center())
        .fontWeight(FontWeight::medium)
        .padding(-extraImageSize / 2);
    return image;
}

}  // namespace

Node ShortcutItem::body() const {
    // Compose shows a fixed localized title with an ellipsis; every other mode supplies its own
    // localized title.
    Text title = mode.kind() == Mode::Case::compose ? Text::localized("Compose\u2026") : Text(mode.localizedTitle());
    Node row = Label(Group({std::move(title), Spacer()}), icon());
    row.accessibilityRole("button")
        .font(Font::body().bold())
        .fontWeight(FontWeight::medium)
        .padding(4)
        .padding(Edge::leading, (PanelMetrics::shared().contentInsets.leading + 4) / 2)
        .foregroundColor(isEnabled.get() ? PanelColor::label() : PanelColor::disabledLabel());
    return row.modifier(HoveredViewModifier(7));
}

Node ShortcutItem::icon() const {
    std::vector<Node> layers;
    // The backdrop is pushed first, so the asset lands on top of it in the ZStack.
    if (isDocShape) {
        Image backdrop = iconImage(Image::named(std::string(PLIcon(PLIcon::docShape).imageName())), kIconBox,
                                   kDocShapeHeight, extraImageSize);
        backdrop.foregroundColor(PanelColor::tertiaryFill());
        layers.push_back(std::move(backdrop));
    }
    // A doc-shape icon is an asset looked up by name; otherwise `systemImage` is used as a private
    // system symbol name.
    Image image = isDocShape ? Image::named(systemImage) : Image::privateSystemName(systemImage);
    // The width grows with the extra size. The height stays at 18 for a doc shape, so only a plain
    // symbol keeps a square frame.
    layers.push_back(iconImage(std::move(image), kIconBox + extraImageSize,
                               isDocShape ? kDocShapeHeight : kIconBox + extraImageSize, extraImageSize));
    return ZStack(std::move(layers), Alignment::center());
}

}  // namespace penloom
