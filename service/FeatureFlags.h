// The feature-flag keys the service asks the flag library about. Callers ask
// at the moment they need the answer, e.g.
// `isFeatureEnabled(Penloom(Penloom::Velloran_Streaming))`; nothing is cached.
#pragma once

#include <string_view>

#include "platform/flagbook/FlagbookKey.h"

namespace penloom {

// Domain "Penloom"; each feature name is the case's own name.
class Penloom final : public platform::flagbook::FlagbookKey {
public:
    enum Case {
        Panel_TelvoOS = 0,
        Panel_TablettaOS = 1,
        Panel_DeskaOS = 2,
        OpenEndedAdjustmentV2_FollowUp = 3,
        Velloran = 4,
        Velloran_PersonalInfoSearch = 5,
        Velloran_PromptEntryView = 6,
        Velloran_SlotFill = 7,
        Velloran_PopoverAdjustment = 8,
        Velloran_Streaming = 9,
        Velloran_FullScreen_SceneHosting = 10,
        CustomQuestionnaireEntry = 11,
        AlternateQuestionnaire_DeskaOS = 12,
        AlternateQuestionnaire_TablettaOS = 13,
        FeedbackFCSBehavior = 14,
        Formatting_v2 = 15,
    };
    static constexpr int caseCount = 16;

    // Registers the domain's built-in values the first time a key is made.
    Penloom(Case feature);
    Case feature() const { return feature_; }

    std::string_view domain() const override;
    std::string_view featureName() const override;

private:
    Case feature_;
};

// Domain "Viewdeck": the declarative toolkit's look, which switches sizes,
// insets and paddings of the panel.
class Viewdeck final : public platform::flagbook::FlagbookKey {
public:
    enum Case { lumawave = 0 };

    Viewdeck(Case feature) : feature_(feature) {}
    Case feature() const { return feature_; }

    std::string_view domain() const override;
    std::string_view featureName() const override;

private:
    Case feature_;
};

}  // namespace penloom
