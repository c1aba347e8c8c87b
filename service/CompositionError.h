// The composition tool's own failures. Thrown by the composition model;
// error presentation gives `mdmDisabled` its own message. Each case bridges
// to its code in the domain named after the composition model's nested type,
// with no user information: the message of a generic failure is for logs and
// never becomes the error's description.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom {

class CompositionError : public std::runtime_error, public platform::basalis::BridgeableError {
public:
    enum class Case : int { generic = 0, reverted = 1, modelUnavailable = 2, mdmDisabled = 3 };

    static constexpr std::string_view kDomain = "PenloomViewService.CompositionModel.CompositionError";

    static CompositionError generic(std::string message) { return CompositionError(Case::generic, std::move(message)); }
    static CompositionError reverted() { return CompositionError(Case::reverted, std::nullopt); }
    static CompositionError modelUnavailable() { return CompositionError(Case::modelUnavailable, std::nullopt); }
    static CompositionError mdmDisabled() { return CompositionError(Case::mdmDisabled, std::nullopt); }

    Case errorCase() const { return case_; }
    // The text of a generic error.
    const std::optional<std::string>& message() const { return message_; }
    std::string localizedDescription() const { return what(); }

    std::string errorDomain() const override { return std::string(kDomain); }
    std::int64_t errorCode() const override { return static_cast<std::int64_t>(case_); }
    platform::basalis::PlainDictionary errorUserInfo() const override;

private:
    CompositionError(Case errorCase, std::optional<std::string> message);

    Case case_;
    std::optional<std::string> message_;
};

}  // namespace penloom
