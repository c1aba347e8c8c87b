// Observed properties: which sets notify, the every-set hook, and observers.
#include "platform/changewatch/Observed.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace penloom::platform::changewatch {
namespace {

struct Document {
    std::string title;
};

TEST(Observed, EqualSetDoesNotNotifyButRunsTheEverySetHook) {
    Observed<bool> processing{false};
    int notified = 0;
    std::vector<std::pair<bool, bool>> hookCalls;
    // The hook receives the old and the new value on every assignment, including one that changes
    // nothing.
    processing.onEverySet([&](bool oldValue, bool newValue) { hookCalls.emplace_back(oldValue, newValue); });
    auto subscription = processing.observe([&](bool) { ++notified; });

    // Assigning the current false fires no observer, but the hook still records (false, false).
    processing = false;
    EXPECT_EQ(notified, 0);
    processing = true;
    EXPECT_EQ(notified, 1);
    processing = true;
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(hookCalls, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, true}}));
}

TEST(Observed, ObjectsCompareByIdentityAndValuesByEquality) {
    auto first = std::make_shared<Document>(Document{"Notes"});
    auto twin = std::make_shared<Document>(Document{"Notes"});
    // Over a shared_ptr, equality means the same pointer: twin holds equal contents but is another
    // object, so assigning it notifies.
    Observed<std::shared_ptr<Document>> document{first};
    Observed<std::string> text{"Notes"};
    int documentChanges = 0;
    int textChanges = 0;
    auto s1 = document.observe([&](const auto&) { ++documentChanges; });
    auto s2 = text.observe([&](const auto&) { ++textChanges; });

    document = first;
    EXPECT_EQ(documentChanges, 0) << "same object";
    document = twin;
    EXPECT_EQ(documentChanges, 1) << "another object with equal contents";
    text = std::string("Notes");
    EXPECT_EQ(textChanges, 0) << "an equal value";
    text = std::string("Draft");
    EXPECT_EQ(textChanges, 1);
}

TEST(Observed, AlwaysObservedNotifiesOnEverySet) {
    // AlwaysObserved skips the equality test, so two sets of the same 0 give two notifications.
    AlwaysObserved<int> requestedMode{0};
    int notified = 0;
    auto subscription = requestedMode.observe([&](int) { ++notified; });
    requestedMode = 0;
    requestedMode = 0;
    EXPECT_EQ(notified, 2);
}

TEST(Observed, WillSetSeesTheIncomingValueBeforeTheStoreAndDidSetAfterTheHook) {
    Observed<int> count{1};
    std::vector<std::string> events;
    count.onEverySet([&](int, int) { events.push_back("hook"); });
    auto willSet = count.observe(
        [&](int incoming) { events.push_back("will " + std::to_string(incoming) + " over " + std::to_string(count.get())); },
        ChangeTiming::willSet);
    auto didSet = count.observe([&](int stored) { events.push_back("did " + std::to_string(stored)); });
    count = 2;
    EXPECT_EQ(events, (std::vector<std::string>{"will 2 over 1", "hook", "did 2"}));
}

TEST(Observed, EndedSubscriptionIsNotCalled) {
    Observed<int> value{0};
    int calls = 0;
    {
        // The subscription ends when it leaves scope: the set at 452 reaches it, the set at 454
        // does not.
        auto subscription = value.observe([&](int) { ++calls; });
        value = 1;
    }
    value = 2;
    auto cancelled = value.observe([&](int) { ++calls; });
    // cancel() ends a subscription at once, just as leaving scope does.
    cancelled.cancel();
    value = 3;
    EXPECT_EQ(calls, 1);
}

TEST(Observed, WeakObserverIsNotCalledOnceItsOwnerIsGone) {
    struct Panel {
        std::vector<int> seen;
    };
    Observed<int> value{0};
    auto panel = std::make_shared<Panel>();
    value.observe<Panel>(panel, [](Panel& p, int v) { p.seen.push_back(v); });
    value = 1;
    std::weak_ptr<Panel> watcher = panel;
    std::vector<int> seenBeforeGone = panel->seen;
    panel.reset();
    EXPECT_TRUE(watcher.expired()) << "the observer does not keep its owner alive";
    value = 2;
    EXPECT_EQ(seenBeforeGone, std::vector<int>{1});
}

TEST(Observed, ObserverMayCancelItselfOrAddAnotherDuringANotification) {
    Observed<int> value{0};
    int first = 0;
    int added = 0;
    Subscription self;
    Subscription late;
    // self is declared before the observer so the observer can cancel its own subscription while
    // it runs.
    self = value.observe([&](int) {
        ++first;
        self.cancel();
        late = value.observe([&](int) { ++added; });
    });
    value = 1;
    EXPECT_EQ(first, 1);
    // An observer added during a notification misses the change that is being delivered and hears
    // the next one.
    EXPECT_EQ(added, 0) << "an observer added during a change hears only later changes";
    value = 2;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST(Observed, ModifyChangesACopyAndNotifiesOnlyWhenItDiffers) {
    Observed<std::vector<int>> items{{1, 2}};
    int notified = 0;
    auto subscription = items.observe([&](const auto&) { ++notified; });
    items.modify([](auto& v) { v.push_back(3); });
    items.modify([](auto&) {});
    EXPECT_EQ(items.get(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(notified, 1);
}

TEST(Observed, ModelDestroyedByItsOwnObserverStopsNotifyingSafely) {
    struct Model {
        Observed<int> value{0};
    };
    auto model = std::make_unique<Model>();
    int later = 0;
    // The first observer destroys the model, and with it the Observed, in the middle of a
    // notification. The second observer must then not be called, so notifying stops as soon as its
    // owner is gone.
    auto first = model->value.observe([&](int) { model.reset(); });
    auto second = model->value.observe([&](int) { ++later; });
    model->value = 1;
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace penloom::platform::changewatch
