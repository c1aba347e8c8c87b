// The error of the attachment manager's own failures; its message is also
// its localized description.
#pragma once

#include <cstdint>
#include <string>

#include "platform/basalis/Error.h"

namespace penloom {

class AttachmentError : public std::exception, public platform::basalis::BridgeableError {
public:
    explicit AttachmentError(std::string errorDescription) : errorDescription(std::move(errorDescription)) {}

    std::string errorDescription;

    std::string localizedDescription() const { return errorDescription; }
    std::string description() const { return errorDescription; }
    const char* what() const noexcept override { return errorDescription.c_str(); }

    std::string errorDomain() const override;
    std::int64_t errorCode() const override { return 1; }
    platform::basalis::PlainDictionary errorUserInfo() const override;
};

}  // namespace penloom
