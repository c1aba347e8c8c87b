// The view engine through toy views: state and identity, re-rendering on
// observed changes, view-bound tasks and onChange.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/changewatch/Observed.h"
#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/Task.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/State.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {
namespace {

using changewatch::Observed;
using namespace std::chrono_literals;

struct ToyModel {
    Observed<std::string> title{"first"};
    Observed<int> unread{0};
    Observed<int> generation{0};
    Observed<std::string> identity{"a"};
    Observed<bool> showing{true};
    Observed<int> value{0};
};

// Counts taps in its own state; captures `this`, which must stay valid while
// the parent rebuilds it with fresh values.
struct Counter {
    std::string name;
    State<int> count{0};
    Node body() const {
        return VStack({Text(name + " " + std::to_string(count.get())),
                       Button("Add " + name, [this] { count.set(count.get() + 1); })});
    }
};

struct CounterHost {
    std::shared_ptr<ToyModel> model;
    Node body() const {
        return VStack({Text("generation " + std::to_string(model->generation.get())),
                       Node(Counter{"counter"}).id(model->identity.get())});
    }
};

// Two taps raise the counter's own state from 0 to 2 before any rebuild happens.
TEST(ViewGraphTest, StateSurvivesRebuildsAndIsLostWithItsIdentity) {
    auto model = std::make_shared<ToyModel>();
    ViewGraph graph(CounterHost{model});
    Driver driver(graph);

    // The first tap goes through Counter's button, whose label is "Add " plus the name "counter".
    ASSERT_TRUE(driver.tap("Add counter"));
    ASSERT_TRUE(driver.tap("Add counter"));
    EXPECT_TRUE(driver.findText("counter 2"));

    // The parent rebuilds and hands over a fresh Counter value.
    model->generation.set(1);
    // Setting generation rebuilds CounterHost. Its body builds a new Counter{"counter"} whose
    // count is declared as 0, yet the text still reads 2, so the state is kept under the same
    // identity "a".
    driver.settle();
    EXPECT_TRUE(driver.findText("generation 1"));
    EXPECT_TRUE(driver.findText("counter 2"));
    ASSERT_TRUE(driver.tap("Add counter"));
    EXPECT_TRUE(driver.findText("counter 3"));

    // A new identity starts from the declared initial value.
    model->identity.set("b");
    // Changing the id from "a" to "b" drops the old state, and the counter shows its declared 0
    // again.
    driver.settle();
    EXPECT_TRUE(driver.findText("counter 0"));
}

// A counter whose initial value is costly: it counts how often it is made.
struct LazyCounter {
    // State<int>::lazily takes a factory instead of a value. Each run of the factory bumps the
    // shared made counter, so the test can tell how often the initial value was produced.
    explicit LazyCounter(std::shared_ptr<int> made)
        : count(State<int>::lazily([made] {
              ++*made;
              return 10;
          })) {}
    State<int> count;
    Node body() const {
        return Button("lazy " + std::to_string(count.get()), [this] { count.set(count.get() + 1); });
    }
};

struct LazyCounterHost {
    std::shared_ptr<ToyModel> model;
    std::shared_ptr<int> made;
    Node body() const {
        // A fresh LazyCounter, and so a fresh lazily-built State, is constructed on every host
        // rebuild. The factory must still run only when the identity is new.
        return VStack({Text("generation " + std::to_string(model->generation.get())),
                       Node(LazyCounter(made)).id(model->identity.get())});
    }
};

TEST(ViewGraphTest, ALazyInitialValueIsMadeOncePerIdentityNotOncePerRebuild) {
    auto model = std::make_shared<ToyModel>();
    auto made = std::make_shared<int>(0);
    ViewGraph graph(LazyCounterHost{model, made});
    Driver driver(graph);
    // The first tap takes the factory's 10 to 11.
    ASSERT_TRUE(driver.tap("lazy 10"));
    // Three rebuilds under the same identity leave the label at "lazy 11" and made at 1.
    for (int generation = 1; generation <= 3; ++generation) {
        model->generation.set(generation);
        driver.settle();
    }
    EXPECT_TRUE(driver.findText("lazy 11"));
    EXPECT_EQ(*made, 1);

    // A new identity runs the factory a second time, so made becomes 2 and the label returns to
    // 10.
    model->identity.set("b");
    driver.settle();
    EXPECT_TRUE(driver.findText("lazy 10"));
    EXPECT_EQ(*made, 2);
}

struct Reader {
    std::shared_ptr<ToyModel> model;
    std::shared_ptr<int> bodies;
    Node body() const {
        // Counts every body evaluation, so the test can see exactly when the graph rebuilds this
        // view.
        ++*bodies;
        return Text(model->title.get());
    }
};

TEST(ViewGraphTest, RebuildsOnlyWhenAReadPropertyChangesAndOncePerTurn) {
    auto model = std::make_shared<ToyModel>();
    auto bodies = std::make_shared<int>(0);
    ViewGraph graph(Reader{model, bodies});
    Driver driver(graph);
    // Building the graph and its driver evaluates the body exactly once.
    ASSERT_EQ(*bodies, 1);

    // unread is never read by Reader's body, so changing it does not schedule a rebuild.
    model->unread.set(5);
    dispatch::runUntilIdle();
    EXPECT_EQ(*bodies, 1) << "a property the body did not read";

    // Two sets in the same turn only mark a rebuild as pending. One rebuild then runs when the
    // loop goes idle and shows the last value, "third".
    model->title.set("second");
    model->title.set("third");
    EXPECT_EQ(*bodies, 1) << "nothing rebuilds before the turn ends";
    EXPECT_TRUE(graph.hasPendingRebuild());
    dispatch::runUntilIdle();
    EXPECT_EQ(*bodies, 2);
    EXPECT_TRUE(driver.findText("third"));

    model->title.set("third");
    dispatch::runUntilIdle();
    EXPECT_EQ(*bodies, 2) << "an equal value is no change";

    model->title.set("forced");
    // flush() rebuilds at once without running the main loop, taking bodies from 2 to 3.
    graph.flush();
    EXPECT_EQ(*bodies, 3) << "a test can rebuild without running the loop";
    EXPECT_TRUE(driver.findText("forced"));
}

struct TaskFlags {
    bool tiedDone = false;
    bool tiedCancelled = false;
    bool untiedDone = false;
};

struct Worker {
    std::shared_ptr<TaskFlags> flags;
    Node body() const {
        auto f = flags;
        // The task is bound to the Text node. If it is cancelled while asleep, it records the
        // CancellationError and rethrows it, so the cancellation still propagates.
        return Text("working")
            .task([f]() -> asio::awaitable<void> {
                try {
                    co_await dispatch::sleepFor(1s);
                    f->tiedDone = true;
                } catch (const dispatch::CancellationError&) {
                    f->tiedCancelled = true;
                    throw;
                }
            })
            .onAppear([f] {
                // dispatch::spawn starts a task that is not tied to the view, so it can outlive
                // the Worker.
                dispatch::spawn([f]() -> asio::awaitable<void> {
                    co_await dispatch::sleepFor(1s);
                    f->untiedDone = true;
                });
            });
    }
};

struct WorkerHost {
    std::shared_ptr<ToyModel> model;
    std::shared_ptr<TaskFlags> flags;
    // ifThen includes the Worker only while showing is true, so clearing showing makes the Worker
    // disappear.
    Node body() const { return VStack({Text("host"), ifThen(model->showing.get(), Worker{flags})}); }
};

TEST(ViewGraphTest, ViewBoundTaskIsCancelledOnDisappearWhileAnUntiedTaskCompletes) {
    // With the manual clock installed, sleepFor(1s) only finishes when the test advances the
    // clock.
    auto clock = std::make_shared<dispatch::ManualClock>();
    dispatch::ClockOverride useClock(clock);
    auto model = std::make_shared<ToyModel>();
    auto flags = std::make_shared<TaskFlags>();
    ViewGraph graph(WorkerHost{model, flags});
    Driver driver(graph);
    driver.settle();  // both tasks are asleep

    // Hiding the Worker cancels its bound task. Advancing 1s then lets the untied spawned task
    // wake and finish.
    model->showing.set(false);
    driver.settle();
    EXPECT_FALSE(driver.findText("working"));
    clock->advance(1s);
    driver.settle();

    EXPECT_TRUE(flags->tiedCancelled);
    EXPECT_FALSE(flags->tiedDone);
    EXPECT_TRUE(flags->untiedDone);
}

struct Watcher {
    std::shared_ptr<ToyModel> model;
    std::shared_ptr<std::vector<std::pair<int, int>>> changes;
    // Passed as the third argument to onChange. When it is true, the current value is also
    // reported once when the view first appears.
    bool initial = false;
    Node body() const {
        auto log = changes;
        // onChange watches the value read by this body and calls the callback with (before, after)
        // when that value changes.
        return Text("watching").onChange(
            model->value.get(), [log](int before, int after) { log->emplace_back(before, after); }, initial);
    }
};

TEST(ViewGraphTest, OnChangeSeesOldAndNewValuesButNotTheInitialOneUnlessAsked) {
    auto model = std::make_shared<ToyModel>();
    auto changes = std::make_shared<std::vector<std::pair<int, int>>>();
    ViewGraph graph(Watcher{model, changes});
    Driver driver(graph);
    EXPECT_TRUE(changes->empty());

    // Trace: 0→3 logs (0,3). Setting 3 again is an equal value, and generation is never read here,
    // so neither adds an entry. Then 3→7 logs (3,7).
    model->value.set(3);
    driver.settle();
    model->value.set(3);
    model->generation.set(9);
    driver.settle();
    model->value.set(7);
    driver.settle();
    EXPECT_EQ(*changes, (std::vector<std::pair<int, int>>{{0, 3}, {3, 7}}));

    auto initialChanges = std::make_shared<std::vector<std::pair<int, int>>>();
    // With initial set, the callback fires while the graph is built, with no settle. It reports
    // the current value 7 as both before and after.
    ViewGraph initialGraph(Watcher{model, initialChanges, true});
    EXPECT_EQ(*initialChanges, (std::vector<std::pair<int, int>>{{7, 7}}));
}

struct Item {
    std::string id;
    std::string title;
    // Member-wise equality, comparing id and title.
    friend bool operator==(const Item&, const Item&) = default;
};

struct Row {
    Item item;
    std::shared_ptr<std::vector<std::string>> tapped;
    // Each row keeps its own tap count, and the test expects that count to follow the row's id,
    // not its position.
    State<int> taps{0};
    Node body() const {
        return Button(item.title + " " + std::to_string(taps.get()), [this] {
            taps.set(taps.get() + 1);
            tapped->push_back(item.id);
        });
    }
};

struct Rows {
    std::shared_ptr<Observed<std::vector<Item>>> items;
    std::shared_ptr<std::vector<std::string>> tapped;
    Node body() const {
        // Rows are keyed by item.id, and each key gets a Row built from its item and the shared
        // tapped log.
        return List({forEach(
            items->get(), [](const Item& item) { return item.id; },
            [this](const Item& item) { return Node(Row{item, tapped}); })});
    }
};

TEST(ViewGraphTest, TapsReachTheRightRowOfAListKeyedById) {
    auto items = std::make_shared<Observed<std::vector<Item>>>(
        std::vector<Item>{{"id-a", "Alpha"}, {"id-b", "Beta"}, {"id-c", "Gamma"}});
    auto tapped = std::make_shared<std::vector<std::string>>();
    ViewGraph graph(Rows{items, tapped});
    Driver driver(graph);

    // Tapping "Beta 0" sets Beta's count to 1 and logs "id-b".
    ASSERT_TRUE(driver.tap("Beta 0"));
    driver.settle();
    // Rows move and one goes: each row keeps its own state and action.
    items->set({{"id-c", "Gamma"}, {"id-b", "Beta"}});
    driver.settle();
    EXPECT_TRUE(driver.findText("Beta 1"));
    EXPECT_TRUE(driver.findText("Gamma 0"));
    EXPECT_FALSE(driver.findText("Alpha 0"));
    ASSERT_TRUE(driver.tap("Gamma 0"));
    ASSERT_TRUE(driver.tap("Beta 1"));

    // The log is "id-b" from the first tap, then "id-c" and "id-b" from the taps made after the
    // reorder.
    EXPECT_EQ(*tapped, (std::vector<std::string>{"id-b", "id-c", "id-b"}));
}

}  // namespace
}  // namespace penloom::platform::viewdeck
