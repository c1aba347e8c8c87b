// How tokens are sampled. Every value is optional: an unset value leaves the
// service's default in place.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace penloom::platform::streamweave {

enum class SamplingStrategy { greedy, random };

struct SamplingParameters {
    std::optional<SamplingStrategy> strategy;
    std::optional<double> temperature;
    std::optional<double> frequencyPenalty;
    std::optional<double> lengthPenalty;
    std::optional<int> maximumTokens;
    std::set<std::string> stopSequences;
    std::optional<std::uint64_t> randomSeed;
    std::optional<std::chrono::milliseconds> timeout;
    std::optional<int> promptLookupDraftSteps;
    std::optional<bool> speculativeSampling;
    std::optional<bool> tokenHealing;

    bool operator==(const SamplingParameters&) const = default;
};

}  // namespace penloom::platform::streamweave
