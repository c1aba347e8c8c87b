// Encoding and decoding of attributed text as JSON.
#include "platform/basalis/AttributedStringJson.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/basalis/Utf16.h"

namespace penloom::platform::basalis {

// Alignments are written as lower-case names. When reading, a name not in this table becomes the
// first entry, Natural, rather than an error. The _WITH_DEFAULT forms fill missing keys from a
// default-constructed value instead of throwing.
NLOHMANN_JSON_SERIALIZE_ENUM(TextAlignment, {
                                                {TextAlignment::Natural, "natural"},
                                                {TextAlignment::Left, "left"},
                                                {TextAlignment::Right, "right"},
                                                {TextAlignment::Center, "center"},
                                                {TextAlignment::Justified, "justified"},
                                            })
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TextTab, alignment, location)

namespace {

// Integers from outside must fit their field: converting 1e300 to an int or a
// byte is undefined behaviour, so it is an error instead.
template <class Integer>
Integer checkedInteger(const nlohmann::json& value, const char* what) {
    // Each integer is read in its own 64-bit type before the range test. A value such as 300 for a
    // byte, or -1 for an unsigned field, falls through to the throw. So does any float, even 3.0,
    // and any non-number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return static_cast<Integer>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) &&
            number <= static_cast<std::int64_t>(std::numeric_limits<Integer>::max())) {
            return static_cast<Integer>(number);
        }
    }
    throw std::invalid_argument(std::string(what) + " is not an integer in range");
}

}  // namespace

// The identity is written only when nonzero, so a list whose identity is zero has no identity key.
void to_json(nlohmann::json& json, const TextList& list) {
    json = {{"markerFormat", list.markerFormat}, {"startingItemNumber", list.startingItemNumber}};
    if (list.identity != 0) json["identity"] = list.identity;
}

void from_json(const nlohmann::json& json, TextList& list) {
    // Reset first, so a key missing from the JSON gives the default rather than whatever `list`
    // held. A markerFormat that is not a string makes nlohmann throw a type error.
    list = TextList{};
    if (const auto format = json.find("markerFormat"); format != json.end()) list.markerFormat = format->get<std::string>();
    if (const auto start = json.find("startingItemNumber"); start != json.end()) {
        list.startingItemNumber = checkedInteger<int>(*start, "starting item number");
    }
    if (const auto identity = json.find("identity"); identity != json.end()) {
        list.identity = checkedInteger<std::uint64_t>(*identity, "text list identity");
    }
}
// Enum values not in a table, such as an unknown strikethrough name, would read as that table's
// first entry. attributesFromJson checks the strikethrough style by hand for this reason.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParagraphStyle, lineSpacing, headIndent, firstLineHeadIndent,
                                                alignment, tabStops, textLists)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Color, systemName, red, green, blue, alpha)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Font, family, pointSize, bold, italic, monospaced)
NLOHMANN_JSON_SERIALIZE_ENUM(LineStyle, {{LineStyle::single, "single"}})

void to_json(nlohmann::json& json, const Image& image) {
    json = {{"name", image.name},
            {"width", image.width},
            {"height", image.height},
            {"contentType", image.contentType},
            {"data", image.data}};
}

// Starts from a default Image, so absent keys keep their defaults. Width and height take any JSON
// number, while each data element must be an integer from 0 to 255.
void from_json(const nlohmann::json& json, Image& image) {
    image = Image{};
    if (const auto name = json.find("name"); name != json.end()) image.name = name->get<std::string>();
    if (const auto width = json.find("width"); width != json.end()) image.width = width->get<double>();
    if (const auto height = json.find("height"); height != json.end()) image.height = height->get<double>();
    if (const auto type = json.find("contentType"); type != json.end()) image.contentType = type->get<std::string>();
    if (const auto data = json.find("data"); data != json.end()) {
        // Checked first because a range-for over a nlohmann object visits its values, and over a
        // scalar visits the scalar once. Either would otherwise be read as bytes.
        if (!data->is_array()) throw std::invalid_argument("image data is not a list");
        image.data.reserve(data->size());
        for (const auto& byte : *data) image.data.push_back(checkedInteger<std::uint8_t>(byte, "image data"));
    }
}

namespace {

template <class T>
void put(nlohmann::json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = *value;
}

// A present key of the wrong shape throws a nlohmann exception. An absent key leaves the optional
// empty.
template <class T>
void take(const nlohmann::json& object, const char* key, std::optional<T>& value) {
    if (const auto found = object.find(key); found != object.end()) value = found->template get<T>();
}

}  // namespace

// presentationIntent has no key here or in attributesFromJson, so it is left out of the JSON form.
nlohmann::json toJson(const Attributes& attributes) {
    nlohmann::json object = nlohmann::json::object();
    put(object, "paragraphStyle", attributes.paragraphStyle);
    put(object, "kern", attributes.kern);
    put(object, "tracking", attributes.tracking);
    put(object, "foregroundColor", attributes.foregroundColor);
    put(object, "font", attributes.font);
    put(object, "inlinePresentationIntent", attributes.inlinePresentationIntent);
    put(object, "strikethroughStyle", attributes.strikethroughStyle);
    // An attachment is written as an object even without an image. An empty object reads back as
    // an attachment with no image, so its presence survives a round trip.
    if (attributes.attachment) {
        nlohmann::json attachment = nlohmann::json::object();
        if (attributes.attachment->image) attachment["image"] = *attributes.attachment->image;
        object["attachment"] = std::move(attachment);
    }
    return object;
}

// Run locations are not written. A reader recovers each start as the sum of the lengths before it.
nlohmann::json toJson(const AttributedString& text) {
    nlohmann::json runs = nlohmann::json::array();
    for (const AttributeRun& run : text.runs()) {
        runs.push_back({{"length", run.range.length}, {"attributes", toJson(run.attributes)}});
    }
    return {{"string", text.plainString()}, {"runs", std::move(runs)}};
}

// Any nlohmann exception raised while reading, such as a kern that is not a number, is rethrown as
// std::invalid_argument with the library's message. Callers therefore catch one type.
Attributes attributesFromJson(const nlohmann::json& json) {
    try {
        if (!json.is_object()) throw std::invalid_argument("attributes are not an object");
        Attributes attributes;
        take(json, "paragraphStyle", attributes.paragraphStyle);
        take(json, "kern", attributes.kern);
        take(json, "tracking", attributes.tracking);
        take(json, "foregroundColor", attributes.foregroundColor);
        take(json, "font", attributes.font);
        if (const auto intent = json.find("inlinePresentationIntent"); intent != json.end()) {
            attributes.inlinePresentationIntent = checkedInteger<int>(*intent, "inline presentation intent");
        }
        if (const auto style = json.find("strikethroughStyle"); style != json.end()) {
            // Only "single" is accepted. Going through the enum table would quietly read an
            // unknown name as single instead of refusing it.
            if (!style->is_string() || style->get_ref<const std::string&>() != "single") {
                throw std::invalid_argument("unknown strikethrough style");
            }
            attributes.strikethroughStyle = LineStyle::single;
        }
        if (const auto attachment = json.find("attachment"); attachment != json.end()) {
            if (!attachment->is_object()) throw std::invalid_argument("attachment is not an object");
            TextAttachment value;
            // The image is decoded once and held through a shared pointer to a const Image, so
            // copies of the attributes point at the same bytes.
            if (const auto image = attachment->find("image"); image != attachment->end()) {
                value.image = std::make_shared<const Image>(image->get<Image>());
            }
            attributes.attachment = std::move(value);
        }
        return attributes;
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("malformed attributes: ") + error.what());
    }
}

AttributedString attributedStringFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("attributed text is not an object");
    const auto string = json.find("string");
    const auto runs = json.find("runs");
    if (string == json.end() || !string->is_string() || runs == json.end() || !runs->is_array()) {
        throw std::invalid_argument("attributed text needs a string and runs");
    }
    // Run lengths count UTF-16 units, so the text is converted before any length is checked
    // against it.
    const std::u16string text = toUtf16(string->get_ref<const std::string&>());
    AttributedString result(text);
    std::size_t location = 0;
    for (const auto& run : *runs) {
        const auto length = run.is_object() ? run.find("length") : run.end();
        if (!run.is_object() || length == run.end() || !length->is_number_unsigned()) {
            throw std::invalid_argument("attribute run needs an unsigned length");
        }
        const std::size_t units = length->get<std::size_t>();
        // Compared against the units still left, not location + units. location never exceeds
        // text.size(), so the subtraction cannot underflow, while the sum could wrap for a huge
        // length. Example: a 5-unit text with runs of 3 and 3; the second run finds 2 units left
        // and throws.
        if (units > text.size() - location) throw std::invalid_argument("attribute runs exceed the text");
        const auto attributes = run.find("attributes");
        // A run without attributes gets empty ones, meaning defaults throughout. A run of zero
        // length is not refused here.
        result.setAttributes(attributes == run.end() ? Attributes{} : attributesFromJson(*attributes),
                             TextRange{location, units});
        location += units;
    }
    // The runs must end exactly at the text's end. Lengths 2 and 2 over a 5-unit text stop at 4
    // and throw. An empty text with no runs passes.
    if (location != text.size()) throw std::invalid_argument("attribute runs do not cover the text");
    return result;
}

}  // namespace penloom::platform::basalis
