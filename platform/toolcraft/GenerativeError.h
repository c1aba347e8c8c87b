// The generative error of the tool-schema library: a failure of a generative
// request with its kind and, sometimes, a message meant for the user.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom::platform::toolcraft {

class GenerativeError : public std::runtime_error, public basalis::BridgeableError {
public:
    enum class ErrorType : int {
        networking = 1,
        availability = 2,
        canceled = 3,
        authentication = 4,
        rateLimited = 5,
        guardrailViolation = 6,
        decodingFailure = 7,
        unknown = 8,
    };

    explicit GenerativeError(ErrorType type, std::optional<std::string> userFacingLocalizedMessage = std::nullopt);

    // A generative error bridges to this domain with the raw value of its type as the code.
    static constexpr std::string_view domain() { return "Toolcraft.GenerativeError"; }
    ErrorType type() const { return type_; }
    int code() const { return static_cast<int>(type_); }
    const std::optional<std::string>& userFacingLocalizedMessage() const { return userFacingLocalizedMessage_; }
    std::string localizedDescription() const { return what(); }

    std::string errorDomain() const override { return std::string(domain()); }
    std::int64_t errorCode() const override { return code(); }
    basalis::PlainDictionary errorUserInfo() const override;

private:
    ErrorType type_;
    std::optional<std::string> userFacingLocalizedMessage_;
};

}  // namespace penloom::platform::toolcraft
