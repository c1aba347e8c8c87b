// The collapsible form's header, wash, rows and submit button.
#include "compose/ui/CollapsibleSlotFormView.h"

#include "compose/ui/RecentsButtonCapsuleModifier.h"
#include "compose/ui/SlotRowList.h"
#include "compose/ui/SlotSubmission.h"
#include "compose/ui/WashOnAppear.h"
#include "panel/ContentMaskingViewRepresentable.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/Views.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// body builds this header twice: once plainly, and once as the wash's content. Both copies share
// the text, chevron and priority, so they lay out alike.
Node headerContent(const std::string& slotNames, bool isExpanded, double layoutPriority) {
    Node title = Text::localized("Provide Details");
    Node names = Text(slotNames);
    names.font(Font::footnote());
    Node texts = VStack(HorizontalAlignment::leading, std::nullopt, {title, names});
    // Long lists of names wrap onto more lines rather than being cut.
    texts.foregroundColor(Color::secondary()).record("multilineTextAlignment", "leading").fixedSize(false, true);
    // The chevron points down while the form is open and right while it is closed.
    Node row = HStack(VerticalAlignment::center, std::nullopt,
                      {texts, Image::systemName(isExpanded ? "chevron.down" : "chevron.right")});
    row.layoutPriority(layoutPriority);
    return row;
}

}  // namespace

Node CollapsibleSlotFormView::body() const {
    // The composition comes from the environment. Its slot names always feed the header, and its
    // slots feed the rows while the form is open.
    const std::shared_ptr<CompositionModel> composition = model.get();
    const std::string names = composition->slotNamesSummary();
    const bool expanded = isExpanded.get();

    // The wash view gets a second copy of the header as its content.
    Node wash = ContentMaskingViewRepresentable{ideaformWashAnimationView.get(),
                                                headerContent(names, expanded, baseContentLayoutPriority)};
    // One below the header's priority, so the plain header wins space when the two compete; with a
    // base of 0 the wash gets -1.
    wash.layoutPriority(baseContentLayoutPriority - 1);
    // The wash layer lies over the plain header and is built only while animationCount is above 0.
    Node label = ZStack({headerContent(names, expanded, baseContentLayoutPriority),
                         ifThen(animationCount.get() > 0, wash)},
                        Alignment::center());
    // A copy of the state handle, so the action flips the same expansion that body reads.
    State<bool> toggled = isExpanded;
    Node header = Button(label, [toggled] { toggled.set(!toggled.get()); });
    header.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(false))
        .help(platform::basalis::localized("Provide Details"));

    // On each appearance, the wash helper gets kWashDelay (300 ms), the counter and the wash view.
    header.onAppear(washAfterAppearing(kWashDelay, animationCount, ideaformWashAnimationView));

    Node rows;
    Node submit;
    // Rows and submit are built only while the form is open; when it is closed they stay empty
    // nodes that ifThen leaves out.
    if (expanded) {
        // The rows edit the composition's slots through a binding to that member.
        rows = slotRowList(Binding<std::vector<Slot>>::to(composition, &CompositionModel::slots));
        const std::string title = platform::basalis::localizedFormat("Submit to %@", partnerLLMDisplayName());
        const State<bool> running = isSubmitting;
        // The action holds the composition and the isSubmitting state. It hands
        // sendSlotFillingInfo(false) to submitSlotsOnce, with that state as the running flag.
        submit = Button(title, [composition, running] {
            submitSlotsOnce(running, [composition] { return composition->sendSlotFillingInfo(false); });
        });
        submit.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(false)).help(title);
    }
    Node stack = VStack(HorizontalAlignment::center, 10,
                        {HStack({header, Spacer()}), ifThen(expanded, rows), ifThen(expanded, submit)});
    stack.padding(Edge::bottom, 10);
    return stack;
}

}  // namespace penloom
