// The picker row's menu, the answer its selection writes, and the return from
// the custom field.
#include "rejoinda/PickerRow.h"

#include "platform/flagbook/Flagbook.h"
#include "platform/viewdeck/Text.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/AlternateQuestionnaire.h"
#include "rejoinda/CustomEntryView.h"
#include "rejoinda/QuestionnaireStyles.h"
#include "service/FeatureFlags.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

Node questionTitle(const QuestionnaireEntry& entry) {
    return Text(entry.entry.question().value_or(std::string())).modifier(QuestionTitleModifier{});
}

// Writes the answer a menu selection stands for.
void selectionChanged(QuestionnaireEntry& entry, const State<bool>& showCustomEntryUI, std::int64_t oldSelection,
                      std::int64_t newSelection) {
    // The index is written first for every tag; only the Other case puts the old one back.
    entry.selectedIndex.set(newSelection);
    switch (newSelection) {
    // Tag -3 makes the user's own earlier answer the answer again.
    case kUserCreatedAnswerTag:
        entry.selectedAnswer.set(entry.userCreatedAnswer());
        return;
    case kNoAnswerTag:
        entry.selectedAnswer.set(std::nullopt);
        return;
    // Tag -2 only opens the field. The entry's index goes back to the previous selection, while
    // `pickerIndex` stays at -2 until the field closes.
    case kOtherTag:
        // The answer in force stays while the field is open.
        showCustomEntryUI.set(true);
        entry.selectedIndex.set(oldSelection);
        return;
    default: {
        const auto& options = entry.entry.answerOptions();
        // An index outside the options, or an option without text, leaves no answer.
        const std::string* text = newSelection >= 0 && static_cast<std::size_t>(newSelection) < options.size()
                                      ? options[static_cast<std::size_t>(newSelection)].text()
                                      : nullptr;
        entry.selectedAnswer.set(text ? std::optional<std::string>(*text) : std::nullopt);
        return;
    }
    }
}

}  // namespace

// The alternate layout puts the menu on the title's line. The default puts it in a 40-high strip
// below the title.
Node PickerRow::body() const {
    if (kAlternateQuestionnaireEnabled()) {
        return HStack(VerticalAlignment::center, std::nullopt, {questionTitle(*entry), Spacer(), PickerRowCore(entry)});
    }
    Node core = HStack(VerticalAlignment::center, std::nullopt, {PickerRowCore(entry)})
                    .modifier(SelectorBackgroundModifier{});
    core.frame(mod::Frame{.maxWidth = kInfinity, .minHeight = 40, .maxHeight = 40});
    return VStack(HorizontalAlignment::center, std::nullopt,
                  {HStack(VerticalAlignment::center, std::nullopt, {questionTitle(*entry), Spacer()}), core});
}

Node PickerRowCore::body() const {
    const std::shared_ptr<QuestionnaireEntry> shown = entry;
    const State<bool> showCustom = showCustomEntryUI;
    const State<std::int64_t> index = pickerIndex;

    // The typed answer is the user's own in both fields, so that the menu
    // comes back on it (tag -3) when the field closes instead of dropping it.
    const auto ownAnswer = Binding<std::optional<std::string>>(
        [shown] { return shown->userCreatedAnswer(); },
        [shown](std::optional<std::string> answer) { shown->setUserCreatedAnswer(std::move(answer)); });

    Node content{};
    // The menu is centred vertically between spacers and followed by a fixed trailing gap.
    if (!showCustomEntryUI.get()) {
        Node trailing = Spacer();
        trailing.frame(kPickerTrailingSpacing(), std::nullopt);
        content = Group({VStack(HorizontalAlignment::center, std::nullopt, {Spacer(), menu(), Spacer()}), trailing});
    } else if (kAlternateQuestionnaireEnabled()) {
        content = CustomEntryViewDeskaOS{
            .CustomEntryRowSize = 32,
            .customEntryActive = showCustomEntryUI.binding(),
            .customAnswer = ownAnswer,
        };
    } else {
        // The field is built from the entry, which prefills a typed answer, and is then rebound to
        // write the user's own answer instead of `selectedAnswer`.
        CustomEntryView field(showCustomEntryUI.binding(), shown);
        field.customAnswer = ownAnswer;
        content = field;
    }

    Node row = HStack(VerticalAlignment::center, std::nullopt, {content});
    // Every change of menu selection goes through `selectionChanged`, which writes the entry's
    // answer and index.
    row.onChange(pickerIndex.get(),
                 [shown, showCustom](std::int64_t oldSelection, std::int64_t newSelection) {
                     selectionChanged(*shown, showCustom, oldSelection, newSelection);
                 })
        .onChange(showCustomEntryUI.get(), [shown, index](bool, bool showing) {
            // On closing, the menu returns to -3 when an own answer exists and to -1 otherwise.
            // For example, after "blue" is committed, the index moves from -2 to -3, and that
            // change runs `selectionChanged`, which makes "blue" the answer.
            if (showing) return;
            const std::int64_t back = shown->userCreatedAnswer() ? kUserCreatedAnswerTag : kNoAnswerTag;
            index.set(back);
            shown->selectedIndex.set(back);
        });
    return row;
}

Node PickerRowCore::menu() const {
    const auto& options = entry->entry.answerOptions();
    std::vector<Node> choices;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string* text = options[i].text();
        // Options without text are listed by their description, and every item is tagged with its
        // index.
        choices.push_back(Text(text ? *text : options[i].description()).tagged(static_cast<std::int64_t>(i)));
    }
    // The own-answer item appears only once one has been typed.
    if (const auto& own = entry->userCreatedAnswer()) choices.push_back(Text(*own).tagged(kUserCreatedAnswerTag));

    std::vector<Node> sections{Section({Text::localized("Don’t Answer").tagged(kNoAnswerTag)}),
                               Section(std::move(choices))};
    if (platform::flagbook::isFeatureEnabled(Penloom(Penloom::CustomQuestionnaireEntry))) {
        sections.push_back(Section({Text::localized("Other").tagged(kOtherTag)}));
    }
    Node picker = Picker(std::string(), pickerIndex.binding(), std::move(sections));
    // Borderless under the alternate layout, automatic otherwise. Both are tinted gray by default.
    picker.buttonStyle(kAlternateQuestionnaireEnabled() ? ButtonStyle::borderless() : ButtonStyle::automatic())
        .tint(PickerTintColor);
    return picker;
}

}  // namespace penloom
