// The hand-off decision over mode, error, feature flag, composition
// availability and restrictions; the state it leaves, its reset at the start
// of a run, and the prompt it carries to composition.
#include "service/HandoffSupport.h"

#include <gtest/gtest.h>

#include "platform/aidwell/AidwellRestrictions.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "platform/rephraser/RephraserError.h"
#include "service/FeatureFlags.h"

namespace penloom {
// Named, since its helpers share names with those of other tests built in the
// same unity batch.
namespace handoff_support_test {
namespace {

namespace cognigate = platform::cognigate;
using platform::draftbench::SummarizationClientError;
using platform::rephraser::RephraserError;
using platform::rephraser::RephraserErrorCode;

// Test double that counts cancelForHandoff calls. The decision tests can then check that
// handoffIfNeeded only decides and marks state, never cancelling. end does nothing.
class TestHandoffModel final : public HandoffSupport {
public:
    int cancellations = 0;
    void cancelForHandoff() override { ++cancellations; }
    void end(std::optional<bool>, std::optional<platform::basalis::Error>, std::function<void()>) override {}
};

// Builds a text-composition client error from a raw integer code.
std::exception_ptr rp(int code) {
    return std::make_exception_ptr(RephraserError(static_cast<RephraserErrorCode>(code)));
}

std::exception_ptr summarization(SummarizationClientError::Code code) {
    return std::make_exception_ptr(SummarizationClientError(code));
}

// Chooses which platform restriction a case installs before the decision: none, a disabled use
// case, a disabled partner, or a partner unavailable in the user's region.
enum class Availability { available, modelsRestricted, partnerDisabled, partnerOutOfRegion };

// The defaults are Formatting_v2 on, composition available and Velloran allowed, so most rows vary
// only the mode, the error and the expected decision.
struct Case {
    std::string name;
    std::optional<Mode> mode;
    std::exception_ptr error;
    bool expected;
    bool formattingV2 = true;
    Availability availability = Availability::available;
    bool allowed = true;
};

class HandoffFixture {
protected:
    // Restores the availability and the Velloran allowance, which are process-wide. Doing this at
    // both setup and teardown keeps one case's restriction out of every later test.
    void resetPlatform() {
        cognigate::CognigateAvailability::reset();
        platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(true);
    }
};

class HandoffDecisionTest : public ::testing::TestWithParam<Case>, protected HandoffFixture {
protected:
    void SetUp() override { resetPlatform(); }
    void TearDown() override { resetPlatform(); }
};

TEST_P(HandoffDecisionTest, DecidesAndMarksTheStateActiveOnlyWhenHandedOver) {
    const Case& c = GetParam();
    // The override lasts for this scope only, so the flag returns to its stored value after each
    // case.
    platform::flagbook::ScopedFeatureOverride flag(Penloom(Penloom::Formatting_v2), c.formattingV2);
    platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(c.allowed);
    switch (c.availability) {
    case Availability::available: break;
    case Availability::modelsRestricted:
        cognigate::CognigateAvailability::setAvailability(
            "penloom.compose", cognigate::RestrictionInfo{{cognigate::RestrictionReason::useCaseDisabled}});
        break;
    case Availability::partnerDisabled:
        cognigate::CognigateAvailability::setPartner(
            cognigate::PartnerAvailability{cognigate::RestrictionInfo{{cognigate::RestrictionReason::useCaseDisabled}}});
        break;
    case Availability::partnerOutOfRegion:
        cognigate::CognigateAvailability::setPartner(cognigate::PartnerAvailability{
            cognigate::UnavailabilityInfo{{cognigate::UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}}});
        break;
    }
    TestHandoffModel model;
    // The mode is set before deciding. The noModeSensitive case passes nullopt and expects no
    // hand-off.
    model.mode.set(c.mode);

    // The return value and the state must agree: active only when handed over, inactive otherwise.
    // No cancellation happens inside the decision.
    EXPECT_EQ(model.handoffIfNeeded(c.error), c.expected);
    EXPECT_EQ(model.handoffState.get(), c.expected ? HandoffState::active : HandoffState::inactive);
    EXPECT_EQ(model.cancellations, 0);
}

// Examples: a table rewrite with code 35 hands over only while Formatting_v2 is on, whereas
// friendly hands over with the flag off too. An open-ended rewrite hands over for the hand-off
// codes but not for 35. Compose, index and rejoinda never hand over, and any restriction or a
// disallowed Velloran blocks the hand-off.
std::vector<Case> cases() {
    const Mode table = Mode::rewrite(RewriteType::table);
    const Mode openEnded = Mode::rewrite(RewriteType::openEnded, "make it a poem");
    const Mode friendly = Mode::rewrite(RewriteType::friendly);
    std::vector<Case> list{
        {"tableSensitiveFlagOn", table, rp(35), true},
        {"tableSensitiveFlagOff", table, rp(35), false, false},
        {"tableHandoffCode", table, rp(21), false},
        {"openEndedSensitive", openEnded, rp(35), false},
        {"openEndedOtherCode", openEnded, rp(7), false},
        {"friendlyHandoffCode", friendly, rp(21), false},
        {"friendlySensitive", friendly, rp(35), true},
        {"friendlySensitiveFlagOff", friendly, rp(35), true, false},
        {"summarySummarizerSensitive", Mode::rewrite(RewriteType::summary),
         summarization(SummarizationClientError::Code::sensitiveContent), true},
        {"summarySummarizerOther", Mode::rewrite(RewriteType::summary),
         summarization(SummarizationClientError::Code::inputTooShort), false},
        {"proofreadSensitive", Mode::proofread(), rp(35), true},
        {"proofreadSummarizerSensitive", Mode::proofread(),
         summarization(SummarizationClientError::Code::sensitiveContent), true},
        {"proofreadHandoffCode", Mode::proofread(), rp(21), false},
        {"composeSensitive", Mode::compose(CompositionMode::confirm()), rp(35), false},
        {"indexSensitive", Mode::index(), rp(35), false},
        {"rejoindaSensitive", Mode::rejoinda(), rp(35), false},
        {"noModeSensitive", std::nullopt, rp(35), false},
        {"otherDomainCode35", friendly, std::make_exception_ptr(platform::basalis::Error("Other", 35)), false},
        {"modelsRestricted", friendly, rp(35), false, true, Availability::modelsRestricted},
        {"partnerDisabled", openEnded, rp(21), false, true, Availability::partnerDisabled},
        {"partnerOutOfRegion", Mode::proofread(), rp(35), false, true, Availability::partnerOutOfRegion},
        {"notAllowed", openEnded, rp(40), false, true, Availability::available, false},
        // The local engine's own reason is told, not handed to composition on the same engine.
        {"openEndedDeclinedWithReason", openEnded,
         std::make_exception_ptr(RephraserError(RephraserErrorCode::instructionsNeedCreativeWriting,
                                                "The local model cannot write verse or stories; the text stays as it was.")),
         false},
    };
    // The same eight codes isHandoffError accepts. Each hands over in open-ended mode.
    for (int code : {1, 21, 24, 25, 28, 33, 34, 40}) {
        list.push_back({"openEndedCode" + std::to_string(code), openEnded, rp(code), true});
    }
    for (RewriteType type : {RewriteType::magic, RewriteType::proofread, RewriteType::concise,
                             RewriteType::professional, RewriteType::keyPoints, RewriteType::list}) {
        // Each of these rewrite types hands over on code 35. The name uses the enum's integer
        // value, so each row's name is unique.
        list.push_back({"sensitiveRewrite" + std::to_string(static_cast<int>(type)), Mode::rewrite(type), rp(35), true});
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(Table, HandoffDecisionTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class HandoffStateTest : public ::testing::Test, protected HandoffFixture {
protected:
    void SetUp() override {
        resetPlatform();
        // Proofread mode hands over on code 35, so each test can start from an active state with
        // one call.
        model.mode.set(Mode::proofread());
    }
    void TearDown() override { resetPlatform(); }

    TestHandoffModel model;
};

TEST_F(HandoffStateTest, ASecondQualifyingErrorWhileActiveIsLoggedAndStillHandedOver) {
    platform::oslog::LogCapture capture;
    ASSERT_TRUE(model.handoffIfNeeded(rp(35)));
    int notifications = 0;
    // The observer is attached after the first hand-off, so it counts only later changes. The
    // repeat leaves the state active, and no notification is expected.
    auto subscription = model.handoffState.observe([&](HandoffState) { ++notifications; });

    EXPECT_TRUE(model.handoffIfNeeded(rp(35)));

    EXPECT_EQ(model.handoffState.get(), HandoffState::active);
    EXPECT_EQ(notifications, 0);
    const auto entries = capture.entries();
    // The first hand-off logs at default level. The repeat logs at error level as unexpected. Both
    // messages hide the error as "<private>".
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, platform::oslog::LogLevel::Default);
    EXPECT_EQ(entries[0].category, "View service");
    EXPECT_EQ(entries[0].message, "Error occurred: <private>, but handoff to Velloran");
    EXPECT_EQ(entries[2].level, platform::oslog::LogLevel::Error);
    EXPECT_EQ(entries[2].message, "<private> occurred while in handoff, this is not expected");
}

TEST_F(HandoffStateTest, ANewRunOffersARepeatedFailureAgain) {
    ASSERT_TRUE(model.handoffIfNeeded(rp(35)));
    std::vector<HandoffState> seen;
    auto subscription = model.handoffState.observe([&](HandoffState state) { seen.push_back(state); });

    // The user ignored the alert and ran the tool again.
    model.resetHandoffState();
    EXPECT_TRUE(model.handoffIfNeeded(rp(35)));

    // The panel hears the state turn active again, so it offers composition again.
    EXPECT_EQ(seen, (std::vector<HandoffState>{HandoffState::inactive, HandoffState::active}));
}

TEST_F(HandoffStateTest, AfterAResetAFailureThatNoLongerQualifiesIsLeftToTheCaller) {
    ASSERT_TRUE(model.handoffIfNeeded(rp(35)));
    model.resetHandoffState();
    // After the reset, disallowing Velloran makes the same code 35 fail to qualify. The call
    // returns false and the state stays inactive.
    platform::aidwell::AidwellRestrictions::shared().setVelloranAllowed(false);
    EXPECT_FALSE(model.handoffIfNeeded(rp(35)));
    EXPECT_EQ(model.handoffState.get(), HandoffState::inactive);
}

TEST_F(HandoffStateTest, ResettingAnInactiveStateNotifiesNobody) {
    int notifications = 0;
    auto subscription = model.handoffState.observe([&](HandoffState) { ++notifications; });
    // The state is already inactive, so resetting changes nothing and the observer is not called.
    model.resetHandoffState();
    EXPECT_EQ(notifications, 0);
}

TEST(HandoffPromptTest, IsTheRewritesInstructionsOrNone) {
    TestHandoffModel model;
    // Only an open-ended rewrite with instructions gives a prompt. Without instructions, or in any
    // other mode, the prompt is nullopt.
    model.mode.set(Mode::rewrite(RewriteType::openEnded, "shorter"));
    EXPECT_EQ(model.handoffPrompt(), "shorter");
    model.mode.set(Mode::rewrite(RewriteType::openEnded));
    EXPECT_EQ(model.handoffPrompt(), std::nullopt);
    model.mode.set(Mode::rewrite(RewriteType::friendly));
    EXPECT_EQ(model.handoffPrompt(), std::nullopt);
    model.mode.set(Mode::proofread());
    EXPECT_EQ(model.handoffPrompt(), std::nullopt);
}

TEST(HandoffPromptDeathTest, WithoutAModeStopsTheProcess) {
    TestHandoffModel model;
    // With no mode set, asking for the prompt ends the process with this message.
    EXPECT_DEATH(model.handoffPrompt(), "Checking prompt when mode is nil");
}

TEST(HandoffStateDescriptionTest, NamesBothCases) {
    // description gives a text for each of the two states.
    EXPECT_EQ(description(HandoffState::inactive), "inactive");
    EXPECT_EQ(description(HandoffState::active), "active");
}

}  // namespace
}  // namespace handoff_support_test
}  // namespace penloom
