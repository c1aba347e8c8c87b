// The JSON form of the values that cross the host protocols.
#include "platform/panespan/HostTypeCoding.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/basalis/AttributedStringJson.h"
#include "platform/basalis/PlainValue.h"
#include "platform/basalis/Utf16.h"

namespace penloom::platform::panespan {

using nlohmann::json;
using namespace penloom::platform::basalis;
using namespace penloom::platform::penloom_host;

namespace {

// Every decoding failure becomes an ArgumentError reading "<what> <problem>", such as "range
// overflows"; Channel::invoked catches that type to drop a reply.
[[noreturn]] void reject(std::string_view what, std::string_view problem) {
    throw ArgumentError(fmt::format("{} {}", what, problem));
}

// Only absence is rejected; a field present as null is returned as it is.
const json& field(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) reject(name, "is missing");
    return *it;
}

// The "$class" tag must be a string exactly equal to the expected name; a non-object is rejected
// first.
void requireClass(const json& value, std::string_view className) {
    if (!value.is_object()) reject(className, "is not an object");
    const auto it = value.find("$class");
    if (it == value.end() || !it->is_string() || it->get_ref<const std::string&>() != className) {
        reject(className, "has the wrong class");
    }
}

std::string readText(const json& value, const char* what) {
    if (!value.is_string()) reject(what, "is not text");
    return value.get<std::string>();
}

// Null becomes nullopt; any other value must be text.
std::optional<std::string> readOptionalText(const json& value, const char* what) {
    if (value.is_null()) return std::nullopt;
    return readText(value, what);
}

// Integers pass too, converted to double; NaN and infinities are rejected.
double readNumber(const json& value, const char* what) {
    if (!value.is_number()) reject(what, "is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) reject(what, "is not finite");
    return number;
}

std::int64_t readInteger(const json& value, const char* what) {
    // An unsigned value above the int64 maximum, such as 9223372036854775808, is rejected rather
    // than wrapped.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            reject(what, "is out of range");
        }
        return value.get<std::int64_t>();
    }
    // Numbers with a fraction, such as 1.5, and all non-numbers are rejected here.
    if (!value.is_number_integer()) reject(what, "is not an integer");
    return value.get<std::int64_t>();
}

std::size_t readCount(const json& value, const char* what) {
    // Parsed text holds non-negative integers as unsigned; built values may hold them as signed.
    if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
        reject(what, "is not an unsigned integer");
    }
    const std::uint64_t count = value.get<std::uint64_t>();
    // The cap at the int64 maximum lets decodeRange compare the sum of two counts against that
    // bound without overflow.
    if (count > std::uint64_t(std::numeric_limits<std::int64_t>::max())) reject(what, "is out of range");
    return static_cast<std::size_t>(count);
}

}  // namespace

// Unlike requireClass, this reports a missing or non-text tag as nullopt instead of throwing.
std::optional<std::string> classOf(const json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto it = value.find("$class");
    if (it == value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Offsets are checked against the text in UTF-16 units.
void requireRangeInText(const std::u16string& text, TextRange range, std::string_view what) {
    switch (checkRange(text, range)) {
        case RangeCheck::Valid:
            return;
        case RangeCheck::OutOfBounds:
            reject(what, "runs past its text");
        case RangeCheck::SplitsSurrogatePair:
            reject(what, "splits a surrogate pair");
    }
    // Any check result not listed above falls through to this rejection.
    reject(what, "is not a valid range");
}

json encodeUuid(const Uuid& uuid) {
    return uuid.string();
}

json encodeRange(TextRange range) {
    // A range goes out as a two-element array, [location, length], which is the shape decodeRange
    // requires.
    return json::array({range.location, range.length});
}

json encodeRect(MXRect rect) {
    return {{"x", rect.origin.x}, {"y", rect.origin.y}, {"width", rect.size.width}, {"height", rect.size.height}};
}

json encodeSize(MXSize size) {
    return {{"width", size.width}, {"height", size.height}};
}

json encodeAttributedString(const AttributedString& text) {
    json value = toJson(text);
    // The class tag is added after conversion; decodeAttributedString requires it before
    // converting back.
    value["$class"] = kAttributedStringClass;
    return value;
}

json encodeError(const Error& error) {
    return {{"$class", kErrorClass},
            {"domain", error.domain()},
            {"code", error.code()},
            {"userInfo", toJson(PlainValue(error.userInfo()))}};
}

json encodeSession(const PLSession& session) {
    return {{"$class", kSessionClass},
            {"uuid", encodeUuid(session.uuid())},
            {"type", static_cast<std::int64_t>(session.type())},
            {"compositionSessionType", session.compositionSessionType()}};
}

json encodeRejoindaConfiguration(const PLRejoindaConfiguration& configuration) {
    return {{"$class", kRejoindaConfigurationClass},
            {"inputContextHistory", toJson(PlainValue(configuration.inputContextHistory()))},
            {"entryPoint", configuration.entryPoint() ? json(*configuration.entryPoint()) : json(nullptr)},
            {"baseResponse", configuration.baseResponse() ? json(*configuration.baseResponse()) : json(nullptr)}};
}

json encodeContext(const PLContext& context) {
    return {{"$class", kContextClass},
            {"uuid", encodeUuid(context.uuid())},
            {"attributedText", encodeAttributedString(context.attributedText())},
            {"range", encodeRange(context.range())},
            {"rejoindaConfig",
             context.rejoindaConfig() ? encodeRejoindaConfiguration(*context.rejoindaConfig()) : json(nullptr)}};
}

json encodeSuggestion(const PLTextSuggestion& suggestion) {
    return {{"$class", kSuggestionClass},
            {"uuid", encodeUuid(suggestion.uuid())},
            {"originalRange", encodeRange(suggestion.originalRange())},
            {"replacement", suggestion.replacement()},
            {"suggestionCategory",
             suggestion.suggestionCategory() ? json(*suggestion.suggestionCategory()) : json(nullptr)},
            {"suggestionDescription",
             suggestion.suggestionDescription() ? json(*suggestion.suggestionDescription()) : json(nullptr)}};
}

json encodeContexts(const std::vector<std::shared_ptr<PLContext>>& contexts) {
    json list = json::array();
    // Null pointers become null elements, so the list keeps one element per input position.
    for (const auto& context : contexts) list.push_back(context ? encodeContext(*context) : json(nullptr));
    return list;
}

json encodeSuggestions(const std::vector<std::shared_ptr<PLTextSuggestion>>& suggestions) {
    json list = json::array();
    for (const auto& suggestion : suggestions) {
        list.push_back(suggestion ? encodeSuggestion(*suggestion) : json(nullptr));
    }
    return list;
}

Uuid decodeUuid(const json& value) {
    if (!value.is_string()) reject("identifier", "is not text");
    const std::optional<Uuid> uuid = Uuid::parse(value.get_ref<const std::string&>());
    if (!uuid) reject("identifier", "is not a UUID");
    return *uuid;
}

TextRange decodeRange(const json& value) {
    // Exactly two elements are required; [1] and [1, 2, 3] are both rejected.
    if (!value.is_array() || value.size() != 2) reject("range", "is not a location and a length");
    const std::size_t location = readCount(value[0], "range location");
    const std::size_t length = readCount(value[1], "range length");
    // With location 10, a length of INT64_MAX - 5 exceeds INT64_MAX - 10 and is rejected, so
    // location plus length never passes the int64 maximum.
    if (length > std::size_t(std::numeric_limits<std::int64_t>::max()) - location) reject("range", "overflows");
    return TextRange{location, length};
}

MXRect decodeRect(const json& value) {
    if (!value.is_object()) reject("rectangle", "is not an object");
    return MXRect{MXPoint{readNumber(field(value, "x"), "x"), readNumber(field(value, "y"), "y")},
                  MXSize{readNumber(field(value, "width"), "width"), readNumber(field(value, "height"), "height")}};
}

MXSize decodeSize(const json& value) {
    if (!value.is_object()) reject("size", "is not an object");
    return MXSize{readNumber(field(value, "width"), "width"), readNumber(field(value, "height"), "height")};
}

AttributedString decodeAttributedString(const json& value) {
    requireClass(value, kAttributedStringClass);
    try {
        return attributedStringFromJson(value);
    } catch (const std::invalid_argument&) {
        reject("attributed text", "is malformed");
    }
}

Error decodeError(const json& value) {
    requireClass(value, kErrorClass);
    const json& userInfo = field(value, "userInfo");
    // Only an object reaches the conversion, and any exception the conversion throws becomes a
    // rejection.
    if (!userInfo.is_object()) reject("user information", "is not a dictionary");
    PlainValue info;
    try {
        info = plainValueFromJson(userInfo);
    } catch (const std::exception&) {
        reject("user information", "is malformed");
    }
    // C++ leaves the evaluation order of these constructor arguments unspecified, so when several
    // fields are bad, which one is reported is not fixed.
    return Error(readText(field(value, "domain"), "error domain"), readInteger(field(value, "code"), "error code"),
                 *info.dictionary());
}

std::shared_ptr<PLSession> decodeSession(const json& value) {
    requireClass(value, kSessionClass);
    // The integer is cast first, and the converted value is then checked with isValid.
    const auto type = static_cast<PLSessionType>(readInteger(field(value, "type"), "session type"));
    if (!isValid(type)) reject("session type", "is out of range");
    return std::make_shared<PLSession>(type, decodeUuid(field(value, "uuid")),
                                       readInteger(field(value, "compositionSessionType"), "composition session type"));
}

std::shared_ptr<PLRejoindaConfiguration> decodeRejoindaConfiguration(const json& value) {
    requireClass(value, kRejoindaConfigurationClass);
    const json& history = field(value, "inputContextHistory");
    if (!history.is_object()) reject("input context history", "is not a dictionary");
    PlainValue decoded;
    try {
        decoded = plainValueFromJson(history);
    } catch (const std::exception&) {
        reject("input context history", "is malformed");
    }
    return std::make_shared<PLRejoindaConfiguration>(*decoded.dictionary(),
                                                     readOptionalText(field(value, "entryPoint"), "entry point"),
                                                     readOptionalText(field(value, "baseResponse"), "base response"));
}

std::shared_ptr<PLContext> decodeContext(const json& value) {
    requireClass(value, kContextClass);
    AttributedString text = decodeAttributedString(field(value, "attributedText"));
    const TextRange range = decodeRange(field(value, "range"));
    // The range must fit the decoded text: with five UTF-16 units, [3, 4] runs past its text.
    requireRangeInText(text.string(), range, "context range");
    const json& rejoinda = field(value, "rejoindaConfig");
    // The rejoindaConfig field must be present; null stands for no configuration.
    return std::make_shared<PLContext>(std::move(text), range, decodeUuid(field(value, "uuid")),
                                       rejoinda.is_null() ? nullptr : decodeRejoindaConfiguration(rejoinda));
}

std::shared_ptr<PLTextSuggestion> decodeSuggestion(const json& value) {
    requireClass(value, kSuggestionClass);
    // The suggestion's range is checked for overflow but not against any text here.
    return std::make_shared<PLTextSuggestion>(
        decodeRange(field(value, "originalRange")), readText(field(value, "replacement"), "replacement"),
        readOptionalText(field(value, "suggestionCategory"), "suggestion category"),
        readOptionalText(field(value, "suggestionDescription"), "suggestion description"),
        decodeUuid(field(value, "uuid")));
}

}  // namespace penloom::platform::panespan
