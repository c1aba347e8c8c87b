// Domains and feature names of the service's feature-flag keys.
#include "service/FeatureFlags.h"

#include <array>

#include "platform/flagbook/Flagbook.h"
#include "service/FatalError.h"

namespace penloom {
namespace {

constexpr std::array<std::string_view, Penloom::caseCount> kPenloomFeatureNames{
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

}  // namespace

Penloom::Penloom(Case feature) : feature_(feature) {
    // An answer that none of a question's options says ("Thursday morning"
    // to "Are you free on Tuesday?", an allergy to "Any dietary needs?")
    // would otherwise be lost, so the questionnaire rows offer one of the
    // user's own unless the override file turns it off.
    static const bool registered = [] {
        platform::flagbook::registerDefault("Penloom", "CustomQuestionnaireEntry", true);
        return true;
    }();
    (void)registered;
}

std::string_view Penloom::domain() const { return "Penloom"; }

std::string_view Penloom::featureName() const {
    const auto index = static_cast<std::size_t>(feature_);
    if (index >= kPenloomFeatureNames.size()) fatalError("unknown Penloom feature");
    return kPenloomFeatureNames[index];
}

std::string_view Viewdeck::domain() const { return "Viewdeck"; }

std::string_view Viewdeck::featureName() const {
    switch (feature_) {
    case lumawave: return "Lumawave";
    }
    fatalError("unknown Viewdeck feature");
}

}  // namespace penloom
