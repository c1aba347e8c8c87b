// The availability stand-in: how configured answers combine over use cases
// and languages, and the partner entry.
#include "platform/cognigate/CognigateAvailability.h"

#include <gtest/gtest.h>

namespace penloom::platform::cognigate {
namespace {

// The configured answers, the partner and the query count live in static state shared by every
// test in the process. Resetting both before and after each test keeps one test's settings out of
// the next.
class CognigateAvailabilityTest : public ::testing::Test {
protected:
    void SetUp() override { CognigateAvailability::reset(); }
    void TearDown() override { CognigateAvailability::reset(); }

    // The language defaults to any, so the plain queries ask without a specific language.
    static CognigateAvailability query(std::vector<std::string> useCases,
                                       LanguageOption language = LanguageOption::any()) {
        return CognigateAvailability::current({std::move(useCases), std::move(language)});
    }
};

TEST_F(CognigateAvailabilityTest, UnconfiguredUseCasesAreAvailableWithAnAvailablePartner) {
    // With nothing configured, both use cases and the partner answer Available.
    const auto answer = query({"a", "b"});
    EXPECT_EQ(answer.availability, Availability(Available{}));
    ASSERT_TRUE(answer.partner);
    EXPECT_EQ(answer.partner->availability, Availability(Available{}));
}

TEST_F(CognigateAvailabilityTest, TheFirstUseCaseThatIsNotAvailableDecides) {
    CognigateAvailability::setAvailability("b", RestrictionInfo{{RestrictionReason::policyLimited}});
    CognigateAvailability::setAvailability(
        "c", UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}});
    // The use cases are scanned in order and "a", never configured, counts as available. For {a,
    // b, c}, b's restriction is returned before c is reached. For {c, b}, c's unavailability wins
    // instead.
    EXPECT_EQ(query({"a", "b", "c"}).availability,
              Availability(RestrictionInfo{{RestrictionReason::policyLimited}}));
    EXPECT_EQ(query({"c", "b"}).availability,
              Availability(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowUserLocaleRegion}}));
    EXPECT_EQ(query({"a"}).availability, Availability(Available{}));
}

TEST_F(CognigateAvailabilityTest, ALanguageEntryAnswersOnlyForThatLanguage) {
    // The entry is stored for "fr" only. Asking for "de" or for any language falls back to the
    // default Available.
    CognigateAvailability::setAvailability("a", UnknownAvailability{}, LanguageOption::specific("fr"));
    EXPECT_EQ(query({"a"}, LanguageOption::specific("fr")).availability, Availability(UnknownAvailability{}));
    EXPECT_EQ(query({"a"}, LanguageOption::specific("de")).availability, Availability(Available{}));
    EXPECT_EQ(query({"a"}).availability, Availability(Available{}));
}

TEST_F(CognigateAvailabilityTest, PartnerCanBeChangedOrRemovedAndQueriesAreCounted) {
    CognigateAvailability::setPartner(PartnerAvailability{RestrictionInfo{{RestrictionReason::useCaseDisabled}}});
    EXPECT_EQ(query({"a"}).partner->availability,
              Availability(RestrictionInfo{{RestrictionReason::useCaseDisabled}}));
    CognigateAvailability::setPartner(std::nullopt);
    EXPECT_FALSE(query({"a"}).partner);
    // Only the two current() calls are counted; the setPartner calls are not.
    EXPECT_EQ(CognigateAvailability::queryCount(), 2u);
    CognigateAvailability::reset();
    EXPECT_EQ(CognigateAvailability::queryCount(), 0u);
    // reset also puts back the default partner that setPartner(nullopt) removed.
    EXPECT_TRUE(query({"a"}).partner);
}

TEST_F(CognigateAvailabilityTest, DescriptionsNameTheReasons) {
    EXPECT_EQ(describe(Available{}), "available");
    // The reasons appear in the order given, in brackets and separated by commas.
    EXPECT_EQ(describe(RestrictionInfo{{RestrictionReason::policyLimited,
                                        RestrictionReason::useCaseDisabled}}),
              "restricted(reasons: [policyLimited, useCaseDisabled])");
    EXPECT_EQ(describe(UnavailabilityInfo{{UnavailabilityReason::useCaseDoesNotAllowCurrentIPCountryCode}}),
              "unavailable(reasons: [useCaseDoesNotAllowCurrentIPCountryCode])");
    EXPECT_EQ(describe(UnknownAvailability{}), "unknown");
}

}  // namespace
}  // namespace penloom::platform::cognigate
