// The questionnaire model's requests to the text-composition client: the
// questionnaire, the base reply and the reply regenerated from the answers,
// and the watch on the answers that starts a regeneration at every change.
#include <functional>

#include "platform/changewatch/ObservationTracking.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/rephraser/RephraserClient.h"
#include "platform/signalry/SignalryRejoindasConstants.h"
#include "rejoinda/QuestionnaireModel.h"
#include "rejoinda/RejoindaErrorCode.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"

namespace penloom {

namespace {

namespace host = platform::penloom_host;
namespace dispatch = platform::dispatch;
namespace rephraser = platform::rephraser;
namespace signalry = platform::signalry;
using platform::basalis::PlainDictionary;

// The client's content-warning value: 0, 1 and 2 map to warnings of that raw
// value, another integer to none; a missing or non-integer value counts as 0.
std::optional<Warnings> warningsFrom(const PlainDictionary& resultOptions) {
    const auto* value = platform::basalis::find(resultOptions, rephraser::RPTextCompositionAssistantOptionKeyContentWarning);
    if (!value) return Warnings();
    const auto kind = value->kind();
    // Only the two integer kinds are read; strings, doubles and other kinds take the no-warning
    // path.
    if (kind != platform::basalis::PlainValue::Kind::Integer && kind != platform::basalis::PlainValue::Kind::Unsigned) {
        return Warnings();
    }
    const auto raw = value->integerValue();
    // Out of range, for example 3 or -1, or an integer that integerValue cannot give, yields none.
    // For the base reply, none ends the placeholder with nothing inserted. After a regeneration it
    // makes the reply need confirmation, and it is then refused unless the warning was already
    // dismissed.
    if (!raw || *raw < 0 || *raw > 2) return std::nullopt;
    return Warnings(*raw);
}

// Only for logging: the log shows this number instead of the reply type.
std::string hashText(const std::string& text) { return std::to_string(std::hash<std::string>{}(text)); }

}  // namespace

PlainDictionary QuestionnaireModel::processIdentifierOptions() const {
    const auto& pid = auditedHostPID.get();
    // The key is always present; without a known host process its value is null.
    return {{std::string(rephraser::RPTextCompositionAssistantOptionKeyProcessIdentifier),
             pid ? platform::basalis::PlainValue(*pid) : platform::basalis::PlainValue(nullptr)}};
}

asio::awaitable<QuestionnaireModel::EntryList> QuestionnaireModel::generateQuestionnaire() {
    rejoindaLogger().notice("Requested questionnaire generation...");
    EntryList list = co_await requestQuestionnaire();
    co_return list;
}

asio::awaitable<QuestionnaireModel::EntryList> QuestionnaireModel::requestQuestionnaire() {
    auto self = shared_from_this();
    // A host that gave no reply type gets an empty one, as the base reply and the regeneration do.
    const std::string replyType = rejoindaConfiguration.get()->entryPoint().value_or("");
    withAnalytics([](auto& analytics) {
        analytics.reportResponseRequested(signalry::SGSignalRejoindasQuestionnaireRequested);
    });
    const rephraser::RephraserClient client;
    rephraser::RejoindaQuestionnaireResult result;
    std::exception_ptr failure;
    // Any exception leads to the failure path below: the error is stored on the model, a failure
    // is reported, and an empty list is returned.
    try {
        result = co_await client.requestUserQuestionnaire(inputContextHistory.get(), rephraser::DocumentFormat::mail,
                                                          replyType, assistantOptions());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        setError(failure);
        rejoindaLogger().error("Error generating questionnaire: %@", bridgedError(failure));
        withAnalytics([](auto& analytics) {
            analytics.reportResponseFailed(signalry::SGSignalRejoindasQuestionnaireNotShown, ResultOptions(), "");
        });
        // storeEntries receives this empty list, so hasEntries stays false and the answers are
        // never watched.
        co_return EntryList();
    }

    const auto& platformEntries = result.questionnaire.entries();
    // A questionnaire without an entry list is logged and stored as zero questions.
    const long count = platformEntries ? static_cast<long>(platformEntries->size()) : 0;
    rejoindaLogger().notice("Received %ld questions", count);
    const auto* locale =
        platform::basalis::find(result.resultOptions, rephraser::RPTextCompositionAssistantOptionKeyModelPromptLocale);
    // The locale is kept only when the option holds text; any other value clears it.
    detectedModelLanguage.set(locale && locale->text() ? std::optional(*locale->text()) : std::nullopt);
    withAnalytics([&](auto& analytics) {
        analytics.reportGeneratedQuestions(ResultOptions(result.resultOptions), result.questionnaire);
    });
    EntryList list;
    if (platformEntries) {
        // Each question becomes a new entry with its own random id and no answer.
        for (const auto& entry : *platformEntries) list.push_back(std::make_shared<QuestionnaireEntry>(entry));
    }
    co_return list;
}

void QuestionnaireModel::storeEntries(EntryList list) {
    const bool any = !list.empty();
    // Entries are set even when empty, before hasEntries, so watchers of entries see the list
    // first.
    entries.set(std::move(list));
    hasEntries.set(any);
    // The processing state and the answer watch are set up only for a non-empty questionnaire.
    if (!any) return;
    updateProcessingState();
    observeAnswers();
}

// The first closure reads every entry's selectedAnswer, so a change to any of them runs the second
// one. answersDidChange sets up the watch again after each change.
void QuestionnaireModel::observeAnswers() {
    std::weak_ptr<QuestionnaireModel> weak = weak_from_this();
    platform::changewatch::withObservationTracking(
        [this] {
            if (const auto& list = entries.get()) {
                for (const auto& entry : *list) (void)entry->selectedAnswer.get();
            }
        },
        [weak] {
            // A weak reference, so the watch does not keep the model alive.
            if (auto self = weak.lock()) self->answersDidChange();
        },
        platform::changewatch::ChangeTiming::willSet);
}

void QuestionnaireModel::answersDidChange() {
    std::weak_ptr<QuestionnaireModel> weak = weak_from_this();
    // Both run after the change is stored, so the regeneration reads the new answers.
    dispatch::spawn([weak]() -> asio::awaitable<void> {
        auto self = weak.lock();
        if (!self) co_return;
        co_await self->regenerateLongFormReply();
    });
    // The watch is set up anew from the entries as they are then.
    dispatch::async([weak] {
        if (auto self = weak.lock()) self->observeAnswers();
    });
}

// A generation is always returned. On failure it carries only the error or nothing, and
// runBaseReplyTask then ends the placeholder with nothing inserted.
asio::awaitable<std::shared_ptr<ContentGeneration>> QuestionnaireModel::generateLongFormBase() {
    auto self = shared_from_this();
    auto generation = std::make_shared<ContentGeneration>();
    if (!penloomDelegate.lock()) {
        rejoindaLogger().error("Unexpected nil penloomDelegate for long form base generation with entries");
        co_return generation;
    }
    const std::string replyType = rejoindaConfiguration.get()->entryPoint().value_or("");
    // The reply type is logged only as a hash; an empty one is logged as "Empty_String".
    rejoindaLogger().notice("Requested long form base generation for entry point hash: %{private}s",
                            replyType.empty() ? std::string("Empty_String") : hashText(replyType));
    const PlainDictionary options = processIdentifierOptions();
    withAnalytics([](auto& analytics) {
        analytics.reportResponseRequested(signalry::SGSignalRejoindasInitialResponseRequested);
    });

    const rephraser::RephraserClient client;
    rephraser::RejoindasResult result;
    std::exception_ptr failure;
    try {
        result = co_await client.requestLongFormRejoindas(inputContextHistory.get(), rephraser::DocumentFormat::mail,
                                                          replyType, options);
    } catch (...) {
        failure = std::current_exception();
    }
    // The error goes both to the model, which presents it, and to the generation, which then has
    // no text or warnings.
    if (failure) {
        setError(failure);
        rejoindaLogger().notice("Error occurred in long form reply base generation: %@", bridgedError(failure));
        const std::string reason = localizedDescription(failure);
        withAnalytics([&](auto& analytics) {
            analytics.reportResponseFailed(signalry::SGSignalRejoindasInitialResponseFailed, ResultOptions(), reason);
        });
        generation->error = failure;
        co_return generation;
    }

    // Read before the text check, but stored only when there is a text.
    const std::optional<Warnings> warnings = warningsFrom(result.resultOptions);
    const auto& texts = result.response.responseTexts;
    // Without a text the generation stays empty and the placeholder is ended with nothing
    // inserted.
    if (!texts || texts->empty()) {
        rejoindaLogger().error("Unexpected nil response for long form base generation");
        withAnalytics([&](auto& analytics) {
            analytics.reportResponseFailed(signalry::SGSignalRejoindasInitialResponseFailed,
                                           ResultOptions(result.resultOptions), "");
        });
        co_return generation;
    }
    // Only the first of the returned texts is used.
    const std::string& text = texts->front();
    rejoindaLogger().notice("Long form base generation with hashed response: %{private}ld",
                            static_cast<long>(std::hash<std::string>{}(text)));
    withAnalytics([&](auto& analytics) {
        analytics.reportResponseCompleted(signalry::SGSignalRejoindasInitialResponseCompleted,
                                          ResultOptions(result.resultOptions), text);
    });
    generation->text = text;
    generation->warnings = warnings;
    co_return generation;
}

asio::awaitable<void> QuestionnaireModel::regenerateLongFormReply() {
    auto self = shared_from_this();
    rejoindaLogger().notice("Requested (re)generation of long form reply with entries");
    auto delegate = penloomDelegate.lock();
    if (!delegate) {
        rejoindaLogger().error("Unexpected nil penloomDelegate for long form generation with entries");
        co_return;
    }
    // Each check below ends the run before longFormUpdateInProgress is set, so no deferred end
    // waits on it.
    const auto currentEntries = entries.get();
    if (!currentEntries) {
        rejoindaLogger().error("Unexpected missing entries for long form generation with entries");
        co_return;
    }
    const auto configuration = rejoindaConfiguration.get();
    // Like the base reply and the questionnaire, a reply without a reply type from the host uses an empty one.
    const std::string entryPoint = configuration->entryPoint().value_or("");
    if (!configuration->baseResponse()) {
        rejoindaLogger().error("Unexpected missing baseResponse for long form generation with entries");
        co_return;
    }
    const auto currentSession = session.get();
    if (!currentSession || sessionEnding.get()) {
        rejoindaLogger().error("Unexpected missing session for long form generation with entries");
        co_return;
    }
    // The host hears that a run started before the request is made.
    delegate->penloomSession(currentSession, host::PLAction::runStarted);
    // The host is not held while the client works.
    delegate.reset();
    rephraser::RPRejoindaUserQuestionnaire filled = makeUserFilledQuestionnaire(*currentEntries);
    // If the answers change twice, the first run takes 1 and the second 2. When the first
    // finishes, the latest number is 2, so its reply is dropped and only the second's is handled.
    const std::uint64_t regeneration = ++latestRegeneration_;
    // While this is true, end() defers and records the end in requestedEnd_, unless a reply is
    // held.
    longFormUpdateInProgress.set(true);
    updateProcessingState();
    withAnalytics([&](auto& analytics) {
        analytics.reportQuestionnaireAnswers(*currentEntries);
        analytics.reportResponseRequested(signalry::SGSignalRejoindasRewriteRequested);
    });

    const std::shared_ptr<ContentGeneration> generation =
        co_await requestLongFormReply(entryPoint, *configuration->baseResponse(), std::move(filled));

    // Answers changed while this one ran: the newer request's reply is the one that counts.
    if (regeneration != latestRegeneration_) {
        rejoindaLogger().notice("Dropping long form reply for answers that have since changed");
        co_return;
    }
    // False once finishEnd cleared the session or endImmediately marked the end.
    if (!sessionIsRunning()) {
        rejoindaLogger().notice("Dropping long form reply received after the session ended");
        co_return;
    }
    // A missing text is only reported; the cases below decide what is delivered.
    if (!generation->text) {
        rejoindaLogger().error("Unexpected nil response for long form generation with entries");
        withAnalytics([](auto& analytics) {
            analytics.reportResponseFailed(signalry::SGSignalRejoindasRewriteFailed, ResultOptions(), "");
        });
    }
    if (generation->error) {
        rejoindaLogger().error("Unexpected error during long form generation with entries %@",
                               bridgedError(generation->error));
        const std::string reason = localizedDescription(generation->error);
        withAnalytics([&](auto& analytics) {
            analytics.reportResponseFailed(signalry::SGSignalRejoindasRewriteFailed, ResultOptions(), reason);
        });
        // The end this asks for is deferred while the update runs and carried out just below, with the error.
        setError(generation->error);
    }
    // A deferred end takes precedence: the reply is delivered only by carryOutRequestedEnd's
    // rules.
    if (requestedEnd_) {
        carryOutRequestedEnd(generation);
        co_return;
    }
    handleRegeneratedReply(generation);
}

void QuestionnaireModel::carryOutRequestedEnd(const std::shared_ptr<ContentGeneration>& generation) {
    rejoindaLogger().notice("Ending session mid-regeneration due to session end request");
    // Copied before the reset, since reset destroys the stored value.
    const RequestedEnd requested = *requestedEnd_;
    requestedEnd_.reset();
    sessionEndRequested.set(false);
    // Missing warnings, as for an out-of-range value, count as needing confirmation, so the reply
    // is not written.
    const bool needsNoConfirmation =
        generation->warnings ? generation->warnings->isEmpty() || inputWarningDismissed.get() : false;
    // Done still gets the reply for the last answers; Revert, Cancel and errors get nothing written.
    if (requested.accepted.value_or(true) && !requested.error && generation->text && needsNoConfirmation) {
        performDidReceive(generation);
    }
    // Cleared before endImmediately, whether or not performDidReceive ran.
    longFormUpdateInProgress.set(false);
    endImmediately(requested.accepted, requested.error, nullptr);
}

void QuestionnaireModel::handleRegeneratedReply(const std::shared_ptr<ContentGeneration>& generation) {
    // performDidReceive itself clears the update flag when it writes. finishUpdate covers the
    // cases where it returns early.
    const auto deliver = [this, &generation] {
        performDidReceive(generation);
        generationPendingContentWarning.set(nullptr);
        finishUpdate();
    };
    // Order of cases: no warnings, an already dismissed warning, no text, a warning the user can
    // confirm, and otherwise refusal.
    if (generation->warnings && generation->warnings->isEmpty()) {
        deliver();
        return;
    }
    // A dismissed warning lets every later reply through, including one whose warnings are
    // missing.
    if (inputWarningDismissed.get()) {
        deliver();
        return;
    }
    if (!generation->text) {
        // Nothing to deliver or hold: the regeneration is over all the same.
        finishUpdate();
        return;
    }
    // A held reply waits for the user, so it is held only where the alert or
    // the safety view asks them; any other warned reply is refused.
    const Warnings merged = warnings() | generation->warnings.value_or(Warnings());
    // A held reply keeps longFormUpdateInProgress true. end() then ends at once because a reply is
    // held, and proceedAfterContentWarning later clears the flag through performDidReceive.
    if (generation->warnings && merged.contains(Warnings::inputContentWarning()) && !showingError.get()) {
        rejoindaLogger().notice("Long form regeneration has warnings, holding until allowed...");
        setWarnings(merged);
        generationPendingContentWarning.set(generation);
        return;
    }
    // Refusal ends the update before the error is set, so processing no longer shows a run.
    rejoindaLogger().notice("Refusing long form regeneration whose warnings nobody can confirm");
    generationPendingContentWarning.set(nullptr);
    finishUpdate();
    setError(makeRejoindaError(flaggedReplyCode(generation->warnings.value_or(Warnings()))));
}

void QuestionnaireModel::finishUpdate() {
    longFormUpdateInProgress.set(false);
    updateProcessingState();
}

// Never throws: a failure comes back in generation->error, and the caller reports it.
asio::awaitable<std::shared_ptr<ContentGeneration>> QuestionnaireModel::requestLongFormReply(
    std::string entryPoint, std::string baseResponse, rephraser::RPRejoindaUserQuestionnaire filledQuestionnaire) {
    auto self = shared_from_this();
    auto generation = std::make_shared<ContentGeneration>();
    const PlainDictionary options = processIdentifierOptions();
    const rephraser::RephraserClient client;
    rephraser::RejoindasResult result;
    std::exception_ptr failure;
    try {
        result = co_await client.requestLongFormRejoindas(inputContextHistory.get(), rephraser::DocumentFormat::mail,
                                                          std::move(entryPoint), std::move(baseResponse),
                                                          std::move(filledQuestionnaire), options);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        rejoindaLogger().notice("Error occurred in long form reply with entries generation: %@", bridgedError(failure));
        generation->error = failure;
        co_return generation;
    }
    const auto& texts = result.response.responseTexts;
    // With no texts, the generation has no text; the caller logs that.
    if (texts && !texts->empty()) generation->text = texts->front();
    // Set even without a text; none when the content-warning value is out of range.
    generation->warnings = warningsFrom(result.resultOptions);
    withAnalytics([&](auto& analytics) {
        analytics.reportResponseCompleted(signalry::SGSignalRejoindasRewriteCompleted,
                                          ResultOptions(result.resultOptions), generation->text);
    });
    co_return generation;
}

rephraser::RPRejoindaUserQuestionnaire QuestionnaireModel::makeUserFilledQuestionnaire(const EntryList& entries) {
    // One filled entry per question, in the same order, with its options, question and the answer
    // in force; an unanswered entry passes none.
    std::vector<rephraser::RPRejoindaUserQuestionnaireEntry> filled;
    filled.reserve(entries.size());
    for (const auto& entry : entries) {
        filled.emplace_back(entry->entry.answerOptions(), entry->entry.question(), entry->selectedAnswer.get(),
                            std::nullopt);
    }
    return rephraser::RPRejoindaUserQuestionnaire(std::move(filled));
}

}  // namespace penloom
