// Where the generative tools send their text when a person points Penloom at
// an inference server: penloom/model.json in the configuration directory.
// Without that file nothing leaves the machine.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace penloom::platform::chatcompletions {

// Who proofreads: the local review, or the model with its corrections
// aligned to the text.
enum class Proofreading { local, model };

struct ModelSettings {
    // The protocol's base address, without a trailing slash ("http://127.0.0.1:8080/v1").
    std::string endpoint;
    std::string model;
    // Sent only as the Authorization header to `endpoint`; empty for none.
    std::string key;
    std::chrono::milliseconds connectTimeout{10'000};
    // The longest wait for the server's next bytes.
    std::chrono::milliseconds idleTimeout{60'000};
    // The longest a whole request may take, however steadily the server sends.
    std::chrono::milliseconds deadline{10 * 60'000};
    Proofreading proofreading = Proofreading::local;
};

// A settings file that cannot be used; the message names the file and the field.
class ModelSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings in `file`; nullopt when the file does not exist. Throws
// ModelSettingsError for a file that is unreadable or wrong.
std::optional<ModelSettings> loadModelSettings(const std::filesystem::path& file);

// True when `endpoint` names this machine (localhost, 127.x.x.x or [::1]).
bool isLoopbackEndpoint(std::string_view endpoint);

// The scheme, host and port of `endpoint`: what may be logged of it, as
// some servers take a key or a tenant's secret in the path.
std::string endpointOrigin(std::string_view endpoint);

// The settings file of the user running the process.
std::filesystem::path modelSettingsPath();

}  // namespace penloom::platform::chatcompletions
