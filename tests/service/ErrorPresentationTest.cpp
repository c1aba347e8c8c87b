// Error presentation: every row of the title-and-message tables, the flags in
// the user information, and the predicates the hand-off decision reads.
#include "service/ErrorPresentation.h"

#include <gtest/gtest.h>

#include "platform/allylink/AllylinkProvider.h"
#include "platform/draftbench/SummarizationClientError.h"
#include "platform/oslog/LogCapture.h"
#include "platform/rephraser/RephraserError.h"
#include "platform/toolcraft/GenerativeError.h"
#include "service/CompositionError.h"
#include "service/Loggers.h"
#include "service/ServiceErrorCode.h"

namespace penloom {
namespace {

using platform::basalis::Error;
using platform::basalis::find;
using platform::basalis::kLocalizedDescriptionKey;
using platform::basalis::kLocalizedFailureReasonKey;
using platform::draftbench::SummarizationClientError;
using platform::rephraser::RephraserError;
using platform::rephraser::RephraserErrorCode;
using platform::toolcraft::GenerativeError;
using Type = GenerativeError::ErrorType;

// Expected titles and messages shared by many rows. They are compared as exact strings, so any
// wording change in the presentation code has to be made here as well. kUnavailable and kCompose
// are titles; the other three are messages.
constexpr const char* kUnavailable = "Penloom Unavailable";
constexpr const char* kCompose = "Unable to Compose";
constexpr const char* kGeneric = "Certain capabilities are unavailable at this time. Try again later.";
constexpr const char* kUnable = "Penloom are unable to work with this type of request.";
constexpr const char* kOccurred = "An error occurred while using Penloom.";

// Each flag stands for one boolean entry a row expects in the presented error's user information.
// Flags are or-ed into Row::flags and counted with popcount in the test, so each value must stay a
// single distinct bit.
enum Flag { kNoFlag = 0, kReauth = 1, kLanguage = 2, kUnsafe = 4 };

// One expectation: the error as thrown, the domain and code the presented error must carry, and
// the title and message errorTitleAndMessage must return. An empty message means the
// failure-reason entry must be absent, not blank.
struct Row {
    std::string name;
    std::exception_ptr error;
    std::string domain;
    std::int64_t code;
    std::string title;
    std::optional<std::string> message;
    int flags = kNoFlag;
};

// Wraps any error value the way the functions under test receive it, as an exception_ptr.
template <class E>
std::exception_ptr thrown(E error) {
    return std::make_exception_ptr(std::move(error));
}

// Casts a raw integer to the client's code enum, so rows can list codes by number.
std::exception_ptr rp(int code) {
    return thrown(RephraserError(static_cast<RephraserErrorCode>(code)));
}

// Each row is named "rp" plus the code, because that name becomes the gtest parameter name. That
// is why the rows with a reason or a server description below need names of their own.
Row rpRow(int code, std::string title, std::optional<std::string> message, int flags = kNoFlag) {
    return {"rp" + std::to_string(code), rp(code), "RPTextCompositionAssistantErrorDomain", code, std::move(title),
            std::move(message), flags};
}

// The summarization client's codes run past 1000 (1001, 1002), so they are passed as plain
// integers too.
std::exception_ptr summarization(int code) {
    return thrown(SummarizationClientError(static_cast<SummarizationClientError::Code>(code)));
}

std::vector<Row> rows() {
    const std::string gen(GenerativeError::domain());
    const std::string comp(CompositionError::kDomain);
    const std::string db = "DBSummarizationClientErrorDomain";
    // Each numbered group marks a case of the presentation rules in the order they are tried.
    // generativeAuthenticationBridged throws a bare Error with the generative domain and code 4
    // and still gets the authentication title and reauthentication flag, which shows the match
    // goes by domain and code, not by thrown type.
    std::vector<Row> table{
        // 1: a user-facing message wins, even for authentication (which keeps its flag).
        {"generativeMessage", thrown(GenerativeError(Type::authentication, "Try later")), gen, 4,
         "Response from Loom Partner", "\u201CTry later\u201D", kReauth},
        {"generativeMessageNetworking", thrown(GenerativeError(Type::networking, "Slow")), gen, 1,
         "Response from Loom Partner", "\u201CSlow\u201D"},
        // 2
        {"generativeNetworking", thrown(GenerativeError(Type::networking)), gen, 1, kCompose,
         "The request timed out. Try again."},
        {"generativeAvailability", thrown(GenerativeError(Type::availability)), gen, 2, kCompose,
         "The request timed out. Try again."},
        {"generativeCanceled", thrown(GenerativeError(Type::canceled)), gen, 3, kCompose,
         "The request timed out. Try again."},
        // 3
        {"generativeAuthentication", thrown(GenerativeError(Type::authentication)), gen, 4, "Unable to Authenticate",
         "Update your Loom Partner account in Settings.", kReauth},
        {"generativeAuthenticationBridged", std::make_exception_ptr(Error(gen, 4)), gen, 4, "Unable to Authenticate",
         "Update your Loom Partner account in Settings.", kReauth},
        // 4
        {"generativeRateLimited", thrown(GenerativeError(Type::rateLimited)), gen, 5, kCompose, kGeneric},
        {"generativeGuardrail", thrown(GenerativeError(Type::guardrailViolation)), gen, 6, kCompose, kGeneric},
        // 5, 6
        {"compositionMdm", thrown(CompositionError::mdmDisabled()), comp, 3, kCompose,
         "Certain capabilities are managed by your organization and cannot be changed."},
        {"compositionGeneric", thrown(CompositionError::generic("No session")), comp, 0, kCompose, kGeneric},
        {"compositionReverted", thrown(CompositionError::reverted()), comp, 1, kCompose, kGeneric},
        {"compositionModelUnavailable", thrown(CompositionError::modelUnavailable()), comp, 2, kCompose, kGeneric},
        // 7: before the summarisation rows.
        {"rp2", rp(2), "RPTextCompositionAssistantErrorDomain", 2, "Language Not Supported",
         "Penloom only work with text in a supported language.", kLanguage},
        {"summarization1002", summarization(1002), db, 1002, "Language Not Supported",
         "Penloom only work with text in a supported language.", kLanguage},
        // 8, 9: a summarisation error never carries the unsafe flag.
        {"summarization3", summarization(3), db, 3, kUnavailable, "Try a longer selection."},
        {"summarization1", summarization(1), db, 1, kUnavailable, kGeneric},
        {"summarization1001", summarization(1001), db, 1001, kUnavailable, kGeneric},
        {"summarization39", summarization(39), db, 39, kUnavailable, kGeneric},
        // 11
        {"rejoinda2", std::make_exception_ptr(Error(std::string(rejoindaErrorDomain), 2)),
         std::string(rejoindaErrorDomain), 2, "Error Occurred", "Unable to generate content."},
        {"rejoinda4", std::make_exception_ptr(Error(std::string(rejoindaErrorDomain), 4)),
         std::string(rejoindaErrorDomain), 4, "Error Occurred", "Unable to generate content."},
        // 12
        {"serviceCode2", std::make_exception_ptr(makeServiceError(ServiceErrorCode::policyLimited)),
         std::string(productIdentifier), 2, kUnavailable, kGeneric},
        {"serviceCode1", std::make_exception_ptr(makeServiceError(ServiceErrorCode::internalFailure, "No text")),
         std::string(productIdentifier), 1, kUnavailable, kGeneric},
        {"otherDomain", std::make_exception_ptr(Error("SomeDomain", 7)), "SomeDomain", 7, kUnavailable, kGeneric},
    };
    // 10: every code of the text-composition client's table.
    table.push_back(rpRow(1, kUnavailable, "Try a longer selection."));
    // These codes all yield the "error occurred" message and set no flag.
    for (int code : {4, 5, 6, 7, 9, 11, 12, 14}) table.push_back(rpRow(code, kUnavailable, kOccurred));
    table.push_back(rpRow(8, kUnavailable, "Cancelled"));
    table.push_back(rpRow(24, kUnavailable, "Try a shorter selection."));
    // These codes expect no message, so their user information holds only the two base entries.
    // Several of them (21, 25, 28, 33, 34, 40) are also hand-off codes in the predicate test
    // below, and 35 is the sensitive-content code.
    for (int code : {15, 20, 22, 23, 26, 27, 21, 25, 28, 33, 34, 35, 40}) table.push_back(rpRow(code, kUnable, std::nullopt));
    // Code 38 with no description of its own gets the internet message. The rp38ModelServer row
    // shows that the model-server description replaces it.
    table.push_back(rpRow(38, kUnavailable, "To use all Penloom capabilities, connect to the internet."));
    // Instructions the local engine declines keep its reason as the message.
    table.push_back({"rp21Reason",
                     thrown(RephraserError(RephraserErrorCode::instructionsNotHandled,
                                           "The local model cannot translate; the text stays in its language.")),
                     "RPTextCompositionAssistantErrorDomain", 21, kUnable,
                     "The local model cannot translate; the text stays in its language."});
    // The configured model server, not the network, is what cannot be reached.
    table.push_back({"rp38ModelServer",
                     thrown(RephraserError(RephraserErrorCode::networkUnavailable,
                                           std::string(platform::rephraser::kModelServerUnreachableDescription))),
                     "RPTextCompositionAssistantErrorDomain", 38, kUnavailable,
                     "The model server cannot be reached. Check that it is running, or remove its settings to use the "
                     "local models."});
    // The remaining codes fall through to the generic message.
    for (int code : {0, 3, 10, 13, 16, 17, 18, 19, 29, 41}) table.push_back(rpRow(code, kUnavailable, kGeneric));
    // 39 is the only code of this client whose row expects the unsafe flag, matching
    // isUnsafeInputError, which is true only for rp(39). summarization39 above expects no flag.
    table.push_back(rpRow(39, kUnavailable, kGeneric, kUnsafe));
    return table;
}

class ErrorPresentationTableTest : public ::testing::TestWithParam<Row> {
protected:
    // The partner name in texts such as "Response from Loom Partner" comes from the provider.
    // Resetting it before each row undoes any display name a previous test set.
    void SetUp() override { platform::allylink::AllylinkProvider::reset(); }
};

TEST_P(ErrorPresentationTableTest, TitleMessageFlagsDomainAndCode) {
    const Row& row = GetParam();
    // Both entry points must agree: the title and message here are also checked as the presented
    // error's description and failure reason.
    EXPECT_EQ(errorTitleAndMessage(row.error), (ErrorTitleAndMessage{row.title, row.message}));

    const Error presented = makePresentableError(row.error);
    EXPECT_EQ(presented.domain(), row.domain);
    EXPECT_EQ(presented.code(), row.code);
    EXPECT_EQ(presented.localizedDescription(), row.title);
    EXPECT_EQ(presented.localizedFailureReason(), row.message);

    const auto& info = presented.userInfo();
    // Returns nullopt when the key is missing and the stored boolean otherwise. An unset flag must
    // therefore be absent, since a stored false would not equal nullopt.
    auto flag = [&](std::string_view key) -> std::optional<bool> {
        const auto* value = find(info, key);
        return value ? value->boolean() : std::nullopt;
    };
    EXPECT_EQ(flag(PLRequireReauthenticationErrorKey), (row.flags & kReauth) ? std::optional(true) : std::nullopt);
    EXPECT_EQ(flag(PLUnsupportedLanguageErrorKey), (row.flags & kLanguage) ? std::optional(true) : std::nullopt);
    EXPECT_EQ(flag(PLUnsafeInputErrorKey), (row.flags & kUnsafe) ? std::optional(true) : std::nullopt);
    // The internal description is present for every row, equals localizedDescription of the
    // original error, and is never empty.
    const auto* internal = find(info, PLInternalDescriptionErrorKey);
    ASSERT_TRUE(internal && internal->text());
    EXPECT_EQ(*internal->text(), localizedDescription(row.error));
    EXPECT_FALSE(internal->text()->empty());
    // Nothing else is added.
    const std::size_t expected = 2 + (row.message ? 1 : 0) + std::popcount(static_cast<unsigned>(row.flags));
    // The two base entries are the title and the internal description. For example,
    // generativeMessage expects 2 + 1 message + 1 reauth flag = 4 entries, and rp15 expects 2 + 0
    // + 0 = 2.
    EXPECT_EQ(info.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorPresentationTableTest, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

TEST(ErrorPresentationTest, TheInternalDescriptionIsTheErrorsOwn) {
    // rp(7) compared against malformedOutput shows the internal description is the error's own
    // what() text. A plain std::runtime_error gives its what() text, "disk full".
    const auto error = rp(7);
    const Error presented = makePresentableError(error);
    const auto* internal = find(presented.userInfo(), PLInternalDescriptionErrorKey);
    ASSERT_TRUE(internal);
    EXPECT_EQ(*internal->text(), RephraserError(RephraserErrorCode::malformedOutput).what());
    EXPECT_EQ(localizedDescription(std::make_exception_ptr(std::runtime_error("disk full"))), "disk full");
}

TEST(ErrorPresentationTest, WithoutAProviderTheNameIsEmptyAndNotReplaced) {
    // With no display name the name is substituted as an empty string, leaving the double space in
    // "Update your  account", and a log entry is written. The reset at the end puts the default
    // name back.
    platform::allylink::AllylinkProvider::setDefaultModelDisplayName(std::nullopt);
    platform::oslog::LogCapture capture;
    EXPECT_EQ(errorTitleAndMessage(thrown(GenerativeError(Type::authentication))).message,
              "Update your  account in Settings.");
    EXPECT_EQ(errorTitleAndMessage(thrown(GenerativeError(Type::networking, "m"))).title, "Response from ");
    ASSERT_FALSE(capture.entries().empty());
    EXPECT_EQ(capture.entries()[0].message, "No LLM is available to show");
    EXPECT_EQ(capture.entries()[0].category, "View service");
    platform::allylink::AllylinkProvider::reset();
}

TEST(ErrorPresentationTest, PredicatesReadDomainAndCode) {
    // Codes 0 to 45 include codes that have no table row, so each predicate is checked for being
    // false outside its listed codes.
    for (int code = 0; code <= 45; ++code) {
        const bool handoff = code == 1 || code == 21 || code == 24 || code == 25 || code == 28 || code == 33 ||
                             code == 34 || code == 40;
        EXPECT_EQ(isHandoffError(rp(code)), handoff) << code;
        EXPECT_EQ(isSensitiveContentError(rp(code)), code == 35) << code;
        EXPECT_EQ(isUnsafeInputError(rp(code)), code == 39) << code;
        EXPECT_EQ(isUnsupportedLanguageError(rp(code)), code == 2) << code;
    }
    // The same codes of other domains do not count.
    EXPECT_FALSE(isHandoffError(Error("OtherDomain", 1)));
    // Codes count only in the text-composition domain: code 1 and code 35 of another domain match
    // neither predicate.
    EXPECT_FALSE(isSensitiveContentError(Error("OtherDomain", 35)));
    // A summarisation error counts as sensitive by its own flag, thrown or bridged.
    EXPECT_TRUE(isSensitiveContentError(summarization(1001)));
    // A summarization error is sensitive by its own flag, whether thrown or first bridged to an
    // Error. summarization(35) is not sensitive, because 35 only matters in the text-composition
    // domain.
    EXPECT_TRUE(isSensitiveContentError(bridgedError(summarization(1001))));
    EXPECT_FALSE(isSensitiveContentError(summarization(35)));
    EXPECT_TRUE(isUnsupportedLanguageError(summarization(1002)));
    // Code 39 of the summarization client is not unsafe input, which matches the absence of the
    // unsafe flag on its table row.
    EXPECT_FALSE(isUnsafeInputError(summarization(39)));
    // Only the authentication type needs reauthentication; networking does not.
    EXPECT_TRUE(requiresReauthentication(thrown(GenerativeError(Type::authentication))));
    EXPECT_FALSE(requiresReauthentication(thrown(GenerativeError(Type::networking))));
}

TEST(ErrorPresentationTest, BridgingKeepsAnErrorObjectAndTheClientsDomains) {
    const Error object("D", 9, {{"k", "v"}});
    // An Error thrown as itself comes back equal, user information included. Client errors are
    // bridged to their own domain and code.
    EXPECT_EQ(bridgedError(std::make_exception_ptr(object)), object);
    EXPECT_EQ(bridgedError(rp(35)).domain(), "RPTextCompositionAssistantErrorDomain");
    EXPECT_EQ(bridgedError(rp(35)).code(), 35);
    EXPECT_EQ(bridgedError(thrown(CompositionError::mdmDisabled())).domain(),
              "PenloomViewService.CompositionModel.CompositionError");
    // A generic failure's message stays out of the error object.
    const Error generic = bridgedError(thrown(CompositionError::generic("Body content was not valid JSON")));
    // A generic composition failure bridges to code 0 with empty user information, so its text
    // ("Body content…") appears in neither the object nor its entries.
    EXPECT_EQ(generic.code(), 0);
    EXPECT_TRUE(generic.userInfo().empty());
}

}  // namespace
}  // namespace penloom
