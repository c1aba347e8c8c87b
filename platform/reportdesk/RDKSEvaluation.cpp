// Remote evaluation, as the stand-in handles it: the request is taken at a
// later turn of the main loop and recorded (the form itself is the platform's).
#include "platform/reportdesk/RDKSEvaluation.h"

#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "platform/reportdesk/detail/ReportdeskState.h"

namespace penloom::platform::reportdesk {
namespace {

// Takes its arguments by value: the awaitable starts only when awaited, by
// which time the subject it came from may be gone.
asio::awaitable<void> evaluate(RDKSInteraction interaction, RDKSEvaluation::Action action, bool showFeedbackForm) {
    auto executor = co_await asio::this_coro::executor;
    co_await asio::post(executor, asio::use_awaitable);
    if (std::optional<basalis::Error> failure = detail::evaluationFailure()) throw *failure;
    detail::record(
        ReportdeskEvent{ReportdeskEvent::Kind::evaluation, std::move(interaction), action, showFeedbackForm});
}

}  // namespace

asio::awaitable<void> RDKSEvaluation::Subject::remoteEvaluate(Action action, bool showFeedbackForm) const {
    return evaluate(std::get<RDKSInteraction>(value_), action, showFeedbackForm);
}

}  // namespace penloom::platform::reportdesk
