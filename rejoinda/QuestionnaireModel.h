// The Rejoinda tool model. It opens a composition session with the host, has
// the text-composition client write a base reply into the host's text and a
// questionnaire about it, and writes a new reply after every change of an
// answer. Replies that come back with content warnings are held until the
// user confirms the safety view. Host calls go through the delegate only.
// Main-thread confined.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/changewatch/Observed.h"
#include "platform/penloom_host/PLRejoindaConfiguration.h"
#include "platform/penloom_host/PLSession.h"
#include "platform/rephraser/RPInputContextHistory.h"
#include "platform/rephraser/RPRejoindaUserQuestionnaire.h"
#include "platform/typefeed/YFInputContextHistory.h"
#include "rejoinda/ContentGeneration.h"
#include "rejoinda/QuestionnaireEntry.h"
#include "rejoinda/RejoindaAnalyticsProtocol.h"
#include "service/ToolModel.h"

namespace penloom {

class QuestionnaireModel : public ToolModel, public std::enable_shared_from_this<QuestionnaireModel> {
public:
    using EntryList = std::vector<std::shared_ptr<QuestionnaireEntry>>;

    QuestionnaireModel(std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> penloomDelegate,
                       std::optional<std::int32_t> auditedHostPID);

    // The questionnaire, set once per session (empty when generation failed).
    platform::changewatch::Observed<std::optional<EntryList>> entries;
    platform::changewatch::Observed<bool> hasEntries{false};
    // The prompt locale the client reported with the questionnaire.
    platform::changewatch::Observed<std::optional<std::string>> detectedModelLanguage;
    // The conversation every request is about.
    platform::changewatch::Observed<platform::rephraser::RPInputContextHistory> inputContextHistory;
    // The host's set-up: reply type (entry point) and base reply, which the model writes.
    platform::changewatch::Observed<std::shared_ptr<platform::penloom_host::PLRejoindaConfiguration>>
        rejoindaConfiguration;
    // A regenerated reply held back for its content warnings.
    platform::changewatch::Observed<std::shared_ptr<ContentGeneration>> generationPendingContentWarning;
    platform::changewatch::Observed<bool> longFormUpdateInProgress{false};
    // An end was asked for while a regeneration ran; the regeneration carries it out.
    platform::changewatch::Observed<bool> sessionEndRequested{false};
    // True once the end has been carried out (the host was told to end its
    // placeholder): from then on nothing more is sent to the host.
    platform::changewatch::Observed<bool> sessionEnding{false};
    // The running host session; setting one clears the stored error.
    platform::changewatch::Observed<std::shared_ptr<platform::penloom_host::PLSession>> session;
    // Reports are skipped while there is none.
    platform::changewatch::Observed<std::shared_ptr<RejoindaAnalyticsProtocol>> analyticsInstance;

    // Session and host exchange.
    asio::awaitable<void> startSession();
    void revert();
    void end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
             std::function<void()> completion) override;
    void performDidReceive(const std::shared_ptr<ContentGeneration>& generation);
    void updateProcessingState();
    void proceedAfterContentWarning();
    void cancelAfterContentWarning();
    bool presentsContentWarningInHost() const override { return false; }
    // A session has begun and no end has been carried out yet.
    bool sessionIsRunning() const { return session.get() && !sessionEnding.get(); }
    void didDismissInputWarning() override;

    // Requests to the text-composition client and the regeneration loop.
    asio::awaitable<EntryList> generateQuestionnaire();
    asio::awaitable<EntryList> requestQuestionnaire();
    void storeEntries(EntryList list);
    void observeAnswers();
    void answersDidChange();
    asio::awaitable<std::shared_ptr<ContentGeneration>> generateLongFormBase();
    asio::awaitable<void> regenerateLongFormReply();
    asio::awaitable<std::shared_ptr<ContentGeneration>> requestLongFormReply(
        std::string entryPoint, std::string baseResponse,
        platform::rephraser::RPRejoindaUserQuestionnaire filledQuestionnaire);
    static platform::rephraser::RPRejoindaUserQuestionnaire makeUserFilledQuestionnaire(const EntryList& entries);

private:
    // The arguments of an end asked for while a regeneration ran.
    struct RequestedEnd {
        std::optional<bool> accepted;
        std::optional<platform::basalis::Error> error;
    };

    QuestionnaireModel(std::weak_ptr<platform::penloom_host::PLPenloomDelegate_Internal> penloomDelegate,
                       std::optional<std::int32_t> auditedHostPID,
                       const platform::typefeed::YFInputContextHistory& history);

    void handleBaseGeneration(const std::string& text, Warnings warnings,
                              const std::shared_ptr<ContentGeneration>& generation);
    void deliverText(const std::string& text,
                     const std::shared_ptr<platform::penloom_host::PLPenloomDelegate_Internal>& delegate,
                     const std::shared_ptr<platform::penloom_host::PLContext>& context, bool finished);
    // The placeholder end, then finishEnd: no deferral.
    void endImmediately(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                        std::function<void()> completion);
    void finishEnd(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                   std::function<void()> completion);
    asio::awaitable<void> runBaseReplyTask();
    // What the newest regeneration does with its result once no end is pending.
    void handleRegeneratedReply(const std::shared_ptr<ContentGeneration>& generation);
    // Carries out the end a running regeneration deferred, delivering the
    // result first only when the end accepts it and it needs no confirmation.
    void carryOutRequestedEnd(const std::shared_ptr<ContentGeneration>& generation);
    void finishUpdate();
    // The options of the two reply requests: the host's process identifier only.
    platform::basalis::PlainDictionary processIdentifierOptions() const;
    // Runs `report` with the analytics reporter, when there is one.
    template <class Report>
    void withAnalytics(Report&& report) const {
        if (const auto& analytics = analyticsInstance.get()) report(*analytics);
    }

    std::optional<RequestedEnd> requestedEnd_;
    // Each regeneration takes the next number; only the newest one's result counts.
    std::uint64_t latestRegeneration_ = 0;
};

}  // namespace penloom
