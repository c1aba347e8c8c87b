// The tools a session offers the model during a turn: the service's own image
// generator, or a tool of the program that the session calls and waits for.
#pragma once

#include <memory>

#include "platform/toolcraft/Tooling.h"

namespace penloom::platform::draftbench {

struct ToolType {
    enum class Kind { imageGenerator, tooling };

    Kind kind = Kind::imageGenerator;
    std::shared_ptr<toolcraft::DynamicArgumentsTooling> tool;  // set for tooling only

    static ToolType imageGenerator() { return {Kind::imageGenerator, nullptr}; }
    static ToolType tooling(std::shared_ptr<toolcraft::DynamicArgumentsTooling> tool) {
        return {Kind::tooling, std::move(tool)};
    }
};

// Whether the model decides itself when to call a tool.
enum class ToolChoice { automatic };

}  // namespace penloom::platform::draftbench
