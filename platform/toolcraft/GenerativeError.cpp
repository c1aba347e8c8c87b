// Descriptions of generative errors.
#include "platform/toolcraft/GenerativeError.h"

#include <utility>

namespace penloom::platform::toolcraft {

namespace {

// Maps each kind to the fixed English text that becomes what(); the user-facing message passed to
// the constructor plays no part in it.
std::string describe(GenerativeError::ErrorType type) {
    using Type = GenerativeError::ErrorType;
    switch (type) {
    case Type::networking: return "The generative request failed on the network.";
    case Type::availability: return "The generative model is not available.";
    case Type::canceled: return "The generative request was cancelled.";
    case Type::authentication: return "The generative request could not be authenticated.";
    case Type::rateLimited: return "The generative request was rate limited.";
    case Type::guardrailViolation: return "The generative request was blocked by a guardrail.";
    case Type::decodingFailure: return "The generated response could not be decoded.";
    case Type::unknown: return "The generative request failed.";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to
    // ErrorType, which then reads like unknown.
    return "The generative request failed.";
}

}  // namespace

// what() comes from the type alone, so two errors of one type share a description even when their
// user-facing messages differ.
GenerativeError::GenerativeError(ErrorType type, std::optional<std::string> userFacingLocalizedMessage)
    : std::runtime_error(describe(type)), type_(type),
      userFacingLocalizedMessage_(std::move(userFacingLocalizedMessage)) {}

// Carries only the description under the localized-description key; the user-facing message and
// the type are not put in the dictionary, the type travelling as errorCode() instead.
basalis::PlainDictionary GenerativeError::errorUserInfo() const {
    return {{std::string(basalis::kLocalizedDescriptionKey), basalis::PlainValue(std::string(what()))}};
}

}  // namespace penloom::platform::toolcraft
