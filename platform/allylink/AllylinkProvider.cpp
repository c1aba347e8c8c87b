// Display-name shortcuts over the partner provider service.
#include "platform/allylink/AllylinkProvider.h"

#include "platform/allylink/AllylinkServiceProvider.h"

namespace penloom::platform::allylink {

// Starts again from the built-in state, so any other configuration a test made is replaced. With a
// name, the intended default is the built-in model under that name, keeping its id, icon and
// bundle.
void AllylinkProvider::setDefaultModelDisplayName(std::optional<std::string> name) {
    auto& service = AllylinkServiceProvider::shared();
    auto state = AllylinkServiceProvider::builtInState();
    state.intendedDefault.reset();
    if (name) {
        // builtInModel always has a bundle, so modelBundle does not throw here.
        const LLMProvider model = AllylinkServiceProvider::builtInModel();
        state.intendedDefault = LLMProvider(model.id, *name, model.iconSymbolName, model.modelBundle());
    }
    service.configure(std::move(state));
}

void AllylinkProvider::reset() { AllylinkServiceProvider::shared().reset(); }

}  // namespace penloom::platform::allylink
