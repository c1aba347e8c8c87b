// Generated values of one object.
#include "platform/toolcraft/Generable.h"

namespace penloom::platform::toolcraft {

GeneratedValues::GeneratedValues(nlohmann::json json, std::string path)
    : json_(std::move(json)), path_(std::move(path)) {}

}  // namespace penloom::platform::toolcraft
