// A headed list of capsule buttons that shows its first few elements and a
// "More" button that expands it to all of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "compose/ui/RecentsButtonCapsuleModifier.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

template <class Element, class ID>
struct CapsuleButtonPagingView {
    platform::viewdeck::TextContent heading{};
    std::vector<Element> elements{};
    // The identity of an element's row.
    std::function<ID(const Element&)> id{};
    // Owned by the creator.
    platform::viewdeck::Binding<bool> isExpanded{};
    std::function<platform::viewdeck::Node(const Element&)> content{};
    // How many elements show while collapsed.
    std::size_t kPrefixCount = 0;

    platform::viewdeck::Node body() const {
        using namespace platform::viewdeck;
        const bool expanded = isExpanded.get();
        const std::size_t shownCount = expanded ? elements.size() : std::min(kPrefixCount, elements.size());
        const std::vector<Element> shown(elements.begin(), elements.begin() + static_cast<std::ptrdiff_t>(shownCount));

        Node title = Text(heading);
        title.padding(Edge::leading, 8).font(Font::subheadline().bold()).foregroundColor(Color::secondary());

        Binding<bool> expansion = isExpanded;
        Node more = Button(HStack(VerticalAlignment::center, 4,
                                  {Image::systemName("chevron.down"), Text::localized("More")}),
                           [expansion] { expansion.set(!expansion.get()); });
        Node rows = VStack(HorizontalAlignment::leading, 5,
                           {forEach(shown, id, content), ifThen(!expanded && elements.size() > kPrefixCount, more)});

        Node list = VStack(HorizontalAlignment::leading, 6, {title, rows});
        list.buttonStyle(std::make_shared<RecentsButtonCapsuleModifier>(false))
            .padding(Edge::leading | Edge::trailing | Edge::bottom, 6)
            .frame(mod::Frame{.maxWidth = kInfinity, .alignment = Alignment::leading()});
        return list;
    }
};

}  // namespace penloom
