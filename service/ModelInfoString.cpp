// Building the model-information text of a summarisation result.
#include "service/ModelInfoString.h"

#include "service/Loggers.h"

namespace penloom {

std::string makeModelInfoString(const std::optional<platform::draftbench::InferenceEnvironmentInfo>& info) {
    using Field = std::optional<std::string> platform::draftbench::InferenceEnvironmentInfo::*;
    using Info = platform::draftbench::InferenceEnvironmentInfo;
    // The pairs are identifier then version, in the fixed order base, model, tokenizer, draft, so
    // the result always has these four segments in this order.
    constexpr std::pair<Field, Field> pairs[] = {
        {&Info::baseModelIdentifier, &Info::baseModelVersion},
        {&Info::modelIdentifier, &Info::modelVersion},
        {&Info::tokenizerIdentifier, &Info::tokenizerVersion},
        {&Info::draftModelIdentifier, &Info::draftModelVersion},
    };
    // A missing record and a missing field both give an empty part, so with no record at all the
    // result is ":|:|:|:|".
    const auto part = [&info](Field field) { return info ? ((*info).*field).value_or("") : std::string(); };
    std::string result;
    for (const auto& [identifier, version] : pairs) {
        // Each pair appends "identifier:version|". For example, only a model "m" at version "2"
        // gives ":|m:2|:|:|".
        result += part(identifier) + ":" + part(version) + "|";
    }
    feedbackLogger().info("Calculate model info string = %s", result);
    return result;
}

}  // namespace penloom
