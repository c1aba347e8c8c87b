// Drawing, action and one-time wash of a suggestion button.
#include "compose/ui/SuggestionsButton.h"

#include "compose/ui/RecentsButtonCapsuleModifier.h"
#include "compose/ui/WashOnAppear.h"
#include "panel/ContentMaskingViewRepresentable.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// Secondary-coloured text, aligned leading, that may grow in height but not width
// (fixedSize(false, true)), so a long suggestion wraps.
Node suggestionText(const std::string& suggestion, double layoutPriority) {
    Node text = Text(suggestion);
    text.foregroundColor(Color::secondary())
        .frame(mod::Frame{.alignment = Alignment::leading()})
        .record("multilineTextAlignment", "leading")
        .fixedSize(false, true)
        .layoutPriority(layoutPriority);
    return text;
}

}  // namespace

Node SuggestionsButton::body() const {
    // The wash view gets its own copy of the same text as content.
    Node wash = ContentMaskingViewRepresentable{ideaformWashAnimationView.get(),
                                                suggestionText(suggestion, baseContentLayoutPriroity)};
    // One below the base priority, so the plain text, not the wash copy, decides the label's size.
    wash.layoutPriority(baseContentLayoutPriroity - 1);
    // The wash copy is in the stack only while animationCount is above zero. The count is raised
    // when a wash starts and lowered when it ends.
    Node label = ZStack({suggestionText(suggestion, baseContentLayoutPriroity), ifThen(animationCount.get() > 0, wash)},
                        Alignment::center());

    Node button = Button(label, [this] {
        // A tap replaces the page's prompt with this suggestion, then reports the choice along
        // with the model's current refinements.
        prompt.set(suggestion);
        if (auto analytics = model->analyticsInstance.get()) {
            analytics->reportSuggestionChosen(suggestion, model->refinements.get());
        }
    });
    // isSelected lights the capsule the same way as hovering or pressing does.
    button.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(isSelected));

    // Each appearance schedules one wash after kWashDelay (300 ms).
    button.onAppear(washAfterAppearing(kWashDelay, animationCount, ideaformWashAnimationView));
    return button;
}

}  // namespace penloom
