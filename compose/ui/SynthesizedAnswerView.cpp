// The short answer's field and its menu of search results.
#include "compose/ui/SynthesizedAnswerView.h"

#include <functional>
#include <string>

#include "compose/ui/MutedLabelColor.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

// Uses the first source, or the localized "Unknown" when there are none, and appends the title
// when present. For example, sources {"Mail"} with title "Trip" give "Mail - Trip".
std::string SynthesizedAnswerView::sourceLine(const SynthesizedAnswer& answer) {
    const std::string source =
        answer.sources.empty() ? platform::basalis::localized("Unknown") : answer.sources.front();
    if (!answer.title) return source;
    return platform::basalis::localizedFormat("%@ - %@", source, *answer.title);
}

Node SynthesizedAnswerView::body() const {
    const Slot current = slot.get();
    // Typing writes the response straight into the slot through the slot binding.
    const Binding<std::string> response = slot.member(&Slot::response);
    Node field = TextField(current.name, response);
    field.record("textFieldStyle", "plain");

    // Offered only while the slot has no answer: typing hides it, clearing brings it back.
    const bool showsResults = !current.synthesizedAnswerResults.empty() && current.response.empty();
    Node results;
    if (showsResults) {
        const std::shared_ptr<CompositionModel> composition = model.get();
        std::vector<Node> buttons;
        for (const SynthesizedAnswer& answer : current.synthesizedAnswerResults) {
            Node shortAnswer = Text(answer.shortAnswer);
            Node source = Text(sourceLine(answer));
            source.font(Font::subheadline());
            // Each result becomes a button with the short answer over its source line.
            Node button = Button(VStack(HorizontalAlignment::leading, std::nullopt, {shortAnswer, source}),
                                 [response, composition, answer] {
                                     // Setting the response makes it non-empty, which hides the
                                     // menu on the next build. The model then gets the answer's
                                     // source IDs.
                                     response.set(answer.shortAnswer);
                                     composition->applySelectedSources(answer.sourceIDs);
                                 });
            // The id comes from the answer's hash, so two equal answers share an id.
            button.id(std::to_string(std::hash<SynthesizedAnswer>{}(answer)));
            buttons.push_back(std::move(button));
        }
        Node icon = HStack(VerticalAlignment::center, 0,
                           {Image::systemName("person.circle"), Image::systemName("chevron.down")});
        icon.record("imageScale", "small").foregroundColor(mutedLabelColor());
        // iconOnly hides the "Search Results" title and shows only the person-and-chevron icon, in
        // a column kIconWidth (36) wide.
        results = Menu(Label(Text::localized("Search Results"), icon), std::move(buttons));
        results.labelStyle(LabelStyle::iconOnly())
            .record("menuStyle", "borderless")
            .frame(kIconWidth, std::nullopt, Alignment::center());
    }
    return HStack(VerticalAlignment::center, std::nullopt, {field, Spacer(), ifThen(showsResults, results)});
}

}  // namespace penloom
