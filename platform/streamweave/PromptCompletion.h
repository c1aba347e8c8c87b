// The finished answer of one generation: candidates made of text and image
// segments, and metadata (the key "Notices" holds a list of dictionaries with
// a "message"). An image segment hands out its encoded data asynchronously.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/basalis/PlainValue.h"

namespace penloom::platform::streamweave {

class PromptCompletion {
public:
    struct TextContent {
        std::string value;
    };

    class ImageContent {
    public:
        using ImageData = std::vector<std::uint8_t>;
        // Fetches the encoded image; may fail.
        using Loader = std::function<asio::awaitable<ImageData>()>;

        explicit ImageContent(Loader loader) : loader_(std::move(loader)) {}

        asio::awaitable<ImageData> imageData() const { return loader_(); }

    private:
        Loader loader_;
    };

    struct Segment {
        std::variant<TextContent, ImageContent> content;
    };

    struct Candidate {
        std::vector<Segment> segments;
    };

    static constexpr const char* kNoticesKey = "Notices";
    static constexpr const char* kNoticeMessageKey = "message";

    std::vector<Candidate> candidates;
    basalis::PlainDictionary metadata;
};

}  // namespace penloom::platform::streamweave
