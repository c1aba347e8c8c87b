// The questionnaire model's host side: creation, session start with the base
// reply placeholder, delivery of reply text, processing state, content
// warnings, and the end of the session (deferred while a regeneration runs).
#include "rejoinda/QuestionnaireModel.h"

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Reply.h"
#include "platform/dispatch/Task.h"
#include "platform/typefeed/YFInputContextHistory.h"
#include "rejoinda/RejoindaAnalytics.h"
#include "rejoinda/RejoindaErrorCode.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"

namespace penloom {

namespace {

namespace host = platform::penloom_host;
namespace dispatch = platform::dispatch;
using platform::rephraser::RPInputContextHistory;
using platform::typefeed::YFInputContextHistory;

constexpr std::int64_t kRejoindaCompositionSessionType = 11;

bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

// A reply written next to the host's own text starts and ends on lines of its
// own, a blank line apart, so it never runs on from "Dear Marta," or into
// what follows.
std::string onLinesOfItsOwn(const std::string& reply, const std::u16string& hostText,
                            platform::basalis::TextRange range) {
    if (reply.empty()) return reply;
    std::string said = reply;
    if (range.location > 0 && range.location <= hostText.size() && !isLineBreak(hostText[range.location - 1])) {
        said = "\n\n" + said;
    }
    if (range.end() < hostText.size() && !isLineBreak(hostText[range.end()])) said += "\n\n";
    return said;
}

}  // namespace

QuestionnaireModel::QuestionnaireModel(std::weak_ptr<host::PLPenloomDelegate_Internal> delegate,
                                       std::optional<std::int32_t> pid)
    : QuestionnaireModel(std::move(delegate), pid, YFInputContextHistory()) {}

QuestionnaireModel::QuestionnaireModel(std::weak_ptr<host::PLPenloomDelegate_Internal> delegate,
                                       std::optional<std::int32_t> pid, const YFInputContextHistory& history)
    : inputContextHistory(RPInputContextHistory(history)) {
    // The set-up and the conversation start over the same empty history.
    rejoindaConfiguration.set(std::make_shared<host::PLRejoindaConfiguration>(history.dictionaryRepresentation()));
    analyticsInstance.set(std::make_shared<RejoindaAnalytics>(history.threadIdentifier()));
    session.onEverySet([this](const auto&, const std::shared_ptr<host::PLSession>& newSession) {
        if (newSession) setError(std::exception_ptr());
    });
    mode.set(Mode::rejoinda());
    penloomDelegate = std::move(delegate);
    auditedHostPID.set(pid);
}

asio::awaitable<void> QuestionnaireModel::startSession() {
    // Keeps the model alive while the host answers.
    auto self = shared_from_this();
    rejoindaLogger().notice("Requested session start...");
    if (!penloomDelegate.lock()) {
        rejoindaLogger().error("Unexpected nil delegate when starting session");
        co_return;
    }
    auto newSession = std::make_shared<host::PLSession>(host::PLSessionType::composition);
    newSession->setCompositionSessionType(kRejoindaCompositionSessionType);
    session.set(newSession);

    // The delegate is not held while the host answers.
    std::function<void(dispatch::Reply<host::PLContextList>)> askHost = [this, newSession](auto answer) {
        if (auto delegate = penloomDelegate.lock()) {
            delegate->willBeginPenloomSession(newSession,
                                              [answer](host::PLContextList list) { answer.resume(std::move(list)); });
        }
    };
    host::PLContextList reply;
    try {
        reply = co_await dispatch::withReply<host::PLContextList>(std::move(askHost));
    } catch (const dispatch::ReplyDroppedError&) {
        // The host let go of the reply without answering: no contexts.
    }
    contexts.set(reply);

    // Every reply replaces the first context's range: without one there is nowhere to write.
    if (reply.empty()) {
        rejoindaLogger().error("Unexpected missing context when starting session");
        setError(makeServiceError(ServiceErrorCode::internalFailure, "Unable to retrieve text from selection"));
        co_return;
    }
    if (const auto& configuration = reply.front()->rejoindaConfig()) {
        rejoindaConfiguration.set(configuration);
        RPInputContextHistory history(YFInputContextHistory::fromDictionary(configuration->inputContextHistory()));
        analyticsInstance.set(std::make_shared<RejoindaAnalytics>(history.threadIdentifier()));
        inputContextHistory.set(std::move(history));
    }

    auto delegate = penloomDelegate.lock();
    // The session may have been ended while the host answered.
    if (!delegate || session.get() != newSession || sessionEnding.get()) co_return;
    delegate->didBeginPenloomSession(newSession, reply);
    delegate->penloomSession(newSession, host::PLAction::runStarted);

    if (!rejoindaConfiguration.get()->baseResponse()) {
        delegate->beginTextPlaceholder();
        dispatch::spawn([self]() -> asio::awaitable<void> { co_await self->runBaseReplyTask(); });
    }
    dispatch::spawn([self]() -> asio::awaitable<void> {
        EntryList list = co_await self->generateQuestionnaire();
        dispatch::async([self, list = std::move(list)]() mutable { self->storeEntries(std::move(list)); });
    });
}

asio::awaitable<void> QuestionnaireModel::runBaseReplyTask() {
    auto self = shared_from_this();
    const std::shared_ptr<ContentGeneration> generation = co_await generateLongFormBase();
    auto delegate = penloomDelegate.lock();
    // An end already closed the placeholder; the host hears nothing more.
    if (!delegate || !sessionIsRunning()) co_return;
    if (generation->text && generation->warnings) {
        const std::string text = *generation->text;
        const Warnings warnings = *generation->warnings;
        delegate->endTextPlaceholderAndWillInsertText(!text.empty(), [self, text, warnings, generation] {
            self->handleBaseGeneration(text, warnings, generation);
        });
    } else {
        rejoindaLogger().error("Unexpected base generation with unset text or warnings");
        delegate->endTextPlaceholderAndWillInsertText(false, [] {});
    }
}

void QuestionnaireModel::handleBaseGeneration(const std::string& text, Warnings warnings,
                                              const std::shared_ptr<ContentGeneration>& generation) {
    rejoindaConfiguration.get()->setBaseResponse(text);
    if (warnings.rawValue() == 1 || warnings.rawValue() == 2) {
        const RejoindaErrorCode code = flaggedReplyCode(warnings);
        rejoindaLogger().notice(code == RejoindaErrorCode::flaggedInput ? "Ending rejoindas due to flagged input"
                                                                        : "Ending rejoindas due to flagged output");
        setError(makeRejoindaError(code));
    } else {
        performDidReceive(generation);
    }
}

void QuestionnaireModel::performDidReceive(const std::shared_ptr<ContentGeneration>& generation) {
    if (!generation || !generation->text) {
        rejoindaLogger().error("Unexpected nil text for performDidReceive");
        return;
    }
    auto delegate = penloomDelegate.lock();
    if (!delegate) {
        rejoindaLogger().error("Unexpected nil penloomDelegate for performDidReceive");
        return;
    }
    const auto& list = contexts.get();
    if (!list || list->empty()) {
        rejoindaLogger().error("Unexpected missing context for performDidReceive");
        return;
    }
    // A reply that arrives once the end is under way is not written: after
    // Revert or Cancel the user declined it.
    if (sessionEnding.get()) {
        rejoindaLogger().notice("Dropping reply received while the session ends");
        return;
    }
    deliverText(*generation->text, delegate, list->front(), true);
    longFormUpdateInProgress.set(false);
    updateProcessingState();
}

void QuestionnaireModel::deliverText(const std::string& text,
                                     const std::shared_ptr<host::PLPenloomDelegate_Internal>& delegate,
                                     const std::shared_ptr<host::PLContext>& context, bool finished) {
    const auto current = session.get();
    if (!current) {
        rejoindaLogger().error("Unexpected missing session for didReceiveText");
        return;
    }
    const std::string said = onLinesOfItsOwn(text, context->attributedText().string(), context->range());
    platform::basalis::AttributedString reply(said);
    if (!context->attributedText().empty()) {
        // The reply takes on the look of the host's text where it starts.
        reply = platform::basalis::AttributedString(said, context->attributedText().attributesAt(0));
    } else {
        // A reply into an empty document is the usual case: nothing to take the look from.
        rejoindaLogger().info("Unexpected empty string in penloom context");
    }
    delegate->compositionSession(current, std::move(reply), context->range(), context, finished);
}

void QuestionnaireModel::updateProcessingState() {
    // The host is told nothing once the session ends.
    if (!sessionIsRunning()) return;
    const bool waiting = !rejoindaConfiguration.get()->baseResponse() || !entries.get();
    processing.set(waiting || longFormUpdateInProgress.get());
}

void QuestionnaireModel::didDismissInputWarning() {
    rejoindaLogger().notice("Input warning was dismissed");
    dispatch::async([self = shared_from_this()] {
        rejoindaLogger().notice("Input warning was dismissed, procceeding");
        self->proceedAfterContentWarning();
    });
}

void QuestionnaireModel::proceedAfterContentWarning() {
    const auto held = generationPendingContentWarning.get();
    if (!held) {
        rejoindaLogger().error("Unexpected missing content generation for proceed");
        return;
    }
    generationPendingContentWarning.set(nullptr);
    // Dismissing the warning is also how the alert's Cancel closes it: once
    // the end is under way, the declined reply goes nowhere.
    if (sessionEnding.get()) {
        rejoindaLogger().notice("Dropping held reply: the session is ending");
        return;
    }
    rejoindaLogger().notice("Proceeding after input content warning");
    performDidReceive(held);
}

void QuestionnaireModel::cancelAfterContentWarning() {
    rejoindaLogger().notice("Ending session due to content warning cancel");
    end(false, std::nullopt, nullptr);
}

void QuestionnaireModel::revert() {
    rejoindaLogger().notice("Requested session revert...");
    if (!penloomDelegate.lock()) rejoindaLogger().error("Unexpected nil delegate when reverting");
}

void QuestionnaireModel::end(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                             std::function<void()> completion) {
    rejoindaLogger().notice("Requested session end...");
    // A second end (the bar going away after Done or Revert) finds the first one's work done.
    if (!session.get()) {
        rejoindaLogger().info("Unexpected nil session when ending session");
        if (completion) completion();
        return;
    }
    if (!penloomDelegate.lock()) {
        rejoindaLogger().info("Unexpected nil delegate when ending session");
        if (completion) completion();
        return;
    }
    if (sessionEnding.get()) {
        rejoindaLogger().notice("Requested session end while the end is under way");
        if (completion) completion();
        return;
    }
    if (!longFormUpdateInProgress.get() || generationPendingContentWarning.get()) {
        rejoindaLogger().notice("Requested session end with pending content");
        endImmediately(accepted, std::move(error), std::move(completion));
        return;
    }
    rejoindaLogger().notice("Requested session end when update in progress, setting flag");
    // The first request's answer stands (the bar's disappearance after Revert
    // must not turn it into an acceptance); a failure is never dropped.
    if (!requestedEnd_) {
        requestedEnd_ = RequestedEnd{accepted, std::move(error)};
    } else if (error && !requestedEnd_->error) {
        requestedEnd_->error = std::move(error);
    }
    sessionEndRequested.set(true);
    if (completion) completion();
}

void QuestionnaireModel::endImmediately(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                                        std::function<void()> completion) {
    auto delegate = penloomDelegate.lock();
    if (!delegate) return;
    sessionEnding.set(true);
    delegate->endTextPlaceholderAndWillInsertText(
        false, [self = shared_from_this(), accepted, error = std::move(error), completion = std::move(completion)] {
            self->finishEnd(accepted, error, completion);
        });
}

void QuestionnaireModel::finishEnd(std::optional<bool> accepted, std::optional<platform::basalis::Error> error,
                                   std::function<void()> completion) {
    auto delegate = penloomDelegate.lock();
    if (error) {
        rejoindaLogger().notice("Ending penloom with error: %@", *error);
        if (delegate) delegate->endPenloomWithError(*error);
    } else {
        const bool wasAccepted = accepted.value_or(true);
        rejoindaLogger().notice("Ending session accepted: %{bool}d", wasAccepted);
        if (delegate) {
            delegate->didEndPenloomSession(session.get(), wasAccepted);
            delegate->endPenloom();
        }
    }
    session.set(nullptr);
    if (completion) completion();
}

}  // namespace penloom
