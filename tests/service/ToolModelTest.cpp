// The tool-model base: processing mirrored to the host, the single error
// handed to the host (and held back while the input warning shows), the
// content-warning request, the request options and the availability check.
#include "service/ToolModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/recording_host/RecordingHost.h"

#include "platform/changewatch/ObservationTracking.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
using platform::basalis::Error;
using platform::rephraser::RephraserError;
using platform::rephraser::RephraserErrorCode;

using penloom::testing::RecordedCall;
using penloom::testing::RecordingHost;

// Keeps the host's recorded calls for one selector, in call order.
std::vector<RecordedCall> callsOf(const RecordingHost& host, std::string_view selector) {
    std::vector<RecordedCall> matching;
    for (const RecordedCall& call : host.calls()) {
        if (call.selector == selector) matching.push_back(call);
    }
    return matching;
}

// Turns each setIsProcessing call into its flag; a call without a flag counts as false.
std::vector<bool> processingCalls(const RecordingHost& host) {
    std::vector<bool> flags;
    for (const RecordedCall& call : callsOf(host, host::kSetIsProcessing)) flags.push_back(call.flag.value_or(false));
    return flags;
}

// A host that answers the optional selectors unless told otherwise. implementNoOptionalSelectors
// stands in for a host that lacks them, which the "host lacks selector" case relies on.
std::shared_ptr<RecordingHost> hostAnswering(bool answersOptionalSelectors) {
    auto recording = std::make_shared<RecordingHost>();
    if (!answersOptionalSelectors) recording->implementNoOptionalSelectors();
    return recording;
}

// Records what the model's hooks receive instead of acting on them. end() records its arguments
// rather than ending the session, and hadCompletion notes whether a completion was passed.
// presentsWarning decides what presentsContentWarningInHost answers.
class TestToolModel final : public ToolModel {
public:
    struct EndCall {
        std::optional<bool> accepted;
        std::optional<Error> error;
        bool hadCompletion;
    };

    // Defaults to true, so the fixture's tests can reach the host's content-warning request.
    bool presentsWarning = true;
    std::vector<EndCall> endCalls;
    std::vector<bool> processingChanges;
    int dismissals = 0;

    bool presentsContentWarningInHost() const override { return presentsWarning; }
    // Receives the value before the set: the sets true, true, false arrive here as false, true,
    // true.
    void processingDidChange(bool oldValue) override { processingChanges.push_back(oldValue); }
    void didDismissInputWarning() override { ++dismissals; }
    void end(std::optional<bool> accepted, std::optional<Error> error, std::function<void()> completion) override {
        endCalls.push_back({accepted, std::move(error), static_cast<bool>(completion)});
    }
};

// Whether `action` notifies the observers of what `reader` reads.
template <class Reader, class Action>
bool notifies(Reader reader, Action action) {
    // Runs reader under observation tracking with a change handler that sets fired. It then runs
    // action and reports whether the handler ran by the time action returned.
    bool fired = false;
    platform::changewatch::withObservationTracking(reader, [&] { fired = true; });
    action();
    return fired;
}

// Wraps a client RephraserError as an exception_ptr, the form in which setError takes client
// failures.
std::exception_ptr textCompositionError(RephraserErrorCode code) {
    return std::make_exception_ptr(RephraserError(code));
}

class ToolModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts with the recording host installed as the model's delegate.
        model.penloomDelegate = delegate;
    }

    // The fixture keeps its own shared_ptr, so the recorded calls stay readable after the model's
    // delegate is reset.
    std::shared_ptr<RecordingHost> delegate = std::make_shared<RecordingHost>();
    TestToolModel model;
};

// Each set reaches the host and the hook, even when the value repeats. Observers fire only on
// false to true and on true to false, so there are 2 notifications for three sets.
TEST_F(ToolModelTest, EverySetOfProcessingReachesTheHostAndTheHookButObserversOnlyOnChange) {
    int notifications = 0;
    auto subscription = model.processing.observe([&](bool) { ++notifications; });

    model.processing.set(true);
    model.processing.set(true);
    model.processing.set(false);

    EXPECT_EQ(processingCalls(*delegate), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(model.processingChanges, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(notifications, 2);
}

// The silent host does not answer setIsProcessing, so no call is recorded. With no host at all,
// the hook still gets the old values false, then true.
TEST_F(ToolModelTest, ProcessingSkipsAHostWithoutTheSelectorOrNoHostButStillCallsTheHook) {
    auto silent = hostAnswering(false);
    model.penloomDelegate = silent;
    model.processing.set(true);
    EXPECT_TRUE(processingCalls(*silent).empty());

    model.penloomDelegate.reset();
    model.processing.set(false);
    EXPECT_EQ(model.processingChanges, (std::vector<bool>{false, true}));
}

// The first error goes through end() with accepted false, no completion and the converted error,
// and it marks the error as shown. Because TestToolModel records end(), the host sees no
// endPenloomWithError. A later error only replaces the stored one (code 24 here), and nullptr
// clears it; neither calls end() again.
TEST_F(ToolModelTest, OnlyTheFirstErrorEndsTheSessionLaterOnesAreStored) {
    model.setError(textCompositionError(RephraserErrorCode::insufficientText));
    ASSERT_EQ(model.endCalls.size(), 1u);
    EXPECT_EQ(model.endCalls[0].accepted, std::optional<bool>(false));
    EXPECT_FALSE(model.endCalls[0].hadCompletion);
    ASSERT_TRUE(model.endCalls[0].error);
    EXPECT_EQ(model.endCalls[0].error->code(), 1);
    EXPECT_EQ(model.endCalls[0].error->localizedDescription(), "Penloom Unavailable");
    EXPECT_TRUE(model.showingError.get());
    EXPECT_EQ(model.error(), model.endCalls[0].error);

    model.setError(textCompositionError(RephraserErrorCode::excessiveText));
    EXPECT_EQ(model.endCalls.size(), 1u);
    EXPECT_EQ(model.error()->code(), 24);

    model.setError(nullptr);
    EXPECT_FALSE(model.error());
    EXPECT_EQ(model.endCalls.size(), 1u);
    EXPECT_TRUE(callsOf(*delegate, host::kEndPenloomWithError).empty());
}

// setError notifies readers of error() even when the new value equals the stored one, and when
// clearing an already clear error. Only the first set ended the session.
TEST_F(ToolModelTest, StoringAnErrorNotifiesEvenWhenItIsEqual) {
    const Error same = makeServiceError(ServiceErrorCode::policyLimited);
    model.setError(same);
    EXPECT_TRUE(notifies([&] { model.error(); }, [&] { model.setError(same); }));
    model.setError(nullptr);
    EXPECT_TRUE(notifies([&] { model.error(); }, [&] { model.setError(nullptr); }));
    EXPECT_EQ(model.endCalls.size(), 1u);
}

// While the input warning shows, the error neither goes to end() nor counts as shown. At dismissal
// the hook runs once and the error goes straight to the host's endPenloomWithError, bypassing
// end(). It is marked shown and the input warning bit is cleared.
TEST_F(ToolModelTest, AnErrorDuringTheInputWarningWaitsForItsDismissal) {
    model.setIsShowingInputWarning(true);
    ASSERT_TRUE(model.isShowingInputWarning());
    model.setError(textCompositionError(RephraserErrorCode::sensitiveContent));
    EXPECT_TRUE(model.endCalls.empty());
    EXPECT_FALSE(model.showingError.get());

    model.setIsShowingInputWarning(false);

    EXPECT_EQ(model.dismissals, 1);
    const auto ended = callsOf(*delegate, host::kEndPenloomWithError);
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(ended[0].error);
    EXPECT_EQ(ended[0].error->code(), 35);
    EXPECT_TRUE(model.showingError.get());
    EXPECT_TRUE(model.endCalls.empty());
    EXPECT_FALSE(model.warnings().contains(Warnings::inputContentWarning()));

    // Only the first dismissal counts.
    model.inputWarningDismissed.set(true);
    // Setting the dismissed flag again repeats neither the hook nor the host call.
    EXPECT_EQ(model.dismissals, 1);
    EXPECT_EQ(callsOf(*delegate, host::kEndPenloomWithError).size(), 1u);
}

// At dismissal the model has no host, so nothing is sent, yet the held-back error is still marked
// shown.
TEST_F(ToolModelTest, AHeldBackErrorIsMarkedShownEvenWithoutAHost) {
    model.setIsShowingInputWarning(true);
    model.setError(textCompositionError(RephraserErrorCode::sensitiveContent));
    model.penloomDelegate.reset();
    model.setIsShowingInputWarning(false);
    EXPECT_TRUE(model.showingError.get());
    EXPECT_TRUE(callsOf(*delegate, host::kEndPenloomWithError).empty());
}

// A plain setWarnings that leaves the value unchanged does not notify.
// setIsShowingInputWarning(true) notifies even though the bit was already set.
TEST_F(ToolModelTest, ShowingTheInputWarningNotifiesEvenWhenTheBitWasSetButPlainSetsOnlyOnChange) {
    model.setWarnings(Warnings::inputContentWarning());
    EXPECT_FALSE(notifies([&] { model.warnings(); }, [&] { model.setWarnings(Warnings::inputContentWarning()); }));
    EXPECT_TRUE(notifies([&] { model.warnings(); }, [&] { model.setIsShowingInputWarning(true); }));
    EXPECT_TRUE(model.isShowingInputWarning());
}

// Once dismissed, the warning is not requested again. Setting the input bit afterwards sends
// nothing, and isShowingInputWarning stays false.
TEST_F(ToolModelTest, AfterTheWarningWasDismissedTheHostIsNotAskedAgain) {
    model.setIsShowingInputWarning(true);
    model.setIsShowingInputWarning(false);
    ASSERT_EQ(callsOf(*delegate, host::kShowContentWarningWithTitle).size(), 1u);
    model.setWarnings(Warnings::inputContentWarning());
    EXPECT_EQ(callsOf(*delegate, host::kShowContentWarningWithTitle).size(), 1u);
    EXPECT_FALSE(model.isShowingInputWarning());
}

// One row of model state set before the final setWarnings. expectRequest says whether the host
// must receive exactly one content-warning request.
struct ContentWarningCase {
    const char* name;
    bool presents;
    Warnings oldWarnings;
    Warnings newWarnings;
    bool showingError;
    bool dismissed;
    bool hostAnswers;
    bool hasHost;
    bool expectRequest;
};

class ContentWarningTest : public ::testing::TestWithParam<ContentWarningCase> {};

TEST_P(ContentWarningTest, RequestsTheHostWarningOnlyWhenEveryConditionHolds) {
    const ContentWarningCase& c = GetParam();
    // A host is created even when hasHost is false, so the check that it saw no request still
    // runs.
    auto delegate = hostAnswering(c.hostAnswers);
    TestToolModel model;
    model.presentsWarning = c.presents;
    model.showingError.set(c.showingError);
    // The old warnings and the dismissed flag are set before any host is attached, so these setup
    // sets cannot send a request that would be counted.
    model.setWarnings(c.oldWarnings);
    model.inputWarningDismissed.set(c.dismissed);
    if (c.hasHost) model.penloomDelegate = delegate;

    // The only set made with the host attached, so it is the only one that can request the
    // warning.
    model.setWarnings(c.newWarnings);

    const auto requests = callsOf(*delegate, host::kShowContentWarningWithTitle);
    if (c.expectRequest) {
        ASSERT_EQ(requests.size(), 1u) << c.name;
        // The request carries no title, only this fixed message.
        EXPECT_FALSE(requests[0].text);
        EXPECT_EQ(requests[0].secondText, "Penloom aren\u2019t designed to work with this type of content.");
    } else {
        EXPECT_TRUE(requests.empty()) << c.name;
    }
    // The new warnings are stored whether or not the host was asked.
    EXPECT_EQ(model.warnings(), c.newWarnings);
}

const Warnings kNone;
const Warnings kInput = Warnings::inputContentWarning();
const Warnings kOutput = Warnings::outputContentWarning();

// Apart from the last row, each row changes one condition from "all hold". The names become the
// test names.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ContentWarningTest,
    ::testing::Values(
        ContentWarningCase{"all hold", true, kNone, kInput, false, false, true, true, true},
        ContentWarningCase{"input and output", true, kOutput, kInput | kOutput, false, false, true, true, true},
        ContentWarningCase{"tool does not present", false, kNone, kInput, false, false, true, true, false},
        ContentWarningCase{"output only", true, kNone, kOutput, false, false, true, true, false},
        ContentWarningCase{"already showing", true, kInput, kInput, false, false, true, true, false},
        ContentWarningCase{"dismissed before", true, kNone, kInput, false, true, true, true, false},
        ContentWarningCase{"host lacks selector", true, kNone, kInput, false, false, false, true, false},
        ContentWarningCase{"no host", true, kNone, kInput, false, false, true, false, false},
        // With an error shown the warning never counts as showing: every set asks again.
        ContentWarningCase{"error shown, bit already set", true, kInput, kInput, true, false, true, true, true}),
    [](const auto& info) {
        // googletest parameter names may contain only letters, digits and underscores, so every
        // other character becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// Without a known host PID, the options hold one key, the app process identifier, with a null
// value. Once auditedHostPID is 4242, both process identifier keys carry 4242.
TEST(ToolModelOptionsTest, AssistantOptionsCarryTheHostProcessWhenKnown) {
    using namespace platform::rephraser;
    TestToolModel model;
    auto options = model.assistantOptions();
    ASSERT_EQ(options.size(), 1u);
    ASSERT_TRUE(find(options, RPTextCompositionAssistantOptionKeyAppProcessIdentifier));
    EXPECT_TRUE(find(options, RPTextCompositionAssistantOptionKeyAppProcessIdentifier)->isNull());

    model.auditedHostPID.set(4242);
    options = model.assistantOptions();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(find(options, RPTextCompositionAssistantOptionKeyAppProcessIdentifier)->integerValue(), 4242);
    EXPECT_EQ(find(options, RPTextCompositionAssistantOptionKeyProcessIdentifier)->integerValue(), 4242);
}

// thrown is empty when no error is expected, otherwise it holds the ServiceErrorCode the check
// must throw.
struct AvailabilityCase {
    const char* name;
    platform::cognigate::Availability availability;
    std::optional<ServiceErrorCode> thrown;
};

class AvailabilityCheckTest : public ::testing::TestWithParam<AvailabilityCase> {
protected:
    // The availability override is global, so it is reset to keep later tests on the default.
    void TearDown() override { platform::cognigate::CognigateAvailability::reset(); }
};

TEST_P(AvailabilityCheckTest, ThrowsOnlyForPolicyAndRegionalSafetyRestrictions) {
    const AvailabilityCase& c = GetParam();
    // The override is keyed by productIdentifier, which is the product the check is expected to
    // look up.
    platform::cognigate::CognigateAvailability::setAvailability(std::string(productIdentifier), c.availability);
    if (!c.thrown) {
        EXPECT_NO_THROW(ToolModel::checkGenerativeModelAvailability());
        return;
    }
    try {
        ToolModel::checkGenerativeModelAvailability();
        // Reached only if the check returned normally.
        FAIL() << "no error thrown";
    } catch (const Error& error) {
        // The thrown error carries productIdentifier as its domain, the numeric ServiceErrorCode
        // as its code, and no user info.
        EXPECT_EQ(error.domain(), productIdentifier);
        EXPECT_EQ(error.code(), static_cast<std::int64_t>(*c.thrown));
        EXPECT_TRUE(error.userInfo().empty());
    }
}

using platform::cognigate::RestrictionReason;
using platform::cognigate::UnavailabilityReason;

// Only the policyLimited and regionalSafetyAssetPendingUpdate restrictions throw, and
// policyLimited wins when both are present. Other restrictions, unavailable and unknown do not
// throw.
INSTANTIATE_TEST_SUITE_P(
    Reasons, AvailabilityCheckTest,
    ::testing::Values(
        AvailabilityCase{"available", platform::cognigate::Available{}, std::nullopt},
        AvailabilityCase{"unavailable",
                         platform::cognigate::UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}},
                         std::nullopt},
        AvailabilityCase{"unknown", platform::cognigate::UnknownAvailability{}, std::nullopt},
        AvailabilityCase{"policyLimited", platform::cognigate::RestrictionInfo{{RestrictionReason::policyLimited}},
                         ServiceErrorCode::policyLimited},
        AvailabilityCase{"regionalSafety",
                         platform::cognigate::RestrictionInfo{{RestrictionReason::regionalSafetyAssetPendingUpdate}},
                         ServiceErrorCode::regionalSafetyAssetPending},
        AvailabilityCase{"both", platform::cognigate::RestrictionInfo{{RestrictionReason::policyLimited,
                                                                       RestrictionReason::regionalSafetyAssetPendingUpdate}},
                         ServiceErrorCode::policyLimited},
        AvailabilityCase{"otherRestriction", platform::cognigate::RestrictionInfo{{RestrictionReason::useCaseDisabled}},
                         std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace penloom
