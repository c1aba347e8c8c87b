// Filling and encoding of the user's answers.
#include "compose/engine/RequestedInfoResponse.h"

#include <utility>

#include "service/Loggers.h"

namespace penloom {

void RequestedInfoResponse::addValue(std::string value, std::string key) {
    // Logged before it is stored, once per call, including a replaced answer.
    defaultLogger().notice("adding value to requested info response: %{sensitive}s: %{sensitive}s", key, value);
    // The last answer for a key wins.
    requestedInfo.insert_or_assign(std::move(key), std::move(value));
}

void to_json(nlohmann::json& json, const RequestedInfoResponse& response) {
    json = nlohmann::json::object();
    for (const auto& [key, value] : response.requestedInfo) json[key] = value;
}

}  // namespace penloom
