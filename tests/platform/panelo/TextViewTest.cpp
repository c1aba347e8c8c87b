// The text view stand-in: where animated operations put text, when their
// completions run, and the layout systems' measure of the text.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/panelo/TextView.h"

namespace penloom::platform::panelo {
namespace {

using basalis::AttributedString;

TEST(TextViewTest, AnimatedOperationsWorkAtTheInsertionPointAndCompleteOnTheClock) {
    auto clock = std::make_shared<dispatch::ManualClock>();
    dispatch::ClockOverride useClock(clock);
    auto view = std::make_shared<TextView>(makeRect(0, 0, 200, 50));
    view->setTextStorageContents(AttributedString("Dear Sam,"));
    EXPECT_EQ(view->selectedRange(), (basalis::TextRange{9, 0}));

    int completed = 0;
    view->insertTextPlaceholder(true, [&] { ++completed; });
    EXPECT_TRUE(view->showsTextPlaceholder());
    clock->advance(TextView::kPlaceholderAnimationDuration);
    EXPECT_EQ(completed, 1);
    view->replaceTextPlaceholder(AttributedString(" thanks"), true, [&] { ++completed; });
    EXPECT_FALSE(view->showsTextPlaceholder());
    view->insertAttributedText(AttributedString("!"), 1, [&] { ++completed; });
    EXPECT_EQ(view->describe(), "Dear Sam, thanks!");
    clock->advance(TextView::kInsertionAnimationDuration - std::chrono::milliseconds(1));
    EXPECT_EQ(completed, 1);
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(completed, 3);

    // On the older layout system a plain text view does not animate: the
    // insertion completes at the next turn of the loop.
    (void)view->layoutManager();
    EXPECT_EQ(view->textLayoutManager(), nullptr);
    view->insertAttributedText(AttributedString("?"), 1, [&] { ++completed; });
    dispatch::runUntilIdle();
    EXPECT_EQ(completed, 4);
}

TEST(TextViewTest, LayoutWrapsParagraphsToTheContainer) {
    auto view = std::make_shared<TextView>();
    view->setTextStorageContents(AttributedString("Twenty characters ok\n\nend"));
    const auto layout = view->textLayoutManager();
    layout->ensureLayout(layout->documentRange());
    // Unbounded width: three lines, the widest 140 points plus padding.
    EXPECT_EQ(layout->usageBoundsForTextContainer(), makeRect(0, 0, 150, 48));

    const auto older = view->layoutManager();
    TextContainer narrow;
    narrow.size.width = 80;  // 70 points of line: the first paragraph takes two lines
    older->ensureLayoutForTextContainer(narrow);
    EXPECT_EQ(older->usedRectForTextContainer(narrow).height(), 64);
}

}  // namespace
}  // namespace penloom::platform::panelo
