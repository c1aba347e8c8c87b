// The options of a summary request.
#pragma once

#include <optional>

#include "platform/draftbench/ClientProcessInfo.h"

namespace penloom::platform::draftbench {

struct TextAssistantSummarizationOptions {
    enum class Source { textAssistant };

    Source source = Source::textAssistant;
    // Whether the summary may be written by an external provider's model.
    bool useExternalIdeaform = false;
    std::optional<ClientProcessInfo> originatingProcess;
};

}  // namespace penloom::platform::draftbench
