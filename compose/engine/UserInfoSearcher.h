// Answers one slot's question from the user's own data through the system
// search tool, keeping only the tool's synthesized answers. Holds no state
// between calls; while the personal-information search flag is off it sends
// nothing and answers with an empty list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/actionset/LocalActionDispatcher.h"
#include "service/Slot.h"

namespace penloom {

// How this service names itself to the app-action system.
inline constexpr std::string_view uiServiceClientLabel = "org.penloom.service.compose";

class UserInfoSearcher {
public:
    // Call on the main thread.
    UserInfoSearcher();

    // Runs on the thread pool and resumes the caller on its own executor.
    // Throws the action library's error unchanged.
    asio::awaitable<std::vector<SynthesizedAnswer>> search(std::string query) const;

private:
    const std::shared_ptr<const platform::actionset::LocalActionDispatcher> dispatcher_;
};

}  // namespace penloom
