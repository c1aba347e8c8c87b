// The Rejoinda set-up a host attaches to a context: the conversation the reply
// answers, the kind of reply asked for and the base reply written so far.
#pragma once

#include <optional>
#include <string>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::penloom_host {

class PLRejoindaConfiguration {
public:
    // initWithInputContextHistory:
    explicit PLRejoindaConfiguration(basalis::PlainDictionary inputContextHistory,
                                     std::optional<std::string> entryPoint = std::nullopt,
                                     std::optional<std::string> baseResponse = std::nullopt);

    // The conversation history as the host's text-input system records it.
    const basalis::PlainDictionary& inputContextHistory() const { return inputContextHistory_; }
    const std::optional<std::string>& entryPoint() const { return entryPoint_; }
    const std::optional<std::string>& baseResponse() const { return baseResponse_; }
    void setBaseResponse(std::optional<std::string> baseResponse) { baseResponse_ = std::move(baseResponse); }

private:
    basalis::PlainDictionary inputContextHistory_;
    std::optional<std::string> entryPoint_;
    std::optional<std::string> baseResponse_;
};

}  // namespace penloom::platform::penloom_host
