// The partner provider service: the provider models on offer, the one the
// user selected (and the stored identifier of that selection), the default
// and the intended default model. The stand-in offers one model of the
// built-in provider, selected and default; tests configure any other state.
// Thread-safe.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/allylink/LLMProvider.h"

namespace penloom::platform::allylink {

class AllylinkServiceProvider {
public:
    struct State {
        std::optional<LLMProvider> selected;
        std::vector<LLMProvider> all;
        std::string storedSelectedID;
        std::optional<LLMProvider> defaultModel;
        std::optional<LLMProvider> intendedDefault;
    };

    static AllylinkServiceProvider& shared();

    std::optional<LLMProvider> selectedLLM() const;
    std::vector<LLMProvider> allLLMs() const;
    std::string storedSelectedLLMID() const;
    std::optional<LLMProvider> defaultLLM() const;
    std::optional<LLMProvider> intendedDefaultLLM() const;

    // The built-in provider's one model.
    static LLMProvider builtInModel();
    static State builtInState();

    void configure(State state);
    // Back to builtInState().
    void reset();

private:
    AllylinkServiceProvider();
    mutable std::mutex mutex_;
    State state_;
};

}  // namespace penloom::platform::allylink
