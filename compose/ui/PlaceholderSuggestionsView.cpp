// Drawing of the invitation and the cycling of its example prompts.
#include "compose/ui/PlaceholderSuggestionsView.h"

#include <exception>

#include "platform/dispatch/CancellationError.h"
#include "platform/dispatch/Sleep.h"
#include "platform/viewdeck/Animation.h"
#include "platform/viewdeck/Views.h"
#include "service/ErrorPresentation.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"

namespace penloom {

using namespace platform::viewdeck;
namespace dispatch = platform::dispatch;

// The function-local static builds the array once, on first call, and every later call returns the
// same array.
const std::array<std::string, 4>& PlaceholderSuggestionsView::examplePrompts() {
    static const std::array<std::string, 4> prompts{
        "“Business plan for a vegan coffee shop in Quillhaven”",
        "“A fun, whimsical story about fairies to entertain a six-year-old”",
        "“A formal invitation to a fancy dinner party on Saturday”",
        "“A detailed overview on the history of quantum physics”",
    };
    return prompts;
}

Node PlaceholderSuggestionsView::body() const {
    Node invitation =
        Text::localized("Describe what you’d like to write, and %@ will create it for you.", {partnerLLMDisplayName()});
    invitation.font(Font::headline()).foregroundColor(Color::primary());

    const auto& prompts = examplePrompts();
    // Taking the index modulo the count keeps a larger state value in range: index 5 gives 5 % 4 =
    // 1, the second prompt.
    const auto position = static_cast<std::size_t>(index.get()) % prompts.size();
    Node example = Text::localized(prompts[position]);
    example.font(Font::body()).record("italic").foregroundColor(Color::secondary()).record("transition",
                                                                                           "blurReplace(downUp)");

    Node stack = VStack(HorizontalAlignment::center, 8, {invitation, example});
    stack.record("multilineTextAlignment", "center").frame(252, std::nullopt, Alignment::center());

    State<int> cycled = index;
    // Each pass waits kExampleInterval and then advances; the loop has no other exit than a
    // cancelled sleep.
    stack.task(
        [cycled]() -> asio::awaitable<void> {
            for (;;) {
                try {
                    co_await dispatch::sleepFor(kExampleInterval);
                } catch (...) {
                    const std::exception_ptr failure = std::current_exception();
                    // The catch-all also catches cancellation, so the caught exception is
                    // inspected to tell it apart from other failures.
                    if (dispatch::isCancellation(failure)) co_return;
                    // Any other failure advances at once, without waiting again.
                    viewServiceLogger().error("failed to sleep: %@", bridgedError(failure));
                }
                // The change is animated over 0.3 seconds so the example's recorded blur
                // transition plays.
                withAnimation(Animation::easeInOut(0.3), [&cycled] {
                    // One is added and the sum reduced modulo 4, so after the last prompt the
                    // index returns to the first: 3 + 1 = 4, 4 % 4 = 0.
                    cycled.set(static_cast<int>((cycled.get() + 1) % examplePrompts().size()));
                });
            }
        },
        dispatch::TaskPriority::userInitiated);
    return stack;
}

}  // namespace penloom
