// Key window, its notification, the Window menu and activation.
#include "platform/panelo/Application.h"

#include <algorithm>

#include "platform/panelo/Window.h"

namespace penloom::platform::panelo {

// Keeps one process-wide application object holding a weak reference to the key window, a
// token-keyed map of key-window observers, the Window menu entries and an activation count.
// windowDidBecomeKey stores the window first and then calls observers in token order, which is
// their order of registration. reset leaves nextToken_ alone, so a token handed out earlier is
// never given again.
Application& Application::shared() {
    static Application application;
    return application;
}

Application::ObserverToken Application::addWindowDidBecomeKeyObserver(
    std::function<void(const std::shared_ptr<Window>&)> observer) {
    const ObserverToken token = nextToken_++;
    observers_.emplace(token, std::move(observer));
    return token;
}

void Application::removeObserver(ObserverToken token) { observers_.erase(token); }

void Application::windowDidBecomeKey(const std::shared_ptr<Window>& window) {
    keyWindow_ = window;
    // An observer may remove itself or others while it is told.
    const auto observers = observers_;
    for (const auto& [token, observer] : observers) {
        // Checking the live map skips an observer that an earlier one removed during this pass;
        // observers added during the pass are not in the copy and are first told on the next call.
        if (observers_.contains(token)) observer(window);
    }
}

void Application::windowWillClose(const Window& window) {
    std::erase_if(windowsMenuItems_, [&window](const WindowsMenuItem& item) {
        const auto listed = item.window.lock();
        // An entry whose window has already expired is dropped too.
        return !listed || listed.get() == &window;
    });
    if (keyWindow_.lock().get() == &window) keyWindow_.reset();
}

void Application::addWindowsItem(const std::shared_ptr<Window>& window, std::string title) {
    windowsMenuItems_.push_back(WindowsMenuItem{window, std::move(title)});
}

void Application::reset() {
    keyWindow_.reset();
    observers_.clear();
    windowsMenuItems_.clear();
    activationCount_ = 0;
}

}  // namespace penloom::platform::panelo
