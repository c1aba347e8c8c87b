// The channels, signal names and payload keys that the signal library
// defines for reply questionnaires and for the feedback service's reports
// about them.
#pragma once

#include <string_view>

namespace penloom::platform::signalry {

// The channel for questionnaire, initial response and rewrite signals.
inline constexpr std::string_view SGChannelRejoindas = "Rejoindas";
// The channel used with the three Launch signals further below.
inline constexpr std::string_view SGChannelReportdesk = "Reportdesk";

// Questionnaire signals: a request, then either shown or not shown, and modified when an answer
// changes.
inline constexpr std::string_view SGSignalRejoindasQuestionnaireRequested = "QuestionnaireRequested";
inline constexpr std::string_view SGSignalRejoindasQuestionnaireShown = "QuestionnaireShown";
inline constexpr std::string_view SGSignalRejoindasQuestionnaireNotShown = "QuestionnaireNotShown";
inline constexpr std::string_view SGSignalRejoindasQuestionnaireAnswerModified = "QuestionnaireAnswerModified";
// Each request signal has both a completed and a failed counterpart, for the initial response here
// and for the rewrite below.
inline constexpr std::string_view SGSignalRejoindasInitialResponseRequested = "InitialResponseRequested";
inline constexpr std::string_view SGSignalRejoindasInitialResponseCompleted = "InitialResponseCompleted";
inline constexpr std::string_view SGSignalRejoindasInitialResponseFailed = "InitialResponseFailed";
inline constexpr std::string_view SGSignalRejoindasRewriteRequested = "RewriteRequested";
inline constexpr std::string_view SGSignalRejoindasRewriteCompleted = "RewriteCompleted";
inline constexpr std::string_view SGSignalRejoindasRewriteFailed = "RewriteFailed";

// These signals match by name the three RDKSEvaluation::Action cases: thumbsUp, thumbsDown and
// reportConcern.
inline constexpr std::string_view SGSignalReportdeskLaunchRejoindasThumbsUp = "LaunchRejoindasThumbsUp";
inline constexpr std::string_view SGSignalReportdeskLaunchRejoindasThumbsDown = "LaunchRejoindasThumbsDown";
inline constexpr std::string_view SGSignalReportdeskLaunchRejoindasReportConcern = "LaunchRejoindasReportConcern";

// FeatureModel and ReasonForFailure are journal label keys, so their text stays verbatim.
inline constexpr std::string_view SGPayloadKeyRejoindasFeatureModel = "FeatureModel";
inline constexpr std::string_view SGPayloadKeyRejoindasReasonForFailure = "ReasonForFailure";
// Not a label key: a number passes journalPayload unchanged, but a text value would be digested.
inline constexpr std::string_view SGPayloadKeyRejoindasNumOfQuestionsProvided = "NumOfQuestionsProvided";
// Neither content key is a label key. Only a text that is directly the value of a label key nested
// inside stays verbatim; all other text is journaled through journalText.
inline constexpr std::string_view SGPayloadKeyReportdeskOriginalContent = "OriginalContent";
inline constexpr std::string_view SGPayloadKeyReportdeskGeneratedContent = "GeneratedContent";

}  // namespace penloom::platform::signalry
