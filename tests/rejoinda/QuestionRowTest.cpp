// The answer rows driven as the user would: what each kind of row writes into
// its question's entry, and how the custom-answer field opens, commits and closes.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "rejoinda/CustomEntryView.h"
#include "rejoinda/QuestionRow.h"
#include "service/FeatureFlags.h"

namespace penloom {
namespace {

using namespace platform::viewdeck;

class QuestionRowTest : public ::testing::Test {
protected:
    void TearDown() override { platform::flagbook::clearTestOverrides(); }

    void show(platform::basalis::PlainList options, bool customEntries = true) {
        platform::flagbook::setTestOverride(Penloom(Penloom::CustomQuestionnaireEntry), customEntries);
        entry = std::make_shared<QuestionnaireEntry>(
            platform::rephraser::RPRejoindaUserQuestionnaireEntry(std::move(options), "Which one?"));
        driver.reset();
        graph.emplace(QuestionRow{entry});
        driver.emplace(*graph);
        driver->settle();
    }
    // A press on the widget showing the system symbol `name`.
    bool pressWidget(std::string_view name) {
        for (NodeId id : driver->findAllKind(NodeKind::image)) {
            if (driver->node(id).image.name == name) {
                const bool pressed = driver->drag(id, Point{0, 0}, Point{0, 0}, 1);
                driver->settle();
                return pressed;
            }
        }
        return false;
    }
    bool pick(std::string_view option) {
        const bool picked = driver->pick(*driver->findKind(NodeKind::picker), option);
        driver->settle();
        return picked;
    }

    std::shared_ptr<QuestionnaireEntry> entry;
    std::optional<ViewGraph> graph;
    std::optional<Driver> driver;
};

TEST_F(QuestionRowTest, AMultipleChoiceOptionIsChosenByOneTapAndClearedByTheNext) {
    show({"Yes", "No"}, false);
    EXPECT_FALSE(driver->findKind(NodeKind::picker));
    EXPECT_FALSE(pressWidget("ellipsis.circle"));

    ASSERT_TRUE(driver->tap("No"));
    EXPECT_EQ(entry->selectedAnswer.get(), "No");
    EXPECT_EQ(entry->selectedIndex.get(), 1);
    ASSERT_TRUE(driver->tap("Yes"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Yes");
    EXPECT_EQ(entry->selectedIndex.get(), 0);
    ASSERT_TRUE(driver->tap("Yes"));
    EXPECT_EQ(entry->selectedAnswer.get(), std::nullopt);
    EXPECT_EQ(entry->selectedIndex.get(), std::nullopt);
}

TEST_F(QuestionRowTest, MoreOpensTheFieldWhoseCheckmarkCommitsAndWhoseCrossKeepsTheAnswer) {
    show({"Yes", "No"});
    ASSERT_TRUE(pressWidget("ellipsis.circle"));
    EXPECT_FALSE(driver->findText("Yes"));
    // The field takes the focus when it opens, so the checkmark shows.
    ASSERT_TRUE(driver->type("Other", "Next week"));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Next week");
    EXPECT_EQ(entry->selectedIndex.get(), std::nullopt);
    // Unfocused now: the cross closes the field and leaves the answer.
    ASSERT_TRUE(pressWidget("xmark"));
    EXPECT_TRUE(driver->findText("Yes"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Next week");

    // A row made while a typed answer is in force opens on the field, holding it.
    graph.reset();
    driver.reset();
    graph.emplace(QuestionRow{entry});
    driver.emplace(*graph);
    driver->settle();
    EXPECT_EQ(driver->read(*driver->find("Other")), "Next week");
}

TEST_F(QuestionRowTest, ThePlainFieldKeepsAWholeAnswerCutsAPastedPageAndAnEmptyConfirmClearsTheAnswer) {
    show({});
    const std::string answer =
        "It left our warehouse on Monday and should arrive by Thursday; if not, I will refund you in full.";
    ASSERT_TRUE(driver->type("Other", answer));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_EQ(entry->selectedAnswer.get(), answer);

    ASSERT_TRUE(driver->type("Other", std::string(300, 'x')));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_EQ(entry->selectedAnswer.get(), std::string(280, 'x'));

    ASSERT_TRUE(driver->type("Other", ""));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_EQ(entry->selectedAnswer.get(), std::nullopt);
    // The custom-answer row always shows its field.
    EXPECT_TRUE(driver->find("Other"));
}

TEST_F(QuestionRowTest, ThePickerWritesItsChoiceAndReturnsFromOtherToNoAnswer) {
    show({"Monday", "Tuesday", "Wednesday", "Thursday"});
    ASSERT_TRUE(driver->findKind(NodeKind::picker));
    ASSERT_TRUE(pick("Tuesday"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Tuesday");
    EXPECT_EQ(entry->selectedIndex.get(), 1);

    // "Other" keeps the answer while the field is open.
    ASSERT_TRUE(pick("Other"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Tuesday");
    EXPECT_EQ(entry->selectedIndex.get(), 1);
    EXPECT_FALSE(driver->findKind(NodeKind::picker));
    // The field has no answer of its own, so closing it clears the answer.
    ASSERT_TRUE(driver->type("Other", ""));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_TRUE(driver->findKind(NodeKind::picker));
    EXPECT_EQ(entry->selectedAnswer.get(), std::nullopt);
    EXPECT_EQ(entry->selectedIndex.get(), -1);

    // Without the custom-answer flag there is no "Other".
    show({"Monday", "Tuesday", "Wednesday", "Thursday"}, false);
    EXPECT_FALSE(pick("Other"));
}

TEST_F(QuestionRowTest, APickersTypedAnswerSurvivesTheReturnToTheMenu) {
    show({"Monday", "Tuesday", "Wednesday", "Thursday"});
    ASSERT_TRUE(pick("Tuesday"));
    ASSERT_TRUE(pick("Other"));
    ASSERT_TRUE(driver->type("Other", "Friday evening"));
    driver->settle();
    ASSERT_TRUE(pressWidget("checkmark"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Friday evening");
    // The cross closes the field; the menu comes back on the typed answer.
    ASSERT_TRUE(pressWidget("xmark"));
    ASSERT_TRUE(driver->findKind(NodeKind::picker));
    EXPECT_EQ(entry->selectedAnswer.get(), "Friday evening");
    EXPECT_EQ(entry->selectedIndex.get(), -3);

    // It stays on offer after another choice, and picking it again makes it the answer.
    ASSERT_TRUE(pick("Monday"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Monday");
    ASSERT_TRUE(pick("Friday evening"));
    EXPECT_EQ(entry->selectedAnswer.get(), "Friday evening");
}

TEST(CustomEntryText, PrefixCountsUserPerceivedCharacters) {
    EXPECT_EQ(prefixOfCharacters("abc", 2), "ab");
    EXPECT_EQ(prefixOfCharacters("abc", 5), "abc");
    // A flag and an accented letter are one character each.
    EXPECT_EQ(prefixOfCharacters("\U0001F1EB\U0001F1F7e\u0301z", 2), "\U0001F1EB\U0001F1F7e\u0301");
}

}  // namespace
}  // namespace penloom
