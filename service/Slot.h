// One detail the composition model asked the user for (a slot of the slot
// form), with the personal-information search results offered for it.
// Analytics reports the slots of a form; the composition engine owns them.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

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

struct Slot {
    std::string name;  // also the slot's identifier
    std::string query;  // the question shown
    SlotDataType dataType = SlotDataType::shortText;
    std::string response;  // the user's answer, empty at first
    std::vector<SynthesizedAnswer> synthesizedAnswerResults;

    bool operator==(const Slot&) const = default;
};

}  // namespace penloom
