// What a person evaluates (an interaction) and how they start (thumbs up or
// down, or a concern); a remote evaluation hands both to the feedback service,
// which opens its form.
#pragma once

#include <utility>
#include <variant>

#include <asio/awaitable.hpp>

#include "platform/reportdesk/RDKSInteraction.h"

namespace penloom::platform::reportdesk {

struct RDKSEvaluation {
    enum class Action { thumbsUp, thumbsDown, reportConcern };

    class Subject {
    public:
        static Subject interaction(RDKSInteraction interaction) { return Subject(std::move(interaction)); }
        const RDKSInteraction* asInteraction() const { return std::get_if<RDKSInteraction>(&value_); }

        // Asks the feedback service to open its form for this subject, started
        // with `action`. Throws basalis::Error when the service refuses.
        asio::awaitable<void> remoteEvaluate(Action action, bool showFeedbackForm) const;

        bool operator==(const Subject&) const = default;

    private:
        explicit Subject(RDKSInteraction interaction) : value_(std::move(interaction)) {}
        std::variant<RDKSInteraction> value_;
    };
};

}  // namespace penloom::platform::reportdesk
