// The partner provider service's state.
#include "platform/allylink/AllylinkServiceProvider.h"

#include "platform/allylink/AllylinkProvider.h"

namespace penloom::platform::allylink {

// Starts in the built-in state, the same one reset() restores.
AllylinkServiceProvider::AllylinkServiceProvider() : state_(builtInState()) {}

AllylinkServiceProvider& AllylinkServiceProvider::shared() {
    static AllylinkServiceProvider instance;
    return instance;
}

// Builds a fresh value on each call. Its id "loompartner" is the same text as
// AidwellSettingsProvider's default raw value.
LLMProvider AllylinkServiceProvider::builtInModel() {
    return LLMProvider("loompartner", AllylinkProvider::kBuiltInDisplayName, "sparkles",
                       streamweave::ModelBundle{"loompartner.compose"});
}

// Fields in State order: this one model is selected, is the only one offered, has its id stored as
// the selection, and is both the default and the intended default.
AllylinkServiceProvider::State AllylinkServiceProvider::builtInState() {
    const LLMProvider model = builtInModel();
    return State{model, {model}, model.id, model, model};
}

// Each getter copies its field under the lock, so the returned value is not changed by a later
// configure on another thread.
std::optional<LLMProvider> AllylinkServiceProvider::selectedLLM() const {
    std::lock_guard lock(mutex_);
    return state_.selected;
}

std::vector<LLMProvider> AllylinkServiceProvider::allLLMs() const {
    std::lock_guard lock(mutex_);
    return state_.all;
}

std::string AllylinkServiceProvider::storedSelectedLLMID() const {
    std::lock_guard lock(mutex_);
    return state_.storedSelectedID;
}

std::optional<LLMProvider> AllylinkServiceProvider::defaultLLM() const {
    std::lock_guard lock(mutex_);
    return state_.defaultModel;
}

std::optional<LLMProvider> AllylinkServiceProvider::intendedDefaultLLM() const {
    std::lock_guard lock(mutex_);
    return state_.intendedDefault;
}

// All five fields are replaced together under one lock, so a getter never reads a field that is
// only partly written.
void AllylinkServiceProvider::configure(State state) {
    std::lock_guard lock(mutex_);
    state_ = std::move(state);
}

void AllylinkServiceProvider::reset() { configure(builtInState()); }

}  // namespace penloom::platform::allylink
