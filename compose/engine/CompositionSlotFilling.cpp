// The slot-filling flow: the model's request for details waits for the
// user's Send or Ignore inside its turn; placeholder slots of a finished
// result are answered with a follow-up turn.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "compose/engine/CompositionModel.h"
#include "platform/dispatch/Reply.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"

namespace penloom {

namespace dispatch = platform::dispatch;

// Checks both things a follow-up turn needs: a session record and its draftbench session. A
// missing one also sets a generic error, so callers need only return.
bool CompositionModel::hasGenerativeSession() {
    if (!session.get()) {
        viewServiceLogger().error("no session");
        setError(std::make_exception_ptr(CompositionError::generic("No session")));
        return false;
    }
    if (!session.get()->dbsSession) {
        viewServiceLogger().error("no DBS session");
        setError(std::make_exception_ptr(CompositionError::generic("No DBS session")));
        return false;
    }
    return true;
}

// Runs inside a model turn. It turns each requested item into an empty slot, starts the background
// search for those slots, then suspends until provideRequestedInfo resumes or fails the stored
// reply. The answer becomes the tool call's result, and a revert arrives as an exception.
asio::awaitable<RequestedInfoResponse> CompositionModel::invokeRequestUserInfoTool(
    std::vector<RequestedInfo> requestedInfo) {
    auto self = shared_from_this();
    viewServiceLogger().notice("Model requested more info from the user:");
    for (const auto& item : requestedInfo) viewServiceLogger().debug("%@", nlohmann::json(item).dump());
    // Slots start with only name, query and data type. Responses and search answers are added
    // later.
    std::vector<Slot> requested;
    for (const auto& item : requestedInfo) {
        Slot slot;
        slot.name = item.name;
        slot.query = item.query;
        slot.dataType = item.dataType;
        requested.push_back(std::move(slot));
    }
    slots.set(std::move(requested));
    if (auto analytics = analyticsInstance.get()) analytics->reportSlotFormShown(slots.get());
    // Started before the wait, so search answers can arrive while the form is shown.
    startSearchToolInvocation();

    // Named, not a temporary inside the co_await (g++ 12 destroys such a
    // capture twice).
    std::weak_ptr<CompositionModel> weakModel = weak_from_this();
    std::function<void(dispatch::Reply<RequestedInfoResponse>)> store =
        [weakModel](dispatch::Reply<RequestedInfoResponse> reply) {
            // The model is captured weakly so a pending wait does not keep it alive. If the model
            // is gone or no session exists, the reply fails at once as reverted.
            auto model = weakModel.lock();
            // Without a session nobody could ever answer.
            if (!model || !model->session.get()) {
                reply.fail(std::make_exception_ptr(CompositionError::reverted()));
                return;
            }
            // The reply is stored in the session record. provideRequestedInfo takes it from there,
            // and end or a new start reverts it.
            model->session.modify([&](std::optional<Session>& record) {
                // Only one request waits at a time; the one it replaces ends now.
                revertContinuation(*record);
                record->requestUserInfoToolContinuation = std::move(reply);
            });
        };
    // Waiting for the person is no request running.
    reportProcessing(false);
    RequestedInfoResponse response = co_await dispatch::withReply<RequestedInfoResponse>(std::move(store));
    // Processing is reported again because the turn goes on after the answer.
    reportProcessing(true);
    co_return response;
}

// Answers the waiting request. With ignored, the answer is emptied; otherwise slot responses are
// gathered and attachments registered. The stored reply is then resumed with the answer, failed
// with the error, or failed as reverted if the session ended or changed meanwhile. Afterwards the
// answer and the slots are cleared.
asio::awaitable<void> CompositionModel::provideRequestedInfo(bool ignored) {
    auto self = shared_from_this();
    if (!hasGenerativeSession()) co_return;
    if (!session.get()->requestUserInfoToolContinuation) {
        viewServiceLogger().error("no continuation to call");
        co_return;
    }
    // Taken out before the await, so that an end meanwhile cannot resume it
    // a second time.
    dispatch::Reply<RequestedInfoResponse> continuation = *session.get()->requestUserInfoToolContinuation;
    // Captured before the await: the draftbench session is used for the upload, and the host
    // session object identifies this session afterwards.
    const std::shared_ptr<DraftbenchSession> dbsSession = session.get()->dbsSession;
    const std::shared_ptr<platform::penloom_host::PLSession> plSession = session.get()->plSession;
    session.modify([](std::optional<Session>& record) { record->requestUserInfoToolContinuation.reset(); });

    std::exception_ptr failure;
    try {
        co_await collectRequestedInfo(dbsSession, ignored);
    } catch (...) {
        failure = std::current_exception();
    }
    // The session ended (or was replaced) meanwhile: the run it belonged to is over.
    if (!session.get() || session.get()->plSession != plSession) {
        continuation.fail(std::make_exception_ptr(CompositionError::reverted()));
    } else if (failure) {
        continuation.fail(failure);
    } else {
        // Read before the clear on the next line. When ignored, this is the empty answer that
        // collectRequestedInfo left.
        continuation.resume(requestedInfoResponse.get());
    }
    requestedInfoResponse.set({});
    slots.set({});
}

// Answers the placeholder slots of a finished result with a new model turn, since no request is
// waiting. Ignore only clears the form and both identifiers, without any session check. Otherwise
// the answers are collected, encoded as JSON, sent through generate and handled as a normal
// response, with the state going inflight and then ready.
asio::awaitable<void> CompositionModel::sendSlotFillingInfo(bool ignored) {
    auto self = shared_from_this();
    if (ignored) {
        requestedInfoResponse.set({});
        slots.set({});
        currentSearchToolQueryID.set(std::nullopt);
        currentSlotQueryRequestID.set(std::nullopt);
        co_return;
    }
    if (!hasGenerativeSession()) co_return;
    const std::shared_ptr<DraftbenchSession> dbsSession = session.get()->dbsSession;
    const std::shared_ptr<platform::penloom_host::PLSession> plSession = session.get()->plSession;
    // An end (or a new session) during an await is a clean close: the answer
    // belongs to nobody any more and nothing is reported.
    const auto sessionEnded = [this, plSession] { return !session.get() || session.get()->plSession != plSession; };
    // Used at both failure points. The form is cleared even when the error itself is dropped.
    const auto fail = [this, &sessionEnded](std::exception_ptr error) {
        requestedInfoResponse.set({});
        slots.set({});
        if (!sessionEnded()) setError(std::move(error));
    };

    std::exception_ptr failure;
    try {
        co_await collectRequestedInfo(dbsSession, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        fail(failure);
        co_return;
    }
    if (sessionEnded()) {
        viewServiceLogger().notice("session ended while the slot answers were prepared; nothing is sent");
        requestedInfoResponse.set({});
        slots.set({});
        co_return;
    }
    if (state.get() != State::inflight) state.set(State::inflight);
    if (auto host = inlineEditingDelegate()) {
        host->penloomSession(plSession, platform::penloom_host::PLAction::runStarted);
    }
    // Pretty-printed with an indent of 2. Invalid UTF-8 in slot values is replaced rather than
    // raising an exception.
    const std::string answer = nlohmann::json(requestedInfoResponse.get())
                                   .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    viewServiceLogger().notice("sending slot filling info to model: %{sensitive}s", answer);
    // Cleared before the generate await, so the form is already empty while the turn runs.
    requestedInfoResponse.set({});
    slots.set({});

    reportProcessing(true);
    try {
        CompletionContents contents = co_await generate(dbsSession, answer);
        co_await handleResponse(std::move(contents.response), std::move(contents.images), std::move(contents.notice),
                                false, std::nullopt);
    } catch (...) {
        failure = std::current_exception();
    }
    reportProcessing(false);
    if (failure) {
        fail(failure);
        co_return;
    }
    // Reached only when both generate and handleResponse succeed.
    state.set(State::ready);
}

// Builds requestedInfoResponse from the current slots and registers attachments with the
// draftbench session. With ignored, it instead empties the answer and removes attachments that
// have an upload state. Both paths clear the search and slot-query identifiers, which makes any
// running background task drop its results. An upload failure is logged and rethrown, with the
// identifiers left as they are.
asio::awaitable<void> CompositionModel::collectRequestedInfo(std::shared_ptr<DraftbenchSession> dbsSession,
                                                            bool ignored) {
    auto self = shared_from_this();
    const auto clearIdentifiers = [this] {
        viewServiceLogger().debug(
            "user sent requested info; setting current search tool query and slot query request IDs to nil");
        currentSearchToolQueryID.set(std::nullopt);
        currentSlotQueryRequestID.set(std::nullopt);
    };
    if (ignored) {
        requestedInfoResponse.set({});
        attachmentManager->removeAttachmentsWithUploadState();
        clearIdentifiers();
        co_return;
    }
    // Adds every slot's response under its name, empty ones included, to whatever answer is
    // already stored. Callers clear the answer after each use.
    requestedInfoResponse.modify([&](RequestedInfoResponse& response) {
        for (const Slot& slot : slots.get()) response.addValue(slot.response, slot.name);
    });
    std::exception_ptr failure;
    try {
        co_await attachmentManager->registerAttachments(std::move(dbsSession));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        viewServiceLogger().error("failed to upload attachments: %@", bridgedError(failure));
        std::rethrow_exception(failure);
    }
    clearIdentifiers();
}

}  // namespace penloom
