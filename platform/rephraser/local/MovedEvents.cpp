// The rules that write a note's moved events as sentences.
#include "platform/rephraser/local/MovedEvents.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace penloom::platform::rephraser::local {

std::span<const PhraseRule> movedEventRules() {
    // The rules' words live as long as the rules, which are never destroyed.
    struct Made {
        std::deque<std::string> texts;
        std::vector<PhraseRule> rules;
    };
    static const Made* made = [] {
        static constexpr std::string_view kEvents[] = {
            "meeting", "call", "session", "training", "deadline", "launch", "appointment", "interview", "review",
            "party", "dinner", "lunch", "workshop", "demo", "presentation", "standup", "stand-up", "catch-up", "event",
            "delivery", "visit", "viewing", "class", "rehearsal", "match", "game"};
        // The chatty verb and what it says formally.
        static constexpr std::pair<std::string_view, std::string_view> kMoves[] = {
            {"moved to", "has been moved to"}, {"pushed to", "has been moved to"},
            {"pushed back to", "has been moved to"}, {"got moved to", "has been moved to"},
            {"got pushed to", "has been moved to"}, {"got pushed back to", "has been moved to"},
            {"is moved to", "has been moved to"}, {"rescheduled to", "has been rescheduled to"},
            {"rescheduled for", "has been rescheduled for"}, {"got rescheduled to", "has been rescheduled to"},
            {"got cancelled", "has been cancelled"}, {"got canceled", "has been canceled"},
            {"got postponed", "has been postponed"}, {"cancelled", "has been cancelled"},
            {"canceled", "has been canceled"}, {"postponed", "has been postponed"},
            {"slipping to", "is slipping to"}, {"slipped to", "has slipped to"}, {"delayed to", "has been delayed to"},
            {"delayed until", "has been delayed until"}, {"got delayed", "has been delayed"}};
        auto* rules = new Made;
        const auto add = [&](std::string phrase, std::string replacement, std::uint8_t flags) {
            const std::string& p = rules->texts.emplace_back(std::move(phrase));
            const std::string& r = rules->texts.emplace_back(std::move(replacement));
            rules->rules.push_back({p, r, flags});
        };
        for (const std::string_view event : kEvents) {
            for (const auto& [chatty, formal] : kMoves) {
                const std::string said = std::string(event) + " " + std::string(chatty);
                const std::string written = std::string(event) + " " + std::string(formal);
                // Opening a sentence or a clause, the note has dropped its article as well.
                add(said, "The " + written, kSentenceStart);
                add(", " + said, ", the " + written, 0);
                add(": " + said, ": the " + written, 0);
                // After its article only the verb is chatty ("the client call got pushed to"); the plain
                // past "the meeting moved to the hall" is a sentence already.
                if (chatty.starts_with("got ") || chatty.starts_with("pushed") || chatty.starts_with("is ")) {
                    add(said, written, 0);
                }
            }
        }
        return rules;
    }();
    return made->rules;
}

}  // namespace penloom::platform::rephraser::local
