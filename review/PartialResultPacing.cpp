// Pacing of the partial results sent to the host.
#include "review/PartialResultPacing.h"

#include <algorithm>

namespace penloom {

PartialResultPacing::PartialResultPacing(std::size_t contextLength)
    : step_(std::max<std::size_t>(1, (contextLength + kMaxPartialResults - 1) / kMaxPartialResults)),
      nextCoveredLength_(step_) {}

bool PartialResultPacing::admits(std::size_t coveredLength) {
    if (coveredLength < nextCoveredLength_) return false;
    nextCoveredLength_ = coveredLength + step_;
    return true;
}

}  // namespace penloom
