// Errors of the summarisation client: domain `DBSummarizationClientErrorDomain`
// with an integer code; sensitive content is told by its own flag.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom::platform::draftbench {

inline constexpr std::string_view DBSummarizationClientErrorDomain = "DBSummarizationClientErrorDomain";

// Bridges to the platform error object with its domain, code and description.
class SummarizationClientError : public std::runtime_error, public basalis::BridgeableError {
public:
    enum class Code : int {
        inferenceFailed = 1,
        modelUnavailable = 2,
        inputTooShort = 3,
        inputTooLong = 4,
        cancelled = 5,
        sensitiveContent = 1001,
        unsupportedLanguage = 1002,
    };

    explicit SummarizationClientError(Code code);
    SummarizationClientError(Code code, const std::string& description);

    static constexpr std::string_view domain() { return DBSummarizationClientErrorDomain; }
    Code summarizationCode() const { return code_; }
    int code() const { return static_cast<int>(code_); }
    // True when the input or the summary was classified as sensitive content.
    bool isSensitiveContentError() const { return code_ == Code::sensitiveContent; }
    std::string localizedDescription() const { return what(); }

    std::string errorDomain() const override { return std::string(domain()); }
    std::int64_t errorCode() const override { return code(); }
    basalis::PlainDictionary errorUserInfo() const override;

private:
    Code code_;
};

}  // namespace penloom::platform::draftbench
