// Reading and checking penloom/model.json, and the key it points to.
#include "platform/chatcompletions/ModelSettings.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/basalis/ConfigFile.h"

namespace penloom::platform::chatcompletions {

namespace {

namespace fs = std::filesystem;

// The limit handed to contents() when reading model.json itself.
constexpr std::size_t kLongestSettingsFile = 64 * 1024;
// checkedKey refuses a longer key, and keyFromFile reads four bytes past it so that line ends
// around the key still fit.
constexpr std::size_t kLongestKey = 8 * 1024;

// Message shapes: "/cfg/model.json: is not valid JSON" without a field, and "/cfg/model.json:
// "model": missing" with one.
[[noreturn]] void fail(const fs::path& file, std::string_view field, std::string_view problem) {
    if (field.empty()) throw ModelSettingsError(fmt::format("{}: {}", file.string(), problem));
    throw ModelSettingsError(fmt::format("{}: \"{}\": {}", file.string(), field, problem));
}

// An absent optional field comes back empty, and a present one must be a non-empty string, so an
// empty result always means absent.
std::string text(const nlohmann::json& settings, const fs::path& file, std::string_view field, bool required) {
    const auto found = settings.find(field);
    if (found == settings.end()) {
        if (required) fail(file, field, "missing");
        return {};
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) fail(file, field, "must be a non-empty string");
    return found->get<std::string>();
}

// Only a numeric 127.x.x.x address is loopback: "127.example.org" is a name
// any domain can hold.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

std::string_view hostOf(std::string_view authority) {
    return authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1) : authority.substr(0, authority.find(':'));
}

std::string_view authorityOf(std::string_view endpoint) {
    const std::size_t scheme = endpoint.find("://");
    if (scheme == std::string_view::npos) return {};
    const std::string_view rest = endpoint.substr(scheme + 3);
    return rest.substr(0, rest.find('/'));
}

// The base address without a trailing slash. Credentials in the address
// would travel and be logged with it, so they are refused; so is anything
// that could change where a request goes or how it reads.
std::string checkedEndpoint(std::string endpoint, const fs::path& file, bool sendsKey) {
    const bool secure = endpoint.starts_with("https://");
    if (!secure && !endpoint.starts_with("http://")) fail(file, "endpoint", "must start with http:// or https://");
    for (const char c : endpoint) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) fail(file, "endpoint", "must not contain spaces or control characters");
    }
    if (endpoint.find_first_of("?#") != std::string::npos) fail(file, "endpoint", "must not have a query or a fragment");
    const std::string_view authority = authorityOf(endpoint);
    // Only the authority is searched, so an "@" in the path is allowed.
    if (authority.find('@') != std::string_view::npos) fail(file, "endpoint", "must not contain credentials; use keyEnv or keyFile");
    if (hostOf(authority).empty()) fail(file, "endpoint", "has no host");
    // Without a key, plain http to any host passes; with a key, the host must be loopback.
    if (sendsKey && !secure && !isLoopbackHost(hostOf(authority))) {
        fail(file, "endpoint", "a key is sent only over https, or over http to this machine");
    }
    while (endpoint.ends_with('/')) endpoint.pop_back();
    return endpoint;
}

// A key must fit in a header line as it stands.
std::string checkedKey(std::string key, const fs::path& file, std::string_view field) {
    // Surrounding spaces, tabs and line ends are trimmed first, such as the newline that ends a
    // key file. An all-blank key becomes empty and fails below.
    const auto last = key.find_last_not_of(" \t\r\n");
    key.erase(last == std::string::npos ? 0 : last + 1);
    key.erase(0, std::min(key.size(), key.find_first_not_of(" \t\r\n")));
    if (key.empty()) fail(file, field, "the key is empty");
    if (key.size() > kLongestKey) fail(file, field, "the key is too long");
    for (const char c : key) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            fail(file, field, "the key must be printable ASCII without spaces");
        }
    }
    return key;
}

// The key file is opened first and checked through the open descriptor, so
// what is checked is what is read.
std::string keyFromFile(const fs::path& keyFile, const fs::path& file) {
    // One open object answers exists, problem, status and contents alike.
    basalis::ConfigFile opened(keyFile);
    if (!opened.exists()) fail(file, "keyFile", fmt::format("cannot open {}", keyFile.string()));
    if (!opened.problem().empty()) fail(file, "keyFile", fmt::format("{} {}", keyFile.string(), opened.problem()));
    // Any group or other permission bit fails: 0600 and 0400 pass, 0640 does not.
    if ((opened.status().st_mode & 0077) != 0) {
        fail(file, "keyFile", fmt::format("{} must be readable by its owner only (chmod 600)", keyFile.string()));
    }
    // The check is against the effective user.
    if (opened.status().st_uid != ::geteuid()) {
        fail(file, "keyFile", fmt::format("{} must belong to the user running Penloom", keyFile.string()));
    }
    // Room for a line end around the longest key.
    std::optional<std::string> key = opened.contents(kLongestKey + 4);
    if (!key) fail(file, "keyFile", fmt::format("{} {}", keyFile.string(), opened.problem()));
    return checkedKey(std::move(*key), file, "keyFile");
}

}  // namespace

// The steps run in order: read, parse, refuse unknown fields, then model, key, endpoint, timeout
// and proofreading. The key comes before the endpoint because whether a key exists decides if
// plain http is allowed.
std::optional<ModelSettings> loadModelSettings(const fs::path& file) {
    basalis::ConfigFile opened(file);
    if (!opened.exists()) return std::nullopt;
    const std::optional<std::string> read = opened.contents(kLongestSettingsFile);
    if (!read) fail(file, {}, opened.problem());
    const std::string& contents = *read;

    // With exceptions off, bad JSON gives a discarded value, checked next, instead of throwing.
    const nlohmann::json settings = nlohmann::json::parse(contents, nullptr, false);
    if (settings.is_discarded()) fail(file, {}, "is not valid JSON");
    if (!settings.is_object()) fail(file, {}, "must hold a JSON object");
    static const std::set<std::string, std::less<>> known{"endpoint", "model", "keyEnv", "keyFile", "timeoutSeconds",
                                                             "proofreading"};
    // A misspelt field fails here rather than being ignored.
    for (const auto& [field, value] : settings.items()) {
        if (!known.contains(field)) fail(file, field, "unknown field");
    }

    ModelSettings result;
    result.model = text(settings, file, "model", true);
    const std::string keyEnv = text(settings, file, "keyEnv", false);
    const std::string keyFile = text(settings, file, "keyFile", false);
    // Giving neither is allowed and leaves the key empty.
    if (!keyEnv.empty() && !keyFile.empty()) fail(file, "keyFile", "give either keyEnv or keyFile, not both");
    if (!keyEnv.empty()) {
        const char* value = std::getenv(keyEnv.c_str());
        // An unset variable and one set to an empty string fail alike.
        if (!value || !*value) fail(file, "keyEnv", fmt::format("the environment variable {} is not set", keyEnv));
        result.key = checkedKey(value, file, "keyEnv");
    } else if (!keyFile.empty()) {
        fs::path path = keyFile;
        // A relative keyFile is taken from the directory of model.json, not from the working
        // directory.
        if (path.is_relative()) path = file.parent_path() / path;
        result.key = keyFromFile(path, file);
    }
    result.endpoint = checkedEndpoint(text(settings, file, "endpoint", true), file, !result.key.empty());
    if (const auto timeout = settings.find("timeoutSeconds"); timeout != settings.end()) {
        // Zero, negatives and anything over an hour are refused; integers count as numbers too.
        if (!timeout->is_number() || !(timeout->get<double>() > 0) || timeout->get<double>() > 3600) {
            fail(file, "timeoutSeconds", "must be a number of seconds above 0 and at most 3600");
        }
        // Seconds become rounded milliseconds, at least one: 2.5 gives 2500 ms, and 0.0004 rounds
        // to 0 and becomes 1 ms.
        result.idleTimeout = std::chrono::milliseconds(std::max<long long>(1, std::llround(timeout->get<double>() * 1000)));
        // The connect wait never exceeds the idle wait: timeoutSeconds 5 sets both to 5000 ms,
        // while 30 leaves connect at its 10000 ms.
        result.connectTimeout = std::min(result.connectTimeout, result.idleTimeout);
    }
    // An absent value or "local" keeps the local default; only "model" switches.
    if (const std::string proofreading = text(settings, file, "proofreading", false); proofreading == "model") {
        result.proofreading = Proofreading::model;
    } else if (!proofreading.empty() && proofreading != "local") {
        fail(file, "proofreading", "must be \"local\" or \"model\"");
    }
    return result;
}

// An endpoint without "://" has an empty host and so is not loopback.
bool isLoopbackEndpoint(std::string_view endpoint) { return isLoopbackHost(hostOf(authorityOf(endpoint))); }

std::string endpointOrigin(std::string_view endpoint) {
    const std::size_t scheme = endpoint.find("://");
    if (scheme == std::string_view::npos) return {};
    return std::string(endpoint.substr(0, scheme + 3 + authorityOf(endpoint).size()));
}

fs::path modelSettingsPath() { return basalis::configFilePath("model.json"); }

}  // namespace penloom::platform::chatcompletions
