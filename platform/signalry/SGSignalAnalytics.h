// The analytics signal sender. Nothing leaves the machine: every signal is
// kept in an in-memory record (which tests read) and appended as one JSON line
// to signals.jsonl in the user's state directory ($XDG_STATE_HOME, else
// ~/.local/state) under penloom/. The journal keeps a person's text (results,
// prompts, answers) only as its length and digest unless they have it kept
// (basalis::journalText); the names of features, models and slots stay as
// they are. A failure to write is logged, never thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace penloom::platform::signalry {

struct Signal {
    std::string name;
    std::string channel;
    std::optional<std::string> uniqueStringID;
    // A JSON object; absent when the signal was sent without a payload.
    std::optional<nlohmann::json> payload;

    bool operator==(const Signal&) const = default;
};

class SGSignalAnalytics {
public:
    static void sendSignal(std::string_view signal, std::string_view channel,
                           std::optional<std::string> uniqueStringID, std::optional<nlohmann::json> payload);

    static std::vector<Signal> recordedSignals();
    static void clearRecordedSignals();
};

}  // namespace penloom::platform::signalry
