// Drawing of the questionnaire's safety view.
#include "rejoinda/QuestionnaireSafetyUI.h"

#include "platform/viewdeck/Views.h"
#include "review/ResponseWarningViews.h"

namespace penloom {

using namespace platform::viewdeck;

Node QuestionnaireSafetyUI::body() const {
    // The column holds only the warning view, centered; the toolbar puts Done, which runs
    // confirmAction, in the confirmation slot and Cancel, which runs cancelAction, in the
    // cancellation slot.
    Node column = VStack(HorizontalAlignment::center, std::nullopt, {InputWarningView{safetyMessage}});
    column.toolbar({ToolbarItem("confirmationAction", Button(Text::localized("Done"), confirmAction)),
                    ToolbarItem("cancellationAction", Button(Text::localized("Cancel"), cancelAction))});
    return column;
}

}  // namespace penloom
