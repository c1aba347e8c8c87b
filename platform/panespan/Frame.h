// Length-prefixed frames on the host connection: a 4-byte big-endian body
// length, then the body. A length above the cap is a framing error, after
// which the stream cannot be trusted and the connection is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace penloom::platform::panespan {

inline constexpr std::size_t kFrameHeaderSize = 4;
// Large enough for a long document with its attributes, small enough that a
// peer cannot make the other side allocate without bound.
inline constexpr std::size_t kMaxFrameBodySize = 16 * 1024 * 1024;

// The header and body of one frame. The body must not exceed the cap.
std::string encodeFrame(std::string_view body);

// Splits a byte stream into frame bodies.
class FrameDecoder {
public:
    explicit FrameDecoder(std::size_t maxBodySize = kMaxFrameBodySize) : maxBodySize_(maxBodySize) {}

    // Appends received bytes. Returns false, and stays failed, once a frame
    // announces a body above the cap.
    bool feed(std::string_view bytes);

    // The next complete body, if one has arrived.
    std::optional<std::string> next();

    bool failed() const { return failed_; }

private:
    bool checkHeader();

    std::size_t maxBodySize_;
    std::string buffer_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace penloom::platform::panespan
