// The error of the app-action library: performing an action failed, or its
// output could not be read.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/basalis/Error.h"

namespace penloom::platform::actionset {

class ActionsetError : public std::runtime_error, public basalis::BridgeableError {
public:
    enum class Code : std::int64_t {
        actionNotFound = 1,  // no installed bundle offers the action
        actionFailed = 2,    // the action ran and failed
        invalidOutput = 3,   // the action's output does not fit the declared types
    };

    ActionsetError(Code code, const std::string& message);

    Code code() const { return code_; }

    std::string errorDomain() const override { return "ActionsetServices.ActionError"; }
    std::int64_t errorCode() const override { return static_cast<std::int64_t>(code_); }
    basalis::PlainDictionary errorUserInfo() const override;

private:
    Code code_;
};

}  // namespace penloom::platform::actionset
