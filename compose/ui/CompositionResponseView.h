// The result page of composition for a host whose text is not edited in
// place: the heading, the response with its images and notice, scrolling
// within the page; and its footer, whose Insert or Replace and Copy hand the
// response to the host and end the feature there. Leaving the page ends the
// composition session as accepted.
#pragma once

#include <optional>

#include "compose/engine/CompositionModel.h"
#include "panel/CommonUIManager.h"
#include "platform/basalis/AttributedString.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"

namespace penloom {

struct CompositionResponseView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};
    platform::viewdeck::EnvironmentObject<CommonUIManager> commonUIManager{};

    platform::viewdeck::Node body() const;
};

// The images the response carries, in text order, each fitted into 200 × 200.
struct CompositionResponseImageView {
    std::optional<platform::basalis::AttributedString> attributedText{};

    platform::viewdeck::Node body() const;
};

struct CompositionResponseFooterView {
    platform::viewdeck::EnvironmentObject<CompositionModel> model{};

    platform::viewdeck::Node body() const;

private:
    enum class Handover { replaceSelection, copy };
    void handOver(Handover handover) const;
};

}  // namespace penloom
