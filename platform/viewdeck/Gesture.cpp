// Gesture messages and their JSON form.
#include "platform/viewdeck/Gesture.h"

#include <array>
#include <utility>

namespace penloom::platform::viewdeck {

namespace {

using Kind = GestureMessage::Kind;

// Pairs each kind with its wire name, and both toString and gestureKind search it. A kind left out
// would be written as "tap" and rejected when read back.
constexpr std::array<std::pair<Kind, std::string_view>, 21> kKinds{{
    {Kind::tap, "tap"},
    {Kind::type, "type"},
    {Kind::submit, "submit"},
    {Kind::pick, "pick"},
    {Kind::key, "key"},
    {Kind::hover, "hover"},
    {Kind::drag, "drag"},
    {Kind::press, "press"},
    {Kind::release, "release"},
    {Kind::alertButton, "alertButton"},
    {Kind::closePopover, "closePopover"},
    {Kind::closePanel, "closePanel"},
    {Kind::completeFileImporter, "completeFileImporter"},
    {Kind::cancelFileImporter, "cancelFileImporter"},
    {Kind::completePhotoPicker, "completePhotoPicker"},
    {Kind::cancelPhotoPicker, "cancelPhotoPicker"},
    {Kind::openLink, "openLink"},
    {Kind::clickItem, "clickItem"},
    {Kind::doubleClickItem, "doubleClickItem"},
    {Kind::itemMenu, "itemMenu"},
    {Kind::windowButton, "windowButton"},
}};

}  // namespace

// A linear scan of the table. A kind with no entry falls back to "tap".
std::string toString(GestureMessage::Kind kind) {
    for (const auto& [k, name] : kKinds) {
        if (k == kind) return std::string(name);
    }
    return "tap";
}

// Matches the name exactly and case-sensitively. nullopt tells from_json to reject the message.
std::optional<GestureMessage::Kind> gestureKind(std::string_view name) {
    for (const auto& [k, n] : kKinds) {
        if (n == name) return k;
    }
    return std::nullopt;
}

// Writes only the fields that carry something: node when nonzero, text and values when not empty,
// inside only for hover, and from and to only for drag, each as [x, y]. A tap on node 7 becomes
// {"gesture":"tap","node":7}. Because inside is dropped for non-hover kinds, it reads back as its
// default of true.
void to_json(nlohmann::json& json, const GestureMessage& gesture) {
    json = nlohmann::json{{"gesture", toString(gesture.kind)}};
    if (gesture.node != 0) json["node"] = gesture.node;
    if (!gesture.text.empty()) json["text"] = gesture.text;
    if (!gesture.values.empty()) json["values"] = gesture.values;
    if (gesture.kind == Kind::hover) json["inside"] = gesture.inside;
    if (gesture.kind == Kind::drag) {
        json["from"] = {gesture.from.x, gesture.from.y};
        json["to"] = {gesture.to.x, gesture.to.y};
    }
}

// Resets the gesture first, so a key absent from the JSON leaves the default rather than earlier
// contents. "gesture" is required, and at() throws when it is missing.
void from_json(const nlohmann::json& json, GestureMessage& gesture) {
    gesture = GestureMessage{};
    const std::string name = json.at("gesture").get<std::string>();
    const std::optional<Kind> kind = gestureKind(name);
    // An unrecognised name becomes a json other_error with id 501 that quotes the name.
    if (!kind) throw nlohmann::json::other_error::create(501, "unknown gesture \"" + name + "\"", &json);
    gesture.kind = *kind;
    if (json.contains("node")) json.at("node").get_to(gesture.node);
    if (json.contains("text")) json.at("text").get_to(gesture.text);
    if (json.contains("values")) json.at("values").get_to(gesture.values);
    if (json.contains("inside")) json.at("inside").get_to(gesture.inside);
    // "from" and "to" must be arrays whose first two elements are numbers, or at() and get()
    // throw. Any further elements are ignored.
    if (json.contains("from")) {
        const auto& from = json.at("from");
        gesture.from = Point{from.at(0).get<double>(), from.at(1).get<double>()};
    }
    if (json.contains("to")) {
        const auto& to = json.at("to");
        gesture.to = Point{to.at(0).get<double>(), to.at(1).get<double>()};
    }
}

}  // namespace penloom::platform::viewdeck
