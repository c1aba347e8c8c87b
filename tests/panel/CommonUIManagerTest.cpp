// The streamed-text manager on a manual clock: what it asks the text view to
// do as whole texts arrive, how parts wait for a running animation, when a
// placeholder shows, reset, and what happens without a text view.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel/CommonUIManager.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Utf16.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panelo/TextView.h"

namespace penloom {
namespace {

using platform::basalis::AttributedString;
using platform::panelo::TextView;
using namespace std::chrono_literals;

// A text view that notes each animated call before doing it.
class RecordingTextView final : public TextView {
public:
    using TextView::TextView;
    // Calls in the order made; the fixture's calls() takes and clears them.
    std::vector<std::string> calls;

    // Each override records, then forwards to the base, so the real animation and its completion
    // still run on the clock.
    void insertTextPlaceholder(bool animated, Completion completion) override {
        calls.push_back("placeholder");
        TextView::insertTextPlaceholder(animated, std::move(completion));
    }
    void replaceTextPlaceholder(const AttributedString& text, bool animated, Completion completion) override {
        calls.push_back("replace '" + text.plainString() + "'");
        TextView::replaceTextPlaceholder(text, animated, std::move(completion));
    }
    void insertAttributedText(const AttributedString& text, int style, Completion completion) override {
        calls.push_back("insert '" + text.plainString() + "'");
        TextView::insertAttributedText(text, style, std::move(completion));
    }
};

// Wraps the text in an optional, the form updateDisplayText and previousDisplayTextFromModel use.
std::optional<AttributedString> text(std::string_view utf8) { return AttributedString(utf8); }

class CommonUIManagerTest : public ::testing::Test {
protected:
    // The manager holds the view weakly (see the lock() below), so the fixture's shared pointer
    // keeps it alive.
    void SetUp() override { manager->ponderableTextView.set(view); }

    // Takes the calls made so far.
    std::vector<std::string> calls() { return std::exchange(view->calls, {}); }
    // Completions fire as the manual clock passes the view's animation durations.
    void finishInsertion() { clock->advance(TextView::kInsertionAnimationDuration); }
    void finishPlaceholder() { clock->advance(TextView::kPlaceholderAnimationDuration); }

    // Members are built in order, so the clock override is in place before the manager and view
    // exist and is destroyed after them.
    std::shared_ptr<platform::dispatch::ManualClock> clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride useClock{clock};
    std::shared_ptr<CommonUIManager> manager = std::make_shared<CommonUIManager>();
    std::shared_ptr<RecordingTextView> view =
        std::make_shared<RecordingTextView>(platform::panelo::makeRect(0, 0, 300, 100));
};

using Calls = std::vector<std::string>;

TEST_F(CommonUIManagerTest, StreamsNewPartsAndAlternatesWithThePlaceholder) {
    manager->listeningToModel.set(true);

    // The first text has nothing before it, so it is inserted whole.
    manager->updateDisplayText(text("Hel"));
    EXPECT_EQ(calls(), Calls{"insert 'Hel'"});
    // The new part "lo" is "Hello" minus the accepted "Hel"; it waits in the queue while "Hel"
    // animates.
    manager->updateDisplayText(text("Hello"));  // during the insertion
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(manager->queueOfTextChunksToAnimate().size(), 1u);

    finishInsertion();
    EXPECT_EQ(calls(), Calls{"insert 'lo'"});
    // While listening, the end of the last queued insertion starts a placeholder.
    finishInsertion();
    EXPECT_EQ(calls(), Calls{"placeholder"});
    EXPECT_TRUE(manager->isAnimatingTextView());
    finishPlaceholder();
    EXPECT_TRUE(manager->currentlyRendersTextPlaceholder());
    EXPECT_FALSE(manager->isAnimatingTextView());
    EXPECT_TRUE(view->showsTextPlaceholder());

    manager->updateDisplayText(text("Hello, world"));
    // The new part is taken from "Hello", the last accepted text, and replaces the placeholder
    // rather than being inserted.
    EXPECT_EQ(calls(), Calls{"replace ', world'"});
    EXPECT_FALSE(manager->currentlyRendersTextPlaceholder());
    // Listening goes off before that replacement ends, so no placeholder follows it.
    manager->listeningToModel.set(false);
    finishInsertion();
    // The same text and a text that does not extend it ("Help") are both dropped.
    manager->updateDisplayText(text("Hello, world"));
    manager->updateDisplayText(text("Help"));
    clock->advance(1s);
    // Listening is off: the last insertion ends the cycle without a placeholder.
    EXPECT_EQ(calls(), Calls{});
    EXPECT_EQ(manager->previousDisplayTextFromModel(), text("Hello, world"));
    EXPECT_EQ(view->textStorage().plainString(), "Hello, world");
    EXPECT_FALSE(view->showsTextPlaceholder());
}

TEST_F(CommonUIManagerTest, QueuesOnlyWhatExtendsTheLastAcceptedTextByCharacters) {
    struct Case {
        const char* name;
        std::string accepted;  // the last accepted text; empty for none
        std::string next;
        std::optional<std::string> queued;  // the part inserted, if any
    };
    // A text is queued only when it starts with the accepted text and is longer by whole
    // characters: a combining accent or a zero-width joiner changes the last character instead, so
    // nothing is queued.
    const std::vector<Case> cases = {
        {"first text of a run", "", "Hello", "Hello"},
        {"plain growth", "Hello", "Hello there", " there"},
        {"same text", "Hello", "Hello", std::nullopt},
        {"shorter text", "Hello", "Hell", std::nullopt},
        {"changed before its end", "Hello", "Jello world", std::nullopt},
        {"growth by an emoji", "Hi ", "Hi \U0001F44B!", "\U0001F44B!"},
        {"growth after an emoji", "Hi \U0001F44B", "Hi \U0001F44B there", " there"},
        {"last character gains a combining mark", "cafe", "cafe\u0301", std::nullopt},
        {"last emoji joined into a sequence", "\U0001F469", "\U0001F469\u200D\U0001F4BB", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset manager and an empty view.
        manager->reset();
        view->setTextStorageContents({});
        // An empty accepted text means the case has no earlier text.
        if (!c.accepted.empty()) {
            manager->updateDisplayText(text(c.accepted));
            finishInsertion();
        }
        // Drops the calls from setting up the case.
        calls();
        manager->updateDisplayText(text(c.next));
        EXPECT_EQ(calls(), c.queued ? Calls{"insert '" + *c.queued + "'"} : Calls{});
        // Accepted text after the update: the new text if it was queued, else the old one.
        const std::string accepted = c.queued ? c.next : c.accepted;
        EXPECT_EQ(manager->previousDisplayTextFromModel(),
                  accepted.empty() ? std::nullopt : text(accepted));
        finishInsertion();
        EXPECT_EQ(view->textStorage().plainString(), accepted);
    }
}

// The emoji takes two UTF-16 units, so the new part starts at unit 2 with " ok"; the view must end
// up equal to grown, bold included.
TEST_F(CommonUIManagerTest, CutsTheNewPartAtTheOldTextsUtf16LengthKeepingAttributes) {
    AttributedString first("\U0001F44B");
    manager->updateDisplayText(first);
    finishInsertion();
    AttributedString grown("\U0001F44B ok");
    platform::basalis::Attributes bold;
    bold.font = platform::basalis::Font{"", 13, true};
    // The two UTF-16 units from offset 3 are "ok", after the emoji's two units and the space.
    grown.addAttributes(bold, {3, 2});
    manager->updateDisplayText(grown);
    finishInsertion();
    EXPECT_EQ(view->textStorage(), grown);
}

TEST_F(CommonUIManagerTest, JoinsThePartsThatArriveDuringOneAnimation) {
    // "a" starts inserting at once; "b", "c" and "d" wait as three chunks.
    manager->updateDisplayText(text("a"));
    manager->updateDisplayText(text("ab"));
    manager->updateDisplayText(text("abc"));
    manager->updateDisplayText(text("abcd"));
    EXPECT_EQ(manager->queueOfTextChunksToAnimate().size(), 3u);
    finishInsertion();
    // The waiting chunks are joined into one insertion when the running one ends.
    EXPECT_EQ(calls(), (Calls{"insert 'a'", "insert 'bcd'"}));
    EXPECT_TRUE(manager->queueOfTextChunksToAnimate().empty());
    EXPECT_EQ(joinAttributedStrings({AttributedString("x"), AttributedString("yz")}), AttributedString("xyz"));
    EXPECT_TRUE(joinAttributedStrings({}).empty());
}

TEST_F(CommonUIManagerTest, ShowsAPlaceholderOnlyWhileListeningWithAFrame) {
    // Nothing new, nothing queued, not listening: nothing happens.
    manager->updateDisplayText(std::nullopt);
    EXPECT_EQ(calls(), Calls{});

    // Listening and allowed: the same text again brings a placeholder.
    manager->updateDisplayText(text("Hi"));
    finishInsertion();
    manager->listeningToModel.set(true);
    calls();
    // The same text again adds nothing, and with listening on a placeholder starts at once.
    manager->updateDisplayText(text("Hi"));
    EXPECT_EQ(calls(), Calls{"placeholder"});
    // A shown placeholder blocks the next one until listening is set again.
    EXPECT_FALSE(manager->canRenderTextPlaceholder());
    // Setting listening again, unchanged, allows the next placeholder.
    manager->listeningToModel.set(true);
    EXPECT_TRUE(manager->canRenderTextPlaceholder());
    // Lets this placeholder end before the manager is reset.
    finishPlaceholder();

    // A text view with an empty frame gets text but never a placeholder.
    auto unsized = std::make_shared<RecordingTextView>(platform::panelo::makeRect(0, 0, 300, 0));
    manager->reset();
    manager->ponderableTextView.set(unsized);
    manager->listeningToModel.set(true);
    manager->updateDisplayText(text("Hi"));
    finishInsertion();
    clock->advance(1s);
    EXPECT_EQ(unsized->calls, Calls{"insert 'Hi'"});
    // After the insertion, with no placeholder, the view is not left animating.
    EXPECT_FALSE(manager->isAnimatingTextView());
}

TEST_F(CommonUIManagerTest, ResetForgetsTheRunButKeepsTheTextView) {
    manager->listeningToModel.set(true);
    manager->updateDisplayText(text("Old result"));
    finishInsertion();
    finishPlaceholder();
    ASSERT_TRUE(manager->currentlyRendersTextPlaceholder());
    // This update arrives while the placeholder shows, just before the reset.
    manager->updateDisplayText(text("Old result, more"));

    manager->reset();
    EXPECT_FALSE(manager->listeningToModel.get());
    EXPECT_FALSE(manager->canRenderTextPlaceholder());
    EXPECT_FALSE(manager->currentlyRendersTextPlaceholder());
    EXPECT_FALSE(manager->isAnimatingTextView());
    EXPECT_TRUE(manager->queueOfTextChunksToAnimate().empty());
    EXPECT_FALSE(manager->previousDisplayTextFromModel());
    // The text view survives the reset.
    EXPECT_EQ(manager->ponderableTextView.get().lock(), view);

    // Lets the animation started before the reset end so the view is idle.
    finishInsertion();
    view->setTextStorageContents({});
    calls();
    manager->updateDisplayText(text("New"));
    // Queued whole, inserted rather than put in place of a placeholder.
    EXPECT_EQ(calls(), Calls{"insert 'New'"});
}

TEST_F(CommonUIManagerTest, WithoutATextViewLogsAndLosesNothing) {
    manager->updateDisplayText(text("One"));
    finishInsertion();
    // An empty pointer: the manager has no text view.
    manager->ponderableTextView.set({});
    platform::oslog::LogCapture log;
    manager->updateDisplayText(text("One two"));
    // Without a view the update is logged and not accepted: the last text stays "One" and nothing
    // is queued.
    EXPECT_EQ(log.messages(), std::vector<std::string>{"ponderableTextView is nil"});
    EXPECT_EQ(manager->previousDisplayTextFromModel(), text("One"));
    EXPECT_TRUE(manager->queueOfTextChunksToAnimate().empty());

    auto next = std::make_shared<RecordingTextView>(platform::panelo::makeRect(0, 0, 300, 100));
    manager->ponderableTextView.set(next);
    manager->updateDisplayText(text("One two three"));
    // The new view gets the part measured from "One", so " two" is not lost.
    EXPECT_EQ(next->calls, Calls{"insert ' two three'"});
}

TEST_F(CommonUIManagerTest, TextViewChangesNotifyOnlyForAnotherObject) {
    int notifications = 0;
    // The subscription must be held for the observer to fire.
    auto subscription = manager->ponderableTextView.observe([&](const auto&) { ++notifications; });
    // Setting the view already held does not notify; a different object does.
    manager->ponderableTextView.set(view);
    EXPECT_EQ(notifications, 0);
    manager->ponderableTextView.set(std::make_shared<TextView>());
    EXPECT_EQ(notifications, 1);
}

TEST_F(CommonUIManagerTest, CompletionAfterTheManagerIsGoneDoesNothing) {
    manager->listeningToModel.set(true);
    manager->updateDisplayText(text("Hi"));
    // Releases the fixture's reference while "Hi" is still animating.
    manager = nullptr;
    finishInsertion();
    // The completion that fires later makes no further call, not even a placeholder, though
    // listening was on.
    EXPECT_EQ(calls(), Calls{"insert 'Hi'"});
}

}  // namespace
}  // namespace penloom
