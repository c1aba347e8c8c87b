// Drawing of the questionnaire popover and its rounded list background.
#include "rejoinda/QuestionnaireView.h"

#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/ViewModifiers.h"
#include "platform/dispatch/Task.h"
#include "platform/viewdeck/Text.h"
#include "platform/viewdeck/Views.h"
#include "rejoinda/AlternateQuestionnaire.h"
#include "rejoinda/LoadingBar.h"
#include "rejoinda/QuestionRow.h"
#include "rejoinda/QuestionnaireSafetyUI.h"
#include "service/Loggers.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// A Spacer pinned to a height acts as a fixed gap rather than taking up free room.
Node verticalSpace(double height) {
    Node space = Spacer();
    space.frame(std::nullopt, height);
    return space;
}

}  // namespace

Node QuestionnaireView::body() const {
    // The model is read from state once, and the same pointer is used for both warning checks.
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();
    // Only a held reply flagged for its input alone asks the user; with both
    // flags the questions stay.
    const bool holdsFlaggedReply = model->generationPendingContentWarning.get() != nullptr &&
                                   model->warnings() == Warnings::inputContentWarning();

    Node content{};
    if (holdsFlaggedReply) {
        // The safety view replaces the whole list and gets neither the navigation title nor the
        // toolbar role modifier.
        content = safetyCase();
    } else {
        content = ZStack({ScrollView(questionColumn(), Axis::vertical, false)}, Alignment::center());
        content.record("navigationTitle", localizedString("Rejoinda"));
        content = content.modifier(ToolbarRoleModifier{});
    }

    Node view = ZStack({content}, Alignment::center());
    // The log call runs in a spawned coroutine rather than inline in the appear handler.
    view.onAppear([] {
        platform::dispatch::spawn([]() -> asio::awaitable<void> {
            rejoindaLogger().notice("Questionnaire presented!");
            co_return;
        });
    });
    // The minimum width is 400 under the alternate layout and 350 otherwise; the maximum is 600 in
    // both cases.
    view.frame(mod::Frame{.minWidth = kAlternateQuestionnaireEnabled() ? 400.0 : 350.0, .maxWidth = 600});
    return view;
}

Node QuestionnaireView::safetyCase() const {
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();
    // Both closures capture the model's shared pointer, which keeps it alive as long as the
    // buttons exist. Done only clears the input-warning flag, and Cancel hands off to
    // cancelAfterContentWarning.
    Node safety = QuestionnaireSafetyUI{
        .safetyMessage = "Rejoinda isn’t designed to work with this type of content.",
        .confirmAction = [model] { model->setIsShowingInputWarning(false); },
        .cancelAction = [model] { model->cancelAfterContentWarning(); },
    };
    // Widening the safety view to full width and putting a Spacer under it pins the warning to the
    // top of the popover.
    safety.frame(mod::Frame{.maxWidth = kInfinity});
    return VStack(HorizontalAlignment::center, std::nullopt, {safety, Spacer()})
        .modifier(ParentPaddingViewModifier{});
}

Node QuestionnaireView::questionColumn() const {
    const std::shared_ptr<QuestionnaireModel> model = questionnaireModel.get();
    const auto& entries = model->entries.get();

    Node questions{};
    // There are three cases. With hasEntries false the view shows the loading strip between two
    // gaps. With hasEntries true and an entries list it shows one cell per entry, so an empty list
    // shows no cells rather than "No Questions". With hasEntries true and no list it shows "No
    // Questions".
    if (!model->hasEntries.get()) {
        questions = VStack(HorizontalAlignment::center, std::nullopt,
                           {verticalSpace(RowVerticalSpacing),
                            LoadingBar{.fontSize = 20,
                                       .padding = 10,
                                       .cornerRadius = 10,
                                       .message = localizedString("Loading Reply…")},
                            verticalSpace(RowVerticalSpacing)});
    } else if (entries) {
        const std::size_t count = entries->size();
        // The count is captured so that each cell can tell whether it is the last one.
        questions = forEachIndex(count, [this, count](std::size_t index) { return cell(index, count); });
    } else {
        questions = Text::localized("No Questions");
    }

    // One gap sits above the list in every case, then the padding and the background, which only
    // the alternate layout draws.
    return VStack(HorizontalAlignment::center, std::nullopt, {verticalSpace(RowVerticalSpacing), questions})
        .modifier(ParentPaddingViewModifier{})
        .modifier(InlineDeskaUIBackgroundModifier{10});
}

Node QuestionnaireView::cell(std::size_t index, std::size_t count) const {
    // at() throws std::out_of_range if index is not below the list's current size; forEachIndex
    // passes indexes from 0 to count - 1.
    const std::shared_ptr<QuestionnaireEntry> entry = questionnaireModel.get()->entries.get()->at(index);
    // A divider appears only under the alternate layout and never after the last row; with count
    // 3, rows 0 and 1 get one and row 2 does not.
    const bool divided = kAlternateQuestionnaireEnabled() && index + 1 < count;
    Node cell = VStack(HorizontalAlignment::center, std::nullopt,
                       {QuestionRow{entry}, verticalSpace(RowVerticalSpacing), ifThen(divided, Divider())});
    const EdgeInsets& insets = PanelMetrics::shared().contentInsets;
    // Only the horizontal insets come from the panel metrics; vertical gaps come from the spacers.
    cell.padding(Edge::leading, insets.leading).padding(Edge::trailing, insets.trailing);
    return cell;
}

Node InlineDeskaUIBackgroundModifier::body(Node content) const {
    // In the default layout the content is returned untouched. Otherwise the rounded secondary
    // fill goes behind it, and default padding is added outside that fill.
    if (!kAlternateQuestionnaireEnabled()) return content;
    content.background(mod::Background{Shape::roundedRectangle(BackgroundCornerRadius, true),
                                       PanelColor::secondaryFill(), Alignment::center()})
        .padding();
    return content;
}

}  // namespace penloom
