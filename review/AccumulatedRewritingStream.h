// The adapter between the text-composition client's rewrite stream and the
// rewriting model: it turns partial rewrites into whole results of the
// context. It reads the client's stream in a background task of its own, which
// stops, and lets go of that stream, as soon as nobody reads the result any
// more: a request to a model server then ends with the rewrite that asked.
#pragma once

#include "platform/dispatch/AsyncStream.h"
#include "platform/penloom_host/PLContext.h"
#include "platform/rephraser/PartialRewrite.h"
#include "review/AccumulatedRewrite.h"

namespace penloom {

// Reads the context's text and range now: later changes of the context do not
// reach the running stream. A failure of the source stream, or a partial
// result outside the context's text, ends the result stream with that error
// after the elements before it; the rest of the range is appended only after a
// normal end.
platform::dispatch::AsyncThrowingStream<AccumulatedRewrite> makeAccumulatedRewritingStream(
    platform::dispatch::AsyncThrowingStream<platform::rephraser::PartialRewrite> source,
    const platform::penloom_host::PLContext& context);

}  // namespace penloom
