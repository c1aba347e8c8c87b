// Items, titles and selection of the inclusion-policy pop-up.
#include "compose/ui/InclusionPolicyPicker.h"

#include <cstdint>

#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;
namespace basalis = platform::basalis;

// Indices are the tags body gives the items; the caption and separator indices match neither
// branch, so choosing them leaves the policy as it was.
void InclusionPolicyPicker::Coordinator::didUpdateSelection(std::size_t index) const {
    if (index == kAllTextItem) selection.set(InclusionPolicy::allText);
    if (index == kSelectedTextItem) selection.set(InclusionPolicy::selectedText);
}

// Name and word count are localized separately and then joined as the name followed by the count
// in parentheses; the count is widened to 64 bits for the %lld key.
std::string InclusionPolicyPicker::itemTitle(InclusionPolicy policy, int wordCount) {
    const std::string name = basalis::localized(policy == InclusionPolicy::allText ? "All Text" : "Selected Text");
    return basalis::localizedFormat("%@ (%@)", name,
                                    localizedString("%lld word(s)", {static_cast<std::int64_t>(wordCount)}));
}

Node InclusionPolicyPicker::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    // The policy is read once here and captured by value in selectedItem's getter, so the shown
    // item follows the policy as of this call to body.
    const InclusionPolicy policy = composition->inclusionPolicy.get();
    // Only a pick reports a change: the default a session starts with is not the person's.
    const Coordinator coordinator{Binding<InclusionPolicy>(
        [composition] { return composition->inclusionPolicy.get(); },
        [composition](InclusionPolicy picked) {
            // Picking the policy already in force does nothing and sends no analytics report.
            if (picked == composition->inclusionPolicy.get()) return;
            composition->inclusionPolicy.set(picked);
            // Without an analytics instance the policy still changes, just unreported.
            if (const auto analytics = composition->analyticsInstance.get()) {
                analytics->reportInclusionPolicyChanged(picked);
            }
        })};

    auto item = [](std::string title, std::size_t index) {
        Node made = Text(std::move(title));
        made.tagged(static_cast<std::int64_t>(index));
        return made;
    };
    Node caption = item(basalis::localized("Requests will include"), kCaptionItem);
    // Disabled so the caption reads as a heading and cannot be chosen.
    caption.disabled();
    Node separator = Divider();
    separator.tagged(static_cast<std::int64_t>(kSeparatorItem));

    const Binding<std::int64_t> selectedItem(
        [policy] {
            // Any policy other than allText maps to the Selected Text item.
            return static_cast<std::int64_t>(policy == InclusionPolicy::allText ? kAllTextItem : kSelectedTextItem);
        },
        [coordinator](std::int64_t index) { coordinator.didUpdateSelection(static_cast<std::size_t>(index)); });
    Node picker = Picker(title(policy), selectedItem,
                         {caption, separator,
                          item(itemTitle(InclusionPolicy::allText, composition->allWordCount.get()), kAllTextItem),
                          item(itemTitle(InclusionPolicy::selectedText, composition->selectedWordCount.get()),
                               kSelectedTextItem)});
    picker.record("pickerStyle", "menu").record("controlSize", "small");
    return picker;
}

}  // namespace penloom
