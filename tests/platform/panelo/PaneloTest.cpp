// The window toolkit stand-in: the walk to the hosting container, event
// monitors, first responder and window drags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/panelo/Event.h"
#include "platform/panelo/HostingViewContainer.h"
#include "platform/panelo/View.h"
#include "platform/panelo/Window.h"

namespace penloom::platform::panelo {
namespace {

// A `View` that is also a `HostingViewContainer`, so the upward walk has something to stop on.
class Container final : public View, public HostingViewContainer {};

// A plain `View` refuses first responder; this subclass accepts it.
class Editable final : public View {
public:
    bool acceptsFirstResponder() const override { return true; }
};

// The tree built below is outer → inner → plain → leaf, with both containers above `plain`.
TEST(PaneloTest, FindsTheNearestHostingContainerAboveAView) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto plain = std::make_shared<View>();
    auto leaf = std::make_shared<View>();
    outer->addSubview(inner);
    inner->addSubview(plain);
    plain->addSubview(leaf);

    // The walk stops at the first container going up, so `leaf` finds `inner` and never reaches
    // `outer`.
    EXPECT_EQ(enclosingHostingViewContainer(*leaf), inner);
    // The walk starts with the superview, never the view itself.
    EXPECT_EQ(enclosingHostingViewContainer(*inner), outer);
    // `outer` has no superview, so the walk ends with nullptr.
    EXPECT_EQ(enclosingHostingViewContainer(*outer), nullptr);

    // Detaching `plain` cuts `leaf` off from both containers and also drops `plain` from `inner`'s
    // subviews.
    plain->removeFromSuperview();
    EXPECT_EQ(enclosingHostingViewContainer(*leaf), nullptr);
    EXPECT_TRUE(inner->subviews().empty());
}

TEST(PaneloTest, LocalMonitorsSeeOwnEventsInOrderAndMaySwallowThem) {
    std::vector<std::string> seen;
    // This monitor returns a changed copy, and `dispatchLocal` passes that copy on: the click
    // comes back at (5, 5), not (1, 1).
    const MonitorToken first = EventMonitors::addLocalMonitor(eventMask(EventType::leftMouseDown), [&](const Event& e) {
        seen.push_back("first");
        Event moved = e;
        moved.locationInWindow = Point{5, 5};
        return std::optional<Event>(moved);
    });
    // Returning nullopt from a local monitor swallows the event, so `dispatchLocal` returns empty
    // for the key press.
    const MonitorToken keys =
        EventMonitors::addLocalMonitor(eventMask(EventType::keyDown), [&](const Event&) -> std::optional<Event> {
            seen.push_back("keys");
            return std::nullopt;
        });
    // Global monitors return nothing. They only observe, and run for `dispatchGlobal`, not
    // `dispatchLocal`.
    const MonitorToken global = EventMonitors::addGlobalMonitor(eventMask(EventType::leftMouseDown),
                                                                [&](const Event&) { seen.push_back("global"); });

    const std::optional<Event> click = EventMonitors::dispatchLocal(Event::mouseDown(Point{1, 1}));
    ASSERT_TRUE(click);
    EXPECT_EQ(click->locationInWindow, (Point{5, 5}));
    EXPECT_FALSE(EventMonitors::dispatchLocal(Event::key(36, "\r")));
    EventMonitors::dispatchGlobal(Event::mouseDown(Point{}));
    // Each monitor ran exactly once, only for the event type in its mask and only on its own kind
    // of dispatch.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "keys", "global"}));

    // Monitors sit in a static registry shared by every test, so all three are removed and both
    // counts checked back at zero.
    EventMonitors::removeMonitor(first);
    EventMonitors::removeMonitor(keys);
    EventMonitors::removeMonitor(global);
    EXPECT_EQ(EventMonitors::localMonitorCount(), 0u);
    EXPECT_EQ(EventMonitors::globalMonitorCount(), 0u);
    // With no monitor left, the key event passes through instead of being swallowed.
    EXPECT_TRUE(EventMonitors::dispatchLocal(Event::key(36, "\r")));
}

TEST(PaneloTest, FirstResponderMustAcceptAndBeInTheWindow) {
    auto window = std::make_shared<Window>();
    auto content = std::make_shared<View>();
    auto field = std::make_shared<Editable>();
    auto stranger = std::make_shared<Editable>();
    // Setting the content view makes `window()` reachable from `field` through its superview
    // chain.
    window->setContentView(content);
    content->addSubview(field);

    EXPECT_EQ(field->window(), window);
    // `content` is a plain `View`, which does not accept first responder.
    EXPECT_FALSE(window->makeFirstResponder(content));
    // `stranger` accepts first responder but is not in this window's tree, so it is refused.
    EXPECT_FALSE(window->makeFirstResponder(stranger));
    EXPECT_TRUE(window->makeFirstResponder(field));
    EXPECT_EQ(window->firstResponder(), field);

    // The drag is recorded rather than performed: the window counts drags and keeps the last
    // event.
    const Event down = Event::mouseDown(Point{3, 4}, window);
    window->performDrag(down);
    EXPECT_EQ(window->dragCount(), 1u);
    EXPECT_EQ(window->lastDragEvent()->locationInWindow, (Point{3, 4}));
}

}  // namespace
}  // namespace penloom::platform::panelo
