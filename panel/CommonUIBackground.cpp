// The fading platter behind the panel.
#include "panel/CommonUIBackground.h"

#include "panel/IdeaformUIPlatterView.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

Node CommonUIBackground::body() const {
    Node platter = ifThen(needsCommonUI.get(), [&] {
        Node view = IdeaformUIPlatterView{mode};
        view.opacity(commonUIOpacity.get());
        // The fade's state and binding are copied: the fade may end after
        // this view value has been replaced.
        view.onAppear([opacity = commonUIOpacity, needsCommonUI = needsCommonUI] {
            withAnimation(
                Animation::easeInOut(3), [&] { opacity.set(0); }, [needsCommonUI] { needsCommonUI.set(false); });
        });
        view.record("ignoresSafeArea", "all");
        return view;
    }());
    return ZStack({std::move(platter)}, Alignment::center());
}

}  // namespace penloom
