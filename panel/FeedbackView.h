// The feedback strip that the tool views show under a result: one "Report a
// Concern" button, or thumbs up and down, each opening the feedback service's
// form for the result on screen. The callers fill in what the report carries;
// the strip holds no model. Build it with designated initializers, e.g.
//   FeedbackView{.bundleId = hostBundleId, .inputString = input, .outputString = output,
//                .modelInfoString = info, .mode = mode, .supportsHover = true,
//                .hoveredOver = hovered, .currentOpacity = 0.0}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compose/engine/Attachment.h"
#include "platform/reportdesk/RDKSEvaluation.h"
#include "platform/viewdeck/AccessibilityTechnologies.h"
#include "platform/viewdeck/Node.h"
#include "platform/viewdeck/State.h"
#include "service/Mode.h"

namespace penloom {

struct FeedbackView {
    // How the controls are arranged; the tools use `horizontal`, the response
    // page's footer `verticalDeska`.
    enum class LayoutStyle { horizontal, verticalTelvo, verticalTelvoCentered, verticalDeska, verticalHalvane };

    // The host application, as the callers look it up from the host's process.
    std::optional<std::string> bundleId{};
    // The text the model worked on.
    std::optional<std::string> inputString{};
    // The user's request (composition only).
    std::optional<std::string> promptString{};
    // The model's result.
    std::optional<std::string> outputString{};
    // The model information of the result ("baseModel:version|model:version").
    std::optional<std::string> modelInfoString{};
    // Reference files and photos of a composition, read from disk into the report.
    std::vector<Attachment> attachments{};
    // The follow-up suggestions the model made (composition).
    std::vector<std::string> refinements{};
    // Images the model generated, as encoded image data (composition).
    std::vector<std::vector<std::uint8_t>> generatedImages{};
    // The tool the result belongs to.
    std::optional<Mode> mode{};
    bool disableView = false;
    LayoutStyle layoutStyle = LayoutStyle::horizontal;
    // With hover support the strip is visible only while `hoveredOver` (the
    // pointer is over the caller's area) or while an assistive technology is on.
    bool supportsHover = false;
    bool hoveredOver = false;
    // Line width of diagnostic outlines around the controls; 0 draws none.
    double debugBorderWidth = 0;
    // The strip's opacity; starts at the caller's value and then follows the
    // hover target, changing only when the target changes.
    platform::viewdeck::State<double> currentOpacity{1.0};
    // The language the model reported for its result.
    std::optional<std::string> detectedModelLanguage{};
    platform::viewdeck::Environment<platform::viewdeck::AccessibilityEnabledTechnologiesKey>
        accessibilityEnabledTechnologies{};

    platform::viewdeck::Node body() const;

    // The report on the result on screen: feature domain, contents, model
    // version and prefilled answers. Built anew at every call, reading the
    // attachment files from disk.
    platform::reportdesk::RDKSEvaluation::Subject evaluationSubject() const;

private:
    double targetOpacity() const;
    platform::viewdeck::Node reportButton() const;
    platform::viewdeck::Node thumbs() const;
    platform::viewdeck::Node thumbButton(const char* title, platform::reportdesk::RDKSEvaluation::Action action) const;
    void outline(platform::viewdeck::Node& node, const platform::viewdeck::Color& color) const;
    void appeared() const;
    void tapped(platform::reportdesk::RDKSEvaluation::Action action) const;
};

}  // namespace penloom
