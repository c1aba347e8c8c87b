// The shared application of the window toolkit: its key window, the
// notification that a window became key, its Window menu and activation.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace penloom::platform::panelo {

class Window;

class Application {
public:
    static Application& shared();

    using ObserverToken = std::uint64_t;
    // `observer` hears of every window of the process that becomes key.
    ObserverToken addWindowDidBecomeKeyObserver(std::function<void(const std::shared_ptr<Window>&)> observer);
    void removeObserver(ObserverToken token);

    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    // Records the key window and tells the observers.
    void windowDidBecomeKey(const std::shared_ptr<Window>& window);
    // Forgets a closing window: it leaves the Window menu and is no longer key.
    void windowWillClose(const Window& window);

    struct WindowsMenuItem {
        std::weak_ptr<Window> window;
        std::string title;
    };
    // Lists the window in the Window menu under `title`.
    void addWindowsItem(const std::shared_ptr<Window>& window, std::string title);
    const std::vector<WindowsMenuItem>& windowsMenuItems() const { return windowsMenuItems_; }

    void activate() { ++activationCount_; }
    std::size_t activationCount() const { return activationCount_; }

    // Back to no windows, observers or activations.
    void reset();

private:
    Application() = default;
    std::weak_ptr<Window> keyWindow_;
    std::map<ObserverToken, std::function<void(const std::shared_ptr<Window>&)>> observers_;
    ObserverToken nextToken_ = 1;
    std::vector<WindowsMenuItem> windowsMenuItems_;
    std::size_t activationCount_ = 0;
};

}  // namespace penloom::platform::panelo
