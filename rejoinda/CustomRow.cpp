// The custom-answer row's title and field.
#include "rejoinda/CustomRow.h"

#include "platform/viewdeck/Views.h"
#include "rejoinda/AlternateQuestionnaire.h"
#include "rejoinda/CustomEntryView.h"
#include "rejoinda/QuestionnaireStyles.h"

namespace penloom {

using namespace platform::viewdeck;

// A question without text gets an empty title.
Node CustomRow::body() const {
    Node title = Text(entry->entry.question().value_or(std::string())).modifier(QuestionTitleModifier{});
    // The alternate layout puts the field on the title's line, bound to the entry's
    // `selectedAnswer`. The default puts it in a strip below the title. Neither reads
    // `customEntryActive`, so the field stays shown after it closes itself.
    if (kAlternateQuestionnaireEnabled()) {
        return HStack(VerticalAlignment::center, std::nullopt,
                      {title, Spacer(),
                       CustomEntryViewDeskaOS{
                           .CustomEntryRowSize = 32,
                           .customEntryActive = customEntryActive.binding(),
                           .customAnswer =
                               Binding<std::optional<std::string>>::to(entry, &QuestionnaireEntry::selectedAnswer),
                       }});
    }
    return VStack(HorizontalAlignment::center, std::nullopt,
                  {HStack(VerticalAlignment::center, std::nullopt, {title, Spacer()}),
                   HStack(VerticalAlignment::center, std::nullopt, {CustomEntryView(customEntryActive.binding(), entry)})
                       .modifier(SelectorBackgroundModifier{})});
}

}  // namespace penloom
