// The platform error object: a domain, a code and a dictionary of user
// information. Thrown errors become one through Error::from: an Error stays
// itself, a BridgeableError gives its own domain, code and user information,
// and any other exception becomes an error of its type's name with code 1.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::basalis {

// User-information keys of the user texts.
inline constexpr std::string_view kLocalizedDescriptionKey = "LocalizedDescription";
inline constexpr std::string_view kLocalizedFailureReasonKey = "LocalizedFailureReason";

// Implemented by thrown error types that know their domain and code.
class BridgeableError {
public:
    virtual ~BridgeableError() = default;
    virtual std::string errorDomain() const = 0;
    virtual std::int64_t errorCode() const = 0;
    virtual PlainDictionary errorUserInfo() const { return {}; }
};

class Error : public std::exception {
public:
    Error(std::string domain, std::int64_t code, PlainDictionary userInfo = {});

    // The error object for any thrown error.
    static Error from(const std::exception& error);
    static Error from(std::exception_ptr error);

    const std::string& domain() const { return domain_; }
    std::int64_t code() const { return code_; }
    const PlainDictionary& userInfo() const { return userInfo_; }

    // The text under kLocalizedDescriptionKey, or a generic sentence naming domain and code.
    std::string localizedDescription() const;
    // The text under kLocalizedFailureReasonKey, if any.
    std::optional<std::string> localizedFailureReason() const;

    // "Error Domain=<domain> Code=<code> "<localized description>"", for logs.
    std::string description() const;
    const char* what() const noexcept override { return description_.c_str(); }

    friend bool operator==(const Error& a, const Error& b) {
        return a.domain_ == b.domain_ && a.code_ == b.code_ && a.userInfo_ == b.userInfo_;
    }

private:
    std::string domain_;
    std::int64_t code_;
    PlainDictionary userInfo_;
    std::string description_;
};

}  // namespace penloom::platform::basalis
