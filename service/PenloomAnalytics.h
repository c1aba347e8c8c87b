// Turns the events of the Penloom tools into usage signals on the Penloom
// channel, tagged with the analytics identifier the host gave the connection.
// Each report logs the event, builds a payload of fixed keys and values and
// sends one signal; nothing is kept and nothing comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/basalis/Uuid.h"
#include "service/PenloomAnalyticsProtocol.h"

namespace penloom {

class PenloomAnalytics : public PenloomAnalyticsProtocol {
public:
    explicit PenloomAnalytics(std::optional<platform::basalis::Uuid> analyticsUUID);

    const std::optional<platform::basalis::Uuid>& analyticsUUID() const { return analyticsUUID_; }

    void reportButtonTapped(std::string_view interactionType) override;
    void reportInclusionPolicyChanged(InclusionPolicy inclusionPolicy) override;
    void reportSuggestionChosen(std::optional<std::string> suggestionPrompt,
                                std::optional<std::vector<std::string>> suggestions) override;
    void reportAttachmentsModified(std::optional<std::int64_t> numSelectedPhotos,
                                   std::optional<std::int64_t> numSelectedFiles,
                                   std::optional<std::int64_t> numRemovedPhotos,
                                   std::optional<std::int64_t> numRemovedFiles,
                                   std::optional<std::string> slotID) override;
    void reportSlotFormShown(const std::vector<Slot>& slots) override;
    void reportSlotFormCompleted(bool slotsUpdated, const std::vector<Slot>& slots) override;
    void reportResultsRequested(const Mode& mode, std::optional<std::string> prompt,
                                std::optional<std::string> systemPrompt,
                                std::optional<InclusionPolicy> inclusionPolicy) override;
    void reportActionSelected(const Mode& mode, const std::optional<platform::penloom_host::PLContextList>& contexts,
                              bool isEditable) override;
    void reportResultsGenerated(const ResultOptions& resultOptions, const Mode& mode, Warnings warnings) override;
    void reportResultsGenerated(const std::string& modelInfo, const Mode& mode, Warnings warnings,
                                std::optional<std::string> resultText, std::optional<std::string> inputLanguage,
                                std::optional<platform::basalis::PlainValue> inputTokenCount,
                                std::optional<platform::basalis::PlainValue> outputTokenCount) override;
    void reportResultsFailed(std::exception_ptr error, const Mode& mode) override;
    void reportResultsAccepted(std::string_view interactionType) override;
    void reportHandoffRequested(const std::string& featureModel, const Mode& mode) override;
    void reportHandoffStarted() override;

    // The feature-details value of a mode; a rewrite's instructions play no part.
    static std::string_view featureDetails(const Mode& mode);
    // The failure-reason value of an error (null: none).
    static std::string_view failureReason(const std::exception_ptr& error);

private:
    void send(std::string_view signal, std::optional<nlohmann::json> payload) const;

    std::optional<platform::basalis::Uuid> analyticsUUID_;
};

}  // namespace penloom
