// Application-wide event monitor registry.
#include "platform/panelo/Event.h"

#include <map>
#include <utility>

namespace penloom::platform::panelo {

namespace {

// Keeps every monitor in one function-local registry, in two token-ordered maps, local and global.
// Both maps draw from one token counter, so removeMonitor can erase a token from both maps and hit
// only the monitor that holds it. The factory functions build mouse-down and key-down events. The
// two dispatch functions walk their map by token and skip monitors whose mask lacks the event
// type's bit.
struct Monitor {
    EventMask mask = 0;
    std::function<std::optional<Event>(const Event&)> local;
    std::function<void(const Event&)> global;
};

struct Registry {
    MonitorToken nextToken = 1;
    // Ordered by token, so monitors run in the order they were added.
    std::map<MonitorToken, Monitor> local;
    std::map<MonitorToken, Monitor> global;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// eventMask sets the bit at the type's position, so keyDown is bit 5, and a mask holding only
// leftMouseDown (bit 0) does not match it.
bool matches(EventMask mask, const Event& event) { return (mask & eventMask(event.type)) != 0; }

}  // namespace

Event Event::mouseDown(Point location, std::shared_ptr<Window> window) {
    Event event;
    event.type = EventType::leftMouseDown;
    event.locationInWindow = location;
    event.window = window;
    return event;
}

Event Event::key(std::uint16_t keyCode, std::string characters, std::uint64_t modifierFlags) {
    Event event;
    event.type = EventType::keyDown;
    event.keyCode = keyCode;
    event.characters = std::move(characters);
    event.modifierFlags = modifierFlags;
    return event;
}

MonitorToken EventMonitors::addLocalMonitor(EventMask mask,
                                            std::function<std::optional<Event>(const Event&)> handler) {
    Registry& r = registry();
    // Tokens start at 1 and only grow, which lets dispatch use 0 as its starting point.
    const MonitorToken token = r.nextToken++;
    r.local.emplace(token, Monitor{mask, std::move(handler), {}});
    return token;
}

MonitorToken EventMonitors::addGlobalMonitor(EventMask mask, std::function<void(const Event&)> handler) {
    Registry& r = registry();
    const MonitorToken token = r.nextToken++;
    r.global.emplace(token, Monitor{mask, {}, std::move(handler)});
    return token;
}

void EventMonitors::removeMonitor(MonitorToken token) {
    registry().local.erase(token);
    registry().global.erase(token);
}

std::optional<Event> EventMonitors::dispatchLocal(Event event) {
    // A handler may add or remove monitors, so walk by token rather than by iterator.
    Registry& r = registry();
    // upper_bound(after) resumes just past the last visited token, so a monitor removed mid-pass
    // is skipped, and one added mid-pass, having a larger token, still runs.
    MonitorToken after = 0;
    for (;;) {
        auto it = r.local.upper_bound(after);
        if (it == r.local.end()) break;
        after = it->first;
        if (!matches(it->second.mask, event)) continue;
        // The handler is copied so that it stays alive while it runs, even if it removes its own
        // monitor.
        auto handler = it->second.local;
        std::optional<Event> next = handler(event);
        // A monitor that swallows the event ends dispatch, and the monitors after it never see the
        // event.
        if (!next) return std::nullopt;
        // Each later monitor receives the event as the previous monitor returned it.
        event = std::move(*next);
    }
    return event;
}

void EventMonitors::dispatchGlobal(const Event& event) {
    Registry& r = registry();
    MonitorToken after = 0;
    for (;;) {
        auto it = r.global.upper_bound(after);
        if (it == r.global.end()) break;
        after = it->first;
        if (!matches(it->second.mask, event)) continue;
        auto handler = it->second.global;
        handler(event);
    }
}

std::size_t EventMonitors::localMonitorCount() { return registry().local.size(); }
std::size_t EventMonitors::globalMonitorCount() { return registry().global.size(); }

}  // namespace penloom::platform::panelo
