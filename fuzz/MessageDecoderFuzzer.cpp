// libFuzzer target for everything a peer's bytes go through before use: the
// frame decoder, the message envelope, and both sides' tables of calls with
// their argument checks, the remote panel's tree and gestures, plus the reply
// of the context request. None of it may crash, leak or read out of bounds on
// any input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/oslog/LogStore.h"
#include "platform/panespan/ArgumentReader.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PanelCoding.h"
#include "platform/panespan/PenloomDelegateDispatch.h"
#include "platform/panespan/TextViewDelegateDispatch.h"
#include "platform/penloom_host/PLSelectors.h"

namespace {

using namespace penloom::platform::panespan;
using namespace penloom::platform::penloom_host;
using penloom::platform::basalis::AttributedString;
using penloom::platform::basalis::TextRange;
using penloom::platform::basalis::Uuid;

// Hosts and services that implement everything and keep nothing.
class SilentHost : public PLPenloomDelegate_Internal {
public:
    bool respondsToSelector(std::string_view) const override { return true; }
    void willBeginPenloomSession(std::shared_ptr<PLSession>, PLRequestContextsBlock reply) override { reply({}); }
    void didBeginPenloomSession(std::shared_ptr<PLSession>, PLContextList) override {}
    void penloomSession(std::shared_ptr<PLSession>, PLAction) override {}
    void didEndPenloomSession(std::shared_ptr<PLSession>, bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionList, TextRange, std::shared_ptr<PLContext>,
                             bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionState, const Uuid&,
                             std::shared_ptr<PLContext>) override {}
    void compositionSession(std::shared_ptr<PLSession>, const AttributedString&, TextRange, std::shared_ptr<PLContext>,
                            bool) override {}
    void endPenloom() override {}
    void endPenloomWithError(std::optional<penloom::platform::basalis::Error>) override {}
    void replaceSelectionWithText(AttributedString) override {}
    void copyText(AttributedString) override {}
};

class SilentService : public PLTextViewDelegate_Internal {
public:
    bool respondsToSelector(std::string_view) const override { return true; }
    void proofreadingSessionWithUUID(const Uuid&, PLTextSuggestionState, const Uuid&) override {}
    void proofreadingSessionWithUUID(const Uuid&, const Uuid&, MXRect, const std::optional<std::string>&) override {}
    void textSystemWillBeginEditingDuringSessionWithUUID(const Uuid&) override {}
};

void handle(const Message& message) {
    static const PenloomDelegateDispatcher host = makePenloomDelegateDispatcher(
        Interface::withProtocol("PLPenloomDelegate_Internal"), {}, std::make_shared<SilentHost>());
    static const TextViewDelegateDispatcher service = makeTextViewDelegateDispatcher(
        Interface::withProtocol("PLTextViewDelegate_Internal"), {}, std::make_shared<SilentService>());
    if (const auto* call = std::get_if<CallMessage>(&message)) {
        host.dispatch(*call);
        service.dispatch(*call);
    } else if (const auto* tree = std::get_if<PanelTreeMessage>(&message)) {
        try {
            decodePanelTree(tree->nodes);
        } catch (const ArgumentError&) {
        }
    } else if (const auto* gesture = std::get_if<PanelGestureMessage>(&message)) {
        try {
            decodePanelGesture(gesture->gesture);
        } catch (const ArgumentError&) {
        }
    } else if (const auto* invoke = std::get_if<InvokeMessage>(&message)) {
        static const ClassSet allowed{std::string(kArrayClass), std::string(kContextClass)};
        try {
            ArgumentReader reader(invoke->arguments);
            reader.contexts(&allowed);
            reader.finish();
        } catch (const ArgumentError&) {
        }
    }
    encodeMessage(message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refused input is logged at error level; millions of such lines would only slow the run.
    penloom::platform::oslog::LogStore::setEnabledLevel(penloom::platform::oslog::LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The bytes as one message body, and as a stream of frames with a small cap.
    auto decoded = decodeMessage(bytes);
    if (auto* message = std::get_if<Message>(&decoded)) handle(*message);
    FrameDecoder frames(4096);
    frames.feed(bytes);
    while (auto body = frames.next()) {
        auto framed = decodeMessage(*body);
        if (auto* message = std::get_if<Message>(&framed)) handle(*message);
    }
    return 0;
}
