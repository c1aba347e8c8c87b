// The model of the proofreading tool. A pass opens a host session, asks the
// host for its text contexts, lets the text-composition client choose the
// range it will review in each, streams the review and sends every grammar
// correction to the host as a suggestion, batch by batch; the host marks them
// in its own text. Afterwards the model keeps one review state per suggestion,
// exchanges every state change with the host and moves the review backwards
// and forwards through the pending suggestions. It never edits the host's text.
// Main-thread confined; owned through a shared_ptr.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <asio/awaitable.hpp>

#include "platform/basalis/Error.h"
#include "platform/basalis/Uuid.h"
#include "platform/changewatch/Observed.h"
#include "platform/dispatch/Task.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/rephraser/ReviewStreamElement.h"
#include "service/HandoffSupport.h"
#include "service/Mode.h"
#include "service/PenloomAnalyticsProtocol.h"

namespace penloom {

class ProofreadingModel : public HandoffSupport, public std::enable_shared_from_this<ProofreadingModel> {
public:
    using PLContext = platform::penloom_host::PLContext;
    using PLContextList = platform::penloom_host::PLContextList;
    using PLSession = platform::penloom_host::PLSession;
    using PLTextSuggestion = platform::penloom_host::PLTextSuggestion;
    using PLTextSuggestionList = platform::penloom_host::PLTextSuggestionList;
    using PLTextSuggestionState = platform::penloom_host::PLTextSuggestionState;
    using Uuid = platform::basalis::Uuid;

    ProofreadingModel();

    // The host session of the current pass, from the start of a pass until
    // `end` or `cancelForHandoff`. A new session clears the previous pass.
    platform::changewatch::Observed<std::shared_ptr<PLSession>> session;
    // The task that runs the pass over the contexts.
    platform::changewatch::Observed<std::optional<platform::dispatch::Task<void>>> task;
    // Every suggestion of the pass, batch after batch.
    platform::changewatch::Observed<PLTextSuggestionList> suggestions;
    platform::changewatch::Observed<std::map<Uuid, std::shared_ptr<PLContext>>> suggestionContextMapping;
    // A suggestion without an entry is pending.
    platform::changewatch::Observed<std::map<Uuid, PLTextSuggestionState>> suggestionStates;
    // From the latest review result, for the feedback strip.
    platform::changewatch::Observed<std::string> modelInfoString;
    platform::changewatch::Observed<std::string> inputStringForFeedback;
    platform::changewatch::Observed<std::optional<std::string>> detectedModelLanguage;
    // Stored by the service controller; nothing is reported without one.
    platform::changewatch::Observed<std::shared_ptr<PenloomAnalyticsProtocol>> analyticsInstance;
    // Every set, equal or not, tells the host whether to show the text
    // without the suggestions (when a session is open).
    platform::changewatch::Observed<bool> showingOriginal{false};
    // The suggestion whose review ended last (for pending or accepted): where
    // navigation starts from.
    platform::changewatch::Observed<std::optional<Uuid>> mostRecentlyReviewedSuggestionUUID;

    // Suggestions in state pending or under review, in order.
    PLTextSuggestionList activeSuggestions() const;
    // The suggestion under review; none while a pass is processing.
    std::shared_ptr<PLTextSuggestion> reviewingSuggestion() const;
    bool isNavigationDisabled() const;
    std::optional<std::size_t> mostRecentlyReviewedSuggestionIndex() const;
    // The suggestions' descriptions as numbered lines, each ended by a line feed.
    std::string outputStringForFeedback() const;

    // Opens a pass: returns once its task runs, or when it was refused or failed before.
    asio::awaitable<void> proofread();
    // Reviews one context and sends its suggestions to the host.
    asio::awaitable<void> proofreadContext(std::shared_ptr<PLContext> context);

    PLTextSuggestionState suggestionState(const PLTextSuggestion& suggestion) const;
    // Stores a suggestion's state and tells the host, keeping at most one
    // suggestion under review. Used for the host's own changes too.
    void updateState(PLTextSuggestionState state, const Uuid& suggestion);
    // Put the suggestion under review back and review the previous or next
    // pending one, wrapping around.
    void selectPreviousSuggestion();
    void selectNextSuggestion();

    // Overrides of the tool model and of the hand-off support.
    bool presentsContentWarningInHost() const override { return false; }
    void processingDidChange(bool oldValue) override;
    // Cancels the pass and reports the answer (none counts as accepted) or the
    // error to the host. Without a session or a delegate it only runs the completion.
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;
    void cancelForHandoff() override;

private:
    // The mode every report names: the root model keeps it at proofread.
    Mode currentMode() const;
    asio::awaitable<void> runPass(PLContextList captured);
    void receiveElement(const platform::rephraser::ReviewStreamElement& element,
                        const std::shared_ptr<PLContext>& context);
    void requestFailed(std::exception_ptr error);
    void reportResultsFailed(std::exception_ptr error);
    void select(bool forward);
    void resetForNewSession(const std::shared_ptr<PLSession>& previous, const std::shared_ptr<PLSession>& current);
};

}  // namespace penloom
