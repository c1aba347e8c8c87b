// A reporter that only records the attachment reports it receives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "service/PenloomAnalyticsProtocol.h"

namespace penloom::testing {

// One attachment report as received. Each count is optional, so a test can tell a kind that was
// not reported (nullopt) from one reported as zero, as when every picked item was attached
// already. The defaulted == compares all five fields, which lets tests compare whole lists of
// reports.
struct AttachmentReport {
    std::optional<std::int64_t> photosAdded, filesAdded, photosRemoved, filesRemoved;
    std::optional<std::string> slotID;
    bool operator==(const AttachmentReport&) const = default;
};

// Only attachment reports are kept, in a plain vector. Every other report is a gmock method with
// no expectation set, so such calls are accepted with gmock's warning about uninteresting calls,
// and their arguments are not kept.
class AnalyticsRecorder : public PenloomAnalyticsProtocol {
public:
    // Public and in call order, for direct comparison with an expected list.
    std::vector<AttachmentReport> attachmentReports;

    void reportAttachmentsModified(std::optional<std::int64_t> photosAdded, std::optional<std::int64_t> filesAdded,
                                   std::optional<std::int64_t> photosRemoved,
                                   std::optional<std::int64_t> filesRemoved,
                                   std::optional<std::string> slotID) override {
        attachmentReports.push_back({photosAdded, filesAdded, photosRemoved, filesRemoved, std::move(slotID)});
    }

    MOCK_METHOD(void, reportButtonTapped, (std::string_view), (override));
    MOCK_METHOD(void, reportInclusionPolicyChanged, (InclusionPolicy), (override));
    MOCK_METHOD(void, reportSuggestionChosen, (std::optional<std::string>, std::optional<std::vector<std::string>>),
                (override));
    MOCK_METHOD(void, reportSlotFormShown, (const std::vector<Slot>&), (override));
    MOCK_METHOD(void, reportSlotFormCompleted, (bool, const std::vector<Slot>&), (override));
    MOCK_METHOD(void, reportResultsRequested,
                (const Mode&, std::optional<std::string>, std::optional<std::string>, std::optional<InclusionPolicy>),
                (override));
    MOCK_METHOD(void, reportActionSelected,
                (const Mode&, const std::optional<platform::penloom_host::PLContextList>&, bool), (override));
    MOCK_METHOD(void, reportResultsGenerated, (const ResultOptions&, const Mode&, Warnings), (override));
    // Two overloads share this name; gmock tells them apart by their parameter lists.
    MOCK_METHOD(void, reportResultsGenerated,
                (const std::string&, const Mode&, Warnings, std::optional<std::string>, std::optional<std::string>,
                 std::optional<platform::basalis::PlainValue>, std::optional<platform::basalis::PlainValue>),
                (override));
    MOCK_METHOD(void, reportResultsFailed, (std::exception_ptr, const Mode&), (override));
    MOCK_METHOD(void, reportResultsAccepted, (std::string_view), (override));
    MOCK_METHOD(void, reportHandoffRequested, (const std::string&, const Mode&), (override));
    MOCK_METHOD(void, reportHandoffStarted, (), (override));
};

}  // namespace penloom::testing
