// Following a JSON object's top-level fields through a stream.
#include "platform/chatcompletions/AnswerFieldScanner.h"

#include <nlohmann/json.hpp>

namespace penloom::platform::chatcompletions {

namespace {

// Keys longer than this are no field of the answers asked for.
constexpr std::size_t kLongestKey = 256;

// These are only the four whitespace characters that JSON allows between tokens.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Called for each byte after a value. Any other byte, such as whitespace, keeps the scanner
// waiting for the comma or the closing brace.
void AnswerFieldScanner::endValue(char c) {
    if (c == ',') state_ = State::beforeKey;
    else if (c == '}') state_ = State::done;
}

// Each call may carry any slice of the stream. The scan state lives in members, so a key or value
// may straddle calls. pieceStart is local because a piece is a view into this call's text only.
void AnswerFieldScanner::add(std::string_view text) {
    std::size_t pieceStart = 0;
    // Hands text[pieceStart, end) to the sink under the current key. An empty range is skipped, so
    // the sink never receives an empty piece.
    const auto handOver = [&](std::size_t end) {
        if (end > pieceStart) {
            sink_(key_, text.substr(pieceStart, end - pieceStart));
            handedOver_ = true;
        }
    };
    // Reaching done stops the loop, and every later call reads nothing.
    for (std::size_t i = 0; i < text.size() && state_ != State::done; ++i) {
        const char c = text[i];
        switch (state_) {
        case State::beforeObject:
            if (c == '{') state_ = State::beforeKey;
            break;
        case State::beforeKey:
            if (c == '"') {
                key_.clear();
                escaped_ = false;
                state_ = State::inKey;
            } else if (c == '}') {
                state_ = State::done;
            }
            break;
        case State::inKey:
            // escaped_ records whether the previous byte was an unpaired backslash. An escaped
            // quote therefore stays in the key, while a quote after two backslashes ends it.
            if (!escaped_ && c == '"') {
                // A key with escapes is read as JSON reads it.
                if (key_.find('\\') != std::string::npos) {
                    // Parsing without exceptions turns a key that is not valid JSON into an empty
                    // key.
                    const nlohmann::json decoded = nlohmann::json::parse("\"" + key_ + "\"", nullptr, false);
                    key_ = decoded.is_string() ? decoded.get<std::string>() : std::string();
                }
                state_ = State::afterKey;
            } else {
                escaped_ = !escaped_ && c == '\\';
                key_.push_back(c);
                // A key longer than the limit ends the whole scan rather than being buffered
                // without bound.
                if (key_.size() > kLongestKey) state_ = State::done;
            }
            break;
        case State::afterKey:
            if (c == ':') state_ = State::beforeValue;
            break;
        case State::beforeValue:
            if (isSpace(c)) break;
            if (c == '"') {
                escaped_ = false;
                hexDigitsLeft_ = 0;
                // The piece begins after the opening quote. If that quote is the last byte of this
                // text, the first piece comes in the next call.
                pieceStart = i + 1;
                state_ = State::inString;
            } else if (c == '{' || c == '[') {
                nestedDepth_ = 1;
                inNestedString_ = false;
                escaped_ = false;
                state_ = State::inNested;
            } else {
                state_ = State::inScalar;
            }
            break;
        case State::inString:
            if (hexDigitsLeft_ > 0) {
                --hexDigitsLeft_;
            } else if (escaped_) {
                escaped_ = false;
                if (c == 'u') hexDigitsLeft_ = 4;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"') {
                // The closing quote is not handed over. Pieces stay escaped, so the sink must
                // unescape them.
                handOver(i);
                // What follows the value up to the comma is read as a scalar's rest.
                state_ = State::inScalar;
            }
            break;
        case State::inNested:
            if (inNestedString_) {
                if (escaped_) escaped_ = false;
                else if (c == '\\') escaped_ = true;
                else if (c == '"') inNestedString_ = false;
            } else if (c == '"') {
                inNestedString_ = true;
            } else if (c == '{' || c == '[') {
                ++nestedDepth_;
            } else if ((c == '}' || c == ']') && --nestedDepth_ == 0) {
                state_ = State::inScalar;
            }
            break;
        case State::inScalar:
            endValue(c);
            break;
        case State::done:
            break;
        }
    }
    // A string still open at the end of this text hands over what has arrived so far; the next
    // call continues its value from position 0.
    if (state_ == State::inString) handOver(text.size());
}

}  // namespace penloom::platform::chatcompletions
