// penloom/model.json: what a good file gives, and the clear error of a bad
// one, naming the file and the field; the key file's permissions.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/chatcompletions/ModelSettings.h"

namespace penloom::platform::chatcompletions {
namespace {

namespace fs = std::filesystem;

// Fixture whose constructor and destructor bracket each test with a scratch directory and a set
// environment variable. Every file that a test writes or plants goes into that directory, so
// removing it undoes the whole test.
class ModelSettingsTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test processes that run at the same time apart.
    // The overwrite flag of 1 replaces any value already present, so keyEnv always resolves to the
    // known "sk-from-environment".
    ModelSettingsTest() {
        directory = fs::temp_directory_path() / ("penloom-model-settings-" + std::to_string(::getpid()));
        fs::create_directories(directory);
        ::setenv("PENLOOM_TEST_MODEL_KEY", "sk-from-environment", 1);
    }
    // remove_all also takes away the planted pipe, folder and symlink. Unsetting the variable
    // keeps it from reaching later tests in the same process.
    ~ModelSettingsTest() override {
        fs::remove_all(directory);
        ::unsetenv("PENLOOM_TEST_MODEL_KEY");
    }

    // Truncates and writes the bytes, then sets the mode. The default of owner read and write is
    // 0600, the mode a key file must have; a test passes wider bits to provoke the "chmod 600"
    // error.
    fs::path write(const std::string& name, const std::string& contents, fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write) {
        const fs::path path = directory / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        fs::permissions(path, permissions);
        return path;
    }
    // Every load overwrites the same model.json. A relative keyFile such as "key" written by
    // write() is expected to be found, so the tests rely on it resolving next to this file.
    std::optional<ModelSettings> load(const std::string& json) { return loadModelSettings(write("model.json", json)); }
    // Returns the ModelSettingsError text, or "no error" when loading succeeds. That string holds
    // neither the path nor a field, so a bad case that loads fails every check in the loop.
    // Exceptions of other types are not caught and fail the test.
    std::string errorOf(const std::string& json) {
        try {
            load(json);
        } catch (const ModelSettingsError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path directory;
};

// A missing file is not an error; it yields nullopt.
TEST_F(ModelSettingsTest, NoFileMeansNoBackend) {
    EXPECT_EQ(loadModelSettings(directory / "absent.json"), std::nullopt);
}

TEST_F(ModelSettingsTest, AGoodFileGivesTheEndpointModelAndKey) {
    auto settings = load(R"({"endpoint": "http://127.0.0.1:8080/v1/", "model": "small", "keyEnv": "PENLOOM_TEST_MODEL_KEY",
                            "timeoutSeconds": 2.5})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->endpoint, "http://127.0.0.1:8080/v1");
    EXPECT_EQ(settings->model, "small");
    EXPECT_EQ(settings->key, "sk-from-environment");
    // 2.5 seconds becomes 2500 ms, so fractional seconds are kept.
    EXPECT_EQ(settings->idleTimeout, std::chrono::milliseconds(2500));

    // This file names neither keyEnv nor keyFile, so the key is empty and proofreading falls back
    // to local.
    settings = load(R"({"endpoint": "https://models.example.org/v1", "model": "large"})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->key, "");
    EXPECT_EQ(settings->proofreading, Proofreading::local);
}

TEST_F(ModelSettingsTest, ProofreadingStaysLocalUnlessTheModelIsAsked) {
    const struct {
        const char* value;
        Proofreading proofreading;
    } cases[] = {{R"("local")", Proofreading::local}, {R"("model")", Proofreading::model}};
    for (const auto& example : cases) {
        // The case values are already JSON literals with their quotes, so they are spliced in as
        // they stand.
        const auto settings = load(std::string(R"({"endpoint": "https://host/v1", "model": "m", "proofreading": )") +
                                   example.value + "}");
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->proofreading, example.proofreading) << example.value;
    }
}

TEST_F(ModelSettingsTest, AKeyFileReadableByItsOwnerOnlyIsRead) {
    // The file ends in a newline but the expected key does not, so trailing whitespace is trimmed.
    // The default 0600 mode passes the permission check.
    write("key", "sk-from-file\n");
    auto settings = load(R"({"endpoint": "https://models.example.org/v1", "model": "m", "keyFile": "key"})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->key, "sk-from-file");
}

TEST_F(ModelSettingsTest, BadFilesNameTheFileAndTheField) {
    // This file is readable by group and others (0644), which must give the "chmod 600" error.
    write("open-key", "sk-shared", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Only spaces and a newline: whitespace alone counts as an empty key.
    write("empty-key", "  \n");
    const struct {
        const char* json;
        const char* field;
        const char* problem;
    } cases[] = {
        {R"({"model": "m"})", "\"endpoint\"", "missing"},
        {R"({"endpoint": "http://127.0.0.1:1/v1"})", "\"model\"", "missing"},
        {R"({"endpoint": 8080, "model": "m"})", "\"endpoint\"", "non-empty string"},
        {R"({"endpoint": "ftp://host/v1", "model": "m"})", "\"endpoint\"", "http:// or https://"},
        {R"({"endpoint": "https://user:pw@host/v1", "model": "m"})", "\"endpoint\"", "credentials"},
        {R"({"endpoint": "https://host/v1?x=1", "model": "m"})", "\"endpoint\"", "query"},
        {R"({"endpoint": "http://models.example.org/v1", "model": "m", "keyEnv": "PENLOOM_TEST_MODEL_KEY"})",
         "\"endpoint\"", "only over https"},
        {R"({"endpoint": "http://127.example.org/v1", "model": "m", "keyEnv": "PENLOOM_TEST_MODEL_KEY"})",
         "\"endpoint\"", "only over https"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyEnv": "PENLOOM_TEST_UNSET_VARIABLE"})", "\"keyEnv\"", "not set"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyFile": "open-key"})", "\"keyFile\"", "chmod 600"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyFile": "missing-key"})", "\"keyFile\"", "cannot open"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyFile": "empty-key"})", "\"keyFile\"", "empty"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyFile": "empty-key", "keyEnv": "PENLOOM_TEST_MODEL_KEY"})",
         "\"keyFile\"", "not both"},
        {R"({"endpoint": "https://host/v1", "model": "m", "timeoutSeconds": 0})", "\"timeoutSeconds\"", "above 0"},
        {R"({"endpoint": "https://host/v1", "model": "m", "keyfile": "key"})", "\"keyfile\"", "unknown field"},
        {R"({"endpoint": "https://host/v1", "model": "m", "proofreading": "remote"})", "\"proofreading\"", "\"local\" or \"model\""},
        {R"({"endpoint": "https://host/v1", "model": "m", "proofreading": true})", "\"proofreading\"", "non-empty string"},
        {R"({"endpoint": "https://host/v1", "model": )", "model.json", "not valid JSON"},
        {R"(["https://host/v1"])", "model.json", "JSON object"},
    };
    // In the "not both" case the key file is also empty, yet the expected message is "not both".
    // The conflict must therefore be reported rather than the file's content. "keyfile" must be
    // refused as unknown, so field names are matched case-sensitively.
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.json);
        const std::string message = errorOf(bad.json);
        // Even errors about the document as a whole, such as invalid JSON or an array, must carry
        // the full path of model.json.
        EXPECT_NE(message.find((directory / "model.json").string()), std::string::npos) << message;
        EXPECT_NE(message.find(bad.field), std::string::npos) << message;
        EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
        // Neither "sk-from-environment" nor "sk-shared" may be echoed. Checking for the prefix
        // catches any part of either key.
        EXPECT_EQ(message.find("sk-"), std::string::npos) << message;
    }
}

// Something planted in the place of the settings or the key, which would
// block the service's start or never end, is refused at once.
TEST_F(ModelSettingsTest, APipeADeviceOrAFolderIsRefusedAtOnce) {
    const fs::path pipe = directory / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(directory / "folder");
    // The device is reached through a symlink. Expecting "is not a regular file" for it means the
    // link is followed and the target's type is checked.
    fs::create_symlink("/dev/zero", directory / "device");
    // Each planted name is tried both as the settings path and as the keyFile.
    for (const char* planted : {"pipe", "folder", "device"}) {
        SCOPED_TRACE(planted);
        try {
            loadModelSettings(directory / planted);
            ADD_FAILURE() << "read";
        } catch (const ModelSettingsError& error) {
            EXPECT_NE(std::string(error.what()).find("is not a regular file"), std::string::npos) << error.what();
        }
        // The planted names hold no quotes, so plain concatenation keeps the JSON valid.
        const std::string keyed = std::string(R"({"endpoint": "https://host/v1", "model": "m", "keyFile": ")") + planted + "\"}";
        const std::string message = errorOf(keyed);
        EXPECT_NE(message.find("\"keyFile\""), std::string::npos) << message;
        EXPECT_NE(message.find("is not a regular file"), std::string::npos) << message;
    }
}

// What is logged of an endpoint: never its path, which may hold a secret.
TEST(ModelEndpoint, OnlyTheOriginIsShown) {
    const struct {
        const char* endpoint;
        const char* origin;
    } cases[] = {
        {"https://models.example.org/v1/sk-tenant-secret", "https://models.example.org"},
        {"http://127.0.0.1:8080/v1", "http://127.0.0.1:8080"},
        {"http://[::1]:11434", "http://[::1]:11434"},
    };
    for (const auto& example : cases) EXPECT_EQ(endpointOrigin(example.endpoint), example.origin) << example.endpoint;
}

// A server on this machine is reached directly, never through a proxy.
TEST(ModelEndpoint, LoopbackAddressesAreRecognised) {
    const struct {
        const char* endpoint;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8080/v1", true}, {"http://localhost/v1", true}, {"http://[::1]:11434/v1", true},
        {"https://models.example.org/v1", false}, {"http://127.example.org/v1", false}, {"http://localhost.example.org", false},
    };
    for (const auto& example : cases) EXPECT_EQ(isLoopbackEndpoint(example.endpoint), example.loopback) << example.endpoint;
}

}  // namespace
}  // namespace penloom::platform::chatcompletions
