// Slot search and slot-query requests: background tasks that prepare the
// slot form, each run under a fresh identifier kept in the model, whose
// results are dropped once the identifier is no longer the current one.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/SlotParser.h"
#include "platform/dispatch/Task.h"
#include "platform/flagbook/Flagbook.h"
#include "service/ErrorPresentation.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;

namespace {

// Read on every call, so a flag change applies to the next search or selection.
bool searchEnabled() {
    if (platform::flagbook::isFeatureEnabled(Penloom(Penloom::Velloran_PersonalInfoSearch))) return true;
    userInfoSearchLogger().notice("personal info search is disabled");
    return false;
}

// True when the answer cites at least one of the given source IDs. An answer with no sources never
// matches.
bool sharesSource(const SynthesizedAnswer& answer, const std::set<std::string>& sourceIDs) {
    return std::any_of(answer.sourceIDs.begin(), answer.sourceIDs.end(),
                       [&](const std::string& id) { return sourceIDs.contains(id); });
}

// Renders an absent identifier as nil in the log lines.
std::string idText(const std::optional<basalis::Uuid>& id) { return id ? id->string() : "nil"; }

}  // namespace

// Starts a background search under a new random identifier. Storing the identifier first makes any
// older search see a different current ID and stop at its next check. The selected sources are
// reset at the same time.
void CompositionModel::startSearchToolInvocation() {
    if (!searchEnabled()) return;
    selectedSlotSourceIds.set({});
    const basalis::Uuid queryID = basalis::Uuid::random();
    currentSearchToolQueryID.set(queryID);
    viewServiceLogger().debug("starting a new search tool invocation with UUID %s", queryID.string());
    // The task holds a shared pointer to the model, which keeps the model alive until the search
    // ends.
    platform::dispatch::spawn(
        [self = shared_from_this(), queryID]() -> asio::awaitable<void> { co_await self->runSearchTask(queryID); });
}

// Searches one short-text slot at a time, in order. After each await it checks that its identifier
// is still current and that the slot at that index still has the same name before it stores the
// answers. For example, three slots with a non-short-text middle one give two searches, for index
// 0 and index 2.
asio::awaitable<void> CompositionModel::runSearchTask(basalis::Uuid queryID) {
    // The count is fixed at the start, and the index is checked again against the live list,
    // because slots can shrink during an await.
    const std::size_t count = slots.get().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= slots.get().size()) break;
        if (slots.get()[i].dataType != SlotDataType::shortText) continue;
        // The name is kept so the same slot can be recognised after the await.
        const std::string name = slots.get()[i].name;
        std::vector<SynthesizedAnswer> answers;
        std::exception_ptr failure;
        try {
            answers = co_await userInfoSearcher->search(slots.get()[i].query);
        } catch (...) {
            failure = std::current_exception();
        }
        // A newer search (or Send, Ignore) took over: this one, failed or not,
        // touches neither the slots nor the newer search's identifier.
        const std::optional<basalis::Uuid>& current = currentSearchToolQueryID.get();
        if (current != std::optional(queryID)) {
            viewServiceLogger().notice(
                "user canceled search tool invocation; returning (query ID is %s, current ID is %s)",
                queryID.string(), idText(current));
            co_return;
        }
        // The slots may have been replaced meanwhile: the answers belong to
        // the slot the search started for, or to nobody.
        if (i >= slots.get().size() || slots.get()[i].name != name) {
            viewServiceLogger().notice("slots changed during search tool invocation; returning");
            // Clears the identifier, because the search it names is abandoned.
            currentSearchToolQueryID.set(std::nullopt);
            co_return;
        }
        if (failure) {
            viewServiceLogger().error("failed to get user info: %@", bridgedError(failure));
            // A failed search skips only this slot, and the later slots are still searched.
            continue;
        }
        // Only stored: picking an answer fills slots, and only empty ones, so
        // what the person typed meanwhile stays.
        slots.modify([&](std::vector<Slot>& list) { list[i].synthesizedAnswerResults = answers; });
    }
    viewServiceLogger().debug("search tool finished; setting current search tool query ID to nil");
    currentSearchToolQueryID.set(std::nullopt);
}

// Adds the chosen sources to the selection. Each empty slot gets the short answer of the first
// stored answer that cites any of them, and slots that already have a response keep it. For
// example, a slot with answers citing {a} and {b, c}, given {c}, gets the second answer's short
// text.
void CompositionModel::applySelectedSources(const std::set<std::string>& sourceIDs) {
    if (!searchEnabled()) return;
    selectedSlotSourceIds.modify([&](std::set<std::string>& selected) { selected.insert(sourceIDs.begin(), sourceIDs.end()); });
    slots.modify([&](std::vector<Slot>& list) {
        for (Slot& slot : list) {
            if (!slot.response.empty()) continue;
            for (const auto& answer : slot.synthesizedAnswerResults) {
                if (sharesSource(answer, sourceIDs)) {
                    slot.response = answer.shortAnswer;
                    break;
                }
            }
        }
    });
}

// Each request gets a new random ID, stored before the task starts. An older request then sees a
// different ID when it finishes and drops its queries.
void CompositionModel::requestSlotQueries(std::vector<std::string> names, std::string text) {
    const basalis::Uuid requestID = basalis::Uuid::random();
    currentSlotQueryRequestID.set(requestID);
    viewServiceLogger().debug("starting a new slot query request with UUID %s", requestID.string());
    platform::dispatch::spawn([self = shared_from_this(), names = std::move(names), text = std::move(text),
                               requestID]() -> asio::awaitable<void> {
        co_await self->runSlotQueryTask(names, text, requestID);
    });
}

asio::awaitable<void> CompositionModel::runSlotQueryTask(std::vector<std::string> names, std::string text,
                                                         basalis::Uuid requestID) {
    // Held for the whole generation: a new session may replace the model's parser meanwhile.
    const std::shared_ptr<SlotParser> parser = slotParser.get();
    if (!parser) {
        viewServiceLogger().error("slots were found in the response, but slot parser is nil");
        co_return;
    }
    SlotQueries queries;
    std::exception_ptr failure;
    try {
        queries = co_await parser->generateQueries(std::move(names), std::move(text));
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed generation ends the request with the slots unchanged.
    if (failure) {
        viewServiceLogger().error("error generating slot queries: %@", bridgedError(failure));
        viewServiceLogger().error("got slot queries; setting current slot query request ID to nil");
        currentSlotQueryRequestID.set(std::nullopt);
        co_return;
    }
    // Send, Ignore or a newer request changes the identifier. The queries are then dropped, and
    // the ID is left to whoever set it.
    const std::optional<basalis::Uuid>& current = currentSlotQueryRequestID.get();
    if (current != std::optional(requestID)) {
        viewServiceLogger().notice(
            "user already ignored or submitted their own input; returning (query ID is %s, current ID is %s)",
            requestID.string(), idText(current));
        co_return;
    }
    viewServiceLogger().notice("slot queries: %{sensitive}s", nlohmann::json(queries.queries).dump());
    // Only the query text of a slot with a matching name changes. Queries for unknown names are
    // logged and skipped, and slots without a query keep the one they had.
    slots.modify([&](std::vector<Slot>& list) {
        for (const SlotQuery& query : queries.queries) {
            const auto slot = std::find_if(list.begin(), list.end(), [&](const Slot& s) { return s.name == query.name; });
            if (slot == list.end()) {
                viewServiceLogger().error("got slot query for %{sensitive}s, but no slot found", query.name);
                continue;
            }
            slot->query = query.query;
        }
    });
    // Starts a new search with the updated queries. Its new ID makes any running search stop at
    // its next check.
    startSearchToolInvocation();
    viewServiceLogger().error("got slot queries; setting current slot query request ID to nil");
    currentSlotQueryRequestID.set(std::nullopt);
}

}  // namespace penloom
