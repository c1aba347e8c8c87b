// The Rejoinda set-up a host attaches to a context.
#include "platform/penloom_host/PLRejoindaConfiguration.h"

namespace penloom::platform::penloom_host {

// Moves all three arguments into the fields; the header defaults entryPoint and baseResponse to
// nullopt, so a one-argument call leaves both empty, and only baseResponse can change afterwards.
PLRejoindaConfiguration::PLRejoindaConfiguration(basalis::PlainDictionary inputContextHistory,
                                                 std::optional<std::string> entryPoint,
                                                 std::optional<std::string> baseResponse)
    : inputContextHistory_(std::move(inputContextHistory)),
      entryPoint_(std::move(entryPoint)),
      baseResponse_(std::move(baseResponse)) {}

}  // namespace penloom::platform::penloom_host
