// Generative errors as the error presentation reads them: their kind, the
// message meant for the user, and the platform error object they bridge to.
#include "platform/toolcraft/GenerativeError.h"

#include <exception>

#include <gtest/gtest.h>

#include "platform/basalis/Error.h"

namespace penloom::platform::toolcraft {
namespace {

TEST(GenerativeError, BridgesToItsDomainWithTheKindAsCode) {
    const GenerativeError authentication(GenerativeError::ErrorType::authentication, "Sign in again.");
    EXPECT_EQ(authentication.type(), GenerativeError::ErrorType::authentication);
    EXPECT_EQ(authentication.userFacingLocalizedMessage(), "Sign in again.");

    const basalis::Error bridged = basalis::Error::from(std::make_exception_ptr(authentication));
    EXPECT_EQ(bridged.domain(), GenerativeError::domain());
    EXPECT_EQ(bridged.code(), static_cast<int>(GenerativeError::ErrorType::authentication));
    EXPECT_EQ(bridged.localizedDescription(), authentication.localizedDescription());

    const GenerativeError networking(GenerativeError::ErrorType::networking);
    EXPECT_FALSE(networking.userFacingLocalizedMessage());
    EXPECT_NE(basalis::Error::from(networking).code(), bridged.code()) << "each kind has its own code";
}

}  // namespace
}  // namespace penloom::platform::toolcraft
