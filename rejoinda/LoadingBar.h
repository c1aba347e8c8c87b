// The full-width rounded strip that stands in for the question list while the
// questions are being generated: a lit wand symbol with a message.
#pragma once

#include <memory>
#include <string>

#include "platform/panelo/IdeaformUIPlatterView.h"
#include "platform/viewdeck/Node.h"

namespace penloom {

struct LoadingBar {
    double fontSize = 20;
    double padding = 10;
    double cornerRadius = 10;
    std::string message{};

    // The symbol and message, seen through the lit platter they mask.
    struct IdeaformedLoadingLabel {
        using PlatformView = platform::panelo::IdeaformUIPlatterView;
        using Context = platform::viewdeck::RepresentableContext<void>;

        // What the mask draws.
        struct LoadingLabel {
            std::string imageName{};
            double fontSize = 20;
            std::string message{};
            platform::viewdeck::Node body() const;
        };

        std::string message{};

        std::shared_ptr<PlatformView> makeView(Context& context) const;
        // The platter keeps the message it was made with.
        void updateView(PlatformView&, Context&) const {}
    };

    platform::viewdeck::Node body() const;
};

}  // namespace penloom
