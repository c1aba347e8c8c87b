// A question answered from a pop-up menu: "Don’t Answer", the options, an
// earlier answer of the user's own and, with the custom-answer flag, "Other",
// which swaps the menu for a field.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/viewdeck/Color.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireEntry.h"

namespace penloom {

// The menu's item tags besides the option indexes.
inline constexpr std::int64_t kNoAnswerTag = -1;
inline constexpr std::int64_t kOtherTag = -2;
inline constexpr std::int64_t kUserCreatedAnswerTag = -3;

struct PickerRowCore {
    explicit PickerRowCore(std::shared_ptr<QuestionnaireEntry> entry)
        : entry(std::move(entry)), pickerIndex(this->entry->selectedIndex.get().value_or(kNoAnswerTag)) {}

    platform::viewdeck::Color PickerTintColor = platform::viewdeck::Color::systemGray();
    std::shared_ptr<QuestionnaireEntry> entry;
    platform::viewdeck::State<bool> showCustomEntryUI{false};
    platform::viewdeck::State<std::int64_t> pickerIndex;

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node menu() const;
};

struct PickerRow {
    std::shared_ptr<QuestionnaireEntry> entry;
    platform::viewdeck::Node body() const;
};

}  // namespace penloom
