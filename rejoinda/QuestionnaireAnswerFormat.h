// The kind of answer row a questionnaire question gets.
#pragma once

namespace penloom {

enum class QuestionnaireAnswerFormat { multichoice = 0, picker = 1, custom = 2 };

}  // namespace penloom
