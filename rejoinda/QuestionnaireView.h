// The questionnaire popover's content: a loading strip while the questions are
// generated, then one answer row per question, or the safety view while a
// regenerated reply is held back for an input content warning.
#pragma once

#include <memory>

#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "rejoinda/QuestionnaireModel.h"

namespace penloom {

struct QuestionnaireView {
    QuestionnaireView(double rowVerticalSpacing, std::shared_ptr<QuestionnaireModel> model)
        : RowVerticalSpacing(rowVerticalSpacing), questionnaireModel(std::move(model)) {}

    // Height of the spacers above the list, below each question and around the loading strip.
    double RowVerticalSpacing;
    platform::viewdeck::State<std::shared_ptr<QuestionnaireModel>> questionnaireModel;

    platform::viewdeck::Node body() const;

private:
    platform::viewdeck::Node safetyCase() const;
    platform::viewdeck::Node questionColumn() const;
    platform::viewdeck::Node cell(std::size_t index, std::size_t count) const;
};

// The rounded background of the question list under the alternate layout.
struct InlineDeskaUIBackgroundModifier {
    double BackgroundCornerRadius = 10;
    platform::viewdeck::Node body(platform::viewdeck::Node content) const;
};

}  // namespace penloom
