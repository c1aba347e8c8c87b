// The composition model's defaults, its inline-editing delegate and its end.
#include "compose/engine/CompositionModel.h"

#include <gtest/gtest.h>

#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
using platform::basalis::Error;
using testing::RecordingHost;

class CompositionModelTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    CompositionModel model;
};

TEST_F(CompositionModelTest, NewModelHasNoDelegateNoSessionStateAndTheHostsDefaults) {
    EXPECT_TRUE(model.delegate.get().expired());
    EXPECT_TRUE(model.penloomDelegate.expired());
    EXPECT_FALSE(model.analyticsInstance.get());
    EXPECT_TRUE(model.wantsInlineEditing.get());
    EXPECT_TRUE(model.isForEditableContent.get());
    EXPECT_EQ(model.allowedResultOptions.get().rawValue, 0u);
    EXPECT_FALSE(model.includesTextListMarkersInInlineResults.get());
    EXPECT_EQ(model.inclusionPolicy.get(), InclusionPolicy::allText);
    EXPECT_FALSE(model.isHandoff.get());
    EXPECT_EQ(model.handoffOriginatorMode.get(), std::nullopt);
    EXPECT_EQ(model.mode.get(), std::nullopt);
    EXPECT_FALSE(model.processing.get());
    EXPECT_EQ(model.error(), std::nullopt);
    ASSERT_TRUE(model.attachmentManager);
    EXPECT_TRUE(model.attachmentManager->attachments.get().empty());
    EXPECT_TRUE(model.presentsContentWarningInHost());
}

TEST_F(CompositionModelTest, InlineEditingDelegateOnlyForEditableTextEditedInline) {
    model.delegate.set(host);
    struct Case {
        bool editable, inlineEditing, expected;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        model.isForEditableContent.set(c.editable);
        model.wantsInlineEditing.set(c.inlineEditing);
        EXPECT_EQ(model.inlineEditingDelegate() == host, c.expected) << c.editable << c.inlineEditing;
    }
    model.isForEditableContent.set(true);
    model.wantsInlineEditing.set(true);
    std::weak_ptr<RecordingHost> gone = std::make_shared<RecordingHost>();
    model.delegate.set(gone);
    EXPECT_EQ(model.inlineEditingDelegate(), nullptr);
}

TEST_F(CompositionModelTest, EndWithAnErrorEndsThePlaceholderInlineThenSendsTheError) {
    model.delegate.set(host);
    const Error error("org.penloom.service", 1);
    bool completed = false;
    model.end(std::nullopt, error, [&] { completed = true; });
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndTextPlaceholderAndWillInsertText),
                                                           std::string(host::kEndPenloomWithError)}));
    EXPECT_EQ(host->calls()[0].flag, true);
    EXPECT_EQ(host->calls()[1].error, error);
    EXPECT_FALSE(completed);

    host->clear();
    model.wantsInlineEditing.set(false);
    model.end(false, error, nullptr);
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kEndPenloomWithError)});
}

TEST_F(CompositionModelTest, EndWithoutASessionOnlyLogsAndCompletes) {
    platform::oslog::LogCapture capture;
    model.delegate.set(host);
    int completions = 0;
    model.end(std::nullopt, std::nullopt, [&] { ++completions; });
    model.end(true, std::nullopt, nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(host->calls().empty());
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].category, "CompositionModel");
    EXPECT_EQ(entries[0].level, platform::oslog::LogLevel::Error);
}

TEST_F(CompositionModelTest, ErrorPathOfTheToolModelEndsWithTheError) {
    model.delegate.set(host);
    model.penloomDelegate = host;
    model.setError(Error("org.penloom.service", 2));
    ASSERT_FALSE(host->calls().empty());
    EXPECT_EQ(host->calls().back().selector, host::kEndPenloomWithError);
    EXPECT_TRUE(model.showingError.get());
}

}  // namespace
}  // namespace penloom
