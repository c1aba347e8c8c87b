// The feature-flag keys: their domains and feature names are what the flag
// store and its override file are keyed by.
#include "service/FeatureFlags.h"

#include <gtest/gtest.h>

#include "platform/flagbook/Flagbook.h"

#include <string>
#include <vector>

namespace penloom {
namespace {

TEST(FeatureFlagsTest, PenloomFeatureNamesAreTheCaseNames) {
    const std::vector<std::string> names{
        "Panel_TelvoOS",
        "Panel_TablettaOS",
        "Panel_DeskaOS",
        "OpenEndedAdjustmentV2_FollowUp",
        "Velloran",
        "Velloran_PersonalInfoSearch",
        "Velloran_PromptEntryView",
        "Velloran_SlotFill",
        "Velloran_PopoverAdjustment",
        "Velloran_Streaming",
        "Velloran_FullScreen_SceneHosting",
        "CustomQuestionnaireEntry",
        "AlternateQuestionnaire_DeskaOS",
        "AlternateQuestionnaire_TablettaOS",
        "FeedbackFCSBehavior",
        "Formatting_v2",
    };
    ASSERT_EQ(names.size(), static_cast<std::size_t>(Penloom::caseCount));
    for (int index = 0; index < Penloom::caseCount; ++index) {
        const Penloom key(static_cast<Penloom::Case>(index));
        SCOPED_TRACE(index);
        EXPECT_EQ(key.domain(), "Penloom");
        EXPECT_EQ(key.featureName(), names[index]);
    }
    EXPECT_EQ(Penloom(Penloom::AlternateQuestionnaire_DeskaOS).featureName(), "AlternateQuestionnaire_DeskaOS");
    EXPECT_EQ(Penloom(Penloom::Formatting_v2).featureName(), "Formatting_v2");
}

TEST(FeatureFlagsTest, ViewdeckLumawave) {
    const Viewdeck key(Viewdeck::lumawave);
    EXPECT_EQ(key.domain(), "Viewdeck");
    EXPECT_EQ(key.featureName(), "Lumawave");
}

// The flag store is keyed by the texts, so an override written by name (as in
// the override file) reaches the caller that asks with the key.
TEST(FeatureFlagsTest, KeysReachTheFlagStoreByDomainAndName) {
    using platform::flagbook::isFeatureEnabled;
    using platform::flagbook::ScopedFeatureOverride;
    {
        ScopedFeatureOverride streaming("Penloom", "Velloran_Streaming", true);
        ScopedFeatureOverride lumawave("Viewdeck", "Lumawave", true);
        EXPECT_TRUE(isFeatureEnabled(Penloom(Penloom::Velloran_Streaming)));
        EXPECT_TRUE(isFeatureEnabled(Viewdeck(Viewdeck::lumawave)));
    }
    ScopedFeatureOverride off("Penloom", "Velloran_Streaming", false);
    EXPECT_FALSE(isFeatureEnabled(Penloom(Penloom::Velloran_Streaming)));
}

// An answer none of the options says must not be lost: the rows offer one of
// the user's own unless it is turned off.
TEST(FeatureFlagsTest, QuestionnaireRowsTakeAnAnswerOfTheUsersOwnByDefault) {
    using platform::flagbook::isFeatureEnabled;
    EXPECT_TRUE(isFeatureEnabled(Penloom(Penloom::CustomQuestionnaireEntry)));
    platform::flagbook::ScopedFeatureOverride off("Penloom", "CustomQuestionnaireEntry", false);
    EXPECT_FALSE(isFeatureEnabled(Penloom(Penloom::CustomQuestionnaireEntry)));
}

}  // namespace
}  // namespace penloom
