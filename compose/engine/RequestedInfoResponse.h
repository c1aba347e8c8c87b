// The user's answers to a request for information, handed back to the model as
// the output of the request-user-information tool: one member per slot name.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace penloom {

struct RequestedInfoResponse {
    // Slot name to answer.
    std::map<std::string, std::string> requestedInfo;

    // Stores `value` under `key`, replacing an earlier answer for that slot.
    void addValue(std::string value, std::string key);

    bool operator==(const RequestedInfoResponse&) const = default;
};

// A flat object, one member per answer; no answers give an empty object.
void to_json(nlohmann::json& json, const RequestedInfoResponse& response);

}  // namespace penloom
