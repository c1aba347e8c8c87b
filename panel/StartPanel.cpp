// The start panel: the root panel's page for the start mode, with the
// "Describe your change" field, Proofread and Rewrite, the tones, the
// transforms, Compose and the availability warning.
#include "panel/ButtonStyles.h"
#include "panel/IconTitleLabelStyle.h"
#include "panel/PLIcon.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/PenloomView.h"
#include "panel/ShortcutItem.h"
#include "panel/ViewModifiers.h"
#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/viewdeck/Views.h"
#include "review/OpenEndedAdjustmentView.h"
#include "service/CompositionAvailability.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// The leading padding of a shortcut row and of the warning: half of the
// panel's leading inset plus 4.
double rowLeadingPadding() { return (PanelMetrics::shared().contentInsets.leading + 4) / 2; }

}  // namespace

Node PenloomView::startPanel() const {
    const bool lumawave = isLumawaveEnabled();
    // Capabilities are read once and passed down, so the field, the buttons and the shortcut list
    // all judge availability from the same bits.
    const std::int64_t capabilities = penloomModel->capabilities();
    const std::optional<std::string> warning = penloomModel->availabilityWarningText();

    // The field gets the network capability as a flag. Submitting it runs the open-ended
    // instructions.
    Node field = OpenEndedAdjustmentView{openEndedInstructions.binding(), [this] { submitOpenEndedInstructions(); },
                                         (capabilities & PenloomModel::kNetworkCapability) != 0, std::nullopt};
    // The field's height is taken once, the first time it shows.
    const State<double> fieldHeight = initialHeightOfOpenEndedAdjustmentView;
    // zIndex 1 draws the field above the button row it shares the ZStack with. With a warning, the
    // field sits 10 points lower (9.5 against -0.5), matching the 10 points the frame adds for the
    // warning.
    field.focused(isFocused.binding()).zIndex(1).offset(0, warning ? 9.5 : -0.5).onAppearMeasured([fieldHeight](Size size) {
        // The height is stored only while the stored value is 0, so later appearances keep the
        // first measurement.
        if (fieldHeight.get() == 0) fieldHeight.set(size.height);
    });

    // Proofreading runs as its own inline mode only for editable content that wants inline
    // editing; otherwise it runs as a proofread rewrite.
    const Mode proofreadMode =
        isForEditableContent && wantsInlineEditing ? Mode::proofread() : Mode::rewrite(RewriteType::proofread);
    Node buttons = HStack(
        VerticalAlignment::center, lumawave ? 10 : 11,
        {Button(Label(Text::localized("Proofread"), Image::systemName(std::string(PLIcon(PLIcon::proofread).imageName()))),
                [this, proofreadMode] { requestMode(proofreadMode); }),
         Button(Label(Text::localized("Rewrite"),
                      Image::privateSystemName(std::string(PLIcon(PLIcon::rewrite).imageName()))),
                [this] { requestMode(Mode::rewrite(RewriteType::magic)); })});
    // Both buttons are disabled without the on-device capability. Vertical fixed size makes the
    // row take its ideal height.
    buttons.fixedSize(false, true)
        .labelStyle(std::make_shared<IconTitleLabelStyle>())
        .buttonStyle(std::make_shared<PrimaryButtonStyle>(false))
        .disabled((capabilities & PenloomModel::kOnDeviceCapability) == 0);
    // The row's height is taken each time it shows.
    const State<double> rowHeight = heightOfProofreadRewriteButtons;
    // Unlike the field, the row's height is overwritten on every appearance.
    buttons.onAppearMeasured([rowHeight](Size size) { rowHeight.set(size.height); });

    // The spacer keeps the buttons a fixed gap below the field, however tall it is.
    Node topBlock = ZStack({std::move(field), VStack({Spacer(), std::move(buttons)})}, Alignment::top());
    // The block's height is the sum of the stored heights plus the gap and warning room. For
    // example, a 40-point field, lumawave off (gap 11), a 30-point row and a warning give 40 + 11
    // + 30 + 10 = 91.
    topBlock.frame(std::nullopt,
                   initialHeightOfOpenEndedAdjustmentView.get() + (lumawave ? 10 : 11) +
                       heightOfProofreadRewriteButtons.get() + (warning ? 10 : 0),
                   Alignment::center());

    // The gap between the top block and the shortcut list is 5 with lumawave and 11 without.
    Node panel = VStack(HorizontalAlignment::leading, lumawave ? 5 : 11,
                        {std::move(topBlock), shortcutList(capabilities, warning)});
    return panel.modifier(ParentPaddingViewModifier{});
}

Node PenloomView::shortcutList(std::int64_t capabilities, const std::optional<std::string>& warning) const {
    const bool onDevice = (capabilities & PenloomModel::kOnDeviceCapability) != 0;
    const bool network = (capabilities & PenloomModel::kNetworkCapability) != 0;
    // Rows are built with no extra icon size. Each row gets its tap here, and the tap requests the
    // row's mode.
    const auto item = [this](const Mode& mode, PLIcon icon, bool isDocShape) {
        Node row = ShortcutItem{mode, std::string(icon.imageName()), 0, isDocShape};
        row.onTapGesture([this, mode] { requestMode(mode); });
        return row;
    };

    // Only this first divider's top padding depends on lumawave; every other divider pads both
    // sides.
    Node tones = Group({
        sectionDivider(isLumawaveEnabled(), true),
        item(Mode::rewrite(RewriteType::friendly), PLIcon::friendly, false),
        item(Mode::rewrite(RewriteType::professional), PLIcon::professional, false),
        item(Mode::rewrite(RewriteType::concise), PLIcon::concise, false),
    });
    // Tones need the on-device capability; the transforms below need the network capability.
    tones.disabled(!onDevice);

    Node transforms = Group({
        sectionDivider(true, true),
        item(Mode::rewrite(RewriteType::summary), PLIcon::summary, true),
        item(Mode::rewrite(RewriteType::keyPoints), PLIcon::keyPoints, true),
        item(Mode::rewrite(RewriteType::list), PLIcon::list, true),
        item(Mode::rewrite(RewriteType::table), PLIcon::table, true),
    });
    transforms.disabled(!network);

    // Availability is asked on every draw; the restriction only when the models are there.
    const bool showsCompose =
        isComposeModelsAvailable() && platform::aidwell::AidwellRestrictions::shared().isVelloranAllowed();
    Node compose = ShortcutItem{Mode::compose(CompositionMode::index(std::nullopt, false)),
                                std::string(PLIcon(PLIcon::compose).imageName()), 0, false};
    // Compose goes through `composeTapped` rather than `requestMode`, and also needs the network
    // capability.
    compose.onTapGesture([this] { composeTapped(); }).disabled(!network);

    // The warning text is built even without a warning, but the list shows it only when a warning
    // exists.
    Node warningText = Text(warning.value_or(""));
    warningText.font(Font::system(13))
        .fixedSize(false, true)
        .padding(4)
        .padding(Edge::bottom, 8)
        .padding(Edge::leading, rowLeadingPadding())
        .foregroundColor(PanelColor::warningText());

    // Spacing is 0 because the dividers' own 5-point paddings make the gaps between sections.
    Node list = VStack(HorizontalAlignment::leading, 0,
                       {std::move(tones), std::move(transforms),
                        ifThen(showsCompose, Group({sectionDivider(true, true), std::move(compose)})),
                        ifThen(warning.has_value(), Group({sectionDivider(true, true), std::move(warningText)}))});
    list.padding(Edge::leading | Edge::trailing | Edge::bottom, kShortcutsLeadingPadding())
        .environmentObject(penloomModel);
    return list;
}

// Each requested side gets 5 points of vertical padding.
Node PenloomView::sectionDivider(bool top, bool bottom) {
    Node divider = Divider();
    if (top) divider.padding(Edge::top, 5);
    if (bottom) divider.padding(Edge::bottom, 5);
    divider.padding(Edges::horizontal(), 4)
        .foregroundColor(PanelColor::label())
        .padding(Edges::horizontal(), -kShortcutsLeadingPadding());
    return divider;
}

}  // namespace penloom
