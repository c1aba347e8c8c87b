// libFuzzer target for the live service: the real service controller behind
// the service runtime on one end of a socket pair, and a host made of the
// fuzzer's bytes on the other. The bytes choose the hello (tool, flags, the
// optional calls the host takes) and then a sequence of host moves: gestures
// on the nodes of the panel the service last sent, answers or refusals to the
// blocks it passed, the host's calls, raw frames, and steps of the manual
// clock. After each move the main loop and the thread pool run until both are
// idle, so that the order of events depends on the bytes only. No input may
// crash, hang, leak, or leave the service unable to end when the host goes.
// The seeds in fuzz/corpus/controller are written by controller_seeds.py,
// which lays out its bytes in the order FuzzHost reads them: change both
// together. PENLOOM_FUZZ_LOG=1 prints the service's log of each input.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <asio/post.hpp>
#include <fuzzer/FuzzedDataProvider.h>

#include "panel/ServiceStringTable.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/ThreadPool.h"
#include "platform/oslog/LogCapture.h"
#include "platform/panespan/ArgumentError.h"
#include "platform/panespan/Frame.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/Message.h"
#include "platform/panespan/PanelCoding.h"
#include "platform/panespan/ServiceConnection.h"
#include "platform/penloom_host/PLSelectors.h"
#include "service/HostClientParameters.h"
#include "service/PenloomServiceViewController.h"

namespace {

namespace fs = std::filesystem;
namespace dispatch = penloom::platform::dispatch;
namespace basalis = penloom::platform::basalis;
namespace host = penloom::platform::penloom_host;
namespace viewdeck = penloom::platform::viewdeck;
using namespace penloom::platform::panespan;
using nlohmann::json;

// Host moves per input: enough to open a tool, answer it and act on its result.
constexpr int kMaxMoves = 48;

std::shared_ptr<dispatch::ManualClock> manualClock;
penloom::platform::oslog::LogCapture* logs = nullptr;
// Files a file importer or photo picker gesture may name: an image, a text, a
// folder, a FIFO (opening it for reading would wait for a writer), a device
// without end, and a path that does not exist.
std::vector<std::string> pickablePaths;

// A 1 x 1 red PNG.
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
    0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The process's own configuration, state and runtime folders, so that the
// service's journals and attachments never touch the user's.
void makeHome() {
    char pattern[] = "/tmp/penloom-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    const fs::path home = made;
    for (const char* folder : {"config", "state", "runtime", "files", "files/folder"}) {
        fs::create_directories(home / folder);
    }
    setenv("HOME", made, 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    chmod((home / "runtime").c_str(), 0700);

    const fs::path files = home / "files";
    std::ofstream(files / "photo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
    std::ofstream(files / "notes.txt") << "Meeting moved to Thursday at 10.\nBring the quarterly figures.\n";
    mkfifo((files / "pipe").c_str(), 0600);
    pickablePaths = {(files / "photo.png").string(), (files / "notes.txt").string(), (files / "folder").string(),
                     (files / "pipe").string(), "/dev/zero", (files / "missing.png").string()};
}

// Runs the main loop and the thread pool until neither has anything left: a
// round in which no main-loop handler ran, and at whose end every pool thread
// waited on the same latch (so every pool job posted before it had finished).
void settle() {
    static const unsigned poolThreads = std::max(2u, std::thread::hardware_concurrency());
    for (int round = 0; round < 10000; ++round) {
        std::size_t ran = dispatch::runUntilIdle();
        auto allArrived = std::make_shared<std::latch>(poolThreads);
        for (unsigned i = 0; i < poolThreads; ++i) {
            asio::post(dispatch::threadPool(), [allArrived] { allArrived->arrive_and_wait(); });
        }
        while (!allArrived->try_wait()) {
            const std::size_t polled = dispatch::poll();
            ran += polled;
            if (polled == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        ran += dispatch::runUntilIdle();
        if (ran == 0) return;
    }
    // Work that keeps making work forever.
    std::abort();
}

// What the host knows of the service: the panel it last sent, the blocks it
// passed and has not had answered, and the sessions and suggestions it named.
struct HostView {
    std::vector<viewdeck::RenderedNode> nodes;  // the last panel, flattened
    std::vector<std::string> words;             // what that panel shows
    std::vector<BlockId> contextBlocks;
    std::vector<BlockId> otherBlocks;
    std::vector<json> sessions;
    std::vector<json> suggestions;

    void takePanel(const json& encoded) {
        viewdeck::RenderedNode root;
        try {
            root = decodePanelTree(encoded);
        } catch (const ArgumentError&) {
            // The service sent a tree its own host refuses.
            std::abort();
        }
        nodes.clear();
        words.clear();
        std::vector<const viewdeck::RenderedNode*> pending{&root};
        while (!pending.empty()) {
            const viewdeck::RenderedNode* node = pending.back();
            pending.pop_back();
            nodes.push_back(*node);
            nodes.back().children.clear();
            for (const std::string* word : {&node->text, &node->accessibilityLabel, &node->detail}) {
                if (!word->empty()) words.push_back(*word);
            }
            if (node->value) words.push_back(*node->value);
            for (const auto& child : node->children) pending.push_back(&child);
        }
    }

    void takeCall(const CallMessage& call) {
        if (!call.arguments.is_array()) return;
        for (const json& argument : call.arguments) {
            if (const BlockId block = blockIdOf(argument)) {
                (call.selector == host::kWillBeginPenloomSession ? contextBlocks : otherBlocks).push_back(block);
            }
            const std::optional<std::string> kind = classOf(argument);
            if (kind == kSessionClass) sessions.push_back(argument.value("uuid", json()));
            if (argument.is_array()) {
                for (const json& element : argument) {
                    if (classOf(element) == kSuggestionClass) suggestions.push_back(element.value("uuid", json()));
                }
            }
        }
    }
};

class FuzzHost {
public:
    FuzzHost(int descriptor, FuzzedDataProvider& bytes) : fd_(descriptor), bytes_(bytes) {
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~FuzzHost() { close(); }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    void hello() {
        json parameters = json::object();
        const auto flag = [&](std::string_view key) {
            if (bytes_.ConsumeIntegralInRange(0, 15) != 0) parameters[std::string(key)] = bytes_.ConsumeBool();
        };
        static constexpr std::int64_t kTools[] = {0, 1, 2, 3, 11, 12, 13, 19, 21, 22, 23, 24, 101, 201, 7, -1};
        parameters[std::string(penloom::kRequestedToolKey)] = bytes_.PickValueInArray(kTools);
        flag(penloom::kEditableKey);
        flag(penloom::kWantsInlineEditingKey);
        flag(penloom::kIncludesTextListMarkersInInlineResultsKey);
        parameters[std::string(penloom::kAllowedResultOptionsKey)] = bytes_.ConsumeIntegralInRange(0, 15);
        if (bytes_.ConsumeBool()) parameters[std::string(penloom::kPromptKey)] = text(64);
        if (bytes_.ConsumeBool()) {
            json actions = json::array();
            for (int i = bytes_.ConsumeIntegralInRange(0, 4); i > 0; --i) {
                actions.push_back(bytes_.ConsumeIntegralInRange(0, 12));
            }
            parameters[std::string(penloom::kSupportedActionsKey)] = actions;
        }
        std::vector<std::string> implements;
        // Most hosts take every optional call; some leave some out.
        const bool all = bytes_.ConsumeIntegralInRange(0, 3) != 0;
        for (const auto& selector : host::penloomDelegateSelectors()) {
            if (!selector.required && (all || bytes_.ConsumeBool())) implements.emplace_back(selector.name);
        }
        send(HelloMessage{std::move(parameters), std::move(implements)});
    }

    // One move; false when the bytes are used up.
    bool move() {
        if (bytes_.remaining_bytes() == 0) return false;
        switch (bytes_.ConsumeIntegralInRange(0, 9)) {
        case 0:
        case 1:
        case 2: gesture(); break;
        case 3: answerContexts(); break;
        case 4: answerOther(); break;
        case 5: hostCall(); break;
        case 6: advanceClock(); break;
        case 7: send(SyncMessage{bytes_.ConsumeIntegralInRange<BlockId>(1, 1u << 20)}); break;
        case 8: sendRaw(bytes_.ConsumeRandomLengthString(4096)); break;
        case 9: send(CallMessage{bytes_.ConsumeRandomLengthString(80), rawArguments()}); break;
        }
        return true;
    }

    // Reads and takes in everything the service has sent so far.
    void receive() {
        char buffer[65536];
        while (fd_ >= 0) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            frames_.feed(std::string_view(buffer, std::size_t(n)));
        }
        while (auto body = frames_.next()) {
            auto decoded = decodeMessage(*body);
            // The service sends only well-formed messages.
            if (!std::holds_alternative<Message>(decoded)) std::abort();
            const Message& message = std::get<Message>(decoded);
            if (const auto* call = std::get_if<CallMessage>(&message)) view_.takeCall(*call);
            if (const auto* tree = std::get_if<PanelTreeMessage>(&message)) view_.takePanel(tree->nodes);
        }
        if (frames_.failed()) std::abort();
    }

private:
    // Every move takes the same bytes whatever the service has sent, so that
    // an input means the same moves when the fuzzer changes other bytes.
    std::size_t choose(std::size_t count) {
        const auto choice = bytes_.ConsumeIntegral<std::uint16_t>();
        return count == 0 ? 0 : choice % count;
    }

    std::string text(std::size_t longest) {
        // Words the panel shows are likelier to mean something to it.
        const bool shown = bytes_.ConsumeBool();
        const std::size_t word = choose(view_.words.size());
        std::string typed = bytes_.ConsumeRandomLengthString(longest);
        return shown && !view_.words.empty() ? view_.words[word] : typed;
    }

    void gesture() {
        using Kind = viewdeck::GestureMessage::Kind;
        viewdeck::GestureMessage gesture;
        gesture.kind = static_cast<Kind>(bytes_.ConsumeIntegralInRange(0, int(Kind::openLink)));
        // Taps and typing are most of what a person does.
        if (bytes_.ConsumeIntegralInRange(0, 2) == 0) gesture.kind = bytes_.ConsumeBool() ? Kind::tap : Kind::type;
        const bool shown = bytes_.ConsumeIntegralInRange(0, 7) != 0;
        const std::size_t node = choose(view_.nodes.size());
        gesture.node = bytes_.ConsumeIntegralInRange<viewdeck::NodeId>(0, 1000);
        if (shown && !view_.nodes.empty()) gesture.node = view_.nodes[node].id;
        gesture.text = text(256);
        for (int i = bytes_.ConsumeIntegralInRange(0, 2); i > 0; --i) {
            const bool file = bytes_.ConsumeBool();
            const std::string& path = pickablePaths[choose(pickablePaths.size())];
            std::string other = text(64);
            gesture.values.push_back(file ? path : other);
        }
        gesture.inside = bytes_.ConsumeBool();
        const auto coordinate = [&] { return bytes_.ConsumeFloatingPointInRange(-500.0, 500.0); };
        gesture.from = {coordinate(), coordinate()};
        gesture.to = {coordinate(), coordinate()};
        send(PanelGestureMessage{encodePanelGesture(gesture)});
    }

    // The contexts a host gives: texts of the bytes, with a selection that
    // is usually inside the text and sometimes not.
    void answerContexts() {
        const std::optional<BlockId> block = takeBlock(view_.contextBlocks);
        json contexts = json::array();
        for (int i = bytes_.ConsumeIntegralInRange(0, 3); i > 0; --i) {
            basalis::AttributedString body(bytes_.ConsumeRandomLengthString(2048));
            const std::size_t length = body.length();
            std::size_t location = bytes_.ConsumeIntegralInRange<std::size_t>(0, length + 1);
            std::size_t span = bytes_.ConsumeIntegralInRange<std::size_t>(0, length + 1);
            host::PLContext context(std::move(body), basalis::TextRange{location, span});
            contexts.push_back(encodeContext(context));
        }
        const bool refuse = bytes_.ConsumeIntegralInRange(0, 7) == 0;
        if (!block) return;
        if (refuse) {
            send(FailMessage{*block, "refused"});
        } else {
            send(InvokeMessage{*block, json::array({contexts})});
        }
    }

    void answerOther() {
        const std::optional<BlockId> block = takeBlock(view_.otherBlocks);
        const bool answer = bytes_.ConsumeBool();
        json arguments = bytes_.ConsumeIntegralInRange(0, 7) ? json::array() : rawArguments();
        if (!block) return;
        if (answer) {
            send(InvokeMessage{*block, std::move(arguments)});
        } else {
            send(FailMessage{*block, "refused"});
        }
    }

    std::optional<BlockId> takeBlock(std::vector<BlockId>& blocks) {
        const std::size_t index = choose(blocks.size());
        // A host may answer twice; the service must not take the second answer.
        const bool once = bytes_.ConsumeIntegralInRange(0, 7) != 0;
        if (blocks.empty()) return std::nullopt;
        const BlockId block = blocks[index];
        if (once) blocks.erase(blocks.begin() + std::ptrdiff_t(index));
        return block;
    }

    // One the service named, mostly; else one it never heard of.
    json uuidOf(const std::vector<json>& known) {
        const bool named = bytes_.ConsumeIntegralInRange(0, 5) != 0;
        const std::size_t index = choose(known.size());
        if (named && !known.empty()) return known[index];
        return encodeUuid(basalis::Uuid::random());
    }

    void hostCall() {
        // Mostly small counts; sometimes any number, negative ones too.
        const auto count = [&] {
            return bytes_.ConsumeBool() ? json(bytes_.ConsumeIntegralInRange(0, 5))
                                        : json(bytes_.ConsumeIntegral<std::int64_t>());
        };
        switch (bytes_.ConsumeIntegralInRange(0, 9)) {
        case 0: call(host::kNotifyHostIsReady, json::array()); break;
        case 1: call(host::kInputWarningDidDismiss, json::array()); break;
        case 2: call(host::kHostDidAddRemoteView, json::array()); break;
        case 3: call(host::kPopoverDidDetach, json::array()); break;
        case 4: call(host::kPopoverDidCloseTransiently, json::array()); break;
        case 5: call(host::kSetRemainingUndoCount, json::array({count()})); break;
        case 6: call(host::kSetRemainingRedoCount, json::array({count()})); break;
        case 7:
            call(host::kProofreadingSessionWithUUIDUpdateState,
                 json::array({uuidOf(view_.sessions), bytes_.ConsumeIntegralInRange(-1, 4),
                              uuidOf(view_.suggestions)}));
            break;
        case 8:
            call(host::kProofreadingSessionWithUUIDShowDetails,
                 json::array({uuidOf(view_.sessions), uuidOf(view_.suggestions), encodeRect({}),
                              bytes_.ConsumeBool() ? json(text(32)) : json()}));
            break;
        case 9:
            call(host::kTextSystemWillBeginEditingDuringSessionWithUUID, json::array({uuidOf(view_.sessions)}));
            break;
        }
    }

    void advanceClock() {
        using namespace std::chrono_literals;
        static constexpr std::chrono::milliseconds kSteps[] = {1ms, 16ms, 100ms, 500ms, 1s, 5s, 30s, 300s};
        manualClock->advance(bytes_.PickValueInArray(kSteps));
    }

    json rawArguments() {
        return json::parse(bytes_.ConsumeRandomLengthString(512), nullptr, false);
    }

    void call(std::string_view selector, json arguments) {
        send(CallMessage{std::string(selector), std::move(arguments)});
    }
    void send(Message message) { sendRaw(encodeMessage(std::move(message))); }

    void sendRaw(const std::string& body) {
        const std::string frame = encodeFrame(body);
        std::string_view rest = frame;
        // The service reads while the host writes: a frame larger than the
        // socket's buffer goes in pieces, with the loop run in between.
        while (fd_ >= 0 && !rest.empty()) {
            const ssize_t n = ::send(fd_, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (n > 0) {
                rest.remove_prefix(std::size_t(n));
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                dispatch::runUntilIdle();
                receive();
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            } else {
                // The service closed the connection.
                close();
            }
        }
    }

    int fd_;
    FuzzedDataProvider& bytes_;
    FrameDecoder frames_;
    HostView view_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every line is rendered (their formatting of the host's text is tried
    // too) and kept out of the output; the capture is emptied after each input.
    logs = new penloom::platform::oslog::LogCapture;
    makeHome();
    manualClock = std::make_shared<dispatch::ManualClock>();
    dispatch::setClock(manualClock);
    penloom::installServiceStringTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) std::abort();
    bool ended = false;
    auto service = ServiceConnection::open(
        pair[0], dispatch::mainContext(), [] { return std::make_shared<penloom::PenloomServiceViewController>(); },
        [&ended] { ended = true; });
    {
        FuzzHost host(pair[1], bytes);
        host.hello();
        settle();
        host.receive();
        for (int moves = 0; moves < kMaxMoves && host.move(); ++moves) {
            settle();
            host.receive();
        }
    }
    // The host has gone: the service must end the connection and let go of the controller.
    settle();
    if (!ended) std::abort();
    std::weak_ptr<penloom::platform::panespan::NSServiceViewController> controller = service->controller();
    service.reset();
    settle();
    if (!controller.expired()) std::abort();
    if (std::getenv("PENLOOM_FUZZ_LOG")) {
        for (const std::string& line : logs->messages()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    logs->clear();
    return 0;
}
