// The multiple-choice row's strip of options and what a tap writes.
#include "rejoinda/MultichoiceRow.h"

#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/CustomEntryView.h"
#include "rejoinda/QuestionnaireStyles.h"
#include "rejoinda/TappableWidget.h"
#include "service/FeatureFlags.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// `at` throws for an index past the options. An option without text is shown as an empty label.
std::string optionText(const QuestionnaireEntry& entry, std::size_t index) {
    const std::string* text = entry.entry.answerOptions().at(index).text();
    return text ? *text : std::string();
}

}  // namespace

MultichoiceRow::MultichoiceRow(std::shared_ptr<QuestionnaireEntry> entry)
    : entry(std::move(entry)),
      showCustomEntryUI([this] {
          const auto& answer = this->entry->selectedAnswer.get();
          return answer && !isAnswerOption(*this->entry, *answer);
      }()) {}

Node MultichoiceRow::body() const {
    Node title = Text(entry->entry.question().value_or(std::string()));
    Node titleLine = HStack(VerticalAlignment::center, std::nullopt, {title.modifier(QuestionTitleModifier{}), Spacer()});

    // While the field is shown it replaces the options. The field closing itself sets the flag
    // false and brings the options back.
    Node strip = ifElse(showCustomEntryUI.get(),
                        HStack(VerticalAlignment::center, 0, {CustomEntryView(showCustomEntryUI.binding(), entry)}),
                        options());
    return VStack(HorizontalAlignment::center, std::nullopt,
                  {titleLine, strip.modifier(SelectorBackgroundModifier{})});
}

Node MultichoiceRow::options() const {
    // The closures keep their own pointer to the entry rather than capturing `this`.
    const std::shared_ptr<QuestionnaireEntry> shown = entry;
    const std::size_t count = shown->entry.answerOptions().size();
    const std::optional<std::int64_t> selectedIndex = shown->selectedIndex.get();
    const std::optional<std::string>& selectedAnswer = shown->selectedAnswer.get();
    const double dividerPadding = dividerVerticalPadding;

    std::vector<Node> children;
    children.push_back(forEachIndex(count, [&](std::size_t i) -> Node {
        const std::int64_t index = static_cast<std::int64_t>(i);
        const std::string text = optionText(*shown, i);
        Node divider{};
        if (i > 0) {
            divider = Divider();
            // A divider disappears next to a selected option. With index 2 selected, the dividers
            // before options 2 and 3 are hidden.
            const bool touchesSelection = selectedIndex && (*selectedIndex == index || *selectedIndex == index - 1);
            divider.padding(Edges::vertical(), dividerPadding).opacity(touchesSelection ? 0 : 1);
        }
        Node option = Button(Text(text), [shown, text, index] { optionTapped(*shown, text, index); });
        option.buttonStyle(std::make_shared<MultipleChoiceButtonStyle>(
            5, selectedAnswer == text, i == 0 ? kLeftRoundedShape() : kSquareShape()));
        return Group({ifThen(i > 0, divider), option});
    }));

    // The flag is asked at every drawing, unlike the layout switch.
    if (platform::flagbook::isFeatureEnabled(Penloom(Penloom::CustomQuestionnaireEntry))) {
        Node divider = Divider();
        // The divider before More hides when the last option is selected. The `count > 0` check
        // keeps `count - 1` from wrapping around on an empty list.
        divider.opacity(count > 0 && selectedAnswer == optionText(*shown, count - 1) ? 0 : 1);
        const State<bool> showCustom = showCustomEntryUI;
        Node more = TappableWidget{.appearance = {"ellipsis.circle", Color::systemGray(), true},
                                   .onTap = [showCustom] { showCustom.set(true); },
                                   .name = localizedString("Other Answer")};
        more.frame(40, 40);
        children.push_back(divider);
        children.push_back(more);
    }
    return HStack(VerticalAlignment::center, 0, std::move(children));
}

// A tap on the option already chosen clears both answer and index. Any other tap sets both to this
// option.
void MultichoiceRow::optionTapped(QuestionnaireEntry& entry, const std::string& text, std::int64_t index) {
    if (entry.selectedAnswer.get() == text) {
        entry.selectedAnswer.set(std::nullopt);
        entry.selectedIndex.set(std::nullopt);
    } else {
        entry.selectedAnswer.set(text);
        entry.selectedIndex.set(index);
    }
}

}  // namespace penloom
