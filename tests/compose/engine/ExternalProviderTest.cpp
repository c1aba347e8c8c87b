// The external provider's model, display name and icon, the rate-limit
// refresh and the education flag with its user default.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "compose/engine/ActiveModel.h"
#include "compose/engine/CompositionEducationModel.h"
#include "compose/engine/CompositionRateLimitModel.h"
#include "platform/aidwell/AidwellSettingsUserDefaults.h"
#include "platform/aidwell/SettingsRemoteLocalization.h"
#include "platform/allylink/AllylinkServiceProvider.h"
#include "platform/basalis/UserDefaults.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/forgelet/ExternalPartnerAuthenticator.h"
#include "platform/oslog/LogCapture.h"
#include "service/PartnerLLM.h"

namespace penloom {
namespace {

using platform::allylink::AllylinkServiceProvider;
using platform::allylink::LLMProvider;
using platform::forgelet::ExternalPartnerAuthenticator;
using platform::forgelet::RateLimitBudgets;

// Builds a provider whose name is the id followed by " name", so model("a") is named "a name". A
// given bundle string becomes its ModelBundle. The icon symbol defaults to "sparkles", and passing
// std::nullopt as the third argument gives a model with no symbol.
LLMProvider model(std::string id, std::optional<std::string> bundle = std::nullopt,
                  std::optional<std::string> symbol = "sparkles") {
    std::optional<platform::streamweave::ModelBundle> modelBundle;
    if (bundle) modelBundle = platform::streamweave::ModelBundle{*bundle};
    return LLMProvider(id, id + " name", std::move(symbol), std::move(modelBundle));
}

// Matches whole messages only. A message that merely contains the text does not count, which is
// why the failed-fetch test searches with find instead.
bool logged(const platform::oslog::LogCapture& capture, const std::string& message) {
    const auto messages = capture.messages();
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

class ExternalProviderTest : public ::testing::Test {
protected:
    // The provider, the authenticator registry, the forced rate-limit state and the upgrade text
    // are process-wide. They are reset here so that no test inherits another's setup.
    void TearDown() override {
        AllylinkServiceProvider::shared().reset();
        ExternalPartnerAuthenticator::reset();
        platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(std::nullopt);
        platform::aidwell::SettingsRemoteLocalization::setUpgradeIAPString(
            platform::aidwell::SettingsRemoteLocalization::kBuiltInUpgradeText);
    }
    // Records the log lines that logged() and the failed-fetch test search.
    platform::oslog::LogCapture capture;
};

TEST_F(ExternalProviderTest, ActiveModelIsTheSelectionElseTheStoredSelectionElseTheDefault) {
    struct Case {
        const char* name;
        AllylinkServiceProvider::State state;
        std::optional<std::string> expected;
    };
    // The State fields are, in order: the selection, the offered models, the stored selection id,
    // the default, and a fifth model. The last case sets the fifth but still expects no active
    // model, so the fifth field plays no part in the choice. In "stored selection gone", the
    // stored id "b" is no longer among the offered models, so the default "c" wins.
    const Case cases[] = {
        {"selected", {model("a"), {model("b")}, "b", model("c"), model("c")}, "a"},
        {"stored selection", {std::nullopt, {model("a"), model("b")}, "b", model("c"), model("c")}, "b"},
        {"stored selection gone", {std::nullopt, {model("a")}, "b", model("c"), model("c")}, "c"},
        {"nothing offered", {std::nullopt, {}, "b", model("c"), model("c")}, "c"},
        {"no default", {std::nullopt, {}, "b", std::nullopt, model("c")}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllylinkServiceProvider::shared().configure(c.state);
        const auto active = activeLLM();
        // The comparison is made on ids wrapped in optionals, so "no active model" matches an
        // expected std::nullopt.
        EXPECT_EQ(active ? std::optional(active->id) : std::nullopt, c.expected);
    }
}

TEST_F(ExternalProviderTest, ModelBundleOfTheActiveModelOrNoneWithALogLine) {
    // The bundle comes from whichever model is active, here the selection "a" built with
    // "bundle-a".
    AllylinkServiceProvider::shared().configure({model("a", "bundle-a"), {}, "", std::nullopt, std::nullopt});
    EXPECT_EQ(activeModelBundle(), (platform::streamweave::ModelBundle{"bundle-a"}));

    AllylinkServiceProvider::shared().configure({model("a"), {}, "", std::nullopt, std::nullopt});
    EXPECT_EQ(activeModelBundle(), std::nullopt);
    // Each way of finding no bundle has its own log line: an active model without a bundle, or no
    // active model at all after the empty configure({}).
    EXPECT_TRUE(logged(capture, "There is no model bundle"));

    AllylinkServiceProvider::shared().configure({});
    EXPECT_EQ(activeModelBundle(), std::nullopt);
    EXPECT_TRUE(logged(capture, "There is no active LLM"));
}

TEST_F(ExternalProviderTest, DisplayNameAndIconFollowTheIntendedDefaultModel) {
    // Name and icon come from the fifth field, not from the selection "a". This gives "intended
    // name", symbol "bolt", and the display name as the accessibility description.
    AllylinkServiceProvider::shared().configure({model("a"), {}, "", std::nullopt, model("intended", std::nullopt, "bolt")});
    EXPECT_EQ(partnerLLMDisplayName(), "intended name");
    const auto icon = partnerLLMIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->systemSymbolName, "bolt");
    EXPECT_EQ(icon->accessibilityDescription, "intended name");

    AllylinkServiceProvider::shared().configure({model("a"), {}, "", std::nullopt, model("intended", std::nullopt, std::nullopt)});
    // A fifth model without a symbol gives no icon. The log then reads "There is no active LLM"
    // even though "a" is selected.
    EXPECT_FALSE(partnerLLMIcon());
    EXPECT_TRUE(logged(capture, "There is no active LLM"));

    // With "a" as both selection and default but no fifth model, the display name is the empty
    // string with its own log line, and there is no icon.
    AllylinkServiceProvider::shared().configure({model("a"), {}, "", model("a"), std::nullopt});
    EXPECT_EQ(partnerLLMDisplayName(), "");
    EXPECT_TRUE(logged(capture, "No LLM is available to show"));
    EXPECT_FALSE(partnerLLMIcon());
}

class RateLimitRefreshTest : public ExternalProviderTest {
protected:
    void SetUp() override {
        // The active model "a" carries "bundle-a", the key the authenticator is registered under
        // below. "Upgrade now" differs from the built-in text, so a test can see whether a refresh
        // reloaded the call to action.
        AllylinkServiceProvider::shared().configure({model("a", "bundle-a"), {}, "", std::nullopt, model("a")});
        authenticator = std::make_shared<ExternalPartnerAuthenticator>();
        authenticator->credentials.reset();
        ExternalPartnerAuthenticator::setAuthenticator({"bundle-a"}, authenticator);
        platform::aidwell::SettingsRemoteLocalization::setUpgradeIAPString("Upgrade now");
    }

    void refresh() {
        auto task = platform::dispatch::spawn([this]() -> asio::awaitable<void> { co_await rateLimit->refresh(); });
        // The coroutine must finish before the loop is drained. runUntilIdle then lets work that
        // was queued during the refresh land before the test checks the published values.
        ASSERT_TRUE(platform::dispatch::runUntil([&] { return task.isFinished(); }));
        platform::dispatch::runUntilIdle();
    }

    std::shared_ptr<ExternalPartnerAuthenticator> authenticator;
    // A fresh model for each test. Until its first refresh it is unlimited and shows the built-in
    // text, as the next test checks.
    std::shared_ptr<CompositionRateLimitModel> rateLimit = std::make_shared<CompositionRateLimitModel>();
};

TEST_F(RateLimitRefreshTest, StartsUnlimitedWithTheBuiltInCallToAction) {
    // The "Upgrade now" set in SetUp is not shown yet, because the text is only read on a refresh.
    EXPECT_FALSE(rateLimit->isRateLimited.get());
    EXPECT_EQ(rateLimit->rateLimitCTAString.get(), "Upgrade to Loom Partner Plus");
}

TEST_F(RateLimitRefreshTest, AForcedLimitNeedsNoBudgetsAndStillRefreshesTheCallToAction) {
    platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(true);
    authenticator->credentials = platform::forgelet::Credentials{"someone"};
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());
    // The forced state decides on its own: credentials are present, yet no budgets are retrieved.
    EXPECT_EQ(authenticator->retrievalCount, 0U);
    EXPECT_EQ(rateLimit->rateLimitCTAString.get(), "Upgrade now");
    EXPECT_TRUE(logged(capture, "RateLimited is forced by UserDefaults"));
}

TEST_F(RateLimitRefreshTest, KnownBudgetsDecideWithoutFetchingAlsoWhenTheForcedStateIsFalse) {
    // A forced false is not taken as "unlimited". The known budgets still decide, true and then
    // false, without a single retrieval.
    platform::aidwell::AidwellSettingsUserDefaults::setForcedRateLimitState(false);
    authenticator->credentials = platform::forgelet::Credentials{"someone"};
    authenticator->lastRateLimitBudgets = RateLimitBudgets{true};
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());
    authenticator->lastRateLimitBudgets = RateLimitBudgets{false};
    refresh();
    EXPECT_FALSE(rateLimit->isRateLimited.get());
    EXPECT_EQ(authenticator->retrievalCount, 0U);
}

TEST_F(RateLimitRefreshTest, WithCredentialsAndNoKnownBudgetsTheLatestAreFetched) {
    authenticator->credentials = platform::forgelet::Credentials{"someone"};
    // There are credentials but no last budgets, so exactly one retrieval runs and its result is
    // applied.
    authenticator->nextRetrieval = RateLimitBudgets{true};
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());
    EXPECT_EQ(authenticator->retrievalCount, 1U);
}

TEST_F(RateLimitRefreshTest, AFailedFetchIsLoggedAndChangesNothingButTheCallToAction) {
    rateLimit->isRateLimited.set(true);
    authenticator->credentials = platform::forgelet::Credentials{"someone"};
    // The retrieval throws. The earlier true value stays, the text is still refreshed, and the log
    // line contains " failed: ".
    authenticator->nextRetrieval = std::make_exception_ptr(std::runtime_error("offline"));
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());
    EXPECT_EQ(rateLimit->rateLimitCTAString.get(), "Upgrade now");
    const auto messages = capture.messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find(" failed: ") != std::string::npos; }));
}

// Each refresh lacks one input, and each time the earlier true value survives. First there are no
// budgets and no credentials. Then the budgets say false but no authenticator is registered for
// "bundle-a". Finally the authenticator is back but the active model has no bundle to look it up
// by.
TEST_F(RateLimitRefreshTest, WithoutBudgetsCredentialsAuthenticatorOrBundleTheLastValueStays) {
    rateLimit->isRateLimited.set(true);
    refresh();  // no budgets, no credentials
    EXPECT_TRUE(rateLimit->isRateLimited.get());
    EXPECT_EQ(authenticator->retrievalCount, 0U);
    EXPECT_EQ(rateLimit->rateLimitCTAString.get(), "Upgrade now");

    authenticator->lastRateLimitBudgets = RateLimitBudgets{false};
    ExternalPartnerAuthenticator::setAuthenticator({"bundle-a"}, nullptr);
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());

    ExternalPartnerAuthenticator::setAuthenticator({"bundle-a"}, authenticator);
    AllylinkServiceProvider::shared().configure({model("a"), {}, "", std::nullopt, model("a")});
    refresh();
    EXPECT_TRUE(rateLimit->isRateLimited.get());
}

class EducationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the standard defaults at a file in a directory named after the process id, so
        // parallel test processes do not share it. TearDown unsets the path and removes the
        // directory.
        std::filesystem::create_directories(directory);
        platform::basalis::UserDefaults::standard().setFilePath(file);
    }
    void TearDown() override {
        platform::basalis::UserDefaults::standard().setFilePath(std::nullopt);
        std::filesystem::remove_all(directory);
    }
    nlohmann::json stored() const {
        std::ifstream input(file);
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // compares unequal to any expected object instead of throwing.
        return nlohmann::json::parse(input, nullptr, false);
    }

    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("penloom-defaults-" + std::to_string(::getpid()));
    const std::filesystem::path file = directory / "defaults.json";
};

TEST_F(EducationTest, AMissingKeyReadsFalseAndSettingTheSameValueStillWritesIt) {
    CompositionEducationModel education;
    // Reading a key that was never stored gives false and creates no file.
    EXPECT_FALSE(education.didShowEducation());
    EXPECT_FALSE(std::filesystem::exists(file));
    // Setting false, the same value the read just gave, still writes the key.
    education.setDidShowEducation(false);
    EXPECT_EQ(stored(), (nlohmann::json{{"DidShowEducation", false}}));
}

// Set after every answer: once the file holds the value, setting it again
// leaves the file alone; a change is still written.
TEST_F(EducationTest, SettingTheStoredValueAgainDoesNotRewriteTheFile) {
    CompositionEducationModel education;
    education.setDidShowEducation(true);
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // Backdating the file by 24 hours makes any rewrite show up as a changed write time. Neither
    // this instance nor a fresh one rewrites the file for an equal value, while false is written.
    std::filesystem::last_write_time(file, longAgo);
    education.setDidShowEducation(true);
    CompositionEducationModel().setDidShowEducation(true);
    EXPECT_EQ(std::filesystem::last_write_time(file), longAgo);
    education.setDidShowEducation(false);
    EXPECT_EQ(stored(), (nlohmann::json{{"DidShowEducation", false}}));
}

TEST_F(EducationTest, TheFlagIsKeptAcrossLaunches) {
    CompositionEducationModel().setDidShowEducation(true);
    EXPECT_EQ(stored()["DidShowEducation"], true);
    // A new process reads the file again.
    platform::basalis::UserDefaults::standard().setFilePath(file);
    EXPECT_TRUE(CompositionEducationModel().didShowEducation());
}

}  // namespace
}  // namespace penloom
