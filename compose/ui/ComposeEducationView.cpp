// Drawing of the education view.
#include "compose/ui/ComposeEducationView.h"

#include "compose/ui/PlaceholderSuggestionsView.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node ComposeEducationView::body() const {
    // Once the education has been shown, only a gap 4 high remains.
    if (model->education->didShowEducation()) {
        Node gap = Spacer();
        gap.frame(std::nullopt, 4);
        return gap;
    }
    Node examples = PlaceholderSuggestionsView{};
    // The examples are inset 14 at the top and 46 at each side, in a frame 150 high aligned to the
    // top.
    examples.padding(Edge::top, 14)
        .padding(Edge::leading | Edge::trailing, 46)
        .frame(mod::Frame{.height = 150, .alignment = Alignment::top()});
    return examples;
}

}  // namespace penloom
