// Page choice, arrangement, handlers and start task of the composition view.
#include "compose/ui/CompositionView.h"

#include <asio/awaitable.hpp>

#include "compose/ui/CompositionConfirmView.h"
#include "compose/ui/CompositionDescriptionView.h"
#include "compose/ui/CompositionEnablementView.h"
#include "compose/ui/CompositionFooterView.h"
#include "compose/ui/CompositionIndexView.h"
#include "compose/ui/CompositionResponseView.h"
#include "compose/ui/SlotFooterView.h"
#include "compose/ui/SlotFormView.h"
#include "panel/PanelMetrics.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/dispatch/Task.h"
#include "platform/panelo/Application.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/viewdeck/Views.h"
#include "service/CompositionAvailability.h"
#include "service/PartnerLLM.h"
#include "service/Signposts.h"

namespace penloom {

using namespace platform::viewdeck;
namespace host = platform::penloom_host;

namespace {

using Delegate = host::PLPenloomDelegate_Internal;

// Returns true only for a present mode that is a rewrite of type openEnded. nullopt or any other
// mode gives false.
bool isOpenEndedRewrite(const std::optional<Mode>& mode) {
    const Mode::Rewrite* rewrite = mode ? mode->asRewrite() : nullptr;
    return rewrite && rewrite->type == RewriteType::openEnded;
}

void sendShouldDetach(const std::weak_ptr<Delegate>& weakDelegate, bool shouldDetach) {
    const auto delegate = weakDelegate.lock();
    // The message is sent only if the delegate is still alive and answers the selector. Otherwise
    // nothing happens.
    if (delegate && delegate->respondsToSelector(host::kSetShouldDetachPopoverOnFocusLost)) {
        delegate->setShouldDetachPopoverOnFocusLost(shouldDetach);
    }
}

// YES when `now` became non-empty, NO when it became empty.
template <class T>
void detachRule(const std::weak_ptr<Delegate>& delegate, const T& before, const T& now) {
    // Only transitions send anything. Going from empty to non-empty sends true, and going back to
    // empty sends false. Edits like "a" to "ab", or empty to empty, send nothing.
    if (before.empty() && !now.empty()) sendShouldDetach(delegate, true);
    if (!before.empty() && now.empty()) sendShouldDetach(delegate, false);
}

// This runs the first request for a page that opens with one. The steps are: start the session,
// report the request under the confirm mode with the prompt as given (possibly nullopt), begin the
// signpost, then compose.
asio::awaitable<void> startRequest(std::shared_ptr<CompositionModel> model, std::optional<std::string> prompt,
                                   NavigationDestination navigate) {
    co_await model->startSession();
    const Mode confirm = Mode::compose(CompositionMode::confirm());
    if (const auto analytics = model->analyticsInstance.get()) {
        analytics->reportResultsRequested(confirm, prompt, std::nullopt, model->inclusionPolicy.get());
    }
    beginSignpost("Composition");
    // A hand-off without a prompt composes from the empty text.
    co_await model->compose(prompt.value_or(""));
    // A page that went away, a failed run or an ended session has no draft to move on to.
    co_await platform::dispatch::checkCancellation();
    // An error or a missing session returns without navigating, so the page stays where it is.
    if (model->error() || !model->session.get()) co_return;
    // Now on the draft, as after a submit on the prompt page: the footer offers
    // Show previous and Rewrite, and a host that is not inline gets Copy and
    // Insert or Replace. The page stays the same, so nothing ends on the way.
    navigate(confirm);
}

}  // namespace

CompositionView::PageChoice CompositionView::pageChoice(const CompositionMode& mode,
                                                        const std::optional<Mode>& handoffOriginatorMode,
                                                        bool editableAndInline) {
    // The result page is confirm for editable inline hosts and response for the others. Any
    // non-index mode goes straight to it without starting a request.
    const Page result = editableAndInline ? Page::confirm : Page::response;
    const CompositionMode::Index* index = mode.asIndex();
    if (!index) return {result, false};
    const bool hasPrompt = index->prompt && !index->prompt->empty();
    // For example, an index mode with an empty prompt, handed off from an open-ended rewrite,
    // stays on the index page. The same mode handed off from any other mode opens the result page
    // and starts the request.
    if (hasPrompt || (handoffOriginatorMode && !isOpenEndedRewrite(handoffOriginatorMode))) return {result, true};
    return {Page::index, false};
}

CompositionView::Footer CompositionView::footer(const CompositionMode& mode, bool showsSlotForm, bool inflight,
                                                bool editableAndInline) {
    // The slot footer wins only while the slot form is shown and a request is in flight. Otherwise
    // non-index modes get the refinement or the response footer, and index mode gets the index
    // footer.
    if (showsSlotForm && inflight) return Footer::slot;
    if (!mode.asIndex()) return editableAndInline ? Footer::refinement : Footer::response;
    return Footer::index;
}

InclusionPolicy CompositionView::defaultInclusionPolicy(const std::optional<Mode>& handoffOriginatorMode,
                                                        int selectedWordCount) {
    // Without a hand-off, or after an open-ended rewrite, the selection decides: 5 selected words
    // give selectedText and 0 give allText. Every other hand-off gives allText whatever is
    // selected.
    if (!handoffOriginatorMode || isOpenEndedRewrite(handoffOriginatorMode)) {
        return selectedWordCount > 0 ? InclusionPolicy::selectedText : InclusionPolicy::allText;
    }
    return InclusionPolicy::allText;
}

CompositionView::Paddings CompositionView::paddings(bool lumawave, bool detached, bool rateLimited) {
    // Without Lumawave, the top is 26 when detached and 10 otherwise, with no bottom offsets. With
    // Lumawave, the top is 40 or 8, the page bottom is -8.5 unless rate-limited (then 0), and the
    // view bottom is 5.5.
    if (!lumawave) return {.pageTop = detached ? 26.0 : 10.0, .pageBottom = 0, .viewBottom = 0};
    return {.pageTop = detached ? 40.0 : 8.0, .pageBottom = rateLimited ? 0 : -8.5, .viewBottom = 5.5};
}

Node CompositionView::body() const {
    const std::shared_ptr<PenloomModel> root = penloomModel.get();
    // An invalid root model draws nothing and installs none of the handlers.
    if (!root->isValid.get()) return EmptyView();
    const std::shared_ptr<CompositionModel> composition = model.get();

    // Availability is checked on every evaluation of the body, before the feature flag is read.
    composition->checkAvailability();

    Node content = EmptyView();
    if (composition->isFeatureEnabled.get()) {
        content = enabledArrangement();
    } else {
        const CompositionMode::Index* index = mode.asIndex();
        // Onboarding shows on appear only for an index mode that came from a hand-off. For
        // non-index modes the flag is false.
        content = CompositionEnablementView{.showOnboardingOnAppear = State<bool>(index && index->fromHandoff)};
    }
    return withHandlers(VStack(HorizontalAlignment::center, 0, {content}));
}

Node CompositionView::enabledArrangement() const {
    const std::shared_ptr<PenloomModel> root = penloomModel.get();
    const std::shared_ptr<CompositionModel> composition = model.get();
    const bool editableAndInline = composition->isForEditableContent.get() && composition->wantsInlineEditing.get();
    const bool inflight = composition->state.get() == CompositionModel::State::inflight;
    const bool showsSlotForm = composition->showsSlotForm();
    const Paddings padding =
        paddings(isLumawaveEnabled(), root->isPopoverDetached.get(), composition->rateLimitModel->isRateLimited.get());

    const PageChoice choice = pageChoice(mode, composition->handoffOriginatorMode.get(), editableAndInline);
    // The slot form needs the network, a request in flight and the model's slot-form flag, all at
    // once.
    const bool slotForm = root->networkAvailable.get() && inflight && showsSlotForm;
    const Binding<std::vector<Slot>> slots = Binding<std::vector<Slot>>::to(composition, &CompositionModel::slots);
    Node group = VStack({page(choice), ifThen(slotForm, SlotFormView{.slots = slots})});
    group.padding(Edge::leading | Edge::trailing, 10)
        .padding(Edge::top, padding.pageTop)
        .padding(Edge::bottom, padding.pageBottom);
    // The notice and the footer sit outside the padded group, so the side, top and bottom paddings
    // apply only to the page and the slot form.
    return Group({group, notice(), footerView()});
}

Node CompositionView::page(const PageChoice& choice) const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const Binding<std::string> prompt = Binding<std::string>::to(composition, &CompositionModel::prompt);
    Node shown = EmptyView();
    switch (choice.page) {
        case Page::confirm:
            // The confirm and index pages both get a binding to the model's prompt, this view's
            // focus binding and the focus-on-transition flag.
            shown = CompositionConfirmView{.prompt = prompt,
                                           .isFocused = isFocused,
                                           .shouldFocusOnViewTransition = shouldFocusOnViewTransition.binding()};
            break;
        case Page::response: shown = CompositionResponseView{}; break;
        case Page::index: {
            shown = CompositionIndexView{.prompt = prompt,
                                         .isFocused = isFocused,
                                         .shouldFocusOnViewTransition = shouldFocusOnViewTransition.binding()};
            // While compose is disabled, the index page is disabled and dimmed to 0.3 opacity.
            const bool disabled = isComposeDisabled();
            shown.disabled(disabled).opacity(disabled ? 0.3 : 1);
            break;
        }
    }
    // The start task is attached to whichever page is shown. Its prompt comes from index mode, and
    // the navigation action is captured when the body is evaluated.
    if (choice.startsRequest) {
        const CompositionMode::Index* index = mode.asIndex();
        const std::optional<std::string> requestPrompt = index ? index->prompt : std::nullopt;
        shown.task([composition, requestPrompt, navigate = navigationDestination.get()]() -> asio::awaitable<void> {
            co_await startRequest(composition, requestPrompt, navigate);
        });
    }
    return shown;
}

Node CompositionView::notice() const {
    // The offline notice takes precedence over the region notice. The region notice shows only
    // when composeRegionUnavailableText returns a value.
    if (!penloomModel->networkAvailable.get()) {
        return CompositionDescriptionView{
            platform::basalis::localizedFormat("To compose with %@, connect to the internet.", partnerLLMDisplayName())};
    }
    if (const std::optional<std::string> region = composeRegionUnavailableText()) {
        return CompositionDescriptionView{*region};
    }
    return EmptyView();
}

Node CompositionView::footerView() const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const bool editableAndInline = composition->isForEditableContent.get() && composition->wantsInlineEditing.get();
    const bool inflight = composition->state.get() == CompositionModel::State::inflight;
    switch (footer(mode, composition->showsSlotForm(), inflight, editableAndInline)) {
        case Footer::slot: return SlotFooterView{};
        case Footer::refinement: return CompositionFooterView{.isForRefinement = true, .mode = mode};
        case Footer::response: return CompositionResponseFooterView{};
        // footer() returns index only when mode.asIndex() is non-null, so the dereference here has
        // an index. fromHandoff decides whether Show previous is enabled.
        case Footer::index: return CompositionFooterView{.isForRefinement = mode.asIndex()->fromHandoff, .mode = mode};
    }
    return EmptyView();
}

Node CompositionView::withHandlers(Node stack) const {
    const std::shared_ptr<CompositionModel> composition = model.get();
    const std::shared_ptr<CommonUIManager> manager = commonUIManager.get();
    const std::weak_ptr<Delegate> hostDelegate = delegate;

    // The default policy goes in when a session starts and when a hand-off
    // changes which default applies; a policy the user picked stays while they
    // go on typing, and a draft selected in the document does not change it.
    const auto& session = composition->session.get();
    // The ID is nullopt when there is no session or the session has no plSession.
    const std::optional<platform::basalis::Uuid> sessionID =
        session && session->plSession ? std::optional(session->plSession->uuid()) : std::nullopt;
    const std::optional<Mode>& origin = composition->handoffOriginatorMode.get();
    // The key changes only with the session or with which default applies. Typing and selection
    // changes leave it equal, so a policy picked by hand survives them.
    const std::pair<std::optional<platform::basalis::Uuid>, bool> defaultKey{sessionID,
                                                                            !origin || isOpenEndedRewrite(origin)};
    stack.onChange(
        defaultKey,
        [composition](const auto&, const auto&) {
            // The origin and word count are read when the change fires, not when the handler is
            // built.
            composition->inclusionPolicy.set(defaultInclusionPolicy(composition->handoffOriginatorMode.get(),
                                                                    composition->selectedWordCount.get()));
        },
        true);

    // The host delegate is stored in the model on appear. The drag handler and the response footer
    // reach the host through the model.
    stack.onAppear([composition, hostDelegate] { composition->delegate.set(hostDelegate); })
        .onChange(
            composition->prompt.get(),
            [hostDelegate](const std::string& before, const std::string& now) { detachRule(hostDelegate, before, now); },
            true)
        .onChange(
            composition->attachmentManager->attachments.get(),
            [hostDelegate](const std::vector<Attachment>& before, const std::vector<Attachment>& now) {
                // The prompt and attachments are tracked separately. Clearing the prompt while
                // attachments remain still sends false, and adding an attachment to an
                // already-typed prompt sends nothing.
                detachRule(hostDelegate, before, now);
            },
            true)
        .onChange(composition->state.get() == CompositionModel::State::inflight,
                  [manager](const bool&, const bool& inflight) { manager->listeningToModel.set(inflight); })
        .onChange(composition->slots.get(), [composition](const std::vector<Slot>&, const std::vector<Slot>&) {
            // Not tied to the view: it runs to its end.
            platform::dispatch::spawn([composition]() -> asio::awaitable<void> {
                // These values are read when the task runs, not when the slots changed.
                const bool editableAndInline =
                    composition->isForEditableContent.get() && composition->wantsInlineEditing.get();
                // An inline host answers through the slot form and its footer instead.
                if (composition->slots.get().empty() || composition->state.get() != CompositionModel::State::inflight ||
                    editableAndInline) {
                    co_return;
                }
                // Requested info is provided only for a host that is not inline, while slots exist
                // and a request is in flight.
                co_await composition->provideRequestedInfo(true);
            });
        });
    // An enablement done in another window takes effect when the user comes back.
    const State<std::optional<std::uint64_t>> observer = windowKeyObserver;
    // The observer's token is kept in view state and removed on disappear. The callback holds only
    // a weak pointer, so the observer does not keep the model alive, and it does nothing once the
    // model is gone.
    stack.onAppear([composition, observer] {
             observer.set(platform::panelo::Application::shared().addWindowDidBecomeKeyObserver(
                 [weak = std::weak_ptr<CompositionModel>(composition)](const auto&) {
                     if (const auto live = weak.lock()) live->refreshFeatureEnabled();
                 }));
         })
        .onDisappear([observer] {
            if (const std::optional<std::uint64_t> token = observer.get()) {
                platform::panelo::Application::shared().removeObserver(*token);
            }
        });

    // The drag starts after 10 points and uses local coordinates. It is simultaneous, so it does
    // not block gestures inside the panel. Each change reads the delegate from the model and asks
    // the host to detach, if the host answers that selector.
    DragGesture drag;
    drag.minimumDistance = 10;
    drag.globalCoordinates = false;
    drag.simultaneous = true;
    drag.onChanged = [composition](const DragValue&) {
        const auto host = composition->delegate.get().lock();
        if (host && host->respondsToSelector(host::kDetachPopover)) host->detachPopover();
    };
    // The rectangle content shape lets empty areas catch the drag too. The bottom padding is
    // recomputed from the same three inputs as in enabledArrangement.
    stack.contentShape(Shape::rectangle())
        .gesture(std::move(drag))
        .frame(kWidth, std::nullopt)
        .padding(Edge::bottom,
                 paddings(isLumawaveEnabled(), penloomModel->isPopoverDetached.get(),
                          composition->rateLimitModel->isRateLimited.get())
                     .viewBottom);
    return stack;
}

}  // namespace penloom
