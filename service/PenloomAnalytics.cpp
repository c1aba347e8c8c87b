// Payloads, logs and sending of the Penloom usage signals.
#include "service/PenloomAnalytics.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/rephraser/RephraserError.h"
#include "platform/signalry/SGSignalAnalytics.h"
#include "platform/signalry/SignalryConstants.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"

namespace penloom {
namespace {

using nlohmann::json;
using namespace platform::signalry;

// Keys and values of this reporter's own (beyond the signal library's constants).
constexpr std::string_view kSignalTransparencyUIModified = "TransparencyUIModified";
// These names go to sendSignal beside the library's SGSignal constants, so renaming one changes
// the signal the analytics channel receives.
constexpr std::string_view kSignalSuggestionChosen = "SuggestionChosen";
constexpr std::string_view kSignalAttachmentsModified = "AttachmentsModified";
constexpr std::string_view kSignalSlotFormShown = "SlotFormShown";
constexpr std::string_view kSignalSlotFormCompleted = "SlotFormCompleted";
constexpr std::string_view kSignalHandoffRequested = "HandoffRequested";
constexpr std::string_view kSignalHandoffStarted = "HandoffStarted";

// These are payload keys. FeatureModel carries the model-info text, and Warnings carries the array
// built by warningList.
constexpr std::string_view kKeyFeatureModel = "FeatureModel";
constexpr std::string_view kKeyWarnings = "Warnings";
constexpr std::string_view kKeyIsEditable = "IsEditable";
constexpr std::string_view kKeyInclusionPolicy = "InclusionPolicy";
constexpr std::string_view kKeyPrompt = "Prompt";
constexpr std::string_view kKeySystemPrompt = "SystemPrompt";
constexpr std::string_view kKeySuggestions = "Suggestions";
constexpr std::string_view kKeyNumImagesAttached = "NumImagesAttached";
constexpr std::string_view kKeyNumFilesAttached = "NumFilesAttached";
constexpr std::string_view kKeyNumImagesRemoved = "NumImagesRemoved";
constexpr std::string_view kKeyNumFilesRemoved = "NumFilesRemoved";
constexpr std::string_view kKeySlotID = "SlotID";
constexpr std::string_view kKeySlotList = "SlotList";
constexpr std::string_view kKeySlotsUpdated = "SlotsUpdated";
constexpr std::string_view kKeySlotsAndResponses = "SlotsAndResponses";
constexpr std::string_view kKeySlot = "Slot";
constexpr std::string_view kKeySlotType = "SlotType";
constexpr std::string_view kKeyResponse = "Response";
constexpr std::string_view kKeyInputTextTokenCount = "InputTextTokenCount";
constexpr std::string_view kKeyOutputTextTokenCount = "OutputTextTokenCount";

// Unspecified is the failure reason when there is no error or the error has a foreign domain.
// Generic is used for an assistant-domain code outside 1 to 15.
constexpr std::string_view kValueUnspecified = "Unspecified";
constexpr std::string_view kValueGeneric = "Generic";

// Failure reasons of the text-composition client's codes 1 to 15.
constexpr std::array<std::string_view, 15> kTextCompositionFailureReasons{
    "RPTextCompositionAssistantInsufficientTextError",
    "RPTextCompositionAssistantUnsupportedLanguageError",
    "RPTextCompositionAssistantModelExecutionError",
    "RPTextCompositionAssistantUnsupportedDocumentTypeError",
    "RPTextCompositionAssistantTextCompositionCalculationAbandonedError",
    "RPTextCompositionAssistantUnsupportedRewritingTypeError",
    "RPTextCompositionAssistantMalformedOutputError",
    "RPTextCompositionAssistantCancellationError",
    "RPTextCompositionAssistantRangeError",
    "RPTextCompositionAssistantInvalidTokenError",
    "RPTextCompositionAssistantInvalidModelError",
    "RPTextCompositionAssistantInvalidPromptError",
    "RPTextCompositionAssistantInvalidModelOutputError",
    "RPTextCompositionAssistantMissingInstructionsError",
    "RPTextCompositionAssistantBlockedInstructionsError",
};

// This is the payload spelling of a policy; anything other than selectedText reports AllText.
std::string_view inclusionPolicyValue(InclusionPolicy policy) {
    return policy == InclusionPolicy::selectedText ? "SelectedText" : "AllText";
}

// This is the enum case's own spelling, used only in log lines and kept apart from the payload
// value above.
std::string_view inclusionPolicyCaseName(InclusionPolicy policy) {
    return policy == InclusionPolicy::selectedText ? "selectedText" : "allText";
}

// An enum value outside the three cases falls back to ShortText after the switch.
std::string_view slotTypeValue(SlotDataType type) {
    switch (type) {
    case SlotDataType::shortText: return "ShortText";
    case SlotDataType::longText: return "LongText";
    case SlotDataType::photo: return "Photo";
    }
    return "ShortText";
}

// The array is empty when no warning is set and keeps input before output. With both flags set it
// is ["InputContentWarning", "OutputContentWarning"].
json warningList(Warnings warnings) {
    json list = json::array();
    if (warnings.contains(Warnings::inputContentWarning())) list.push_back("InputContentWarning");
    if (warnings.contains(Warnings::outputContentWarning())) list.push_back("OutputContentWarning");
    return list;
}

// The mode's title as the log shows it.
std::string modeTitle(const Mode& mode) { return mode.localizedTitle(); }

// This concatenates the plain text of each context's range. Null contexts are skipped, and a
// missing list gives the empty string.
std::string inputText(const std::optional<platform::penloom_host::PLContextList>& contexts) {
    std::string text;
    if (!contexts) return text;
    for (const auto& context : *contexts) {
        if (!context) continue;
        const auto& attributed = context->attributedText();
        const auto range = context->range();
        // The bound is tested as length <= total - location only after location <= total holds, so
        // the unsigned subtraction cannot wrap. For example, location 5 and length 10 in a
        // 12-character text fail the test, and the whole text is appended after an error log line.
        if (range.location <= attributed.length() && range.length <= attributed.length() - range.location) {
            text += attributed.attributedSubstring(range).plainString();
        } else {
            penloomAnalyticsLogger().error("context.range (%ld, %ld out of bounds (%ld!",
                                           static_cast<long>(range.location), static_cast<long>(range.length),
                                           static_cast<long>(attributed.length()));
            text += attributed.plainString();
        }
    }
    return text;
}

// This is used only for the log. A missing list prints [], and the items a and b print ["a", "b"].
std::string quotedList(const std::optional<std::vector<std::string>>& items) {
    if (!items) return "[]";
    std::vector<std::string> quoted;
    for (const auto& item : *items) quoted.push_back(fmt::format("\"{}\"", item));
    return fmt::format("[{}]", fmt::join(quoted, ", "));
}

// Each slot gets one log line with its name, query and response, so every format passed here must
// take exactly three string arguments.
void logSlots(std::string_view format, const std::vector<Slot>& slots) {
    for (const Slot& slot : slots) penloomAnalyticsLogger().info(format, slot.name, slot.query, slot.response);
}

}  // namespace

// The identifier is optional; without it, every signal is sent with no identifier.
PenloomAnalytics::PenloomAnalytics(std::optional<platform::basalis::Uuid> analyticsUUID)
    : analyticsUUID_(std::move(analyticsUUID)) {
    penloomAnalyticsLogger().info("PenloomAnalytics init");
}

// Every report goes through here onto the Penloom channel, and the UUID is turned into its string
// form on each send.
void PenloomAnalytics::send(std::string_view signal, std::optional<json> payload) const {
    std::optional<std::string> identifier;
    if (analyticsUUID_) identifier = analyticsUUID_->string();
    SGSignalAnalytics::sendSignal(signal, SGChannelPenloom, std::move(identifier), std::move(payload));
}

// Non-rewrite modes map by case, and proofread mode shares the proofreading-review value with the
// proofread rewrite. Rewrites map by type, with literal strings for Index, Compose, Rejoinda and
// SummaryTransform. A rewrite type outside the switch falls back to the magic-rewrite value.
std::string_view PenloomAnalytics::featureDetails(const Mode& mode) {
    switch (mode.kind()) {
    case Mode::Case::index: return "Index";
    case Mode::Case::proofread: return SGPayloadValuePenloomFeatureDetailsProofreadingReview;
    case Mode::Case::compose: return "Compose";
    case Mode::Case::rejoinda: return "Rejoinda";
    case Mode::Case::rewrite: break;
    }
    switch (mode.asRewrite()->type) {
    case RewriteType::magic: return SGPayloadValuePenloomFeatureDetailsMagicRewrite;
    case RewriteType::proofread: return SGPayloadValuePenloomFeatureDetailsProofreadingReview;
    case RewriteType::concise: return SGPayloadValuePenloomFeatureDetailsConciseTone;
    case RewriteType::friendly: return SGPayloadValuePenloomFeatureDetailsFriendlyTone;
    case RewriteType::professional: return SGPayloadValuePenloomFeatureDetailsProfessionalTone;
    case RewriteType::openEnded: return SGPayloadValuePenloomFeatureDetailsOpenEndedTone;
    case RewriteType::summary: return "SummaryTransform";
    case RewriteType::keyPoints: return SGPayloadValuePenloomFeatureDetailsTakeawaysTransform;
    case RewriteType::list: return SGPayloadValuePenloomFeatureDetailsBulletsTransform;
    case RewriteType::table: return SGPayloadValuePenloomFeatureDetailsTablesTransform;
    }
    return SGPayloadValuePenloomFeatureDetailsMagicRewrite;
}

// Only errors bridged into the text-composition assistant's domain get a specific name. For
// example, code 3 gives the table's third entry, ModelExecutionError, while code 0, a negative
// code or 16 gives Generic.
std::string_view PenloomAnalytics::failureReason(const std::exception_ptr& error) {
    if (!error) return kValueUnspecified;
    const platform::basalis::Error bridged = bridgedError(error);
    if (bridged.domain() != platform::rephraser::RPTextCompositionAssistantErrorDomain) return kValueUnspecified;
    const std::int64_t code = bridged.code();
    // The assistant's codes are one-based, hence the index code - 1.
    if (code >= 1 && code <= static_cast<std::int64_t>(kTextCompositionFailureReasons.size())) {
        return kTextCompositionFailureReasons[static_cast<std::size_t>(code - 1)];
    }
    return kValueGeneric;
}

// The interaction type is marked private in the log but is sent unchanged in the payload.
void PenloomAnalytics::reportButtonTapped(std::string_view interactionType) {
    penloomAnalyticsLogger().info("reportButtonTapped: interactionType: %{private}s", interactionType);
    send(SGSignalPenloomButtonTapped, json{{SGPayloadKeyPenloomInteractionType, interactionType}});
}

// The log shows the enum case name (allText/selectedText), while the payload carries
// AllText/SelectedText.
void PenloomAnalytics::reportInclusionPolicyChanged(InclusionPolicy inclusionPolicy) {
    penloomAnalyticsLogger().info("reportInclusionPolicyChanged: inclusionPolicy: %{private}s",
                                  inclusionPolicyCaseName(inclusionPolicy));
    send(kSignalTransparencyUIModified, json{{kKeyInclusionPolicy, inclusionPolicyValue(inclusionPolicy)}});
}

// Missing arguments print as nil in the log and are left out of the payload. A call with both
// missing still sends an empty JSON object rather than no payload.
void PenloomAnalytics::reportSuggestionChosen(std::optional<std::string> suggestionPrompt,
                                              std::optional<std::vector<std::string>> suggestions) {
    penloomAnalyticsLogger().info("reportSuggestionChosen: suggestionPrompt: %{sensitive}s suggestions: %{sensitive}s",
                                  suggestionPrompt.value_or("nil"), quotedList(suggestions));
    json payload = json::object();
    if (suggestionPrompt) payload[kKeyPrompt] = *suggestionPrompt;
    if (suggestions) payload[kKeySuggestions] = *suggestions;
    send(kSignalSuggestionChosen, std::move(payload));
}

void PenloomAnalytics::reportAttachmentsModified(std::optional<std::int64_t> numSelectedPhotos,
                                                 std::optional<std::int64_t> numSelectedFiles,
                                                 std::optional<std::int64_t> numRemovedPhotos,
                                                 std::optional<std::int64_t> numRemovedFiles,
                                                 std::optional<std::string> slotID) {
    // The log prints each missing count as 0 while the payload omits it, so only the payload tells
    // a missing count from a real zero.
    penloomAnalyticsLogger().info(
        "reportAttachmentsModified: numSelectedPhotos: %{private}ld numSelectedFiles: %{private}ld "
        "numRemovedPhotos: %{private}ld numRemovedFiles: %{private}ld slotID: %{sensitive}s",
        numSelectedPhotos.value_or(0), numSelectedFiles.value_or(0), numRemovedPhotos.value_or(0),
        numRemovedFiles.value_or(0), slotID.value_or("nil"));
    json payload = json::object();
    if (numSelectedPhotos) payload[kKeyNumImagesAttached] = *numSelectedPhotos;
    if (numSelectedFiles) payload[kKeyNumFilesAttached] = *numSelectedFiles;
    if (numRemovedPhotos) payload[kKeyNumImagesRemoved] = *numRemovedPhotos;
    if (numRemovedFiles) payload[kKeyNumFilesRemoved] = *numRemovedFiles;
    if (slotID) payload[kKeySlotID] = *slotID;
    send(kSignalAttachmentsModified, std::move(payload));
}

// The payload lists only slot names; queries and responses go only to the log, marked sensitive.
void PenloomAnalytics::reportSlotFormShown(const std::vector<Slot>& slots) {
    penloomAnalyticsLogger().info("reportSlotFormShown");
    logSlots("reportSlotFormShown: slot: %{sensitive}s query: %{sensitive}s response: %{sensitive}s", slots);
    json list = json::array();
    for (const Slot& slot : slots) list.push_back(json{{kKeySlot, slot.name}});
    send(kSignalSlotFormShown, json{{kKeySlotList, std::move(list)}});
}

// Unlike the shown form, the completed form sends each slot's type and response along with its
// name, plus whether any slot was updated.
void PenloomAnalytics::reportSlotFormCompleted(bool slotsUpdated, const std::vector<Slot>& slots) {
    penloomAnalyticsLogger().info("reportSlotFormCompleted: slotsUpdated: %{bool,private}d", slotsUpdated);
    logSlots("reportSlotFormCompleted: slot: %{sensitive}s query: %{sensitive}s response: %{sensitive}s", slots);
    json list = json::array();
    for (const Slot& slot : slots) {
        list.push_back(json{{kKeySlot, slot.name}, {kKeySlotType, slotTypeValue(slot.dataType)}, {kKeyResponse, slot.response}});
    }
    send(kSignalSlotFormCompleted, json{{kKeySlotsUpdated, slotsUpdated}, {kKeySlotsAndResponses, std::move(list)}});
}

// The feature details are always sent; the prompt, system prompt and inclusion policy appear in
// the payload only when given.
void PenloomAnalytics::reportResultsRequested(const Mode& mode, std::optional<std::string> prompt,
                                              std::optional<std::string> systemPrompt,
                                              std::optional<InclusionPolicy> inclusionPolicy) {
    penloomAnalyticsLogger().info("reportResultsRequested: mode: %{private}s", modeTitle(mode));
    json payload{{SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)}};
    if (prompt) payload[kKeyPrompt] = *prompt;
    if (systemPrompt) payload[kKeySystemPrompt] = *systemPrompt;
    if (inclusionPolicy) payload[kKeyInclusionPolicy] = inclusionPolicyValue(*inclusionPolicy);
    send(SGSignalPenloomResultsRequested, std::move(payload));
}

// The input text is the concatenation of every context's range, sent in full together with whether
// the host text is editable.
void PenloomAnalytics::reportActionSelected(const Mode& mode,
                                            const std::optional<platform::penloom_host::PLContextList>& contexts,
                                            bool isEditable) {
    penloomAnalyticsLogger().info("reportActionSelected: mode: %{private}s", modeTitle(mode));
    send(SGSignalPenloomActionSelected, json{{SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)},
                                             {SGPayloadKeyPenloomInputText, inputText(contexts)},
                                             {kKeyIsEditable, isEditable}});
}

// The model info, prompt locale and token counts are read from the result options; a missing
// locale or count leaves its key out of the payload.
void PenloomAnalytics::reportResultsGenerated(const ResultOptions& resultOptions, const Mode& mode,
                                              Warnings warnings) {
    // The model-info text is computed once and used in both the second log line and the payload.
    const std::string modelInfo = resultOptions.modelInfo();
    penloomAnalyticsLogger().info("reportResultsGenerated: resultOptions: %{sensitive}s mode: %{private}s",
                                  platform::basalis::PlainValue(resultOptions.values()).description(),
                                  modeTitle(mode));
    penloomAnalyticsLogger().info("reportResultsGenerated: modelInfo: %{sensitive}s mode: %{private}s", modelInfo,
                                  modeTitle(mode));
    json payload{{kKeyFeatureModel, modelInfo},
                 {SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)},
                 {kKeyWarnings, warningList(warnings)}};
    if (auto language = resultOptions.modelPromptLocale()) payload[SGPayloadKeyPenloomInputLanguage] = *language;
    if (auto count = resultOptions.promptTokenCount()) payload[kKeyInputTextTokenCount] = toJson(*count);
    if (auto count = resultOptions.outputTokenCount()) payload[kKeyOutputTextTokenCount] = toJson(*count);
    send(SGSignalPenloomResultsGenerated, std::move(payload));
}

// This overload is for callers that hold a model-info text instead of result options. It can also
// send the result text, and each optional argument that is missing leaves its key out.
void PenloomAnalytics::reportResultsGenerated(const std::string& modelInfo, const Mode& mode, Warnings warnings,
                                              std::optional<std::string> resultText,
                                              std::optional<std::string> inputLanguage,
                                              std::optional<platform::basalis::PlainValue> inputTokenCount,
                                              std::optional<platform::basalis::PlainValue> outputTokenCount) {
    penloomAnalyticsLogger().info("reportResultsGenerated: modelInfo: %{sensitive}s mode: %{private}s", modelInfo,
                                  modeTitle(mode));
    json payload{{kKeyFeatureModel, modelInfo},
                 {SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)},
                 {kKeyWarnings, warningList(warnings)}};
    if (resultText) payload[SGPayloadKeyPenloomResultText] = *resultText;
    if (inputLanguage) payload[SGPayloadKeyPenloomInputLanguage] = *inputLanguage;
    if (inputTokenCount) payload[kKeyInputTextTokenCount] = toJson(*inputTokenCount);
    if (outputTokenCount) payload[kKeyOutputTextTokenCount] = toJson(*outputTokenCount);
    send(SGSignalPenloomResultsGenerated, std::move(payload));
}

// A null error is logged as None and reported with the failure reason Unspecified.
void PenloomAnalytics::reportResultsFailed(std::exception_ptr error, const Mode& mode) {
    const std::string description = error ? localizedDescription(error) : "None";
    penloomAnalyticsLogger().info("reportResultsFailed: error: %{sensitive}s mode: %{private}s", description,
                                  modeTitle(mode));
    send(SGSignalPenloomResultsFailed, json{{SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)},
                                            {SGPayloadKeyPenloomFailureReason, failureReason(error)}});
}

void PenloomAnalytics::reportResultsAccepted(std::string_view interactionType) {
    penloomAnalyticsLogger().info("reportResultsAccepted: interactionType: %{private}@", interactionType);
    send(SGSignalPenloomResultsAccepted, json{{SGPayloadKeyPenloomInteractionType, interactionType}});
}

// The feature model is the caller's model-info text, and the mode supplies the feature details.
void PenloomAnalytics::reportHandoffRequested(const std::string& featureModel, const Mode& mode) {
    penloomAnalyticsLogger().info("reportHandoffRequested: mode: %{private}s", modeTitle(mode));
    send(kSignalHandoffRequested,
         json{{kKeyFeatureModel, featureModel}, {SGPayloadKeyPenloomFeatureDetails, featureDetails(mode)}});
}

void PenloomAnalytics::reportHandoffStarted() {
    penloomAnalyticsLogger().info("reportHandoffStarted");
    // This signal is sent with no payload at all, unlike the reports above, which always send a
    // JSON object.
    send(kSignalHandoffStarted, std::nullopt);
}

}  // namespace penloom
