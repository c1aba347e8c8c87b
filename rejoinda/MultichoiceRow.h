// A question answered by one of a few short options, side by side in one
// strip. A tap makes an option the answer, a second tap clears it; with the
// custom-answer flag the More widget swaps the options for a field.
#pragma once

#include <memory>
#include <string>

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireEntry.h"

namespace penloom {

struct MultichoiceRow {
    // Opens on the custom field when the entry's answer is none of its options.
    explicit MultichoiceRow(std::shared_ptr<QuestionnaireEntry> entry);

    std::shared_ptr<QuestionnaireEntry> entry;
    platform::viewdeck::State<bool> showCustomEntryUI;
    double dividerVerticalPadding = 8;

    platform::viewdeck::Node body() const;

    // The tap on option `index` with text `text`.
    static void optionTapped(QuestionnaireEntry& entry, const std::string& text, std::int64_t index);

private:
    platform::viewdeck::Node options() const;
};

}  // namespace penloom
