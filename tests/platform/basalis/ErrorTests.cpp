// The platform error object and its conversion from thrown errors.
#include "platform/basalis/Error.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace penloom::platform::basalis {
namespace {

// The type derives from std::exception as well as BridgeableError. Its overrides supply the
// domain, code and user info that the conversion must carry over.
struct ClientError : std::exception, BridgeableError {
    std::string errorDomain() const override { return "ClientErrorDomain"; }
    std::int64_t errorCode() const override { return 35; }
    PlainDictionary errorUserInfo() const override {
        return {{std::string(kLocalizedDescriptionKey), "Sensitive content"}};
    }
    const char* what() const noexcept override { return "client error"; }
};

// Only the domain and code are overridden, and the type is instantiated. The base class therefore
// supplies errorUserInfo itself.
struct BareBridgeable : BridgeableError {
    std::string errorDomain() const override { return "Bare"; }
    std::int64_t errorCode() const override { return 7; }
};

namespace parsing {
// The nested namespace makes the expected domain the full qualified type name, anonymous namespace
// included.
struct UnknownFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace parsing

// The helper throws by value and converts the in-flight exception through std::current_exception,
// as a catch-all handler would.
template <class E>
Error thrown(E error) {
    try {
        throw error;
    } catch (...) {
        return Error::from(std::current_exception());
    }
}

TEST(ErrorTest, ConversionKeepsDomainCodeAndUserInfo) {
    const Error service("com.example.service", 2, {{std::string(kLocalizedDescriptionKey), "Limited"}});
    // An Error that is thrown and caught converts back to an equal Error.
    EXPECT_EQ(thrown(service), service);

    const Error client = thrown(ClientError{});
    EXPECT_EQ(client.domain(), "ClientErrorDomain");
    EXPECT_EQ(client.code(), 35);
    EXPECT_EQ(client.localizedDescription(), "Sensitive content");

    const Error bare = thrown(BareBridgeable{});
    EXPECT_EQ(bare.domain(), "Bare");
    EXPECT_EQ(bare.code(), 7);
}

TEST(ErrorTest, OtherErrorsGetTheirTypeAsDomain) {
    const Error failure = thrown(parsing::UnknownFailure("bad input"));
    // A type that is not bridgeable gets its demangled qualified name as domain, code 1, and its
    // what() text as description.
    EXPECT_EQ(failure.domain(), "penloom::platform::basalis::(anonymous namespace)::parsing::UnknownFailure");
    EXPECT_EQ(failure.code(), 1);
    EXPECT_EQ(failure.localizedDescription(), "bad input");
    // from also accepts an exception object directly, and a standard type is named by its std::
    // name.
    EXPECT_EQ(Error::from(std::runtime_error("x")).domain(), "std::runtime_error");
    // A thrown int is not an exception type, so the domain falls back to "UnknownError".
    EXPECT_EQ(thrown(42).domain(), "UnknownError");
}

TEST(ErrorTest, DescriptionsAndFailureReason) {
    const Error plain("Domain", 3);
    // Without a description key, the text is built from the domain and the code. Without a failure
    // reason key, the reason is empty.
    EXPECT_EQ(plain.localizedDescription(), "The operation couldn\u2019t be completed. (Domain error 3.)");
    EXPECT_EQ(plain.localizedFailureReason(), std::nullopt);
    EXPECT_EQ(plain.description(),
              "Error Domain=Domain Code=3 \"The operation couldn\u2019t be completed. (Domain error 3.)\"");
    const Error withReason("Domain", 3,
                           {{std::string(kLocalizedDescriptionKey), "Title"},
                            {std::string(kLocalizedFailureReasonKey), "Message"}});
    EXPECT_EQ(withReason.localizedFailureReason(), "Message");
    // what() returns the description form, quoting the value of the description key.
    EXPECT_STREQ(withReason.what(), "Error Domain=Domain Code=3 \"Title\"");
}

}  // namespace
}  // namespace penloom::platform::basalis
