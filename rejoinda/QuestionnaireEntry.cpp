// The questionnaire entry's typed-answer copy and answer-format rule.
#include "rejoinda/QuestionnaireEntry.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "platform/flagbook/Flagbook.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace {

// Lists with more options than this always get the picker, whatever the option lengths.
constexpr std::size_t kMaxMultichoiceOptions = 3;

// User-perceived characters of a UTF-8 text.
std::size_t graphemeCount(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // If the character iterator could not be created, the count falls back to code points, so a
    // letter written with a combining accent then counts as two.
    if (U_FAILURE(status)) return static_cast<std::size_t>(unicode.countChar32());
    characters->setText(unicode);
    std::size_t count = 0;
    // Each boundary after the start closes one character: for "ab" the iterator stops at 1 and
    // then 2, giving 2.
    for (auto boundary = characters->next(); boundary != icu::BreakIterator::DONE; boundary = characters->next()) {
        ++count;
    }
    return count;
}

}  // namespace

QuestionnaireEntry::QuestionnaireEntry(platform::rephraser::RPRejoindaUserQuestionnaireEntry entry)
    : id(platform::basalis::Uuid::random()), entry(std::move(entry)) {}

void QuestionnaireEntry::setUserCreatedAnswer(std::optional<std::string> answer) {
    userCreatedAnswer_.set(std::move(answer));
    // Copied from the stored value after the set, so both hold the same answer.
    selectedAnswer.set(userCreatedAnswer_.get());
}

QuestionnaireAnswerFormat QuestionnaireEntry::answerFormat() const {
    const auto& options = entry.answerOptions();
    // With the alternate layout flag, any non-empty option list gets the picker, whatever its
    // count or lengths.
    if (platform::flagbook::isFeatureEnabled(Penloom(Penloom::AlternateQuestionnaire_DeskaOS))) {
        return options.empty() ? QuestionnaireAnswerFormat::custom : QuestionnaireAnswerFormat::picker;
    }
    if (options.empty()) return QuestionnaireAnswerFormat::custom;
    if (options.size() > kMaxMultichoiceOptions) return QuestionnaireAnswerFormat::picker;
    // Checked in order: option count, missing text, then length. "Yes", "No" and "Maybe" give
    // multichoice; any option longer than 10 characters gives the picker.
    for (const auto& option : options) {
        const std::string* text = option.text();
        if (!text) {
            rejoindaLogger().error("Unexpected answer format");
            return QuestionnaireAnswerFormat::picker;
        }
        if (graphemeCount(*text) > static_cast<std::size_t>(maxStringLength)) return QuestionnaireAnswerFormat::picker;
    }
    return QuestionnaireAnswerFormat::multichoice;
}

}  // namespace penloom
