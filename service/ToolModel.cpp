// Processing mirror, error path, content warnings, request options and the
// availability check shared by every tool model.
#include "service/ToolModel.h"

#include "platform/basalis/LocalizedString.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserOptionKeys.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
namespace {

namespace host = platform::penloom_host;
namespace cognigate = platform::cognigate;

// Localized once, on first use, and reused for every content-warning call.
const std::string& contentWarningMessage() {
    static const std::string message =
        platform::basalis::localized("Penloom aren\u2019t designed to work with this type of content.");
    return message;
}

}  // namespace

ToolModel::ToolModel() {
    // Runs on every set, changed or not. The host hears the new value only when a delegate exists
    // and answers setIsProcessing:, but processingDidChange runs either way.
    processing.onEverySet([this](bool oldValue, bool newValue) {
        if (auto delegate = delegateAnswering(host::kSetIsProcessing)) delegate->setIsProcessing(newValue);
        processingDidChange(oldValue);
    });
    inputWarningDismissed.onEverySet([this](bool oldValue, bool newValue) {
        // Acts only on the change from false to true. Setting it to true again, or setting it to
        // false, does nothing here.
        if (oldValue || !newValue) return;
        didDismissInputWarning();
        // Without a stored error, or with one already shown, the dismissal ends here and the host
        // gets no error.
        if (!error_.get() || showingError.get()) return;
        // endPenloomWithError: is required of the host, so it is sent without asking.
        if (auto delegate = penloomDelegate.lock()) delegate->endPenloomWithError(*error_.get());
        showingError.set(true);
    });
}

// Null when the weak delegate has expired or when it does not answer the selector, so callers can
// skip optional host calls with one test.
std::shared_ptr<host::PLPenloomDelegate_Internal> ToolModel::delegateAnswering(std::string_view selector) const {
    auto delegate = penloomDelegate.lock();
    if (delegate && delegate->respondsToSelector(selector)) return delegate;
    return nullptr;
}

void ToolModel::setError(std::exception_ptr error) {
    // A null pointer clears the stored error. Otherwise the exception is turned into the
    // presentable host error.
    error_.set(error ? std::optional(makePresentableError(error)) : std::nullopt);
    // While the input warning shows, the error is only stored. The dismissal handler in the
    // constructor sends it later.
    if (!error_.get() || showingError.get() || isShowingInputWarning()) return;
    // A copy: the tool's end may store another error.
    const platform::basalis::Error stored = *error_.get();
    end(false, stored, nullptr);
    // Set after end, so while it stays true neither a later setError nor the dismissal handler
    // ends the session again.
    showingError.set(true);
}

void ToolModel::setWarnings(Warnings newWarnings) { storeWarnings(newWarnings, false); }

// The test uses the warnings stored before this call, so the host is asked only when the input bit
// arrives while no warning shows and none was dismissed.
void ToolModel::storeWarnings(Warnings newWarnings, bool notifyWhenEqual) {
    if (presentsContentWarningInHost() && newWarnings.contains(Warnings::inputContentWarning()) &&
        !isShowingInputWarning() && !inputWarningDismissed.get()) {
        if (auto delegate = delegateAnswering(host::kShowContentWarningWithTitle)) {
            delegate->showContentWarningWithTitle(std::nullopt, contentWarningMessage());
        }
    }
    // warnings_ notifies on every set, so an equal value is only stored when asked to.
    if (notifyWhenEqual || newWarnings != warnings_.get()) warnings_.set(newWarnings);
}

bool ToolModel::isShowingInputWarning() const {
    return !showingError.get() && warnings_.get().contains(Warnings::inputContentWarning()) &&
           !inputWarningDismissed.get();
}

void ToolModel::setIsShowingInputWarning(bool showing) {
    // Works on a copy of the stored set, and storeWarnings then stores it with notification
    // forced.
    Warnings updated = warnings_.get();
    if (showing) {
        updated.insert(Warnings::inputContentWarning());
        // Observers hear of it even when the bit was already set.
        storeWarnings(updated, true);
    } else {
        updated.remove(Warnings::inputContentWarning());
        storeWarnings(updated, true);
        // Recorded only after the bit is cleared, so the dismissal handler runs with the input
        // warning already gone from the stored warnings.
        inputWarningDismissed.set(true);
    }
}

platform::basalis::PlainDictionary ToolModel::assistantOptions() const {
    using namespace platform::rephraser;
    platform::basalis::PlainDictionary options;
    const std::optional<std::int32_t>& pid = auditedHostPID.get();
    // The app-process key is always present: null when the host process is unknown.
    options.emplace(RPTextCompositionAssistantOptionKeyAppProcessIdentifier,
                    pid ? platform::basalis::PlainValue(*pid) : platform::basalis::PlainValue(nullptr));
    // With pid 412 both keys hold 412. With no pid only the app-process key is present, holding
    // null.
    if (pid) options.emplace(RPTextCompositionAssistantOptionKeyProcessIdentifier, *pid);
    return options;
}

void ToolModel::checkGenerativeModelAvailability() {
    // Availability is asked for the product's own use case, in any language.
    const auto answer = cognigate::CognigateAvailability::current(
        {{std::string(productIdentifier)}, cognigate::LanguageOption::any()});
    const auto* restricted = std::get_if<cognigate::RestrictionInfo>(&answer.availability);
    // Any answer that is not a restriction returns without throwing.
    if (!restricted) return;
    // The policy limit is tested first, so when both reasons are given, the policyLimited error is
    // the one thrown. Neither error carries a description.
    if (restricted->reasons.contains(cognigate::RestrictionReason::policyLimited)) {
        throw platform::basalis::Error(std::string(productIdentifier),
                                       static_cast<std::int64_t>(ServiceErrorCode::policyLimited));
    }
    if (restricted->reasons.contains(cognigate::RestrictionReason::regionalSafetyAssetPendingUpdate)) {
        throw platform::basalis::Error(std::string(productIdentifier),
                                       static_cast<std::int64_t>(ServiceErrorCode::regionalSafetyAssetPending));
    }
}

}  // namespace penloom
