// One detail the composition model asked the user for (a slot of the slot
// form), with the personal-information search results offered for it.
// Analytics reports the slots of a form; the composition engine owns them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/Hashing.h"

namespace penloom {

// The kind of a requested detail.
enum class SlotDataType : int {
    shortText,  // a few words
    longText,
    photo,      // an image from the user
};

// One result of the personal-information search.
struct SynthesizedAnswer {
    std::string shortAnswer;
    std::vector<std::string> sources;  // names of the places the answer came from
    std::set<std::string> sourceIDs;
    std::optional<std::string> title;
    std::optional<std::string> dialog;

    bool operator==(const SynthesizedAnswer&) const = default;
};

// Encoded for the model and the logs, never decoded; "title" and "dialog" only when present.
inline void to_json(nlohmann::json& json, const SynthesizedAnswer& answer) {
    json = {{"shortAnswer", answer.shortAnswer}, {"sources", answer.sources}, {"sourceIDs", answer.sourceIDs}};
    if (answer.title) json["title"] = *answer.title;
    if (answer.dialog) json["dialog"] = *answer.dialog;
}

struct Slot {
    std::string name;  // also the slot's identifier
    std::string query;  // the question shown
    SlotDataType dataType = SlotDataType::shortText;
    std::string response;  // the user's answer, empty at first
    std::vector<SynthesizedAnswer> synthesizedAnswerResults;

    // Slots with the same name are the same slot, whatever their answers.
    const std::string& id() const { return name; }

    bool operator==(const Slot&) const = default;
};

}  // namespace penloom

template <>
struct std::hash<penloom::SynthesizedAnswer> {
    std::size_t operator()(const penloom::SynthesizedAnswer& answer) const noexcept {
        std::size_t seed = 0;
        penloom::hashCombineValue(seed, answer.shortAnswer);
        for (const auto& source : answer.sources) penloom::hashCombineValue(seed, source);
        penloom::hashCombine(seed, answer.sources.size());
        for (const auto& id : answer.sourceIDs) penloom::hashCombineValue(seed, id);
        penloom::hashCombine(seed, answer.sourceIDs.size());
        penloom::hashCombineValue(seed, answer.title);
        penloom::hashCombineValue(seed, answer.dialog);
        return seed;
    }
};
