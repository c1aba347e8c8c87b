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
// name and streaming are added here. The stream fails with ChatCompletionError.
dispatch::AsyncThrowingStream<ChatDelta> streamChatCompletion(const ModelSettings& settings, nlohmann::json request);

}  // namespace penloom::platform::chatcompletions
