// Turns any error a tool model assigns into the error object the host shows:
// the error's own domain and code, plus the user's title and message and the
// flags that tell the host to ask for re-authentication, that the language is
// not supported, that the input was unsafe, and the error's own description.
// Also the predicates that classify errors of the text-composition client,
// the summarisation client and the tool-schema library. Pure functions.
//
// "Any error" is a thrown value, passed as an exception_ptr; a null pointer
// counts as an error nothing is known about.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basalis/Error.h"

namespace penloom {

// User-information keys the host reads.
inline constexpr std::string_view PLRequireReauthenticationErrorKey = "PLRequireReauthenticationErrorKey";
inline constexpr std::string_view PLUnsupportedLanguageErrorKey = "PLUnsupportedLanguageErrorKey";
inline constexpr std::string_view PLUnsafeInputErrorKey = "PLUnsafeInputErrorKey";
inline constexpr std::string_view PLInternalDescriptionErrorKey = "PLInternalDescriptionErrorKey";

struct ErrorTitleAndMessage {
    std::string title;
    std::optional<std::string> message;
    bool operator==(const ErrorTitleAndMessage&) const = default;
};

// The error as a platform error object: an Error stays itself, the errors of
// the platform clients keep their domain and code, anything else is bridged by
// the platform's rule.
platform::basalis::Error bridgedError(const std::exception_ptr& error);

// The thrown value's own localized description.
std::string localizedDescription(const std::exception_ptr& error);

ErrorTitleAndMessage errorTitleAndMessage(const std::exception_ptr& error);

// The error object handed to the host: domain and code of bridgedError, the
// title and message under the localized description and failure reason keys,
// the three flags when they hold, and the error's own description.
platform::basalis::Error makePresentableError(const std::exception_ptr& error);

bool requiresReauthentication(const std::exception_ptr& error);
bool requiresReauthentication(const platform::basalis::Error& error);
bool isUnsupportedLanguageError(const std::exception_ptr& error);
bool isUnsupportedLanguageError(const platform::basalis::Error& error);
bool isUnsafeInputError(const std::exception_ptr& error);
bool isUnsafeInputError(const platform::basalis::Error& error);
// Text-composition failures that composition with the external provider may handle.
bool isHandoffError(const std::exception_ptr& error);
bool isHandoffError(const platform::basalis::Error& error);
// Instructions the local engine declined with its own reason ("cannot
// translate"): composition runs on the same engine and could do no better.
bool isDeclinedWithReason(const platform::basalis::Error& error);
bool isSensitiveContentError(const std::exception_ptr& error);
bool isSensitiveContentError(const platform::basalis::Error& error);

}  // namespace penloom
