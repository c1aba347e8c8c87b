// The request-user-information tool: the model calls it with the details it
// is missing, the composition model asks the user through the slot form, and
// the answers go back to the model as a pretty-printed JSON object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "compose/engine/RequestedInfo.h"
#include "compose/engine/RequestedInfoResponse.h"
#include "platform/toolcraft/Generable.h"
#include "platform/toolcraft/Schema.h"
#include "platform/toolcraft/Tooling.h"

namespace penloom {

struct RequestUserInfoToolArguments {
    std::vector<RequestedInfo> requestedInfo;

    static const platform::toolcraft::Schema& schema();
    static RequestUserInfoToolArguments from(const platform::toolcraft::GeneratedValues& values);

    bool operator==(const RequestUserInfoToolArguments&) const = default;
};

// {"requestedInfo": [...]}; written for the worked examples, never read.
void to_json(nlohmann::json& json, const RequestUserInfoToolArguments& arguments);

class RequestUserInfoTool : public platform::toolcraft::Tooling<RequestUserInfoToolArguments> {
public:
    using Arguments = RequestUserInfoToolArguments;
    // Asks the user; throws when no answer can be had (the session ended).
    using OnInvoke = std::function<asio::awaitable<RequestedInfoResponse>(Arguments)>;

    RequestUserInfoTool(std::string name, std::string usageDescription, OnInvoke onInvoke);

    // The model-facing instructions: when to call the tool and which data type to pick.
    static std::string defaultUsageDescription();

    std::string name() const override { return name_; }
    std::string usageDescription() const override { return usageDescription_; }
    const OnInvoke& onInvoke() const { return onInvoke_; }

    // The answers as pretty-printed JSON text; failures of the action are rethrown.
    asio::awaitable<std::string> invoke(Arguments arguments) override;

private:
    std::string name_;
    std::string usageDescription_;
    OnInvoke onInvoke_;
};

}  // namespace penloom
