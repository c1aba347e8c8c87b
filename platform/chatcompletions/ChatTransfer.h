// One streamed chat-completions request over HTTP (libcurl). The transfer
// runs on the thread pool; its chunks arrive on the consumer's executor in
// the order the server sent them. A consumer that stops reading (its task
// was cancelled) aborts the transfer. Redirects are not followed and the
// key goes only into the Authorization header of this one request.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/chatcompletions/ChatDelta.h"
#include "platform/chatcompletions/ModelSettings.h"
#include "platform/dispatch/AsyncStream.h"

namespace penloom::platform::chatcompletions {

// `request` holds the messages and any tools or response format; the model
// name and streaming are added here. The stream fails with ChatCompletionError,
// whose message never holds the key. A request ends when its reader goes, when
// the server has been silent for the idle time-out, or at its deadline.
dispatch::AsyncThrowingStream<ChatDelta> streamChatCompletion(const ModelSettings& settings, nlohmann::json request);

// Ends every request in flight within a second, and fails every later one at
// once: for a process that is exiting, whose readers will never go.
void endEveryChatCompletion();

}  // namespace penloom::platform::chatcompletions
