// The response page's footer: Replace, Copy and the feedback strip.
#include <string_view>

#include "panel/ButtonStyles.h"
#include "panel/FeedbackView.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/ViewModifiers.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/reportdesk/FeedbackFlagbook.h"
#include "platform/reportdesk/InlineFeedbackModifier.h"
#include "platform/signalry/SignalryConstants.h"
#include "platform/viewdeck/Views.h"
#include "review/HostBundleIdentifier.h"
#include "review/ModelResponseView.h"

namespace penloom {

using namespace platform::viewdeck;
using platform::reportdesk::FeedbackFlagbook;

namespace {

// The interaction type reported when the result replaces the selection. Copy reports the signalry
// library's constant instead.
constexpr std::string_view kReplaceInteractionType = "Replace";

}  // namespace

Node ModelResponseView::FooterView::body() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    const bool lumawave = isLumawaveEnabled();
    const bool processing = model->processing.get();
    // While the model is processing or holds an error, the stack's style and disabled flag below
    // turn both buttons off.
    const bool disabled = processing || model->error().has_value();

    // Each button hands over its own kind of result. Under Lumawave the label takes the body font,
    // and every button keeps at least 19 points of height.
    auto button = [&](const char* key, Handover handover) -> Node {
        Node label = Text::localized(key);
        if (lumawave) label.font(Font::body());
        Node made = Button(label, [this, handover] { handOver(handover); });
        made.frame(mod::Frame{.minHeight = 19});
        return made;
    };

    Node feedback{};
    if (platform::flagbook::isFeatureEnabled(FeedbackFlagbook(FeedbackFlagbook::CentralizedFeedback))) {
        const auto& result = model->resultAttributedString.get();
        // Without a result the strip quotes an empty output. Unlike the buttons, it is disabled
        // only while processing, so an error alone does not disable it. It has no hover and shows
        // at full opacity.
        feedback = FeedbackView{.bundleId = hostBundleIdentifier(model->auditedHostPID.get()),
                                .inputString = model->inputStringForFeedback.get(),
                                .promptString = std::nullopt,
                                .outputString = result ? result->plainString() : std::string(),
                                .modelInfoString = model->modelInfoString.get(),
                                .mode = model->mode.get(),
                                .disableView = processing,
                                .layoutStyle = FeedbackView::LayoutStyle::verticalDeska,
                                .supportsHover = false,
                                .hoveredOver = false,
                                .debugBorderWidth = 0,
                                .currentOpacity = 1.0,
                                .detectedModelLanguage = model->detectedModelLanguage.get()};
    }

    // Replace appears only when the model reports that the host's selection can take the result.
    // Copy is always present, and the spacer pushes the feedback strip to the trailing edge.
    Node buttons = HStack(VerticalAlignment::center, 8,
                          {ifThen(model->canReplaceSelection(), button("Replace", Handover::replace)),
                           button("Copy", Handover::copy), Spacer(), feedback});
    buttons
        .buttonStyle(std::make_shared<SecondaryButtonStyle>(false, disabled, PanelColor::tertiaryFill(),
                                                            PanelColor::label()))
        .disabled(disabled);
    // A full-width divider sits 16 points above the button row. The inline feedback modifier uses
    // the footer's own controller, not the page's.
    return VStack(HorizontalAlignment::center, 16, {Divider().modifier(FullWidthDividerViewModifier{}), buttons})
        .modifier(platform::reportdesk::InlineFeedbackModifier{feedbackController.get()});
}

void ModelResponseView::FooterView::handOver(Handover handover) const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    // Acceptance is reported before anything reaches the host, and only when the model has an
    // analytics reporter.
    if (const auto analytics = model->analyticsInstance.get()) {
        analytics->reportResultsAccepted(handover == Handover::replace
                                             ? kReplaceInteractionType
                                             : platform::signalry::SGPayloadValuePenloomInteractionTypeCopy);
    }
    // If the delegate is gone, nothing is sent to the host, though the page can still be dismissed
    // below. With a delegate, endPenloom runs even when there is no result to replace or copy.
    if (const auto delegate = model->penloomDelegate.lock()) {
        if (const auto& result = model->resultAttributedString.get()) {
            if (handover == Handover::replace) {
                delegate->replaceSelectionWithText(*result);
            } else {
                delegate->copyText(*result);
            }
        }
        delegate->endPenloom();
    }
    // Inside the view service this method calls no dismiss. Closing the page is left to endPenloom
    // above.
    if (!isInViewService.get()) dismiss.get()();
}

}  // namespace penloom
