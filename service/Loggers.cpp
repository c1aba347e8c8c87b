// Lazily created loggers; function-local statics give the thread-safe
// one-time creation.
#include "service/Loggers.h"

#include <string>

namespace penloom {
namespace {

using platform::oslog::Logger;

// Every product logger shares productIdentifier as its subsystem and differs only by category, so
// the category string is what separates these loggers' lines when the log is filtered.
Logger makeProductLogger(std::string_view category) {
    return Logger(std::string(productIdentifier), std::string(category));
}

}  // namespace

const Logger& defaultLogger() {
    // Each accessor's static is built on the first call and then returned by reference for the
    // rest of the process, so callers may keep the reference.
    static const Logger logger = makeProductLogger("Default");
    return logger;
}

const Logger& viewServiceLogger() {
    static const Logger logger = makeProductLogger("View service");
    return logger;
}

const Logger& rejoindaLogger() {
    static const Logger logger = makeProductLogger("Rejoinda");
    return logger;
}

const Logger& rejoindaAnalyticsLogger() {
    static const Logger logger = makeProductLogger("RejoindaAnalytics");
    return logger;
}

const Logger& penloomAnalyticsLogger() {
    static const Logger logger = makeProductLogger("PenloomAnalytics");
    return logger;
}

const Logger& textAssistantLogger() {
    // This logger is not built through makeProductLogger. Its subsystem is analyticsLogSubsystem,
    // so its lines sit with the signposts rather than under the product's own categories.
    static const Logger logger(std::string(analyticsLogSubsystem), "TextAssistant");
    return logger;
}

const Logger& feedbackLogger() {
    static const Logger logger = makeProductLogger("Feedback");
    return logger;
}

const Logger& userInfoSearchLogger() {
    static const Logger logger = makeProductLogger("UserInfoSearch");
    return logger;
}

const Logger& compositionModelLogger() {
    static const Logger logger = makeProductLogger("CompositionModel");
    return logger;
}

const Logger& proofreadModelLogger() {
    static const Logger logger = makeProductLogger("ProofreadModel");
    return logger;
}

const Logger& rewriteModelLogger() {
    static const Logger logger = makeProductLogger("RewriteModel");
    return logger;
}

}  // namespace penloom
