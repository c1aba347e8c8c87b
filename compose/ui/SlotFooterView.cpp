// The footer's buttons and what they hand over in each model state.
#include "compose/ui/SlotFooterView.h"

#include <memory>

#include "compose/ui/SlotSubmission.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

using namespace platform::viewdeck;

namespace {

// Runs one tap of the slot form. It first reports the form as completed, passing `!ignored`, so
// Send reports an answered form and Ignore does not. It then hands the answer on according to the
// model's state. The model is held by shared pointer, so it stays alive across the awaits below.
asio::awaitable<void> completeSlotForm(std::shared_ptr<CompositionModel> model, bool ignored) {
    // Reported first, with the slots as they stand at the tap.
    if (const std::shared_ptr<PenloomAnalyticsProtocol> analytics = model->analyticsInstance.get()) {
        analytics->reportSlotFormCompleted(!ignored, model->slots.get());
    }
    // In ready the answer goes out through sendSlotFillingInfo, and in inflight through
    // provideRequestedInfo. In undoredo nothing is handed over beyond the report above.
    switch (model->state.get()) {
        case CompositionModel::State::ready:
            co_await model->sendSlotFillingInfo(ignored);
            break;
        case CompositionModel::State::inflight:
            co_await model->provideRequestedInfo(ignored);
            break;
        case CompositionModel::State::undoredo:
            break;
    }
}

}  // namespace

Node SlotFooterView::body() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    // Both buttons get this one flag, so while either button's submission runs, a tap on either of
    // them is refused.
    const State<bool> running = isSubmitting;
    // action(ignored) builds a tap handler that captures the model pointer and the flag, not
    // `this`.
    auto action = [composition, running](bool ignored) {
        return [composition, running, ignored] {
            submitSlotsOnce(running, [composition, ignored] { return completeSlotForm(composition, ignored); });
        };
    };
    // Ignore passes true and Send passes false.
    Node ignore = Button(platform::basalis::localized("Ignore"), action(true));
    ignore.buttonStyle(ButtonStyle::automatic());
    Node send = Button(platform::basalis::localized("Send"), action(false));
    send.buttonStyle(ButtonStyle::borderedProminent()).tint(Color::accent());

    // The leading Spacer pushes both buttons to the trailing edge, with Send last.
    Node bar = HStack(VerticalAlignment::center, std::nullopt, {Spacer(), ignore, send});
    bar.padding(Edges::vertical(), 7).padding(Edges::horizontal(), 10);
    return bar;
}

}  // namespace penloom
