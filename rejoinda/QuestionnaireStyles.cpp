// The answer rows' shared shapes, modifiers and option style.
#include "rejoinda/QuestionnaireStyles.h"

#include "panel/PanelColor.h"
#include "platform/viewdeck/Color.h"
#include "platform/viewdeck/Font.h"
#include "rejoinda/AlternateQuestionnaire.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// One radius shared by every corner shape below and by the selector background, so strips and
// their backdrop curve alike.
constexpr double kCornerRadius = 10;

// Each flag picks 10 or 0 for one corner, in the order top-leading, top-trailing, bottom-trailing,
// bottom-leading; for example, corners(true, false, false, true) rounds only the leading side.
Shape corners(bool topLeading, bool topTrailing, bool bottomTrailing, bool bottomLeading) {
    return Shape::uneven(CornerRadii{topLeading ? kCornerRadius : 0, topTrailing ? kCornerRadius : 0,
                                     bottomTrailing ? kCornerRadius : 0, bottomLeading ? kCornerRadius : 0},
                         true);
}

}  // namespace

// Reads the flag on every call rather than caching it, so the value follows the flag's current
// setting: 0 under the alternate layout, 15 otherwise.
double kPickerTrailingSpacing() { return kAlternateQuestionnaireEnabled() ? 0 : 15; }

const Shape& kLeftRoundedShape() {
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the program; the other three shapes work the same way.
    static const Shape shape = corners(true, false, false, true);
    return shape;
}

const Shape& kRightRoundedShape() {
    static const Shape shape = corners(false, true, true, false);
    return shape;
}

const Shape& kAllRoundedShape() {
    static const Shape shape = corners(true, true, true, true);
    return shape;
}

const Shape& kSquareShape() {
    static const Shape shape = corners(false, false, false, false);
    return shape;
}

Node QuestionTitleModifier::body(Node content) const {
    content.lineLimit(std::nullopt).fixedSize(false, true);
    // Medium weight is applied only in the default layout; under the alternate layout the title
    // keeps the body font's own weight.
    if (!kAlternateQuestionnaireEnabled()) content.fontWeight(FontWeight::medium);
    content.font(Font::body());
    return content;
}

Node SelectorBackgroundModifier::body(Node content) const {
    content.background(
        mod::Background{Shape::roundedRectangle(kCornerRadius, true), PanelColor::secondaryFill(), Alignment::center()});
    return content;
}

Node MultipleChoiceButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const {
    Node label = configuration.label;
    // The label first grows to fill its room and takes padding_ on all sides, so the background
    // shape covers the whole cell. The fill is grey at 0.15 opacity when selected and 0.01
    // otherwise. The height is then pinned to 40 points.
    label.frame(mod::Frame{.maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = Alignment::center()})
        .padding(Edges::horizontal(), padding_)
        .padding(Edges::vertical(), padding_)
        .fontWeight(selected_ ? FontWeight::medium : FontWeight::regular)
        .background(mod::Background{backgroundShape_, Color::systemGray().withOpacity(selected_ ? 0.15 : 0.01),
                                    Alignment::center()})
        .foregroundColor(Color::primary())
        .frame(std::nullopt, 40);
    return label;
}

}  // namespace penloom
