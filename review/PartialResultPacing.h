// Which partial results of one context's rewrite go to the host. Every partial
// result the host gets carries the whole text so far and the context's own
// text, so sending each one would make what crosses the connection grow with
// the square of the text when the rewrite comes in many small pieces. A
// partial result is passed on only once it covers a further sixteenth of the
// context's range: at most sixteen partial results per context reach the
// host, and the finished result carries the rest.
#pragma once

#include <cstddef>

namespace penloom {

class PartialResultPacing {
public:
    static constexpr std::size_t kMaxPartialResults = 16;

    explicit PartialResultPacing(std::size_t contextLength);

    // Whether the partial result that covers `coveredLength` units from the
    // start of the context's range goes to the host; records it when it does.
    bool admits(std::size_t coveredLength);

private:
    std::size_t step_;
    std::size_t nextCoveredLength_;
};

}  // namespace penloom
