// From a chat-completions failure to each client's error.
#include "platform/chatcompletions/ErrorMapping.h"

#include <optional>

#include "platform/chatcompletions/ChatCompletionError.h"
#include "platform/chatcompletions/ModelServerLogger.h"
#include "platform/dispatch/CancellationError.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::chatcompletions {

namespace {

using Kind = ChatCompletionError::Kind;

// A short fixed label per kind, so the log can show the kind publicly while the server's message
// stays private.
std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::unreachable: return "unreachable";
    case Kind::timedOut: return "timed out";
    case Kind::rateLimited: return "rate limited";
    case Kind::refused: return "refused";
    case Kind::unauthorized: return "unauthorized";
    case Kind::serverFailed: return "server failed";
    case Kind::malformedAnswer: return "malformed answer";
    case Kind::cancelled: return "cancelled";
    }
    // Reached only for a value outside the listed enumerators.
    return "failed";
}

// The failure in a client's domain, logged once; a task's cancellation is kept as it is.
template <class Convert>
std::exception_ptr converted(std::exception_ptr error, Convert convert) {
    // A null pointer passes through as null, and a cancellation is returned untouched so callers
    // still see the task being cancelled rather than a client failure.
    if (!error || dispatch::isCancellation(error)) return error;
    // Rethrowing is how the dynamic type is found. Only ChatCompletionError is logged; the other
    // branches convert without logging.
    try {
        std::rethrow_exception(error);
    } catch (const ChatCompletionError& failure) {
        // The server's words may quote the person's text: private.
        modelServerLogger().error("Model server request failed (%{public}s): %s", std::string(kindName(failure.kind())),
                                  std::string(failure.what()));
        return convert(failure.kind(), failure.what());
    } catch (const std::exception& other) {
        // Any other std::exception is treated as a malformed answer, keeping its message.
        return convert(Kind::malformedAnswer, other.what());
    } catch (...) {
        // A thrown non-exception gets a fixed message, since there is no text to keep.
        return convert(Kind::malformedAnswer, "The model server's answer could not be used.");
    }
}

}  // namespace

// Unreachable and timed out become networkUnavailable, and refusals become contentPolicyViolation.
// Rate limits, authorisation and server failures all become modelExecution.
std::exception_ptr asRephraserError(std::exception_ptr error) {
    using rephraser::RephraserError;
    using Code = rephraser::RephraserErrorCode;
    return converted(std::move(error), [](Kind kind, const std::string& message) {
        // Starts at modelExecution, so a kind value outside the switch still maps to something.
        Code code = Code::modelExecution;
        switch (kind) {
        case Kind::unreachable:
        case Kind::timedOut: code = Code::networkUnavailable; break;
        case Kind::refused: code = Code::contentPolicyViolation; break;
        case Kind::malformedAnswer: code = Code::malformedOutput; break;
        case Kind::cancelled: code = Code::cancellation; break;
        case Kind::rateLimited:
        case Kind::unauthorized:
        case Kind::serverFailed: code = Code::modelExecution; break;
        }
        // The reason was logged above; the person is told which peer failed.
        if (kind == Kind::unreachable) {
            // For an unreachable server the fixed description replaces the message; every other
            // kind keeps the server's message.
            return std::make_exception_ptr(RephraserError(code, std::string(rephraser::kModelServerUnreachableDescription)));
        }
        return std::make_exception_ptr(RephraserError(code, message));
    });
}

// Unreachable, timed out, rate limited and unauthorized all read as modelUnavailable here, while
// server failures and malformed answers are inferenceFailed. The message is kept for every kind.
std::exception_ptr asSummarizationError(std::exception_ptr error) {
    using draftbench::SummarizationClientError;
    using Code = SummarizationClientError::Code;
    return converted(std::move(error), [](Kind kind, const std::string& message) {
        // Default for a kind value the switch does not list.
        Code code = Code::inferenceFailed;
        switch (kind) {
        case Kind::unreachable:
        case Kind::timedOut:
        case Kind::rateLimited:
        case Kind::unauthorized: code = Code::modelUnavailable; break;
        case Kind::refused: code = Code::sensitiveContent; break;
        case Kind::cancelled: code = Code::cancelled; break;
        case Kind::serverFailed:
        case Kind::malformedAnswer: code = Code::inferenceFailed; break;
        }
        return std::make_exception_ptr(SummarizationClientError(code, message));
    });
}

std::exception_ptr asGenerativeError(std::exception_ptr error) {
    using toolcraft::GenerativeError;
    using Type = GenerativeError::ErrorType;
    // The message parameter is ignored: only the kind selects the error type.
    return converted(std::move(error), [](Kind kind, const std::string&) {
        // Stays unknown for serverFailed and for any kind value not listed.
        Type type = Type::unknown;
        switch (kind) {
        case Kind::unreachable:
        case Kind::timedOut: type = Type::networking; break;
        case Kind::rateLimited: type = Type::rateLimited; break;
        case Kind::refused: type = Type::guardrailViolation; break;
        case Kind::unauthorized: type = Type::authentication; break;
        case Kind::malformedAnswer: type = Type::decodingFailure; break;
        case Kind::cancelled: type = Type::canceled; break;
        case Kind::serverFailed: type = Type::unknown; break;
        }
        // The server's words are not the user-facing message: that one is
        // shown as the provider's own reply.
        return std::make_exception_ptr(GenerativeError(type));
    });
}

}  // namespace penloom::platform::chatcompletions
