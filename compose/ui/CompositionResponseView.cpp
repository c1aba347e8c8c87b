// Drawing and hand-over of the non-inline result page.
#include "compose/ui/CompositionResponseView.h"

#include <cstdint>

#include "compose/engine/ResponseEntity.h"
#include "compose/ui/CompositionNoticeRow.h"
#include "panel/ButtonStyles.h"
#include "panel/PanelColor.h"
#include "panel/RichTextView.h"
#include "panel/TextAttachments.h"
#include "panel/ViewModifiers.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node CompositionResponseView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const std::shared_ptr<CommonUIManager> manager = commonUIManager.get();
    // The page follows every change of the state, as the response streams in.
    (void)composition->state.get();
    const auto& response = composition->nonInlineSupportResponse.get();
    const std::optional<std::string>& notice = composition->notice.get();

    Node heading = Text::localized("Compose");
    heading.font(Font::body().bold()).padding(Edges::vertical(), 10);

    // One response value feeds both this text and the image strip below it. The rich text is laid
    // out at a fixed 332-point width.
    Node text = RichTextView{.attributedText = response, .isTable = false, .width = 332};
    // The text is offered to app actions as the model's own entity.
    text.padding(Edges::vertical(), 16).record("appEntity", composition->entity.get().viewAttribute());

    // ifThen is handed the row in every case. value_or("") only gives it an argument when there is
    // no notice, and the row is shown only for a present, non-empty notice.
    Node content = VStack(HorizontalAlignment::center, 0,
                          {VStack(HorizontalAlignment::leading, 0,
                                  {ifThen(notice && !notice->empty(), compositionNoticeRow(notice.value_or(""))), text}),
                           CompositionResponseImageView{response}});
    Node page = VStack(HorizontalAlignment::center, 0,
                       {heading, Divider().modifier(FullWidthDividerViewModifier{}),
                        ScrollView(content, Axis::vertical, false)});
    page.accessibilityIdentifier("CompositionResponseView");
    // The page's height is capped at 480 and fixed on both axes, so a longer response scrolls
    // inside the ScrollView. The disappear closure holds the model and the manager by shared
    // pointer. It resets the UI manager first and then ends the session.
    page.padding(Edge::leading | Edge::trailing, 16)
        .padding(Edge::top, -10)
        .frame(mod::Frame{.maxHeight = 480})
        .fixedSize(true, true)
        .onDisappear([composition, manager] {
            manager->reset();
            composition->end(true, std::nullopt, nullptr);
        });
    return page;
}

Node CompositionResponseImageView::body() const {
    // Without a response there are no attachments, so nothing is drawn.
    if (!attributedText) return EmptyView();
    std::vector<Image> images = textAttachments(*attributedText);
    Node stack = VStack(HorizontalAlignment::center, std::nullopt,
                        {forEachIndex(images.size(), [&images](std::size_t i) -> Node {
                            Image image = images[i];
                            image.resizable();
                            image.record("aspectRatio", "fit").frame(200, 200, Alignment::center());
                            return image;
                        })});
    return stack;
}

Node CompositionResponseFooterView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const bool inflight = composition->state.get() == CompositionModel::State::inflight;
    // One style object is shared by both buttons and is given the in-flight flag.
    const auto style =
        std::make_shared<SecondaryButtonStyle>(false, inflight, PanelColor::tertiaryFill(), PanelColor::label());

    // The label depends on the selected word count: 0 gives "Insert" and 3 gives "Replace". Both
    // labels perform the same replaceSelection hand-over.
    Node handOverButton = Button(Text::localized(composition->selectedWordCount.get() < 1 ? "Insert" : "Replace"),
                                 [this] { handOver(Handover::replaceSelection); });
    // Insert or Replace is disabled for content the host cannot edit, while Copy stays available.
    // Below, the whole footer is disabled while a request is in flight.
    handOverButton.buttonStyle(style).disabled(!composition->isForEditableContent.get());
    Node copy = Button(Text::localized("Copy"), [this] { handOver(Handover::copy); });
    copy.buttonStyle(style);

    Node footer = VStack(HorizontalAlignment::center, 16,
                         {Divider().modifier(FullWidthDividerViewModifier{}),
                          HStack(VerticalAlignment::center, 8, {handOverButton, copy, Spacer()})});
    footer.disabled(inflight).padding(Edge::leading | Edge::bottom | Edge::trailing, 16);
    return footer;
}

void CompositionResponseFooterView::handOver(Handover handover) const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const auto delegate = composition->delegate.get().lock();
    const auto& response = composition->nonInlineSupportResponse.get();
    // Without a response there is nothing to hand over: the page stays for the one to come.
    if (!delegate || !response) return;
    if (handover == Handover::replaceSelection) {
        delegate->replaceSelectionWithText(*response);
    } else {
        delegate->copyText(*response);
    }
    // Both hand-overs end the feature in the host once the text has been passed on.
    delegate->endPenloom();
}

}  // namespace penloom
