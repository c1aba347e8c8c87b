// Hands the slot form's answer to the model once: while one submission runs,
// another tap on the form's buttons does nothing, so the model's pending tool
// call is answered once and a follow-up turn is sent once.
#pragma once

#include <functional>

#include <asio/awaitable.hpp>

#include "platform/viewdeck/State.h"

namespace penloom {

// Starts `submission` on the main thread unless `isSubmitting` is set; the
// flag is set until the submission has ended.
void submitSlotsOnce(platform::viewdeck::State<bool> isSubmitting,
                     std::function<asio::awaitable<void>()> submission);

}  // namespace penloom
