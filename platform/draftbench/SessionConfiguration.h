// The configuration a generative session is made from: its token-generation
// configuration, its identifier, its system message and the template that
// tells the service what kind of conversation it carries.
#pragma once

#include <optional>
#include <string>

#include "platform/cuesmith/ChatMessagePrompt.h"
#include "platform/streamweave/SessionConfiguration.h"

namespace penloom::platform::draftbench {

struct SessionConfiguration {
    streamweave::SessionConfiguration tokenGeneratorConfig;
    std::string identifier;
    cuesmith::ChatMessagePrompt instructions;
    std::optional<std::string> templateID;
};

}  // namespace penloom::platform::draftbench
