// The review after a proofreading pass: the state of each suggestion and its
// echo to the host, the values the proofreading view reads, navigation through
// the pending suggestions, and the suggestions' text for feedback reports.
#include "review/ProofreadingModel.h"

#include <vector>

namespace penloom {

using SuggestionState = platform::penloom_host::PLTextSuggestionState;

ProofreadingModel::PLTextSuggestionState ProofreadingModel::suggestionState(const PLTextSuggestion& suggestion) const {
    const auto& states = suggestionStates.get();
    const auto entry = states.find(suggestion.uuid());
    return entry == states.end() ? SuggestionState::pending : entry->second;
}

ProofreadingModel::PLTextSuggestionList ProofreadingModel::activeSuggestions() const {
    PLTextSuggestionList active;
    for (const auto& suggestion : suggestions.get()) {
        const SuggestionState state = suggestionState(*suggestion);
        if (state == SuggestionState::pending || state == SuggestionState::reviewing) active.push_back(suggestion);
    }
    return active;
}

std::shared_ptr<ProofreadingModel::PLTextSuggestion> ProofreadingModel::reviewingSuggestion() const {
    if (processing.get()) return nullptr;
    for (const auto& suggestion : suggestions.get()) {
        if (suggestionState(*suggestion) == SuggestionState::reviewing) return suggestion;
    }
    return nullptr;
}

bool ProofreadingModel::isNavigationDisabled() const {
    if (processing.get() || showingOriginal.get()) return true;
    const PLTextSuggestionList active = activeSuggestions();
    return active.empty() || (active.size() == 1 && suggestionState(*active.front()) == SuggestionState::reviewing);
}

std::optional<std::size_t> ProofreadingModel::mostRecentlyReviewedSuggestionIndex() const {
    const std::optional<Uuid>& pivot = mostRecentlyReviewedSuggestionUUID.get();
    if (!pivot) return std::nullopt;
    const PLTextSuggestionList& all = suggestions.get();
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (all[index]->uuid() == *pivot) return index;
    }
    return std::nullopt;
}

std::string ProofreadingModel::outputStringForFeedback() const {
    std::string output;
    std::size_t number = 0;
    for (const auto& suggestion : suggestions.get()) {
        const std::optional<std::string>& description = suggestion->suggestionDescription();
        if (!description) continue;
        output += std::to_string(++number) + ": " + *description + "\n";
    }
    return output;
}

void ProofreadingModel::updateState(PLTextSuggestionState state, const Uuid& suggestion) {
    const std::map<Uuid, PLTextSuggestionState> before = suggestionStates.get();
    const auto entry = before.find(suggestion);
    if (entry != before.end() && entry->second == state) return;

    if (state == SuggestionState::reviewing) {
        for (const auto& [other, otherState] : before) {
            if (other != suggestion && otherState == SuggestionState::reviewing) {
                updateState(SuggestionState::pending, other);
            }
        }
    }
    const bool wasReviewing = entry != before.end() && entry->second == SuggestionState::reviewing;
    suggestionStates.modify([&](std::map<Uuid, PLTextSuggestionState>& states) { states[suggestion] = state; });
    // A review that ends with the host's rejection does not move where navigation starts.
    if (wasReviewing && (state == SuggestionState::pending || state == SuggestionState::accepted)) {
        mostRecentlyReviewedSuggestionUUID.set(suggestion);
    }

    const std::shared_ptr<PLSession> current = session.get();
    auto delegate = penloomDelegate.lock();
    if (!current || !delegate) return;
    // The host may name a suggestion of an earlier pass: its state is kept, but there is no context to send.
    const auto& mapping = suggestionContextMapping.get();
    const auto context = mapping.find(suggestion);
    if (context == mapping.end()) return;
    delegate->proofreadingSession(current, state, suggestion, context->second);
}

void ProofreadingModel::selectPreviousSuggestion() { select(false); }

void ProofreadingModel::selectNextSuggestion() { select(true); }

void ProofreadingModel::select(bool forward) {
    if (isNavigationDisabled()) return;
    if (const auto reviewing = reviewingSuggestion()) updateState(SuggestionState::pending, reviewing->uuid());

    const PLTextSuggestionList all = suggestions.get();
    const std::size_t count = all.size();
    const std::optional<std::size_t> pivot = mostRecentlyReviewedSuggestionIndex();
    // Indices in the order they are tried: from the one after (or before) the
    // pivot round to the pivot itself, which comes last.
    std::vector<std::size_t> order;
    for (std::size_t step = 1; step <= count; ++step) {
        if (!pivot) {
            order.push_back(forward ? step - 1 : count - step);
        } else {
            order.push_back(forward ? (*pivot + step) % count : (*pivot + count - step) % count);
        }
    }
    for (const std::size_t index : order) {
        if (suggestionState(*all[index]) != SuggestionState::pending) continue;
        updateState(SuggestionState::reviewing, all[index]->uuid());
        return;
    }
}

}  // namespace penloom
