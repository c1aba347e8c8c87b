// In-memory record and JSON-lines journal of the signal sender stand-in.
#include "platform/signalry/SGSignalAnalytics.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/basalis/JournalText.h"
#include "platform/basalis/StateJournal.h"
#include "platform/oslog/Logger.h"

namespace penloom::platform::signalry {
namespace {

struct Record {
    std::mutex mutex;
    std::vector<Signal> signals;
};

Record& record() {
    static Record instance;
    return instance;
}

const oslog::Logger& journalLogger() {
    static const oslog::Logger logger("signalry", "Journal");
    return logger;
}

// Payload keys whose text is the service's own (names of features, models,
// languages, slots and failures), never what a person wrote or was shown.
constexpr std::array<std::string_view, 11> kLabelKeys{
    "InteractionType", "FeatureDetails", "FeatureModel", "InputLanguage", "InclusionPolicy", "Warnings",
    "Slot",            "SlotID",         "SlotType",     "FailureReason", "ReasonForFailure"};

bool isLabelKey(std::string_view key) {
    return std::find(kLabelKeys.begin(), kLabelKeys.end(), key) != kLabelKeys.end();
}

// The payload as the journal keeps it: every text but a label's becomes its
// length and digest (unless the person has text journaled). Payloads are the
// service's own few levels deep.
nlohmann::json journalPayload(const nlohmann::json& value, bool label = false) {
    if (value.is_string()) return label ? value : basalis::journalText(value.get_ref<const std::string&>());
    if (value.is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& element : value) kept.push_back(journalPayload(element));
        return kept;
    }
    if (value.is_object()) {
        nlohmann::json kept = nlohmann::json::object();
        for (const auto& [key, member] : value.items()) kept[key] = journalPayload(member, isLabelKey(key));
        return kept;
    }
    return value;
}

std::string journalLine(const Signal& signal) {
    nlohmann::json line = {{"signal", signal.name}, {"channel", signal.channel}};
    line["uniqueStringID"] = signal.uniqueStringID ? nlohmann::json(*signal.uniqueStringID) : nlohmann::json(nullptr);
    if (signal.payload) line["payload"] = journalPayload(*signal.payload);
    // Replace invalid UTF-8 instead of throwing: user text may be cut anywhere.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

void SGSignalAnalytics::sendSignal(std::string_view signal, std::string_view channel,
                                   std::optional<std::string> uniqueStringID, std::optional<nlohmann::json> payload) {
    Signal sent{std::string(signal), std::string(channel), std::move(uniqueStringID), std::move(payload)};
    const std::string line = journalLine(sent);
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.signals.push_back(std::move(sent));
    if (auto failure = basalis::appendToStateJournal("signals.jsonl", line)) {
        journalLogger().error("Unable to record signal %{public}s: %{public}s", std::string(signal), *failure);
    }
}

std::vector<Signal> SGSignalAnalytics::recordedSignals() {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    return r.signals;
}

void SGSignalAnalytics::clearRecordedSignals() {
    Record& r = record();
    std::lock_guard lock(r.mutex);
    r.signals.clear();
}

}  // namespace penloom::platform::signalry
