// One interaction with a model feature as the feedback service receives it:
// which feature, which host application, what went in and what came out, the
// model's version and the answers given in advance to the form's questions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/basalis/Error.h"
#include "platform/reportdesk/RDKSForm.h"

namespace penloom::platform::reportdesk {

struct RDKSInteraction {
    enum class FeatureDomain { penloom, penloomCompose, rejoindas };

    // What a piece of content carries: text, or encoded bytes (an image, or any
    // file sent as one).
    class Content {
    public:
        static Content text(std::string text) { return Content(std::move(text)); }
        static Content image(std::vector<std::uint8_t> data) { return Content(std::move(data)); }
        const std::string* asText() const { return std::get_if<std::string>(&value_); }
        const std::vector<std::uint8_t>* asImage() const { return std::get_if<std::vector<std::uint8_t>>(&value_); }
        bool operator==(const Content&) const = default;

    private:
        explicit Content(std::variant<std::string, std::vector<std::uint8_t>> value) : value_(std::move(value)) {}
        std::variant<std::string, std::vector<std::uint8_t>> value_;
    };

    // A piece of content with what the form shows and attaches for it.
    struct AnnotatedContent {
        enum class IconType { singleMessage, rejoindaMessageGenerated, mailMessage, rejoindaMailGenerated };

        Content payload = Content::text({});
        std::string displayName{};
        std::string description{};
        std::string fileName{};
        std::optional<IconType> iconType{};
        bool operator==(const AnnotatedContent&) const = default;
    };

    using PrefillQuestions = std::map<RDKSForm::Question, std::vector<std::string>>;

    FeatureDomain featureDomain = FeatureDomain::penloom;
    std::optional<std::string> bundleId{};
    std::optional<PrefillQuestions> prefillQuestions{};
    std::optional<AnnotatedContent> originalContent{};
    std::optional<AnnotatedContent> generatedContent{};
    std::vector<AnnotatedContent> extraContent{};
    std::optional<std::string> modelVersion{};
    bool highPriority = false;

    // Tells the service that the interaction was shown to the person, who may
    // now report on it. The completion runs on the main loop at a later turn,
    // with the error when the service refused.
    void presented(std::function<void(std::optional<basalis::Error>)> completion) const;

    bool operator==(const RDKSInteraction&) const = default;
};

}  // namespace penloom::platform::reportdesk
