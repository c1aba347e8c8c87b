// The feedback strip's controls, opacity and evaluation requests.
#include "panel/FeedbackView.h"

#include <exception>
#include <memory>
#include <utility>

#include <asio/awaitable.hpp>
#include <fmt/format.h>

#include "panel/ButtonStyles.h"
#include "panel/FeedbackConfigurationHelper.h"
#include "panel/PanelMetrics.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/Task.h"
#include "platform/reportdesk/RDKEvaluationController.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"
#include "service/Loggers.h"

namespace penloom {

using platform::basalis::localized;
using platform::reportdesk::RDKEvaluationController;
using platform::reportdesk::RDKSEvaluation;
using namespace platform::viewdeck;

namespace {

using Action = RDKSEvaluation::Action;

// Only the three styles listed show text next to the icons; horizontal and verticalDeska show
// icons only.
bool hasCaption(FeedbackView::LayoutStyle style) {
    return style == FeedbackView::LayoutStyle::verticalTelvo ||
           style == FeedbackView::LayoutStyle::verticalTelvoCentered ||
           style == FeedbackView::LayoutStyle::verticalHalvane;
}

// A spacer with a fixed width and a free height.
Node fixedSpace(double width) {
    Node space = Spacer();
    space.frame(width, std::nullopt);
    return space;
}

const char* pressedMessage(Action action) {
    switch (action) {
    case Action::reportConcern: return "Report a Concern button pressed - launching remote eval";
    case Action::thumbsUp: return "Thumbs Up button pressed - launching remote eval";
    case Action::thumbsDown: return "Thumbs Down button pressed - launching remote eval";
    }
    // Reached only for a value outside the three listed actions.
    return "";
}

}  // namespace

double FeedbackView::targetOpacity() const {
    // Without hover support the strip is always fully visible. Otherwise any of the four assistive
    // technologies forces it visible so the controls stay reachable, and the hover state decides
    // in all other cases.
    if (!supportsHover) return 1;
    const AccessibilityTechnologies technologies = accessibilityEnabledTechnologies.get();
    for (auto technology : {AccessibilityTechnologies::voiceOver, AccessibilityTechnologies::voiceControl,
                            AccessibilityTechnologies::switchControl, AccessibilityTechnologies::fullKeyboardAccess}) {
        if (technologies.contains(technology)) return 1;
    }
    return hoveredOver ? 1 : 0;
}

void FeedbackView::outline(Node& node, const Color& color) const {
    if (debugBorderWidth <= 0) return;
    // The rectangle is inset by half the line width, so the stroke lies inside the node's bounds.
    node.record("overlay", fmt::format("rectangle inset {} stroke {} width {}", debugBorderWidth / 2,
                                       color.description(), debugBorderWidth));
}

Node FeedbackView::reportButton() const {
    const std::string title = localized("Report a Concern");
    Node label = Label(title, Image::systemName(RDKEvaluationController::systemImageName(Action::reportConcern, false)));
    label.labelStyle(hasCaption(layoutStyle) ? LabelStyle::titleAndIcon() : LabelStyle::iconOnly());
    // Wrapped so that the label's own style wins over the button style's icon-only one.
    Button button(Group({std::move(label)}), [this] { tapped(Action::reportConcern); });
    button.font(Font::system(12))
        .help(title)
        .padding(Edge::bottom, layoutStyle == LayoutStyle::verticalTelvo ? 20 : 0);
    outline(button, Color::systemBlue());
    if (layoutStyle == LayoutStyle::verticalTelvo || layoutStyle == LayoutStyle::verticalTelvoCentered) {
        // In both Telvo styles a leading spacer pushes the button to the trailing edge.
        return Group({Spacer(), std::move(button)});
    }
    return button;
}

Node FeedbackView::thumbButton(const char* title, Action action) const {
    Button button(Label(localized(title), Image::systemName(RDKEvaluationController::systemImageName(action, false))),
                  [this, action] { tapped(action); });
    // Each thumb carries its own localized title, and both share the same help text.
    button.font(Font::system(12)).help(localized("Provide feedback"));
    outline(button, Color::system("red"));
    return button;
}

Node FeedbackView::thumbs() const {
    const bool caption = hasCaption(layoutStyle);
    const bool lumawave = isLumawaveEnabled();
    Node middle;
    // Between the thumbs there is a captioned style's text with 15-wide gaps, nothing inside a
    // lumawave control group, or a 1-wide gap in every other case.
    if (caption) {
        Node text = Text(localized("Share Feedback"));
        Font footnote{};
        footnote.style = Font::Style::footnote;
        text.font(footnote).foregroundColor(Color::secondary());
        outline(text, Color::system("red"));
        middle = Group({fixedSpace(15), std::move(text), fixedSpace(15)});
    } else if (lumawave) {
        middle = EmptyView();
    } else {
        middle = fixedSpace(1);
    }
    Node up = thumbButton("Thumbs Up", Action::thumbsUp);
    Node down = thumbButton("Thumbs Down", Action::thumbsDown);
    Node row;
    if (lumawave) {
        row = ControlGroup({std::move(up), std::move(middle), std::move(down)});
    } else if (caption) {
        // Zero-length spacers at both ends let the captioned row spread across the available
        // width.
        row = HStack(VerticalAlignment::center, std::nullopt,
                     {Spacer(0), std::move(up), std::move(middle), std::move(down), Spacer(0)});
    } else {
        row = HStack(VerticalAlignment::center, std::nullopt, {std::move(up), std::move(middle), std::move(down)});
    }
    outline(row, Color::systemBlue());
    return row;
}

Node FeedbackView::body() const {
    // The report-or-thumbs choice is asked again at each body build.
    Node controls = FeedbackConfigurationHelper::useReportConcernUI() ? reportButton() : thumbs();
    Node container;
    switch (layoutStyle) {
    case LayoutStyle::horizontal:
        container = VStack(HorizontalAlignment::center, std::nullopt, {std::move(controls)});
        // Only the horizontal layout logs when it appears.
        container.onAppear([] { feedbackLogger().info("Report a Concern button - horizontal"); });
        break;
    case LayoutStyle::verticalDeska:
        // Two leading spacers push the controls to the trailing edge.
        container = HStack(VerticalAlignment::center, std::nullopt, {Spacer(), Spacer(), std::move(controls)});
        break;
    case LayoutStyle::verticalTelvo:
    case LayoutStyle::verticalTelvoCentered:
    case LayoutStyle::verticalHalvane:
        container = HStack(VerticalAlignment::center, std::nullopt, {std::move(controls)});
        break;
    }

    Node strip = Section({std::move(container)});
    // The disabled flag reaches both the button style and the strip, and the opacity is read from
    // state rather than from the target.
    strip.record("dynamicTypeSize", "...accessibility2")
        .buttonStyle(std::make_shared<ImageButtonStyle>(disableView, false, false))
        .disabled(disableView)
        .opacity(currentOpacity.get());
    strip.onAppear([this] { appeared(); });
    // Fades in a moment after the pointer arrives and out at once when it leaves.
    strip.onChange(targetOpacity(), [opacity = currentOpacity](const double&, const double& target) {
        const Animation animation = Animation::easeInOut(0.1).delayed(target > 0.5 ? 0.3 : 0);
        withAnimation(animation, [&] { opacity.set(target); });
    });
    return strip;
}

void FeedbackView::appeared() const {
    // Both texts are logged with the sensitive marker.
    feedbackLogger().info("Feedback View with input string: <%{sensitive}s>, output string: <%{sensitive}s>",
                          inputString.value_or(""), outputString.value_or(""));
    // Building the subject reads every attachment file. A failure to mark the interaction as
    // presented is only logged.
    const RDKSEvaluation::Subject subject = evaluationSubject();
    subject.asInteraction()->presented([](std::optional<platform::basalis::Error> error) {
        if (error) feedbackLogger().error("Failed to mark the interaction as presented: %@", *error);
    });
}

void FeedbackView::tapped(Action action) const {
    // The report is built when the task runs, from the fields as they were at the tap.
    platform::dispatch::spawn([view = *this, action]() -> asio::awaitable<void> {
        feedbackLogger().info(pressedMessage(action));
        const RDKSEvaluation::Subject subject = view.evaluationSubject();
        try {
            co_await subject.remoteEvaluate(action, true);
        } catch (...) {
            const platform::basalis::Error error = platform::basalis::Error::from(std::current_exception());
            feedbackLogger().error("Unexpected error trying to launch remote evaluation: %@.", error);
        }
    });
}

}  // namespace penloom
