// Finds the bracketed placeholders of a composed result, such as "[Name]",
// which become the slots of the slot form, and asks the model, in a
// generative session of the parser's own, for a first-person question per
// slot that the personal-information search can answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>

#include "compose/engine/SlotQueries.h"
#include "platform/draftbench/DraftbenchSession.h"

namespace penloom {

class SlotParser {
public:
    // Makes the parser's generative session on the active provider's model.
    // Throws CompositionError::generic without a model bundle or when the
    // session cannot be made.
    SlotParser();
    // Terminates the session.
    ~SlotParser();
    SlotParser(const SlotParser&) = delete;
    SlotParser& operator=(const SlotParser&) = delete;

    // The distinct placeholder names of `text` (what stands between the
    // brackets, untrimmed), in order of first appearance; names that differ
    // in letter case are distinct.
    static std::vector<std::string> matchSlots(std::string_view text);

    // One completion on the session: the model's query per slot name of
    // `text`, unchecked against the names. Throws the generation's failure.
    // Main thread.
    asio::awaitable<SlotQueries> generateQueries(std::vector<std::string> names, std::string text);

    // The parser's own session, apart from the composition's.
    const std::shared_ptr<platform::draftbench::DraftbenchSession> session;
};

}  // namespace penloom
