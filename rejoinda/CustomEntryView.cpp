// The custom-answer fields: layout, length limit, commit and close.
#include "rejoinda/CustomEntryView.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/viewdeck/Text.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/AlternateQuestionnaire.h"
#include "rejoinda/QuestionnaireStyles.h"
#include "rejoinda/TappableWidget.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

std::optional<std::string> nonEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

// Counts user-perceived characters with the ICU character break iterator, so a cut never splits an
// accented letter or an emoji sequence. For "abcde" with count 3, the iterator stops at 1, 2 and
// 3, and "abc" is returned. For "ab", the third step hits DONE and "ab" comes back whole.
std::string prefixOfCharacters(const std::string& text, std::size_t count) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // When ICU cannot create the iterator, the text is kept uncut rather than counted some other
    // way.
    if (U_FAILURE(status)) return text;
    characters->setText(unicode);
    std::int32_t end = characters->first();
    // Each step moves past one character. Reaching DONE first means the text has fewer than
    // `count` characters.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t next = characters->next();
        if (next == icu::BreakIterator::DONE) return text;
        end = next;
    }
    // An end at the full length means exactly `count` characters, so the original string is
    // returned without converting it back.
    if (end >= unicode.length()) return text;
    std::string prefix;
    // `end` is an offset in UTF-16 units of `unicode`, so the cut is made there before converting
    // back to UTF-8.
    unicode.tempSubString(0, end).toUTF8String(prefix);
    return prefix;
}

// Only an exact text match counts, and options without text never match. The callers use a miss to
// treat an answer as the user's own.
bool isAnswerOption(const QuestionnaireEntry& entry, const std::string& answer) {
    for (const auto& option : entry.entry.answerOptions()) {
        if (const std::string* text = option.text(); text && *text == answer) return true;
    }
    return false;
}

// The row height is 34 under the alternate layout and 40 otherwise. The answer binding writes
// straight into the entry's `selectedAnswer`.
CustomEntryView::CustomEntryView(Binding<bool> customEntryActive, const std::shared_ptr<QuestionnaireEntry>& entry)
    : CustomEntryRowSize(kAlternateQuestionnaireEnabled() ? 34 : 40),
      customEntryActive(std::move(customEntryActive)),
      customAnswer(Binding<std::optional<std::string>>::to(entry, &QuestionnaireEntry::selectedAnswer)),
      textFieldContent([&entry] {
          // The field starts with the answer only when it is a typed one. An answer that is one of
          // the options starts the field empty.
          const auto& answer = entry->selectedAnswer.get();
          return answer && !isAnswerOption(*entry, *answer) ? *answer : std::string();
      }()) {}

Node CustomEntryView::body() const {
    // The closures below capture these copies and the limit, not `this`.
    const State<std::string> content = textFieldContent;
    const State<bool> focused = textFieldIsFocused;
    const std::size_t limit = MaxCustomEntryLength;

    Node field = TextField(localizedString("Other"), textFieldContent.binding());
    field.focused(textFieldIsFocused.binding())
        .frame(mod::Frame{.maxWidth = kInfinity, .minHeight = CustomEntryRowSize, .maxHeight = CustomEntryRowSize})
        .padding(Edges::horizontal(), horizontalPadding)
        .contentShape(kLeftRoundedShape())
        .onChange(textFieldContent.get(),
                  [content, limit](const std::string&, const std::string& now) {
                      // Trims to the limit, so a 300-character paste keeps 280. Writing only when
                      // the text changed means the change this write causes sees equal text and
                      // stops.
                      std::string cut = prefixOfCharacters(now, limit);
                      if (cut != now) content.set(std::move(cut));
                  })
        // Return commits as the checkmark does.
        .onSubmit([*this] { confirm(); })
        .onAppear([focused] { focused.set(true); });
    // A tap anywhere in the text area focuses the field, not only a tap on the text itself.
    Node textArea = ZStack({field}, Alignment::center());
    textArea.onTapGesture([focused] { focused.set(true); });

    // While the field is focused, the checkmark confirms. Otherwise the cross cancels.
    Node widget = ifElse(textFieldIsFocused.get(),
                         TappableWidget{.appearance = {"checkmark", Color::systemBlue(), true},
                                        .onTap = [*this] { confirm(); },
                                        .name = localizedString("Confirm")},
                         TappableWidget{.appearance = {"xmark", Color::systemGray(), true},
                                        .onTap = [*this] { cancel(); },
                                        .name = localizedString("Close")});
    widget.frame(CustomEntryRowSize, CustomEntryRowSize);
    return HStack(VerticalAlignment::center, 0, {textArea, Divider(), widget});
}

// The answer is written only when it differs, and dropping the focus swaps the checkmark for the
// cross.
void CustomEntryView::commit(std::optional<std::string> value) const {
    if (value != customAnswer.get()) customAnswer.set(std::move(value));
    textFieldIsFocused.set(false);
}

void CustomEntryView::confirm() const {
    const std::string text = textFieldContent.get();
    if (!text.empty()) {
        commit(text);
        return;
    }
    // Empty text clears the answer and closes the field.
    commit(std::nullopt);
    customEntryActive.set(false);
}

// Only the typed text is cleared here; `customAnswer` is not touched.
void CustomEntryView::cancel() const {
    if (!textFieldContent.get().empty()) textFieldContent.set(std::string());
    customEntryActive.set(false);
}

// Right-aligned and capped at 200 wide. Focus is taken on a later turn of the main loop rather
// than inside `onAppear` itself.
Node CustomEntryViewDeskaOS::body() const {
    const State<bool> focused = textFieldIsFocused;
    Node field = TextField(localizedString("Other"), textFieldContent.binding());
    field.record("textFieldStyle", "roundedBorder")
        .focused(textFieldIsFocused.binding())
        .frame(mod::Frame{.maxWidth = kInfinity,
                          .minHeight = CustomEntryRowSize,
                          .maxHeight = CustomEntryRowSize,
                          .alignment = Alignment::trailing()})
        .frame(mod::Frame{.maxWidth = 200})
        .record("multilineTextAlignment", "trailing")
        .onSubmit([*this] { submit(); })
        .onAppear([focused] { platform::dispatch::async([focused] { focused.set(true); }); });
    return field;
}

// `nonEmpty` turns emptied text into no answer. The field closes whether or not the answer
// changed.
void CustomEntryViewDeskaOS::submit() const {
    std::optional<std::string> value = nonEmpty(textFieldContent.get());
    if (value != customAnswer.get()) customAnswer.set(std::move(value));
    customEntryActive.set(false);
}

}  // namespace penloom
