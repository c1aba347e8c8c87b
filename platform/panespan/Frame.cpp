// Length-prefixed frames on the host connection.
#include "platform/panespan/Frame.h"

#include <stdexcept>

namespace penloom::platform::panespan {

namespace {

std::uint32_t readLength(std::string_view header) {
    return (std::uint32_t(std::uint8_t(header[0])) << 24) | (std::uint32_t(std::uint8_t(header[1])) << 16) |
           (std::uint32_t(std::uint8_t(header[2])) << 8) | std::uint32_t(std::uint8_t(header[3]));
}

}  // namespace

std::string encodeFrame(std::string_view body) {
    if (body.size() > kMaxFrameBodySize) throw std::length_error("frame body above the size cap");
    const auto length = static_cast<std::uint32_t>(body.size());
    std::string frame;
    frame.reserve(kFrameHeaderSize + body.size());
    frame.push_back(char((length >> 24) & 0xff));
    frame.push_back(char((length >> 16) & 0xff));
    frame.push_back(char((length >> 8) & 0xff));
    frame.push_back(char(length & 0xff));
    frame.append(body);
    return frame;
}

bool FrameDecoder::checkHeader() {
    const std::size_t available = buffer_.size() - offset_;
    if (available < kFrameHeaderSize) return true;
    if (readLength(std::string_view(buffer_).substr(offset_, kFrameHeaderSize)) > maxBodySize_) failed_ = true;
    return !failed_;
}

bool FrameDecoder::feed(std::string_view bytes) {
    if (failed_) return false;
    // Drop consumed bytes before growing, so the buffer holds at most one
    // partial frame plus what arrived with it.
    if (offset_ > 0) {
        buffer_.erase(0, offset_);
        offset_ = 0;
    }
    buffer_.append(bytes);
    return checkHeader();
}

std::optional<std::string> FrameDecoder::next() {
    if (failed_ || !checkHeader()) return std::nullopt;
    const std::size_t available = buffer_.size() - offset_;
    if (available < kFrameHeaderSize) return std::nullopt;
    const std::size_t length = readLength(std::string_view(buffer_).substr(offset_, kFrameHeaderSize));
    if (available < kFrameHeaderSize + length) return std::nullopt;
    std::string body = buffer_.substr(offset_ + kFrameHeaderSize, length);
    offset_ += kFrameHeaderSize + length;
    // Check the following header now, so an oversized announcement fails
    // before its bytes are buffered.
    checkHeader();
    return body;
}

}  // namespace penloom::platform::panespan
