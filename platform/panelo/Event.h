// Input events of the window toolkit and the application-wide event monitors.
// Local monitors see the service's own events before they are handled and may
// swallow or replace them; global monitors only observe events that went to
// other applications. The driver and the host post events through
// dispatchLocal() and dispatchGlobal(). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/panelo/Geometry.h"

namespace penloom::platform::panelo {

class Window;

enum class EventType {
    leftMouseDown,
    leftMouseUp,
    leftMouseDragged,
    rightMouseDown,
    mouseMoved,
    keyDown,
    keyUp,
};

using EventMask = std::uint64_t;

constexpr EventMask eventMask(EventType type) { return EventMask{1} << static_cast<int>(type); }

// Device-independent modifier flags (bits 16 to 31).
namespace ModifierFlag {
inline constexpr std::uint64_t capsLock = 1u << 16;
inline constexpr std::uint64_t shift = 1u << 17;
inline constexpr std::uint64_t control = 1u << 18;
inline constexpr std::uint64_t option = 1u << 19;
inline constexpr std::uint64_t command = 1u << 20;
inline constexpr std::uint64_t numericPad = 1u << 21;
inline constexpr std::uint64_t help = 1u << 22;
inline constexpr std::uint64_t function = 1u << 23;
inline constexpr std::uint64_t deviceIndependentMask = 0xffff0000u;
}  // namespace ModifierFlag

struct Event {
    EventType type = EventType::leftMouseDown;
    Point locationInWindow;
    std::uint64_t modifierFlags = 0;
    std::uint16_t keyCode = 0;
    std::string characters;
    double timestamp = 0;
    std::weak_ptr<Window> window;

    static Event mouseDown(Point location, std::shared_ptr<Window> window = nullptr);
    static Event key(std::uint16_t keyCode, std::string characters, std::uint64_t modifierFlags = 0);
};

using MonitorToken = std::uint64_t;

class EventMonitors {
public:
    // Sees matching events of this application before they are handled; the
    // handler's result is the event that goes on (nullopt swallows it).
    static MonitorToken addLocalMonitor(EventMask mask,
                                        std::function<std::optional<Event>(const Event&)> handler);
    // Observes matching events posted to other applications.
    static MonitorToken addGlobalMonitor(EventMask mask, std::function<void(const Event&)> handler);
    static void removeMonitor(MonitorToken token);

    // An event of this application: runs the local monitors in the order they
    // were added and returns what is left to handle.
    static std::optional<Event> dispatchLocal(Event event);
    // An event of another application: runs the global monitors.
    static void dispatchGlobal(const Event& event);

    static std::size_t localMonitorCount();
    static std::size_t globalMonitorCount();
};

}  // namespace penloom::platform::panelo
