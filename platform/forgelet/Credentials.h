// The account the user signed in with at the external provider. The
// stand-in keeps only the account's name: it has no secret to hold.
#pragma once

#include <string>

namespace penloom::platform::forgelet {

struct Credentials {
    std::string accountName;

    bool operator==(const Credentials&) const = default;
};

}  // namespace penloom::platform::forgelet
