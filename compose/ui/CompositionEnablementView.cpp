// Drawing, onboarding window and its dismissal.
#include "compose/ui/CompositionEnablementView.h"

#include <asio/awaitable.hpp>

#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/Task.h"
#include "platform/panelo/Application.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;
namespace panelo = platform::panelo;

Node CompositionEnablementView::body() const {
    const std::string provider = partnerLLMDisplayName();
    Node offer = Text::localized("Enable %@ to draft text and supporting images.", {provider});
    // The sentence is centred and wraps onto more lines instead of being cut.
    offer.record("multilineTextAlignment", "center")
        .foregroundColor(PanelColor::secondaryLabel())
        .fixedSize(false, true);

    Node setUp = Button(Text::localized("Set Up %@", {provider}), [this] { presentOnboarding(); });
    setUp.buttonStyle(ButtonStyle::borderedProminent())
        .record("tint", "none")
        .buttonBorderShape(isLumawaveEnabled() ? Shape::capsule() : Shape::roundedRectangle(6));

    Node stack = VStack(HorizontalAlignment::center, 30, {offer, setUp});
    stack.padding(Edge::leading | Edge::trailing, 16).padding(Edges::vertical(), 30);
    const State<bool> onAppear = showOnboardingOnAppear;
    // The task gets a copy of the view so that it can call presentOnboarding after body has
    // returned.
    const CompositionEnablementView self = *this;
    // The sheet goes with the view: its window holds the dismiss action, which holds the view's state.
    stack.onDisappear([panel = presentedOnboardingPanel] {
        // Only a window still held is closed. The state is then cleared, so presentOnboarding can
        // open a new one later.
        if (const std::shared_ptr<EnablementWindow> window = panel.get()) {
            window->close();
            panel.set(nullptr);
        }
    });
    stack.task(
        [onAppear, self]() -> asio::awaitable<void> {
            // The flag is cleared before the sheet opens, so one request opens it only once.
            if (!onAppear.get()) co_return;
            onAppear.set(false);
            self.presentOnboarding();
        },
        platform::dispatch::TaskPriority::userInitiated);
    return stack;
}

void CompositionEnablementView::presentOnboarding() const {
    // While a window is held, a second call does nothing.
    if (presentedOnboardingPanel.get()) return;
    const std::shared_ptr<CompositionModel> composition = model.get();
    const State<std::shared_ptr<EnablementWindow>> panel = presentedOnboardingPanel;
    auto controller = std::make_shared<platform::allylink::AllylinkOnboardingSheetController>(
        false, false, [composition, panel] {
            composition->isFeatureEnabled.set(platform::aidwell::AidwellSettingsUserDefaults::isEnabled());
            if (const std::shared_ptr<EnablementWindow> window = panel.get()) {
                window->close();
                panel.set(nullptr);
            }
        });
    controller->setBackgroundColor("controlBackgroundColor");

    auto window = EnablementWindow::windowWithContentViewController(std::move(controller));
    // Each of the three standard title-bar buttons is hidden; a button the window lacks is
    // skipped.
    for (auto button : {panelo::Window::StandardButton::close, panelo::Window::StandardButton::miniaturize,
                        panelo::Window::StandardButton::zoom}) {
        if (auto* shown = window->standardWindowButton(button)) shown->hidden = true;
    }
    window->setTitleVisible(false);
    window->setTitlebarAppearsTransparent(true);
    // The content takes the full size of the window, under a title bar that is transparent and
    // shows no title.
    window->setStyleMask(panelo::Window::fullSizeContentView | panelo::Window::titled);
    // The window is stored before it is shown, so a repeated call finds it and returns.
    panel.set(window);

    panelo::Application& application = panelo::Application::shared();
    // The window is listed among the application's windows as "Set Up" with the provider's name.
    application.addWindowsItem(window, platform::basalis::localizedFormat("Set Up %@", partnerLLMDisplayName()));
    window->makeKeyAndOrderFront();
    // The floating level keeps the window above normal windows.
    window->setLevel(panelo::Window::kFloatingWindowLevel);
    // No control starts out as the first responder.
    window->makeFirstResponder(nullptr);
    // Activating the application brings the window forward even when another application was
    // active.
    application.activate();
}

}  // namespace penloom
