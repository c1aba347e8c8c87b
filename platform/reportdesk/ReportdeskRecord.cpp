// In-memory record and JSON-lines journal of the feedback service stand-in.
#include "platform/reportdesk/ReportdeskRecord.h"

#include <mutex>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/basalis/JournalText.h"
#include "platform/basalis/StateJournal.h"
#include "platform/oslog/Logger.h"
#include "platform/reportdesk/detail/ReportdeskState.h"

namespace penloom::platform::reportdesk {
namespace {

// One mutex guards the event list and both failure settings together; every accessor below takes
// it and returns copies, so no caller keeps a reference into the shared state.
struct State {
    std::mutex mutex;
    std::vector<ReportdeskEvent> events;
    std::optional<basalis::Error> presentedFailure;
    std::optional<basalis::Error> evaluationFailure;
};

// A function-local static is built on first use with thread-safe initialization, and this one
// instance is shared by every function in this file.
State& state() {
    static State instance;
    return instance;
}

const oslog::Logger& journalLogger() {
    static const oslog::Logger logger("reportdesk", "Journal");
    return logger;
}

// The journal writes enum cases as their names; "unknown" is reached only for a value outside the
// listed cases, such as one cast from an integer.
const char* nameOf(RDKSInteraction::FeatureDomain domain) {
    switch (domain) {
    case RDKSInteraction::FeatureDomain::penloom: return "penloom";
    case RDKSInteraction::FeatureDomain::penloomCompose: return "penloomCompose";
    case RDKSInteraction::FeatureDomain::rejoindas: return "rejoindas";
    }
    return "unknown";
}

const char* nameOf(RDKSInteraction::AnnotatedContent::IconType icon) {
    using IconType = RDKSInteraction::AnnotatedContent::IconType;
    switch (icon) {
    case IconType::singleMessage: return "singleMessage";
    case IconType::rejoindaMessageGenerated: return "rejoindaMessageGenerated";
    case IconType::mailMessage: return "mailMessage";
    case IconType::rejoindaMailGenerated: return "rejoindaMailGenerated";
    }
    return "unknown";
}

const char* nameOf(RDKSEvaluation::Action action) {
    switch (action) {
    case RDKSEvaluation::Action::thumbsUp: return "thumbsUp";
    case RDKSEvaluation::Action::thumbsDown: return "thumbsDown";
    case RDKSEvaluation::Action::reportConcern: return "reportConcern";
    }
    return "unknown";
}

// An absent value becomes JSON null rather than a missing key, so every journal line carries the
// same set of keys.
template <class T>
nlohmann::json optionalJson(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// The payload holds exactly one alternative, so only one of these two branches fills it: text goes
// through journalText, and bytes keep only their size, e.g. a 2048-byte image becomes
// {"image":{"byteCount":2048}}. The display and file names are kept verbatim.
nlohmann::json contentJson(const RDKSInteraction::AnnotatedContent& content) {
    nlohmann::json payload;
    if (const std::string* text = content.payload.asText()) payload["text"] = basalis::journalText(*text);
    if (const auto* bytes = content.payload.asImage()) payload["image"] = {{"byteCount", bytes->size()}};
    return {
        {"payload", payload},
        {"displayName", content.displayName},
        // The description repeats the text, or names the person's file.
        {"description", basalis::journalText(content.description)},
        {"fileName", content.fileName},
        {"iconType", content.iconType ? nlohmann::json(nameOf(*content.iconType)) : nlohmann::json(nullptr)},
    };
}

// Absent prefill questions are written as null and present but empty ones as {}, so the two cases
// stay distinct. Keys are each question's customKey(); if two questions share a key, the one later
// in map order overwrites the earlier.
nlohmann::json interactionJson(const RDKSInteraction& interaction) {
    nlohmann::json prefill = nullptr;
    if (interaction.prefillQuestions) {
        prefill = nlohmann::json::object();
        for (const auto& [question, answers] : *interaction.prefillQuestions) prefill[question.customKey()] = answers;
    }
    // extraContent is always an array, empty when there is no extra content.
    nlohmann::json extra = nlohmann::json::array();
    for (const auto& content : interaction.extraContent) extra.push_back(contentJson(content));
    auto optionalContent = [](const std::optional<RDKSInteraction::AnnotatedContent>& content) {
        return content ? contentJson(*content) : nlohmann::json(nullptr);
    };
    return {
        {"featureDomain", nameOf(interaction.featureDomain)},
        {"bundleId", optionalJson(interaction.bundleId)},
        {"prefillQuestions", prefill},
        {"originalContent", optionalContent(interaction.originalContent)},
        {"generatedContent", optionalContent(interaction.generatedContent)},
        {"extraContent", extra},
        {"modelVersion", optionalJson(interaction.modelVersion)},
        {"highPriority", interaction.highPriority},
    };
}

// Presented lines carry only the event and the interaction. Evaluation lines always add action,
// which is null when unset, and showFeedbackForm. The compact dump plus "\n" keeps one event per
// line.
std::string journalLine(const ReportdeskEvent& event) {
    nlohmann::json line;
    if (event.kind == ReportdeskEvent::Kind::presented) {
        line["event"] = "presented";
    } else {
        line["event"] = "evaluation";
        line["action"] = event.action ? nlohmann::json(nameOf(*event.action)) : nlohmann::json(nullptr);
        line["showFeedbackForm"] = event.showFeedbackForm;
    }
    line["interaction"] = interactionJson(event.interaction);
    // Replace invalid UTF-8 instead of throwing: user text may be cut anywhere.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

namespace detail {

// Returns a copy taken under the lock, so a later setPresentedFailure cannot change a value
// already handed out.
std::optional<basalis::Error> presentedFailure() {
    std::lock_guard lock(state().mutex);
    return state().presentedFailure;
}

std::optional<basalis::Error> evaluationFailure() {
    std::lock_guard lock(state().mutex);
    return state().evaluationFailure;
}

// The line is built from the event before the event is moved and before the lock is taken, so
// serialization runs outside the critical section. Appending inside the lock keeps the journal
// order the same as the in-memory order.
void record(ReportdeskEvent event) {
    const std::string line = journalLine(event);
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.events.push_back(std::move(event));
    // A failed append is only logged; the event stays in memory, so recordedEvents still shows it.
    if (auto failure = basalis::appendToStateJournal("feedback.jsonl", line)) {
        journalLogger().error("Unable to record feedback: %{public}s", *failure);
    }
}

}  // namespace detail

// Returns a snapshot copy; events recorded afterwards do not appear in it.
std::vector<ReportdeskEvent> ReportdeskRecord::recordedEvents() {
    std::lock_guard lock(state().mutex);
    return state().events;
}

// Only the in-memory list is cleared; feedback.jsonl and any failure settings stay as they are.
void ReportdeskRecord::clearRecordedEvents() {
    std::lock_guard lock(state().mutex);
    state().events.clear();
}

// A new error replaces the previous one, and nullopt clears it.
void ReportdeskRecord::setPresentedFailure(std::optional<basalis::Error> error) {
    std::lock_guard lock(state().mutex);
    state().presentedFailure = std::move(error);
}

void ReportdeskRecord::setEvaluationFailure(std::optional<basalis::Error> error) {
    std::lock_guard lock(state().mutex);
    state().evaluationFailure = std::move(error);
}

}  // namespace penloom::platform::reportdesk
