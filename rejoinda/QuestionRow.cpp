// The choice of answer row by the entry's answer format, asked at each drawing.
#include "rejoinda/QuestionRow.h"

#include "platform/viewdeck/Views.h"
#include "rejoinda/CustomRow.h"
#include "rejoinda/MultichoiceRow.h"
#include "rejoinda/PickerRow.h"

namespace penloom {

using namespace platform::viewdeck;

Node QuestionRow::body() const {
    Node row{};
    switch (entry->answerFormat()) {
    case QuestionnaireAnswerFormat::multichoice:
        row = MultichoiceRow(entry);
        break;
    case QuestionnaireAnswerFormat::picker:
        row = PickerRow{entry};
        break;
    case QuestionnaireAnswerFormat::custom:
        row = CustomRow{entry};
        break;
    }
    return HStack(VerticalAlignment::center, std::nullopt, {row});
}

}  // namespace penloom
