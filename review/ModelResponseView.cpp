// The response page: its two contents, the streaming switch and the start.
#include "review/ModelResponseView.h"

#include <asio/awaitable.hpp>

#include "compose/engine/ResponseEntity.h"
#include "panel/ButtonStyles.h"
#include "panel/PanelColor.h"
#include "panel/PanelMetrics.h"
#include "panel/RichTextView.h"
#include "panel/ViewModifiers.h"
#include "platform/dispatch/Task.h"
#include "platform/reportdesk/InlineFeedbackModifier.h"
#include "platform/viewdeck/Views.h"
#include "review/ResponseWarningViews.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// The same text the Rejoinda bar's alert shows for flagged input.
constexpr const char* kInputWarningMessage = "Penloom aren’t designed to work with this type of content.";

// True only for a rewrite mode whose type is table. A missing mode, or a mode that is not a
// rewrite, gives false.
bool isTableRewrite(const std::optional<Mode>& mode) {
    const Mode::Rewrite* rewrite = mode ? mode->asRewrite() : nullptr;
    return rewrite && rewrite->type == RewriteType::table;
}

}  // namespace

std::string ModelResponseView::pageTitle(const std::optional<Mode>& mode) {
    if (!mode) return std::string();
    const Mode::Rewrite* rewrite = mode->asRewrite();
    // Only the open-ended type consults its instructions. A table rewrite, or an open-ended one
    // without instructions, falls through to the mode's title.
    if (rewrite && rewrite->type == RewriteType::openEnded && rewrite->openEndedInstructions) {
        return *rewrite->openEndedInstructions;
    }
    return mode->localizedTitle();
}

Node ModelResponseView::body() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    const std::shared_ptr<CommonUIManager> manager = commonUIManager.get();
    const bool showingInputWarning = model->isShowingInputWarning();

    // While the input warning shows, the warning replaces the whole result content, including its
    // footer.
    Node page = VStack(isLumawaveEnabled() ? HorizontalAlignment::leading : HorizontalAlignment::center, 0,
                       {ifElse(showingInputWarning, inputWarningContent(), resultContent())});
    // The page is 390 wide and fixed to its ideal size. Its height stays between 160 and 480.
    page.padding(Edge::leading | Edge::bottom | Edge::trailing, 16)
        .frame(390, std::nullopt)
        .frame(mod::Frame{.minHeight = 160, .maxHeight = 480})
        .fixedSize(true, true);
    // The manager animates new text exactly while the model produces it.
    page.onChange(model->processing.get(), [manager](const bool&, const bool& processing) {
        // The flag is written only when it differs, so an equal value is never set again on each
        // processing change.
        if (manager->listeningToModel.get() != processing) manager->listeningToModel.set(processing);
    });
    Node confirmation = EmptyView();
    // While the warning shows, the toolbar's Continue marks the warning as dismissed on the model.
    // Otherwise the toolbar holds an empty view.
    if (showingInputWarning) confirmation = Button(Text::localized("Continue"), [model] { model->inputWarningDismissed.set(true); });
    page.toolbar({ToolbarItem("confirmationAction", confirmation)});
    // The page's task starts the rewrite once the page is shown, at user-initiated priority.
    page.task([model]() -> asio::awaitable<void> { co_await model->startRewriting(true); },
              platform::dispatch::TaskPriority::userInitiated);
    return page;
}

Node ModelResponseView::inputWarningContent() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    // The inline Continue clears the warning through the model's setter, which brings the result
    // content back in its place.
    Node dismissWarning = Button(Text::localized("Continue"), [model] { model->setIsShowingInputWarning(false); });
    dismissWarning.buttonStyle(
        std::make_shared<SecondaryButtonStyle>(false, false, PanelColor::tertiaryFill(), PanelColor::label()));
    Node row = HStack({Spacer(), dismissWarning, Spacer()});
    row.padding(Edge::bottom);
    return Group({InputWarningView{kInputWarningMessage}, row});
}

Node ModelResponseView::resultContent() const {
    const std::shared_ptr<RewritingModel> model = rewritingModel.get();
    const std::optional<Mode>& mode = model->mode.get();
    // One title serves as both the heading and the scroll view's navigation title.
    const std::string title = pageTitle(mode);

    Node heading = Text(title);
    heading.font(isLumawaveEnabled() ? Font::title3().bold() : Font::body().bold()).padding(Edges::vertical(), 10);

    // The width of 358 is the page's 390 less the 16 points of leading and 16 of trailing padding
    // on the page.
    Node richText = RichTextView{
        .attributedText = model->resultAttributedString.get(),
        .isTable = isTableRewrite(mode),
        .width = 358,
    };
    // The result is offered to app actions as the model's own entity.
    richText.padding(Edges::vertical(), 16)
        .record("appEntity", model->entity.get().viewAttribute());
    Node scroll = ScrollView(VStack(HorizontalAlignment::center, std::nullopt, {richText}), Axis::vertical, false);
    // Giving way to the input warning ends nothing; the warning is already showing then.
    scroll.onDisappear([model] {
        // Leaving for any other reason ends the session as not accepted, with no completion to
        // run.
        if (!model->isShowingInputWarning()) model->end(false, std::nullopt, nullptr);
    });
    scroll.record("navigationTitle", title);
    scroll = scroll.modifier(ToolbarRoleModifier{})
                 .modifier(platform::reportdesk::InlineFeedbackModifier{feedbackController.get()});

    // The footer is built with empty fields and is given this page's model through the environment
    // here, since it reads its model from there.
    Node footer = FooterView{};
    footer.environmentObject(model);
    // The output warning appears only when the model's warnings contain the output content
    // warning.
    return Group({
        heading,
        ifThen(model->warnings().contains(Warnings::outputContentWarning()), OutputWarningView{}),
        Divider().modifier(FullWidthDividerViewModifier{}),
        scroll,
        footer,
    });
}

}  // namespace penloom
