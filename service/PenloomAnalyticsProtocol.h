// The report operations of the Penloom tools' usage analytics. Models hold a
// reporter as an optional reference of this interface; without one they send
// nothing. No operation returns anything or fails.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/PlainValue.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "service/InclusionPolicy.h"
#include "service/Mode.h"
#include "service/ResultOptions.h"
#include "service/Slot.h"
#include "service/Warnings.h"

namespace penloom {

class PenloomAnalyticsProtocol {
public:
    virtual ~PenloomAnalyticsProtocol() = default;

    virtual void reportButtonTapped(std::string_view interactionType) = 0;
    virtual void reportInclusionPolicyChanged(InclusionPolicy inclusionPolicy) = 0;
    virtual void reportSuggestionChosen(std::optional<std::string> suggestionPrompt,
                                        std::optional<std::vector<std::string>> suggestions) = 0;
    virtual void reportAttachmentsModified(std::optional<std::int64_t> numSelectedPhotos,
                                           std::optional<std::int64_t> numSelectedFiles,
                                           std::optional<std::int64_t> numRemovedPhotos,
                                           std::optional<std::int64_t> numRemovedFiles,
                                           std::optional<std::string> slotID) = 0;
    virtual void reportSlotFormShown(const std::vector<Slot>& slots) = 0;
    virtual void reportSlotFormCompleted(bool slotsUpdated, const std::vector<Slot>& slots) = 0;
    virtual void reportResultsRequested(const Mode& mode, std::optional<std::string> prompt,
                                        std::optional<std::string> systemPrompt,
                                        std::optional<InclusionPolicy> inclusionPolicy) = 0;
    virtual void reportActionSelected(const Mode& mode,
                                      const std::optional<platform::penloom_host::PLContextList>& contexts,
                                      bool isEditable) = 0;
    // With the option dictionary that came with a result.
    virtual void reportResultsGenerated(const ResultOptions& resultOptions, const Mode& mode, Warnings warnings) = 0;
    // With the model-information text and what the tool kept of the result.
    virtual void reportResultsGenerated(const std::string& modelInfo, const Mode& mode, Warnings warnings,
                                        std::optional<std::string> resultText,
                                        std::optional<std::string> inputLanguage,
                                        std::optional<platform::basalis::PlainValue> inputTokenCount,
                                        std::optional<platform::basalis::PlainValue> outputTokenCount) = 0;
    // A null error reports an unspecified failure.
    virtual void reportResultsFailed(std::exception_ptr error, const Mode& mode) = 0;
    virtual void reportResultsAccepted(std::string_view interactionType) = 0;
    virtual void reportHandoffRequested(const std::string& featureModel, const Mode& mode) = 0;
    virtual void reportHandoffStarted() = 0;
};

}  // namespace penloom
