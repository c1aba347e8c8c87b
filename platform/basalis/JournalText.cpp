// Lengths and digests of text for the journals.
#include "platform/basalis/JournalText.h"

#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nettle/sha2.h>

#include "platform/basalis/UserDefaults.h"

namespace penloom::platform::basalis {

nlohmann::json journalText(std::string_view text) {
    // The setting is consulted on every call rather than captured once.
    if (UserDefaults::standard().boolForKey(kJournalTextDefaultsKey)) return std::string(text);
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    // Each digest byte becomes two lower-case hex digits, giving 64 characters. The length counts
    // the input's bytes, not its characters.
    return {{"length", text.size()}, {"sha256", fmt::format("{:02x}", fmt::join(digest, ""))}};
}

}  // namespace penloom::platform::basalis
