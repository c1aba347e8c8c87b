// The channel, signal names, payload keys and payload values that the signal
// library defines for the Penloom channel.
#pragma once

#include <string_view>

namespace penloom::platform::signalry {

// The channel argument of SGSignalAnalytics::sendSignal for every signal named below.
inline constexpr std::string_view SGChannelPenloom = "Penloom";

// Signal names, passed as the name argument of sendSignal together with SGChannelPenloom.
inline constexpr std::string_view SGSignalPenloomButtonTapped = "ButtonTapped";
inline constexpr std::string_view SGSignalPenloomResultsRequested = "ResultsRequested";
inline constexpr std::string_view SGSignalPenloomActionSelected = "ActionSelected";
inline constexpr std::string_view SGSignalPenloomResultsGenerated = "ResultsGenerated";
inline constexpr std::string_view SGSignalPenloomResultsFailed = "ResultsFailed";
inline constexpr std::string_view SGSignalPenloomResultsAccepted = "ResultsAccepted";

// InteractionType and FeatureDetails are in the journal's label key list, so text values under
// them are journaled verbatim.
inline constexpr std::string_view SGPayloadKeyPenloomInteractionType = "InteractionType";
inline constexpr std::string_view SGPayloadKeyPenloomFeatureDetails = "FeatureDetails";
// InputText is not a label key, so its text is journaled only through basalis::journalText.
inline constexpr std::string_view SGPayloadKeyPenloomInputText = "InputText";
// InputLanguage is a label key, so the language text stays readable in signals.jsonl.
inline constexpr std::string_view SGPayloadKeyPenloomInputLanguage = "InputLanguage";
// ResultText is not a label key, so a generated result is journaled through journalText like the
// input.
inline constexpr std::string_view SGPayloadKeyPenloomResultText = "ResultText";
// FailureReason is a label key, so the failure text is kept verbatim.
inline constexpr std::string_view SGPayloadKeyPenloomFailureReason = "FailureReason";

// The value paired with the InteractionType key.
inline constexpr std::string_view SGPayloadValuePenloomInteractionTypeCopy = "Copy";
// Values paired with the FeatureDetails key; because that key is a label key, they stay as written
// in the journal.
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsMagicRewrite = "MagicRewrite";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsProofreadingReview = "ProofreadingReview";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsConciseTone = "ConciseTone";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsFriendlyTone = "FriendlyTone";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsProfessionalTone = "ProfessionalTone";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsOpenEndedTone = "OpenEndedTone";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsTakeawaysTransform = "TakeawaysTransform";
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsBulletsTransform = "BulletsTransform";
// The last of the FeatureDetails values; adding one needs no journal change, since FeatureDetails
// is already a label key.
inline constexpr std::string_view SGPayloadValuePenloomFeatureDetailsTablesTransform = "TablesTransform";

}  // namespace penloom::platform::signalry
