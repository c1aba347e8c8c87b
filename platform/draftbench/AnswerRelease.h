// Lets the pieces of an answer's string fields through to the turn's
// readers while the model writes them, each only after the response
// sanitizer has passed the field's text up to the end of its last whole word:
// a denied word never reaches a reader, and a word the stream cut is held
// until it is whole. A released stretch is cut after each line break. Checks come further apart as a field grows, so that all
// of them together cost time in proportion to the answer. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cognigate/StringResponseSanitizer.h"
#include "platform/draftbench/Generation.h"

namespace penloom::platform::draftbench {

class AnswerRelease {
public:
    AnswerRelease(const cognigate::StringResponseSanitizer& sanitizer, std::shared_ptr<Generation> generation);

    // Throws the sanitizer's error for a denied word in the text so far.
    void add(const std::string& field, std::string_view escapedPiece);

    // Once the answer is whole and checked: what is still to stream of
    // `field`, escaped, when its pieces came in while it was written and make
    // `value`; nullopt when none came. Throws GenerativeError
    // (decodingFailure) when released pieces do not make `value`.
    std::optional<std::string> rest(const std::string& field, const std::string& value) const;

private:
    struct Written {
        std::string escaped;
        std::size_t scanned = 0;
        // The end of the last space, punctuation or line break: where a word ends.
        std::size_t wordEnd = 0;
        // The ends of the escaped line breaks not released yet: a released
        // stretch is cut after each, as a model's tokens end there, so that a
        // reader that shows whole lines sees where they end.
        std::deque<std::size_t> lineEnds;
        bool inEscape = false;
        int hexDigitsLeft = 0;
        std::size_t released = 0;
        // Text that cannot be read on its own (a broken escape) is held to the end.
        bool heldToTheEnd = false;
    };

    void scan(Written& written) const;

    const cognigate::StringResponseSanitizer& sanitizer_;
    std::shared_ptr<Generation> generation_;
    std::map<std::string, Written> fields_;
};

}  // namespace penloom::platform::draftbench
