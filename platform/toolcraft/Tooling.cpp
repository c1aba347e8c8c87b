// Tool definitions for the model.
#include "platform/toolcraft/Tooling.h"

namespace penloom::platform::toolcraft {

nlohmann::ordered_json toolDefinition(const DynamicArgumentsTooling& tool) {
    return {{"name", tool.name()},
            {"description", tool.usageDescription()},
            {"parameters", tool.argumentsSchema().toJSON()}};
}

}  // namespace penloom::platform::toolcraft
