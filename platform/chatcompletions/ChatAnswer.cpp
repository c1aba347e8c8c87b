// Joining streamed chunks into one answer.
#include "platform/chatcompletions/ChatAnswer.h"

#include "platform/chatcompletions/ChatCompletionError.h"

namespace penloom::platform::chatcompletions {

namespace {

// More parallel calls than this are no answer a tool flow can use.
constexpr std::size_t kMostToolCalls = 16;

}  // namespace

void ChatAnswer::add(const ChatDelta& delta) {
    using Kind = ChatCompletionError::Kind;
    // The size counts the content and all three tool-call strings of the delta.
    std::size_t added = delta.content.size();
    for (const auto& call : delta.toolCalls) added += call.id.size() + call.name.size() + call.arguments.size();
    size_ += added;
    // The limit is checked before anything is appended, so a delta that crosses it leaves the text
    // and tool calls unchanged.
    if (size_ > kLongestAnswer) throw ChatCompletionError(Kind::malformedAnswer, "The model's answer is too long.");
    content_ += delta.content;
    for (const auto& piece : delta.toolCalls) {
        // The index is bounded before the resize, so no large allocation happens. With 16, only
        // indexes 0 to 15 are accepted.
        if (piece.index >= kMostToolCalls) throw ChatCompletionError(Kind::malformedAnswer, "The model called too many tools.");
        if (piece.index >= toolCalls_.size()) toolCalls_.resize(piece.index + 1);
        ChatToolCall& call = toolCalls_[piece.index];
        // The id is taken from the first piece that carries one. Names and arguments are
        // concatenated in arrival order.
        if (call.id.empty()) call.id = piece.id;
        call.name += piece.name;
        call.arguments += piece.arguments;
    }
}

asio::awaitable<ChatAnswer> ChatAnswer::collect(dispatch::AsyncThrowingStream<ChatDelta> stream) {
    ChatAnswer answer;
    for (;;) {
        auto delta = co_await stream.next();
        if (!delta) break;
        answer.add(*delta);
    }
    // finish runs only when the stream ends normally; an error thrown by next() propagates without
    // it.
    answer.finish();
    co_return answer;
}

void ChatAnswer::finish() const {
    // A gap in the indexes leaves a nameless call that fails here. For example, pieces for 0 and 2
    // only leave an empty call at 1.
    for (const auto& call : toolCalls_) {
        if (call.name.empty()) {
            throw ChatCompletionError(ChatCompletionError::Kind::malformedAnswer, "The model called a tool without a name.");
        }
    }
}

}  // namespace penloom::platform::chatcompletions
