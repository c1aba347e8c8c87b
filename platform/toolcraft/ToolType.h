// The tools a generative session offers for a turn, and how the model may
// choose among them.
#pragma once

#include <memory>
#include <utility>

#include "platform/toolcraft/Tooling.h"

namespace penloom::platform::toolcraft {

class ToolType {
public:
    enum class Kind { imageGenerator, tooling };

    // The service's own image generator.
    static ToolType imageGenerator() { return ToolType(Kind::imageGenerator, nullptr); }
    // A tool of the program, called back during the turn.
    static ToolType tooling(std::shared_ptr<DynamicArgumentsTooling> tool) {
        return ToolType(Kind::tooling, std::move(tool));
    }

    Kind kind() const { return kind_; }
    // The program's tool; null for the image generator.
    const std::shared_ptr<DynamicArgumentsTooling>& tool() const { return tool_; }

private:
    ToolType(Kind kind, std::shared_ptr<DynamicArgumentsTooling> tool) : kind_(kind), tool_(std::move(tool)) {}

    Kind kind_;
    std::shared_ptr<DynamicArgumentsTooling> tool_;
};

// The model decides whether and which tool to call.
enum class ToolChoice { automatic };

}  // namespace penloom::platform::toolcraft
