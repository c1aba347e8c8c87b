// The composition model's defaults, observation, computed properties,
// availability check, refreshes, inline-editing delegate and end.
#include "compose/engine/CompositionModel.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/basalis/UserDefaults.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"
#include "tests/compose/engine/IsolatedSettings.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
using platform::basalis::Error;
using testing::RecordingHost;

namespace aidwell = platform::aidwell;
namespace cognigate = platform::cognigate;
using platform::basalis::AttributedString;

// Each test gets fresh isolated settings, a recording host and a new model. Members are built in
// declaration order, so the settings exist before the model reads the feature switch and the
// education flag in its constructor.
class CompositionModelTest : public ::testing::Test {
protected:
    testing::IsolatedSettings settings;
    // Kept as a shared_ptr so it can be handed to the model's weak delegate properties and outlive
    // them for the whole test.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    CompositionModel model;
};

// Counts the changes a property reports.
template <class Property>
class ChangeCounter {
public:
    explicit ChangeCounter(Property& property)
        : subscription_(property.observe([this](const auto&) { ++count; })) {}
    int count = 0;

private:
    platform::changewatch::Subscription subscription_;
};

// Builds a slot with only its name set; every other field keeps its default, which is all the
// summary and slot-form checks read.
Slot slotNamed(std::string name) {
    Slot slot;
    slot.name = std::move(name);
    return slot;
}

// Covers every observable property of a freshly built model: no session, no delegates, an empty
// prompt and empty collections. The only flags on by default are inline editing, editable content,
// the feature switch and the host's content warning.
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

    EXPECT_EQ(model.state.get(), CompositionModel::State::ready);
    EXPECT_EQ(model.prompt.get(), "");
    EXPECT_EQ(model.notice.get(), std::nullopt);
    EXPECT_EQ(model.resultAttributedString.get(), std::nullopt);
    EXPECT_TRUE(model.inputStringsForFeedback.get().empty());
    EXPECT_TRUE(model.promptStringsForFeedback.get().empty());
    EXPECT_TRUE(model.attachments.get().empty());
    EXPECT_TRUE(model.generatedImages.get().empty());
    EXPECT_TRUE(model.refinements.get().empty());
    EXPECT_TRUE(model.slots.get().empty());
    EXPECT_EQ(model.requestedInfoResponse.get(), RequestedInfoResponse{});
    EXPECT_TRUE(model.selectedSlotSourceIds.get().empty());
    EXPECT_EQ(model.slotParser.get(), nullptr);
    EXPECT_EQ(model.currentSearchToolQueryID.get(), std::nullopt);
    EXPECT_EQ(model.currentSlotQueryRequestID.get(), std::nullopt);
    EXPECT_TRUE(model.isFeatureEnabled.get());
    ASSERT_TRUE(model.rateLimitModel);
    EXPECT_FALSE(model.rateLimitModel->isRateLimited.get());
    ASSERT_TRUE(model.education);
    EXPECT_FALSE(model.education->didShowEducation());
    ASSERT_TRUE(model.userInfoSearcher);
    EXPECT_EQ(model.nonInlineSupportResponse.get(), std::nullopt);
    EXPECT_EQ(model.entity.get().responseString(), std::nullopt);
    EXPECT_FALSE(model.hasGeneratedResponseDrafts.get());
    EXPECT_EQ(model.activeGeneratedResponseIndex.get(), 0u);
    EXPECT_FALSE(model.showingOriginal.get());
    EXPECT_EQ(model.allWordCount.get(), 0);
    EXPECT_EQ(model.selectedWordCount.get(), 0);
    EXPECT_EQ(model.nonSelectedWordCount.get(), 0);
    EXPECT_FALSE(model.session.get().has_value());
}

// The switch is turned off before construction and back on after it. isFeatureEnabled stays false,
// showing the model reads the switch only once when built; refreshFeatureEnabled is the way to
// pick up later changes.
TEST(CompositionModelCreationTest, ReadsTheFeatureSwitchAndTheEducationFlagOnce) {
    testing::IsolatedSettings settings;
    platform::basalis::UserDefaults::standard().setValue(true, CompositionEducationModel::kDidShowEducation);
    aidwell::AidwellSettingsUserDefaults::setEnabled(false);
    CompositionModel model;
    EXPECT_FALSE(model.isFeatureEnabled.get());
    EXPECT_TRUE(model.education->didShowEducation());
    aidwell::AidwellSettingsUserDefaults::setEnabled(true);
    EXPECT_FALSE(model.isFeatureEnabled.get());
}

// The prompt gets one notification for two equal sets. The session notifies on every write, even
// an equal one: set, two identical modifies and two nullopt sets give 5.
TEST_F(CompositionModelTest, EqualValuesNotifyNobodyButEveryChangeOfTheSessionNotifies) {
    ChangeCounter prompt(model.prompt);
    model.prompt.set("a poem");
    model.prompt.set("a poem");
    EXPECT_EQ(prompt.count, 1);

    ChangeCounter session(model.session);
    model.session.set(CompositionModel::Session{});
    model.session.modify([](auto& record) { record->needsPlaceholder = false; });
    model.session.modify([](auto& record) { record->needsPlaceholder = false; });
    model.session.set(std::nullopt);
    model.session.set(std::nullopt);
    EXPECT_EQ(session.count, 5);
}

TEST_F(CompositionModelTest, InclusionPoliciesInOrderWithTheirTitles) {
    ASSERT_EQ(allInclusionPolicies.size(), 2u);
    EXPECT_EQ(allInclusionPolicies[0], InclusionPolicy::allText);
    EXPECT_EQ(title(allInclusionPolicies[0]), "Include All Text");
    EXPECT_EQ(allInclusionPolicies[1], InclusionPolicy::selectedText);
    EXPECT_EQ(title(allInclusionPolicies[1]), "Include Selected Text");
}

// Index k joins the first k entries with newlines, and an index past the end takes them all. With
// three inputs and two prompts, index 2 gives "one\ntwo" and "p1\np2", and index 5 gives all three
// inputs but still only both prompts.
TEST_F(CompositionModelTest, FeedbackTextsJoinTheEntriesOfTheDraftsSoFar) {
    model.inputStringsForFeedback.set({"one", "two", "three"});
    model.promptStringsForFeedback.set({"p1", "p2"});
    struct Case {
        std::size_t index;
        std::string input, prompt;
    };
    for (const Case& c : {Case{0, "", ""}, Case{1, "one", "p1"}, Case{2, "one\ntwo", "p1\np2"},
                          Case{5, "one\ntwo\nthree", "p1\np2"}}) {
        model.activeGeneratedResponseIndex.set(c.index);
        EXPECT_EQ(model.feedbackInputText(), c.input) << c.index;
        EXPECT_EQ(model.feedbackPromptText(), c.prompt) << c.index;
    }
}

// The summary is built with the default ICU locale, so the test pins US English and restores the
// previous locale at the end.
TEST_F(CompositionModelTest, SlotNamesSummaryListsTwoNamesAndCountsTheRest) {
    const icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    struct Case {
        std::vector<std::string> names;
        std::string summary;
    };
    // Up to two names are listed in full; from three on, the first two are shown and the rest are
    // counted. Five names give "A, B, and 3 other(s)".
    for (const Case& c : {Case{{}, ""}, Case{{"Name"}, "Name"}, Case{{"Name", "Address"}, "Name and Address"},
                          Case{{"A", "B", "C"}, "A, B, and 1 other(s)"},
                          Case{{"A", "B", "C", "D", "E"}, "A, B, and 3 other(s)"}}) {
        std::vector<Slot> slots;
        for (const auto& name : c.names) slots.push_back(slotNamed(name));
        model.slots.set(slots);
        EXPECT_EQ(model.slotNamesSummary(), c.summary) << c.names.size();
    }
    icu::Locale::setDefault(previous, status);
}

// The form needs all three conditions at once. Each failing case turns off exactly one of them.
TEST_F(CompositionModelTest, SlotFormOnlyInsideEditableInlineHostsWithSlots) {
    struct Case {
        bool editable, inlineEditing, withSlots, expected;
    };
    // The same model is reused across cases, so every case sets all three inputs rather than
    // relying on the previous one.
    for (const Case c : {Case{true, true, true, true}, Case{true, true, false, false},
                         Case{true, false, true, false}, Case{false, true, true, false}}) {
        model.isForEditableContent.set(c.editable);
        model.wantsInlineEditing.set(c.inlineEditing);
        model.slots.set(c.withSlots ? std::vector<Slot>{slotNamed("Name")} : std::vector<Slot>{});
        EXPECT_EQ(model.showsSlotForm(), c.expected) << c.editable << c.inlineEditing << c.withSlots;
    }
}

// Each case compares the whole option map. Whenever bit 0x10 is among the allowed options (0x10 or
// 0x1F), an Underline entry appears next to the Default entry. The Default value changes when
// markers, editability or inline editing change.
TEST_F(CompositionModelTest, ResultFormatOptionsFollowTheEditingFlagsMarkersAndBit16) {
    using rephraser = platform::rephraser::RPFormatFeature;
    using Options = std::map<rephraser, std::uint64_t>;
    struct Case {
        bool editable, inlineEditing, markers;
        std::uint64_t allowed;
        Options expected;
    };
    // With both editing flags on and bit 0x10 set, markers off, editable off or inline off all
    // give the same map of 26 and 21.
    const Case cases[] = {
        {true, true, true, 0x10, {{rephraser::RPFormatFeatureDefault, 58}, {rephraser::RPFormatFeatureUnderline, 53}}},
        {true, true, true, 0, {{rephraser::RPFormatFeatureDefault, 53}}},
        {true, true, false, 0x10, {{rephraser::RPFormatFeatureDefault, 26}, {rephraser::RPFormatFeatureUnderline, 21}}},
        {false, true, true, 0, {{rephraser::RPFormatFeatureDefault, 21}}},
        {false, true, true, 0x1F, {{rephraser::RPFormatFeatureDefault, 26}, {rephraser::RPFormatFeatureUnderline, 21}}},
        {true, false, true, 0x10, {{rephraser::RPFormatFeatureDefault, 26}, {rephraser::RPFormatFeatureUnderline, 21}}},
    };
    for (const Case& c : cases) {
        model.isForEditableContent.set(c.editable);
        model.wantsInlineEditing.set(c.inlineEditing);
        model.includesTextListMarkersInInlineResults.set(c.markers);
        model.allowedResultOptions.set({c.allowed});
        EXPECT_EQ(model.resultFormatOptions().options(), c.expected)
            << c.editable << c.inlineEditing << c.markers << " " << c.allowed;
    }
}

// Each case decides whether an error is recorded, with which domain and code, and whether an
// error-level message is logged under the model's category.
TEST(CompositionModelAvailabilityTest, RecordsWhyCompositionCannotRun) {
    const auto unavailable = cognigate::RestrictionInfo{{cognigate::RestrictionReason::assetIsNotReady}};
    const auto policyLimited = cognigate::RestrictionInfo{{cognigate::RestrictionReason::policyLimited}};
    struct Case {
        const char* name;
        bool allowedByManagement;
        bool modelsAvailable;
        bool generativeModelsLimited;
        std::optional<std::pair<std::string, std::int64_t>> error;
        std::optional<std::string> logged;
    };
    const std::string compositionDomain(CompositionError::kDomain);
    const std::string serviceDomain(productIdentifier);
    // Being disallowed by management always logs its message and yields code 3, even when models
    // are also unavailable. Unavailable models alone give code 2. A policy limit replaces the
    // recorded error with the service-domain code, but the management message is still logged when
    // both apply.
    const Case cases[] = {
        {"available", true, true, false, std::nullopt, std::nullopt},
        {"managed", false, true, false, std::pair{compositionDomain, 3}, "Velloran is disabled by MDM"},
        {"managed and unavailable", false, false, false, std::pair{compositionDomain, 3},
         "Velloran is disabled by MDM"},
        {"unavailable", true, false, false, std::pair{compositionDomain, 2},
         "Velloran generative composing models are unavailable."},
        {"policy limited", true, true, true,
         std::pair{serviceDomain, static_cast<std::int64_t>(ServiceErrorCode::policyLimited)}, std::nullopt},
        {"managed and policy limited", false, true, true,
         std::pair{serviceDomain, static_cast<std::int64_t>(ServiceErrorCode::policyLimited)},
         "Velloran is disabled by MDM"},
    };
    for (const Case& c : cases) {
        // Fresh settings per case keep the availability and restriction values of one case from
        // leaking into the next. The model is also built per case, after they are set.
        testing::IsolatedSettings settings;
        aidwell::AidwellRestrictions::shared().setVelloranAllowed(c.allowedByManagement);
        if (!c.modelsAvailable) cognigate::CognigateAvailability::setAvailability("penloom.compose", unavailable);
        if (c.generativeModelsLimited) {
            cognigate::CognigateAvailability::setAvailability(std::string(productIdentifier), policyLimited);
        }
        CompositionModel model;
        // The capture starts after construction, so only messages from checkAvailability are
        // inspected.
        platform::oslog::LogCapture capture;
        model.checkAvailability();
        if (c.error) {
            ASSERT_TRUE(model.error()) << c.name;
            EXPECT_EQ(model.error()->domain(), c.error->first) << c.name;
            EXPECT_EQ(model.error()->code(), c.error->second) << c.name;
            EXPECT_TRUE(model.showingError.get()) << c.name;
        } else {
            EXPECT_FALSE(model.error()) << c.name;
        }
        bool found = false;
        for (const auto& entry : capture.entries()) {
            if (entry.category == "CompositionModel" && c.logged && entry.message == *c.logged) {
                EXPECT_EQ(entry.level, platform::oslog::LogLevel::Error) << c.name;
                found = true;
            }
        }
        // Any expected message must appear, and a case with no expected message must log none
        // under that category.
        EXPECT_EQ(found, c.logged.has_value()) << c.name;
    }
}

// 3 selected plus 7 non-selected gives 10. The second call computes the same sum and does not
// notify, so the count stays 1.
TEST_F(CompositionModelTest, UpdateAllWordCountAssignsTheSumOnlyWhenItChanges) {
    model.selectedWordCount.set(3);
    model.nonSelectedWordCount.set(7);
    ChangeCounter all(model.allWordCount);
    model.updateAllWordCount();
    EXPECT_EQ(model.allWordCount.get(), 10);
    model.updateAllWordCount();
    EXPECT_EQ(all.count, 1);
}

// A refresh with the switch unchanged sends no notification.
TEST_F(CompositionModelTest, RefreshFeatureEnabledRereadsTheSwitchAndRefreshesTheRateLimit) {
    ChangeCounter enabled(model.isFeatureEnabled);
    model.refreshFeatureEnabled();
    EXPECT_EQ(enabled.count, 0);

    aidwell::AidwellSettingsUserDefaults::setEnabled(false);
    aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(true);
    // isFeatureEnabled changes synchronously during the refresh, but the rate-limit flag is still
    // false right after it. It becomes true only once the main loop runs, so the rate-limit
    // refresh is asynchronous.
    model.refreshFeatureEnabled();
    EXPECT_FALSE(model.isFeatureEnabled.get());
    EXPECT_EQ(enabled.count, 1);
    EXPECT_FALSE(model.rateLimitModel->isRateLimited.get());
    EXPECT_TRUE(platform::dispatch::runUntil([&] { return model.rateLimitModel->isRateLimited.get(); }));
    // Drains the remaining main-loop work before the fixture is destroyed.
    platform::dispatch::runUntilIdle();
}

// The entity mirrors the last non-null response: clearing nonInlineSupportResponse leaves the
// entity's string in place.
TEST_F(CompositionModelTest, EntityKeepsTheLastResponseShownOutsideTheHost) {
    const AttributedString first(u"First result");
    model.nonInlineSupportResponse.set(first);
    EXPECT_EQ(model.entity.get().responseString(), first);

    model.nonInlineSupportResponse.set(std::nullopt);
    EXPECT_EQ(model.entity.get().responseString(), first);

    // An equal value is written through again.
    model.nonInlineSupportResponse.set(first);
    model.entity.get().setResponseString(AttributedString(u"Changed by the response view"));
    // Setting the same value as before still overwrites the entity's text, unlike the equal-value
    // suppression of plain properties, so edits made through the entity do not survive a re-send.
    model.nonInlineSupportResponse.set(first);
    EXPECT_EQ(model.entity.get().responseString(), first);
}

// The host is returned only when the content is editable and edited inline; in every other
// combination the result is not the host.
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
    // The temporary shared_ptr dies at the end of the statement, so the weak delegate is already
    // expired and the result is null rather than a dangling host.
    std::weak_ptr<RecordingHost> gone = std::make_shared<RecordingHost>();
    model.delegate.set(gone);
    EXPECT_EQ(model.inlineEditingDelegate(), nullptr);
}

TEST_F(CompositionModelTest, EndWithAnErrorEndsThePlaceholderInlineThenSendsTheError) {
    model.delegate.set(host);
    const Error error("org.penloom.service", 1);
    bool completed = false;
    // With inline editing on, the host first ends the placeholder with flag true, even though the
    // first argument is nullopt, and then receives the error. The completion is not called on this
    // error path.
    model.end(std::nullopt, error, [&] { completed = true; });
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndTextPlaceholderAndWillInsertText),
                                                           std::string(host::kEndPenloomWithError)}));
    EXPECT_EQ(host->calls()[0].flag, true);
    EXPECT_EQ(host->calls()[1].error, error);
    EXPECT_FALSE(completed);

    host->clear();
    // With inline editing off, only the error is sent to the host and no placeholder call is made.
    model.wantsInlineEditing.set(false);
    model.end(false, error, nullptr);
    EXPECT_EQ(host->selectors(), std::vector<std::string>{std::string(host::kEndPenloomWithError)});
}

// With no session, end makes no host calls. It runs the completion once (the second call passes
// none) and writes one log entry per call.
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
    // The usual case after the panel's close already ended the session: no error.
    EXPECT_EQ(entries[0].level, platform::oslog::LogLevel::Info);
}

// setError on a model with both delegates set ends composition through the host with the error and
// raises showingError.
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
