// The generative session: turns with tool calls, streaming of the answer's
// fields, drafts, documents and termination.
#include "platform/draftbench/DraftbenchSession.h"

#include <mutex>
#include <utility>

#include "platform/dispatch/Sleep.h"
#include "platform/draftbench/AnswerRelease.h"
#include "platform/dispatch/Task.h"
#include "platform/draftbench/LocalGenerativeEngine.h"
#include "platform/toolcraft/GenerativeError.h"

namespace penloom::platform::draftbench {
namespace {

using toolcraft::GenerativeError;

// One mutex guards both the engine for new sessions and the map of live sessions; the map's weak
// pointers do not keep an engine alive.
struct Installed {
    std::mutex mutex;
    std::shared_ptr<GenerativeEngine> engine;
    // Sessions alive at the service, with the engine that made each.
    std::map<std::string, std::weak_ptr<GenerativeEngine>> live;
};

Installed& installed() {
    static Installed instance;
    return instance;
}

std::string dumped(const nlohmann::ordered_json& value) {
    // No indentation, and invalid UTF-8 in a string is replaced instead of making dump() throw.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A JSON string value's body: escaped, without its quotes.
std::string escapedString(const std::string& text) {
    // A dumped string always starts and ends with a quote, so stripping one byte at each end
    // leaves the body: text a"b dumps to "a\"b", body a\"b.
    const std::string quoted = dumped(nlohmann::ordered_json(text));
    return quoted.substr(1, quoted.size() - 2);
}

// An escaped string body cut as a model emits it: pieces of a few bytes
// ending after a space where one comes, never inside a UTF-8 sequence.
// Escapes may be cut, as tokens cut them.
std::vector<std::string> fragments(const std::string& escaped) {
    constexpr std::size_t kShortest = 6;
    constexpr std::size_t kLongest = 20;
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        piece += escaped[i];
        // A byte of the form 10xxxxxx continues a UTF-8 sequence, so a cut is allowed only before
        // a byte that starts a character, or at the end.
        const bool atCharacterStart = i + 1 == escaped.size() || (static_cast<unsigned char>(escaped[i + 1]) & 0xC0) != 0x80;
        // A piece is cut after a space once it has 6 bytes, or at 20 bytes regardless (later only
        // inside a multibyte character): "hello world again" gives "hello ", "world ", "again".
        if (atCharacterStart && ((piece.size() >= kShortest && escaped[i] == ' ') || piece.size() >= kLongest)) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

// Every string of `value`, decoded, goes through the sanitizer too: in the
// rendered JSON an escape such as "\n" would join the next word to its "n".
void sanitizeStrings(const cognigate::StringResponseSanitizer& sanitizer, const nlohmann::ordered_json& value) {
    // An explicit stack instead of recursion, so deep nesting does not deepen the call stack;
    // object keys are checked too, and for arrays items() yields the indexes as keys.
    std::vector<const nlohmann::ordered_json*> pending{&value};
    while (!pending.empty()) {
        const nlohmann::ordered_json* next = pending.back();
        pending.pop_back();
        if (next->is_string()) {
            sanitizer.sanitize(next->get_ref<const std::string&>());
        } else if (next->is_structured()) {
            for (const auto& [key, element] : next->items()) {
                sanitizer.sanitize(key);
                pending.push_back(&element);
            }
        }
    }
}

// One candidate holds the rendered JSON as its first segment and then each image; notices go into
// the metadata only when there are any.
streamweave::PromptCompletion completionOf(const std::string& rendered, const ModelAnswer& answer) {
    streamweave::PromptCompletion::Candidate candidate;
    candidate.segments.push_back({streamweave::PromptCompletion::TextContent{rendered}});
    for (const auto& image : answer.images) candidate.segments.push_back({image});
    streamweave::PromptCompletion completion;
    completion.candidates.push_back(std::move(candidate));
    if (!answer.notices.empty()) {
        basalis::PlainList notices;
        for (const auto& notice : answer.notices) {
            notices.emplace_back(basalis::PlainDictionary{{streamweave::PromptCompletion::kNoticeMessageKey, notice}});
        }
        completion.metadata.emplace(streamweave::PromptCompletion::kNoticesKey, std::move(notices));
    }
    return completion;
}

}  // namespace

DraftbenchSession::DraftbenchSession(SessionConfiguration configuration, std::shared_ptr<GenerativeEngine> engine)
    : configuration_(std::move(configuration)), engine_(std::move(engine)) {}

// The engine must accept the session before it is recorded as live; a repeated identifier replaces
// the earlier entry, and a refusal gives null.
std::shared_ptr<DraftbenchSession> DraftbenchSession::create(SessionConfiguration configuration) {
    auto current = engine();
    if (!current->makeSession(configuration)) return nullptr;
    {
        std::lock_guard lock(installed().mutex);
        installed().live[configuration.identifier] = current;
    }
    return std::make_shared<DraftbenchSession>(std::move(configuration), std::move(current));
}

// Only sessions created later use the new engine; existing ones keep their engine_, and
// termination goes to the engine recorded for the identifier.
void DraftbenchSession::setEngine(std::shared_ptr<GenerativeEngine> engine) {
    std::lock_guard lock(installed().mutex);
    installed().engine = std::move(engine);
}

std::shared_ptr<GenerativeEngine> DraftbenchSession::engine() {
    std::lock_guard lock(installed().mutex);
    // Made lazily under the lock, so concurrent first calls share one default engine.
    if (!installed().engine) installed().engine = std::make_shared<LocalGenerativeEngine>();
    return installed().engine;
}

bool DraftbenchSession::terminateSession(const std::string& identifier) {
    std::weak_ptr<GenerativeEngine> maker;
    {
        std::lock_guard lock(installed().mutex);
        const auto found = installed().live.find(identifier);
        if (found == installed().live.end()) return false;
        maker = found->second;
    }
    // The engine is called without the registry lock held; if the engine is already gone the entry
    // is still erased, and if it refuses the entry stays.
    if (auto engine = maker.lock(); engine && !engine->terminateSession(identifier)) return false;
    std::lock_guard lock(installed().mutex);
    // Gives false when another call erased the entry between the two lookups.
    return installed().live.erase(identifier) > 0;
}

bool DraftbenchSession::isTerminated() const {
    std::lock_guard lock(installed().mutex);
    return !installed().live.contains(configuration_.identifier);
}

std::shared_ptr<Generation> DraftbenchSession::start(nlohmann::ordered_json schema,
                                                     const streamweave::SamplingParameters&,
                                                     const cognigate::StringRenderedPromptSanitizer& promptSanitizer,
                                                     const cognigate::StringResponseSanitizer& responseSanitizer,
                                                     const cuesmith::ChatMessagesPrompt& prompt) {
    auto generation = std::make_shared<Generation>();
    // The turn runs as a spawned task holding the session strongly and its own copies of the
    // sanitizers and rendered prompt; the caller gets the generation at once and reads results
    // from it.
    dispatch::spawn([self = shared_from_this(), generation, schema = std::move(schema), promptSanitizer,
                     responseSanitizer, text = prompt.rendered()]() -> asio::awaitable<void> {
        co_await self->runTurn(generation, schema, promptSanitizer, responseSanitizer, text);
    });
    return generation;
}

ModelRequest DraftbenchSession::request(const nlohmann::ordered_json& schema, std::vector<ModelMessage> turn) const {
    ModelRequest request;
    request.sessionIdentifier = configuration_.identifier;
    request.instructions = configuration_.instructions.prompt.text;
    request.templateID = configuration_.templateID;
    // Only the first shown_ drafts enter the history, so undone drafts are left out of the model's
    // context.
    for (std::size_t k = 0; k < shown_; ++k) {
        request.messages.insert(request.messages.end(), drafts_[k].messages.begin(), drafts_[k].messages.end());
    }
    request.messages.insert(request.messages.end(), std::make_move_iterator(turn.begin()),
                            std::make_move_iterator(turn.end()));
    request.schema = schema;
    // The image generator travels as a flag; other tools by name, description and argument schema,
    // and an entry with neither is skipped.
    for (const auto& tool : tools) {
        if (tool.kind == ToolType::Kind::imageGenerator) {
            request.imageGeneratorOffered = true;
        } else if (tool.tool) {
            request.tools.push_back({tool.tool->name(), tool.tool->usageDescription(), tool.tool->argumentsSchema().toJSON()});
        }
    }
    for (const auto& [identifier, document] : documents_) request.documents.push_back(document.url);
    return request;
}

// GCC 12 inlines asio's frame allocator (aligned_new) into this coroutine's
// ramp and then takes the frame's own operator delete, which hands the block
// back to the same allocator, for a mismatched pair. The pair does match;
// only this definition is exempt from the check.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
asio::awaitable<void> DraftbenchSession::runTurn(std::shared_ptr<Generation> generation, nlohmann::ordered_json schema,
                                                 cognigate::StringRenderedPromptSanitizer promptSanitizer,
                                                 cognigate::StringResponseSanitizer responseSanitizer,
                                                 std::string prompt) {
    try {
        // Failing here goes through the catch below, so the generation fails before any engine
        // work.
        if (isTerminated()) throw GenerativeError(GenerativeError::ErrorType::unknown);
        promptSanitizer.sanitize(prompt);
        std::vector<ModelMessage> turn{{ModelMessage::Kind::user, prompt, {}}};
        // One pass per model step: each tool call and its output join the turn, and the next
        // request resends the whole turn with a fresh release for its pieces.
        for (;;) {
            ModelRequest next = request(schema, turn);
            // The answer's text reaches the readers as the model writes it, checked as it grows.
            AnswerRelease release(responseSanitizer, generation);
            // A session ended meanwhile stops the model's writing: the engine
            // then lets go of its answer, and a server's transfer ends with it.
            ModelStep step = co_await engine_->respondAsWritten(
                std::move(next), [this, &release](const std::string& field, std::string_view piece) {
                    if (isTerminated()) throw GenerativeError(GenerativeError::ErrorType::canceled);
                    // May throw the sanitizer's error for a denied word in the text written so
                    // far.
                    release.add(field, piece);
                });
            if (auto* call = std::get_if<ModelToolCall>(&step)) {
                std::shared_ptr<toolcraft::DynamicArgumentsTooling> tool;
                for (const auto& offered : tools) {
                    // The last offered tool with a matching name wins; a name not offered fails
                    // the turn.
                    if (offered.tool && offered.tool->name() == call->toolName) tool = offered.tool;
                }
                if (!tool) throw GenerativeError(GenerativeError::ErrorType::unknown);
                turn.push_back({ModelMessage::Kind::toolCall, call->arguments.dump(), call->toolName});
                toolcraft::GeneratedValues arguments(call->arguments);
                toolcraft::ToolOutput output = co_await tool->call(std::move(arguments));
                turn.push_back({ModelMessage::Kind::toolOutput, output.text, call->toolName});
                continue;
            }
            // Any step that is not a tool call must be an answer; std::get throws for any other
            // alternative.
            ModelAnswer answer = std::get<ModelAnswer>(std::move(step));
            const std::string rendered = dumped(answer.value);
            // Both the rendered JSON and every decoded string are checked before more of the
            // answer is streamed.
            responseSanitizer.sanitize(rendered);
            sanitizeStrings(responseSanitizer, answer.value);
            const auto pause = engine_->pauseBetweenFragments();
            std::size_t streamed = 0;
            // When afterFragments equals the count, the stored error is thrown before that
            // fragment, so exactly that many fragments reach the readers.
            const auto interruptAt = [&](std::size_t count) {
                if (answer.interruption && answer.interruption->afterFragments == count) {
                    std::rethrow_exception(answer.interruption->error);
                }
            };
            // Only object answers stream field by field, in the order their keys were inserted;
            // other values reach the readers only through finish().
            if (answer.value.is_object()) {
                for (const auto& [key, value] : answer.value.items()) {
                    std::vector<Field> elements;
                    if (value.is_string()) {
                        const std::string& text = value.get_ref<const std::string&>();
                        // The string picks up where the live release stopped; when no pieces came
                        // in while it was written, the whole escaped value is cut into fragments.
                        const std::string rest = release.rest(key, text).value_or(escapedString(text));
                        for (auto& piece : fragments(rest)) elements.push_back({std::move(piece)});
                    } else {
                        elements.push_back({nlohmann::json::parse(dumped(value))});
                    }
                    for (auto& element : elements) {
                        interruptAt(streamed);
                        // No pause before the first fragment; `streamed` counts across fields, so
                        // the pause also falls between fields.
                        if (streamed > 0 && pause > dispatch::Clock::Duration::zero()) co_await dispatch::sleepFor(pause);
                        generation->push(key, std::move(element));
                        ++streamed;
                    }
                }
            }
            // An interruption whose count was never reached is thrown after all fragments, still
            // before the generation finishes.
            if (answer.interruption) std::rethrow_exception(answer.interruption->error);
            streamweave::PromptCompletion completion = completionOf(rendered, answer);
            turn.push_back({ModelMessage::Kind::answer, rendered, {}});
            // Drafts past shown_, kept for redo, are dropped: with 3 drafts and shown_ 1, the
            // history becomes 2 drafts and shown_ becomes 2.
            drafts_.resize(shown_);
            drafts_.push_back({std::move(turn), completion});
            shown_ = drafts_.size();
            // The final value is parsed back from the rendered text the readers' checks used.
            generation->finish({nlohmann::json::parse(rendered), std::move(completion)});
            co_return;
        }
    } catch (...) {
        // Every error, including a tool's or a cancellation, ends the generation as failed and is
        // not rethrown.
        generation->fail(std::current_exception());
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// shown_ counts the drafts in view, from the oldest.
bool DraftbenchSession::canUndo() const { return shown_ > 0; }

bool DraftbenchSession::canRedo() const { return shown_ < drafts_.size(); }

// Undo hides the newest shown draft and returns the completion now last in view: shown_ 2 gives
// drafts_[0]'s, shown_ 1 gives nullopt.
asio::awaitable<std::optional<streamweave::PromptCompletion>> DraftbenchSession::undo() {
    if (shown_ == 0) co_return std::nullopt;
    --shown_;
    if (shown_ == 0) co_return std::nullopt;
    co_return drafts_[shown_ - 1].completion;
}

// Redo shows the next hidden draft: with 2 drafts and shown_ 1 it returns drafts_[1]'s completion.
asio::awaitable<std::optional<streamweave::PromptCompletion>> DraftbenchSession::redo() {
    if (shown_ >= drafts_.size()) co_return std::nullopt;
    ++shown_;
    co_return drafts_[shown_ - 1].completion;
}

std::vector<dispatch::AsyncThrowingStream<cognigate::DocumentRegistration>> DraftbenchSession::registerDocuments(
    const std::vector<cognigate::DocumentResource>& documents) {
    using Registration = cognigate::DocumentRegistration;
    std::vector<dispatch::AsyncThrowingStream<Registration>> streams;
    for (const auto& document : documents) {
        auto [stream, continuation] = dispatch::AsyncThrowingStream<Registration>::makeStream();
        const cognigate::DocumentResourceIdentifier identifier{configuration_.identifier + "-document-" +
                                                               std::to_string(++documentCounter_)};
        dispatch::spawn([self = shared_from_this(), document, identifier, out = continuation]() -> asio::awaitable<void> {
            // Each stream opens with progress 0, then the engine's fractions, then Finished; a
            // failure ends the stream with the error and nothing is recorded.
            out.yield(Registration{Registration::Registering{{0}}});
            try {
                auto progress = [out](float fraction) { out.yield(Registration{Registration::Registering{{fraction}}}); };
                co_await self->engine_->registerDocument(document, std::move(progress));
            } catch (...) {
                out.fail(std::current_exception());
                co_return;
            }
            // Recorded only after the engine succeeds, so request() lists the document's URL from
            // the next turn on.
            self->documents_[identifier.value] = document;
            out.yield(Registration{Registration::Finished{identifier}});
            out.finish();
        });
        streams.push_back(std::move(stream));
    }
    return streams;
}

asio::awaitable<void> DraftbenchSession::unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier> documents) {
    for (const auto& document : documents) {
        // Every identifier is checked before the engine is called, so one unknown identifier fails
        // the call without unregistering any.
        if (!documents_.contains(document.value)) {
            throw GenerativeError(GenerativeError::ErrorType::unknown);
        }
    }
    co_await engine_->unregisterDocuments(documents);
    // The local records go only after the engine succeeds; if it throws, the documents stay
    // listed.
    for (const auto& document : documents) documents_.erase(document.value);
}

}  // namespace penloom::platform::draftbench
