// What the questionnaire's answer rows share: layout constants, the corner
// shapes of their strips, the question title and selector background
// modifiers, and the button style of a multiple-choice option.
#pragma once

#include <memory>
#include <string>

#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/Shape.h"

namespace penloom {

// Space after the picker menu: none under the alternate layout.
double kPickerTrailingSpacing();

// Rectangles with some corners rounded (10 points, continuous curve).
const platform::viewdeck::Shape& kLeftRoundedShape();
const platform::viewdeck::Shape& kRightRoundedShape();
const platform::viewdeck::Shape& kAllRoundedShape();
const platform::viewdeck::Shape& kSquareShape();

// A question's title: wraps and keeps its full height, in the default font.
struct QuestionTitleModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// The rounded secondary fill behind a row's options, menu or field.
struct SelectorBackgroundModifier {
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

// An option of a multiple-choice row: fills its room, grey when selected.
// It shows no pressed state, only the selection.
class MultipleChoiceButtonStyle : public platform::viewdeck::ButtonStyle {
public:
    MultipleChoiceButtonStyle(double padding, bool selected, platform::viewdeck::Shape backgroundShape)
        : padding_(padding), selected_(selected), backgroundShape_(backgroundShape) {}

    platform::viewdeck::Node makeBody(const platform::viewdeck::ButtonStyleConfiguration& configuration) const override;
    std::string name() const override { return "multipleChoice"; }

private:
    double padding_;
    bool selected_;
    platform::viewdeck::Shape backgroundShape_;
};

}  // namespace penloom
