// Finds the string fields of a JSON answer while the model is still writing
// it, so that their text can be shown as it comes: the pieces of each
// top-level string value are handed over, still escaped as in JSON, as soon
// as they arrive. The whole answer is parsed as JSON once it is complete;
// this only follows its structure (strings, escapes, nesting) one byte at a
// time, because a JSON library hands out a string only once it is whole.
// Text before the object (a Markdown fence) is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace penloom::platform::chatcompletions {

class AnswerFieldScanner {
public:
    // The field's name and the next piece of its value.
    using Sink = std::function<void(const std::string& field, std::string_view escapedPiece)>;

    explicit AnswerFieldScanner(Sink sink) : sink_(std::move(sink)) {}

    void add(std::string_view text);
    // Whether any piece was handed over.
    bool handedOver() const { return handedOver_; }

private:
    enum class State { beforeObject, beforeKey, inKey, afterKey, beforeValue, inString, inNested, inScalar, done };

    // Where the field's value ends: a comma or the object's end.
    void endValue(char c);

    Sink sink_;
    State state_ = State::beforeObject;
    std::string key_;
    // Inside a string: after a backslash, and how many hex digits of a \u escape remain.
    bool escaped_ = false;
    int hexDigitsLeft_ = 0;
    // Inside a nested value: its depth, and whether in one of its strings.
    std::size_t nestedDepth_ = 0;
    bool inNestedString_ = false;
    bool handedOver_ = false;
};

}  // namespace penloom::platform::chatcompletions
