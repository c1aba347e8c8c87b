// The fields for an answer of the user's own. The plain field (default
// layout) is a strip with a text field, committed with Return or its confirm
// widget, and a cancel widget; the
// rounded-border field (alternate layout) is a text field committed with
// Return. Each writes only through its answer binding, which the row chooses.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireEntry.h"

namespace penloom {

struct CustomEntryView {
    // Answers the entry's `selectedAnswer`; starts with that answer when it is
    // not one of the options.
    CustomEntryView(platform::viewdeck::Binding<bool> customEntryActive, const std::shared_ptr<QuestionnaireEntry>& entry);

    // Longest text kept, in user-perceived characters: room for an answer of
    // a sentence or two, which a cut at 64 lost mid-word, while a pasted page is still cut.
    std::size_t MaxCustomEntryLength = 280;
    double horizontalPadding = 10;
    double CustomEntryRowSize;
    // The field closes itself by setting this to false.
    platform::viewdeck::Binding<bool> customEntryActive;
    platform::viewdeck::Binding<std::optional<std::string>> customAnswer;
    platform::viewdeck::State<std::string> textFieldContent;
    platform::viewdeck::FocusState textFieldIsFocused{};

    platform::viewdeck::Node body() const;

    // Checkmark or Return: commits the text (the field stays open), or clears
    // the answer and closes when the text is empty.
    void confirm() const;
    // Cross: empties the text and closes; the answer stays in force.
    void cancel() const;

private:
    void commit(std::optional<std::string> value) const;
};

struct CustomEntryViewDeskaOS {
    double CustomEntryRowSize = 32;
    platform::viewdeck::Binding<bool> customEntryActive;
    platform::viewdeck::Binding<std::optional<std::string>> customAnswer;
    platform::viewdeck::State<std::string> textFieldContent{std::string()};
    platform::viewdeck::FocusState textFieldIsFocused{};

    platform::viewdeck::Node body() const;

    // Return: commits the text when it changed and closes; text and focus stay.
    void submit() const;
};

// The first `count` user-perceived characters of a UTF-8 text.
std::string prefixOfCharacters(const std::string& text, std::size_t count);

// Whether `answer` is one of the entry's text options.
bool isAnswerOption(const QuestionnaireEntry& entry, const std::string& answer);

}  // namespace penloom
