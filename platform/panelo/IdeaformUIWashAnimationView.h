// The wash of the generative features: a colour sweeps over the view from a
// start colour to an end colour. The stand-in draws nothing; it keeps the
// colours of the running wash and calls the completion on the main loop once
// the wash would be over, on the dispatch clock. Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/basalis/Color.h"
#include "platform/panelo/View.h"

namespace penloom::platform::panelo {

class IdeaformUIWashAnimationView : public View {
public:
    static constexpr std::chrono::milliseconds kWashDuration{1000};

    using View::View;

    void animate(basalis::Color startColor, basalis::Color endColor, std::function<void()> completionHandler);

    bool isAnimating() const override { return running_ > 0; }
    bool isDecorative() const override { return true; }
    // The colours of the last wash started.
    const std::optional<basalis::Color>& startColor() const { return startColor_; }
    const std::optional<basalis::Color>& endColor() const { return endColor_; }
    std::size_t washCount() const { return washCount_; }

    std::string describe() const override { return isAnimating() ? "wash running" : "wash"; }

private:
    std::optional<basalis::Color> startColor_{};
    std::optional<basalis::Color> endColor_{};
    std::size_t running_ = 0;
    std::size_t washCount_ = 0;
};

}  // namespace penloom::platform::panelo
