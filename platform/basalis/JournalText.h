// What the stand-ins' journals keep of a person's text: by default only its
// length and SHA-256 digest, enough to count and match entries without
// keeping what was written. The person can have the text itself kept by
// setting kJournalTextDefaultsKey to true in the user defaults.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace penloom::platform::basalis {

inline constexpr std::string_view kJournalTextDefaultsKey = "JournalText";

// {"length": bytes of UTF-8, "sha256": lower-case hex}, or the text itself
// when the setting is on.
nlohmann::json journalText(std::string_view text);

}  // namespace penloom::platform::basalis
