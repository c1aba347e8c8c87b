// The JSON form of the values that cross the host protocols. Objects carry
// their class name under "$class", so that a receiver can hold a reply to the
// classes its interface allows. Decoders check everything they read (types,
// UUIDs, enumerations, ranges inside their texts) and throw ArgumentError.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/panespan/ArgumentError.h"
#include "platform/penloom_host/MXRect.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/penloom_host/PLRejoindaConfiguration.h"
#include "platform/penloom_host/PLSession.h"
#include "platform/penloom_host/PLTextSuggestion.h"

namespace penloom::platform::panespan {

inline constexpr std::string_view kArrayClass = "NSArray";
inline constexpr std::string_view kAttributedStringClass = "NSAttributedString";
inline constexpr std::string_view kErrorClass = "NSError";
inline constexpr std::string_view kSessionClass = "PLSession";
inline constexpr std::string_view kContextClass = "PLContext";
inline constexpr std::string_view kSuggestionClass = "PLTextSuggestion";
inline constexpr std::string_view kRejoindaConfigurationClass = "PLRejoindaConfiguration";

using ClassSet = std::set<std::string, std::less<>>;

nlohmann::json encodeUuid(const basalis::Uuid& uuid);
nlohmann::json encodeRange(basalis::TextRange range);
nlohmann::json encodeRect(penloom_host::MXRect rect);
nlohmann::json encodeSize(penloom_host::MXSize size);
nlohmann::json encodeAttributedString(const basalis::AttributedString& text);
nlohmann::json encodeError(const basalis::Error& error);
nlohmann::json encodeSession(const penloom_host::PLSession& session);
nlohmann::json encodeRejoindaConfiguration(const penloom_host::PLRejoindaConfiguration& configuration);
nlohmann::json encodeContext(const penloom_host::PLContext& context);
nlohmann::json encodeSuggestion(const penloom_host::PLTextSuggestion& suggestion);
// Lists; absent elements are encoded as null, which no decoder accepts.
nlohmann::json encodeContexts(const std::vector<std::shared_ptr<penloom_host::PLContext>>& contexts);
nlohmann::json encodeSuggestions(const std::vector<std::shared_ptr<penloom_host::PLTextSuggestion>>& suggestions);

basalis::Uuid decodeUuid(const nlohmann::json& value);
// Only the form; where the range points is checked against its text.
basalis::TextRange decodeRange(const nlohmann::json& value);
penloom_host::MXRect decodeRect(const nlohmann::json& value);
penloom_host::MXSize decodeSize(const nlohmann::json& value);
basalis::AttributedString decodeAttributedString(const nlohmann::json& value);
basalis::Error decodeError(const nlohmann::json& value);
std::shared_ptr<penloom_host::PLSession> decodeSession(const nlohmann::json& value);
std::shared_ptr<penloom_host::PLRejoindaConfiguration> decodeRejoindaConfiguration(const nlohmann::json& value);
// The context's range must lie inside its text on code-point boundaries.
std::shared_ptr<penloom_host::PLContext> decodeContext(const nlohmann::json& value);
// The original range is checked against the context it belongs to by the caller.
std::shared_ptr<penloom_host::PLTextSuggestion> decodeSuggestion(const nlohmann::json& value);

// Throws unless `range` lies inside `text` on code-point boundaries; `what`
// names the range in the reason.
void requireRangeInText(const std::u16string& text, basalis::TextRange range, std::string_view what);

// The "$class" of an encoded object, or nothing.
std::optional<std::string> classOf(const nlohmann::json& value);

}  // namespace penloom::platform::panespan
