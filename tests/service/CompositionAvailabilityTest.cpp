// Composition availability from the models' and the provider's answers, with
// the lines it logs and the queries it makes.
#include "service/CompositionAvailability.h"

#include <gtest/gtest.h>

#include "platform/allylink/AllylinkProvider.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/oslog/LogCapture.h"
#include "platform/oslog/LogStore.h"

namespace penloom {
namespace {

namespace cognigate = platform::cognigate;
using cognigate::CognigateAvailability;
using cognigate::PartnerAvailability;
using cognigate::RestrictionInfo;
using cognigate::RestrictionReason;
using cognigate::UnavailabilityInfo;
using cognigate::UnavailabilityReason;

// Availability answers and the provider are reset before each test, and private data is enabled so
// the reasons appear verbatim in captured log lines.
class CompositionAvailabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        CognigateAvailability::reset();
        platform::allylink::AllylinkProvider::reset();
        platform::oslog::LogStore::setPrivateDataEnabled(true);
    }
    void TearDown() override {
        platform::oslog::LogStore::setPrivateDataEnabled(false);
        CognigateAvailability::reset();
    }

    // Sets only the "penloom.compose" use case; the second use case keeps whatever the reset left.
    static void setModels(cognigate::Availability availability) {
        CognigateAvailability::setAvailability("penloom.compose", std::move(availability));
    }
    static void setPartner(cognigate::Availability availability) {
        CognigateAvailability::setPartner(PartnerAvailability{std::move(availability)});
    }

    // Collects the log lines written during the test so their text, category and level can be
    // checked.
    platform::oslog::LogCapture capture;
};

// With the reset answers and no partner, the models are available, nothing is logged and exactly
// two availability queries are made.
TEST_F(CompositionAvailabilityTest, AvailableModelsWithoutAPartnerAreAvailable) {
    CognigateAvailability::setPartner(std::nullopt);
    EXPECT_TRUE(isComposeModelsAvailable());
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_EQ(CognigateAvailability::queryCount(), 2u);
}

// Making only the second use case unavailable is enough to make the models unavailable.
TEST_F(CompositionAvailabilityTest, BothUseCasesAreAsked) {
    CognigateAvailability::setAvailability("penloom.composeRecentsSummaries",
                                           UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}});
    EXPECT_FALSE(isComposeModelsAvailable());
}

// Of the partner restrictions, only a disabled use case makes the models unavailable; a
// network-country restriction does not.
TEST_F(CompositionAvailabilityTest, APartnerRestrictedForAnotherReasonKeepsThemAvailable) {
    setPartner(RestrictionInfo{{RestrictionReason::useCaseDoesNotAllowCurrentIPCountryCode}});
    EXPECT_TRUE(isComposeModelsAvailable());
}

TEST_F(CompositionAvailabilityTest, APartnerDisabledForTheUseCaseMakesThemUnavailable) {
    setPartner(RestrictionInfo{{RestrictionReason::useCaseDisabled}});
    EXPECT_FALSE(isComposeModelsAvailable());
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"isComposeModelsAvailable: partner restricted with info = reasons: "
                                        "[useCaseDisabled],  setting available to false"}));
}

// A partner unavailable in the user's region makes the models unavailable, and the log line goes
// out at the default level in the "Default" category.
TEST_F(CompositionAvailabilityTest, APartnerUnavailableInTheUsersRegionMakesThemUnavailable) {
    setPartner(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}});
    EXPECT_FALSE(isComposeModelsAvailable());
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"isComposeModelsAvailable: partner unavailable,  setting available to false, "
                                        "info = reasons: [useCaseDoesNotAllowUserLocaleRegion]"}));
    EXPECT_EQ(capture.entries()[0].category, "Default");
    EXPECT_EQ(capture.entries()[0].level, platform::oslog::LogLevel::Default);
}

// Restricted models are unavailable even while the partner is left at its reset answer.
TEST_F(CompositionAvailabilityTest, RestrictedModelsAreUnavailableWhateverThePartner) {
    setModels(RestrictionInfo{{RestrictionReason::policyLimited}});
    EXPECT_FALSE(isComposeModelsAvailable());
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"isComposeModelsAvailable: restricted, info = reasons: [policyLimited]"}));
}

// An unknown answer is logged at fault level, unlike the plain unavailable answer logged before
// it.
TEST_F(CompositionAvailabilityTest, UnavailableAndUnknownModelsAreUnavailable) {
    setModels(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowCurrentIPCountryCode}});
    EXPECT_FALSE(isComposeModelsAvailable());
    setModels(cognigate::UnknownAvailability{});
    EXPECT_FALSE(isComposeModelsAvailable());
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message,
              "isComposeModelsAvailable: unavailable, info = reasons: [useCaseDoesNotAllowCurrentIPCountryCode]");
    EXPECT_EQ(entries[1].message, "isComposeModelsAvailable: @unknown default");
    EXPECT_EQ(entries[1].level, platform::oslog::LogLevel::Fault);
}

// A partner restriction for a disabled use case does not disable composition, it stops after one
// query and it gives no region text.
TEST_F(CompositionAvailabilityTest, APartnerRestrictedForAnotherReasonIsNotDisabledAndNotAskedAgain) {
    setPartner(RestrictionInfo{{RestrictionReason::useCaseDisabled}});
    EXPECT_FALSE(isComposeDisabled());
    EXPECT_EQ(CognigateAvailability::queryCount(), 1u);
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"isComposeDisabled: partner restricted, info = reasons: [useCaseDisabled]"}));
    EXPECT_EQ(composeRegionUnavailableText(), std::nullopt);
}

// A network-country restriction on the partner disables composition, the reverse of how the same
// restriction affects model availability.
TEST_F(CompositionAvailabilityTest, APartnerRestrictedForTheNetworkCountryIsDisabled) {
    setPartner(RestrictionInfo{{RestrictionReason::useCaseDoesNotAllowCurrentIPCountryCode}});
    EXPECT_TRUE(isComposeDisabled());
}

// An unavailable partner is queried twice here, and the network-country reason yields the region
// text shown to the person.
TEST_F(CompositionAvailabilityTest, APartnerUnavailableForTheNetworkCountryIsDisabledWithTheRegionText) {
    setPartner(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowCurrentIPCountryCode}});
    EXPECT_TRUE(isComposeDisabled());
    EXPECT_EQ(CognigateAvailability::queryCount(), 2u);
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"isComposeDisabled: partner unavailable, info = reasons: "
                                                            "[useCaseDoesNotAllowCurrentIPCountryCode]"}));
    EXPECT_EQ(composeRegionUnavailableText(), "Loom Partner isn\u2019t available in this region.");
}

// An unavailable user region, an available partner and no partner at all all leave composition
// enabled with no region text.
TEST_F(CompositionAvailabilityTest, OtherPartnerAnswersAreNotDisabled) {
    setPartner(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}});
    EXPECT_FALSE(isComposeDisabled());
    setPartner(cognigate::Available{});
    EXPECT_FALSE(isComposeDisabled());
    CognigateAvailability::setPartner(std::nullopt);
    EXPECT_FALSE(isComposeDisabled());
    EXPECT_EQ(composeRegionUnavailableText(), std::nullopt);
}

// Each call asks again, so a changed answer takes effect on the very next call.
TEST_F(CompositionAvailabilityTest, NothingIsCached) {
    EXPECT_TRUE(isComposeModelsAvailable());
    setModels(RestrictionInfo{{RestrictionReason::policyLimited}});
    EXPECT_FALSE(isComposeModelsAvailable());
    setModels(cognigate::Available{});
    EXPECT_TRUE(isComposeModelsAvailable());
}

}  // namespace
}  // namespace penloom
