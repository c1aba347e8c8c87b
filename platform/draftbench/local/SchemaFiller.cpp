// Schema filling for the local model's answers.
#include "platform/draftbench/local/SchemaFiller.h"

#include <algorithm>

#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// The names a prompt asks about: one per line after a "Slots:" line, else
// every distinct bracketed name.
std::vector<std::string> slotNames(const std::string& prompt) {
    // Names are kept in the order first seen, and add trims each one and drops empty ones, ones
    // over 80 characters and repeats.
    std::vector<std::string> names;
    const auto add = [&](std::string_view name) {
        std::string clean = trimmed(name);
        if (!clean.empty() && clean.size() <= 80 && std::find(names.begin(), names.end(), clean) == names.end()) {
            names.push_back(std::move(clean));
        }
    };
    // A "Slots:" list wins outright, and bracketed names are then not looked for at all.
    if (const auto listed = prompt.find("Slots:\n"); listed != std::string::npos) {
        for (const std::string& line : linesOf(std::string_view(prompt).substr(listed + 7))) add(line);
        return names;
    }
    // A name is the text between "[" and the next "]" on the same line, with no "[" inside.
    for (auto open = prompt.find('['); open != std::string::npos; open = prompt.find('[', open + 1)) {
        // Stopping at "[" or a line break as well as "]" keeps a name on one line with no "["
        // inside; if none of the three follows, scanning ends, so an unclosed "[" stops it.
        const auto close = prompt.find_first_of("[]\n", open + 1);
        if (close == std::string::npos) break;
        if (prompt[close] == ']' && close > open + 1) add(std::string_view(prompt).substr(open + 1, close - open - 1));
        // Resuming just before close lets a "[" found there open the next name, so in "[a [b]"
        // only "b" is added.
        open = close - 1;
    }
    return names;
}

// "Your start date" becomes "What is my start date?" and "Venue" becomes "What is the venue?".
std::string queryFor(const std::string& slot) {
    const std::string lower = lowerAscii(slot);
    if (lower.starts_with("your ")) return "What is my " + lower.substr(5) + "?";
    return "What is the " + lower + "?";
}

}  // namespace

// Builds one value per property of schema, in the schema's order, from the draft body, the
// suggestions and the prompt's slot names.
nlohmann::ordered_json fillSchema(const nlohmann::ordered_json& schema, const std::string& body,
                                  const std::vector<std::string>& suggestions, const std::string& prompt) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    // Anything that is not an object with an object "properties" yields an empty object.
    if (!schema.is_object() || !schema.contains("properties") || !schema["properties"].is_object()) return value;
    for (const auto& [name, field] : schema["properties"].items()) {
        const std::string type = field.is_object() ? field.value("type", "") : "";
        const nlohmann::ordered_json items = field.is_object() ? field.value("items", nlohmann::ordered_json::object())
                                                               : nlohmann::ordered_json::object();
        const std::string itemType = items.is_object() ? items.value("type", "") : "";
        // A string with a non-empty enum takes its first listed value, not the body.
        if (type == "string" && field.contains("enum") && field["enum"].is_array() && !field["enum"].empty()) {
            value[name] = field["enum"][0];
        } else if (type == "string") {
            value[name] = body;
        } else if (type == "array" && itemType == "string") {
            value[name] = suggestions;
        } else if (type == "array" && itemType == "object") {
            value[name] = nlohmann::ordered_json::array();
            // One element per slot name, so slots "[Venue]" and "[Your name]" give two elements.
            for (const auto& slot : slotNames(prompt)) {
                nlohmann::ordered_json element = nlohmann::ordered_json::object();
                if (items.contains("properties") && items["properties"].is_object()) {
                    for (const auto& [member, memberSchema] : items["properties"].items()) {
                        // A member called "name" gets the slot itself, and every other member gets
                        // its question.
                        element[member] = member == "name" ? slot : queryFor(slot);
                    }
                }
                value[name].push_back(std::move(element));
            }
        } else if (type == "object") {
            // A nested object is filled by the same rules, with the field as its schema.
            value[name] = fillSchema(field, body, suggestions, prompt);
        } else {
            // Numbers, booleans and fields with no recognised type become null.
            value[name] = nullptr;
        }
    }
    return value;
}

}  // namespace penloom::platform::draftbench::local
