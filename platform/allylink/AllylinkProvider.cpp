// Process-wide provider of the stand-in.
#include "platform/allylink/AllylinkProvider.h"

#include <mutex>

namespace penloom::platform::allylink {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> displayName = AllylinkProvider::kBuiltInDisplayName;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

std::optional<std::string> AllylinkProvider::defaultModelDisplayName() {
    std::lock_guard lock(state().mutex);
    return state().displayName;
}

void AllylinkProvider::setDefaultModelDisplayName(std::optional<std::string> name) {
    std::lock_guard lock(state().mutex);
    state().displayName = std::move(name);
}

void AllylinkProvider::reset() { setDefaultModelDisplayName(kBuiltInDisplayName); }

}  // namespace penloom::platform::allylink
