// An analytics reporter for the rewriting tests: it records the reports a
// model makes, by name, with the details the tests check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/basalis/Error.h"
#include "service/PenloomAnalyticsProtocol.h"

namespace penloom::testing {

// Fields that a report's method does not set stay unset, empty or zero, so tests check only the
// fields that the named report fills.
struct AnalyticsReport {
    std::string name;
    std::optional<Mode> mode;
    std::optional<std::string> prompt;          // results requested
    std::optional<platform::basalis::Error> error;  // results failed
    std::optional<std::string> resultText;      // results generated
    std::string modelInfo;                      // results generated; feature model of a hand-off
    Warnings warnings;
    std::optional<bool> isEditable;             // action selected
    std::size_t contextCount = 0;               // action selected
};

// Each override appends exactly one report, named after the method, through add(). Both
// reportResultsGenerated overloads use the same name, and only the detailed one fills modelInfo
// and resultText.
class RecordingAnalytics final : public PenloomAnalyticsProtocol {
public:
    std::vector<AnalyticsReport> reports;

    // Names come in call order, with repeats kept.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& report : reports) result.push_back(report.name);
        return result;
    }
    const AnalyticsReport* last(const std::string& name) const {
        // The scan runs from the back, so it returns the most recent report with that name, or
        // nullptr if there is none. The pointer is valid only until the next report is added.
        for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }

    // These overrides drop their arguments and record only the name.
    void reportButtonTapped(std::string_view) override { add("buttonTapped"); }
    void reportInclusionPolicyChanged(InclusionPolicy) override { add("inclusionPolicyChanged"); }
    void reportSuggestionChosen(std::optional<std::string>, std::optional<std::vector<std::string>>) override {
        add("suggestionChosen");
    }
    void reportAttachmentsModified(std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::int64_t>, std::optional<std::int64_t>,
                                   std::optional<std::string>) override {
        add("attachmentsModified");
    }
    void reportSlotFormShown(const std::vector<Slot>&) override { add("slotFormShown"); }
    void reportSlotFormCompleted(bool, const std::vector<Slot>&) override { add("slotFormCompleted"); }
    void reportResultsRequested(const Mode& mode, std::optional<std::string> prompt, std::optional<std::string>,
                                std::optional<InclusionPolicy>) override {
        // Only the prompt is kept; the other two arguments are dropped.
        add("resultsRequested", mode).prompt = std::move(prompt);
    }
    void reportActionSelected(const Mode& mode, const std::optional<platform::penloom_host::PLContextList>& contexts,
                              bool isEditable) override {
        AnalyticsReport& report = add("actionSelected", mode);
        report.isEditable = isEditable;
        // A missing context list and an empty one both give a count of 0.
        report.contextCount = contexts ? contexts->size() : 0;
    }
    void reportResultsGenerated(const ResultOptions&, const Mode& mode, Warnings warnings) override {
        // This overload ignores the result options, so modelInfo and resultText stay empty.
        add("resultsGenerated", mode).warnings = warnings;
    }
    void reportResultsGenerated(const std::string& modelInfo, const Mode& mode, Warnings warnings,
                                std::optional<std::string> resultText, std::optional<std::string>,
                                std::optional<platform::basalis::PlainValue>,
                                std::optional<platform::basalis::PlainValue>) override {
        AnalyticsReport& report = add("resultsGenerated", mode);
        report.modelInfo = modelInfo;
        report.warnings = warnings;
        report.resultText = std::move(resultText);
    }
    void reportResultsFailed(std::exception_ptr error, const Mode& mode) override {
        // The exception pointer is turned into an Error so tests can inspect it.
        add("resultsFailed", mode).error = platform::basalis::Error::from(error);
    }
    void reportResultsAccepted(std::string_view) override { add("resultsAccepted"); }
    void reportHandoffRequested(const std::string& featureModel, const Mode& mode) override {
        // The feature model is stored in modelInfo, the field this hand-off shares with generated
        // results.
        add("handoffRequested", mode).modelInfo = featureModel;
    }
    void reportHandoffStarted() override { add("handoffStarted"); }

private:
    // A reference to the new report is returned so the caller can fill in its details. Like
    // last(), it is valid only until the next report is added.
    AnalyticsReport& add(std::string name, std::optional<Mode> mode = std::nullopt) {
        AnalyticsReport& report = reports.emplace_back();
        report.name = std::move(name);
        report.mode = std::move(mode);
        return report;
    }
};

}  // namespace penloom::testing
