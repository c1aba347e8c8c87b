// The observable base of the tool models (proofreading, rewriting,
// composition, questionnaire): what every tool shares with the host. It holds
// the host delegate, the audited host process, the tool's mode and contexts,
// the processing state the host mirrors, the error path that turns a failure
// into the host's error and ends the session (at most once in the model's
// life), and the content-warning flags with the host's content-warning call.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/basalis/Error.h"
#include "platform/basalis/PlainValue.h"
#include "platform/changewatch/Observed.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "service/Mode.h"
#include "service/Warnings.h"

namespace penloom {

class ToolModel {
public:
    virtual ~ToolModel() = default;
    ToolModel(const ToolModel&) = delete;
    ToolModel& operator=(const ToolModel&) = delete;

    // The controller; every host call of the tool goes through it. Not observed.
    std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> penloomDelegate;
    // The host's process identifier, as the connection's audit token gives it.
    platform::changewatch::Observed<std::optional<std::int32_t>> auditedHostPID;
    platform::changewatch::Observed<bool> includesTextListMarkersInInlineResults{false};
    platform::changewatch::Observed<std::optional<Mode>> mode;
    // The host text contexts of the running session.
    platform::changewatch::Observed<std::optional<platform::penloom_host::PLContextList>> contexts;
    // Whether a request is running. Every set, changed or not, is sent to the
    // host with setIsProcessing: and then reported to processingDidChange.
    platform::changewatch::Observed<bool> processing{false};
    // Whether the stored error has been handed to the host.
    platform::changewatch::Observed<bool> showingError{false};
    // Whether the user dismissed the input content warning. Its first set to
    // true calls didDismissInputWarning and sends a held-back error.
    platform::changewatch::Observed<bool> inputWarningDismissed{false};

    // The last error, as the presentable error object the host receives.
    const std::optional<platform::basalis::Error>& error() const { return error_.get(); }
    // Stores the error (a null pointer stores none), notifying even when it is
    // equal, and ends the session with it unless an error was already shown
    // or the input warning is showing (then it waits for the dismissal).
    void setError(std::exception_ptr error);
    void setError(const platform::basalis::Error& error) { setError(std::make_exception_ptr(error)); }

    const Warnings& warnings() const { return warnings_.get(); }
    // Asks the host to show the input content warning when the input bit
    // newly shows (see the .cpp), then stores the warnings.
    void setWarnings(Warnings warnings);

    // True exactly when no error is shown, the input bit is set and the
    // warning was not dismissed.
    bool isShowingInputWarning() const;
    // true sets the input bit; false clears it and records the dismissal.
    void setIsShowingInputWarning(bool showing);

    // Whether the host shows the input content warning for this tool.
    virtual bool presentsContentWarningInHost() const { return true; }
    // Called after every set of `processing` with the value before the set.
    virtual void processingDidChange(bool oldValue) { (void)oldValue; }
    virtual void didDismissInputWarning() {}
    // Ends the tool's host session. `accepted`: the user's answer (false also
    // when an error ended it), none when the session closed without one.
    virtual void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                     std::function<void()> completion) = 0;
    // The option dictionary every request to the text-composition client starts from.
    virtual platform::basalis::PlainDictionary assistantOptions() const;

    // Throws the service's policyLimited or regionalSafetyAssetPending error
    // when the product's generative models are restricted for those reasons.
    static void checkGenerativeModelAvailability();

protected:
    ToolModel();

    // The delegate, when there is one and it answers `selector`.
    std::shared_ptr<platform::penloom_host::PLPenloomDelegate_Internal> delegateAnswering(
        std::string_view selector) const;

private:
    void storeWarnings(Warnings warnings, bool notifyWhenEqual);

    platform::changewatch::AlwaysObserved<std::optional<platform::basalis::Error>> error_;
    platform::changewatch::AlwaysObserved<Warnings> warnings_;
};

}  // namespace penloom
