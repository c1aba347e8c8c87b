// The report the feedback strip hands to the feedback service: which feature
// the result belongs to, its contents under the names the service files them
// by, and the answers given in advance to the form's questions.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "panel/FeedbackView.h"
#include "platform/aidwell/AidwellSettingsProvider.h"
#include "platform/basalis/LocalizedString.h"
#include "platform/reportdesk/RDKSForm.h"
#include "platform/reportdesk/RDKSInteraction.h"
#include "service/Loggers.h"
#include "service/PartnerLLM.h"

namespace penloom {

using platform::basalis::localized;
using platform::basalis::localizedFormat;
using platform::reportdesk::RDKSEvaluation;
using platform::reportdesk::RDKSForm;
using platform::reportdesk::RDKSInteraction;

namespace {

using AnnotatedContent = RDKSInteraction::AnnotatedContent;
using Content = RDKSInteraction::Content;
using FeatureDomain = RDKSInteraction::FeatureDomain;
using IconType = AnnotatedContent::IconType;

// Bundle identifiers (executable names on this platform) of the platform's
// messaging and mail applications.
const std::set<std::string, std::less<>>& messagesHostIdentifiers() {
    static const std::set<std::string, std::less<>> identifiers{"messages", "messages-viewservice"};
    return identifiers;
}

const std::set<std::string, std::less<>>& mailHostIdentifiers() {
    static const std::set<std::string, std::less<>> identifiers{"mail", "mail-compose", "mail-viewservice",
                                                                 "mail-quicklook"};
    return identifiers;
}

// The external provider's model name, asked of the partner service at most
// once per report and only when a content name needs it.
class PartnerName {
public:
    // The partner service is asked on the first name that needs it. A compose report may need the
    // name for the text, images and suggestions, and the cached value serves all of them.
    const std::string& get() {
        if (!name_) name_ = partnerLLMDisplayName();
        return *name_;
    }

private:
    std::optional<std::string> name_;
};

// Display names and file names under which the service files the original and generated contents.
struct ContentNames {
    std::string originalDisplayName;
    std::string originalFileName;
    std::string generatedDisplayName;
    std::string generatedFileName;
};

// The rewrite types that turn the text into a different form rather than edit it.
bool isTransform(RewriteType type) {
    return type == RewriteType::summary || type == RewriteType::keyPoints || type == RewriteType::list ||
           type == RewriteType::table;
}

bool isComposeResult(const std::optional<Mode>& mode) {
    // Only the compose confirm page counts as a result; other compose pages get the default names
    // and the plain domain.
    const CompositionMode* page = mode ? mode->asCompose() : nullptr;
    return page && page->kind() == CompositionMode::Case::confirm;
}

ContentNames contentNames(const std::optional<Mode>& mode, PartnerName& partner) {
    // Checks run in order. A transform without open-ended instructions gets summary names; a
    // compose result gets a JSON original and the partner-named text; a rejoinda gets mail-message
    // names. For example, a summary with openEndedInstructions set falls through to
    // edited_text.txt, and no mode at all gets the same defaults.
    if (mode) {
        if (const Mode::Rewrite* rewrite = mode->asRewrite();
            rewrite && isTransform(rewrite->type) && !rewrite->openEndedInstructions) {
            return {localized("Selected Text"), "selected_text.txt", localized("Summary"), "summary.txt"};
        }
        if (isComposeResult(mode)) {
            return {localized("Selected Text"), "selected_text.json", localizedFormat("%@ Text", partner.get()),
                    "output_text.txt"};
        }
        if (mode->kind() == Mode::Case::rejoinda) {
            return {localized("Selected Text"), "mail_messages.txt", localized("Suggestions"), "rejoinda.txt"};
        }
    }
    return {localized("Selected Text"), "selected_text.txt", localized("Edited Text"), "edited_text.txt"};
}

FeatureDomain featureDomain(const std::optional<Mode>& mode) {
    // Rejoinda is checked first, then a compose result; every other mode, and no mode, is filed
    // under the tools' own domain.
    if (mode && mode->kind() == Mode::Case::rejoinda) return FeatureDomain::rejoindas;
    if (isComposeResult(mode)) return FeatureDomain::penloomCompose;
    return FeatureDomain::penloom;
}

std::string_view rewriteTitle(RewriteType type) {
    switch (type) {
    case RewriteType::magic: return "Rewrite";
    case RewriteType::proofread: return "Proofread";
    case RewriteType::concise: return "Concise";
    case RewriteType::friendly: return "Friendly";
    case RewriteType::professional: return "Professional";
    case RewriteType::openEnded: return "Open Ended";
    case RewriteType::summary: return "Summary";
    case RewriteType::keyPoints: return "Key Points";
    case RewriteType::list: return "List";
    case RewriteType::table: return "Table";
    }
    // Reached only for a type outside the listed cases.
    return {};
}

// The sub-feature the service files a report of the tools' own domains under.
std::string featureTitle(const Mode& mode) {
    // Rejoinda gets an empty title here; its sub-feature name comes from the host in subFeature
    // instead.
    switch (mode.kind()) {
    case Mode::Case::rewrite: return std::string(rewriteTitle(mode.asRewrite()->type));
    case Mode::Case::compose: return "Compose";
    case Mode::Case::index: return "Penloom";
    case Mode::Case::proofread: return "Proofread";
    case Mode::Case::rejoinda: break;
    }
    return {};
}

struct SubFeature {
    std::optional<std::string> name;
    std::optional<IconType> originalIcon;
    std::optional<IconType> generatedIcon;
};

SubFeature subFeature(const std::optional<Mode>& mode, FeatureDomain domain, const std::optional<std::string>& bundleId) {
    if (!mode) {
        feedbackLogger().error("Feedback Initiated - No Subject");
        return {};
    }
    // Every non-rejoinda domain is named after the feature and carries no icons.
    if (domain != FeatureDomain::rejoindas) return {featureTitle(*mode), std::nullopt, std::nullopt};
    // A rejoinda from an unknown or missing host gets no sub-feature, and the report then gets no
    // prefilled answers at all.
    if (!bundleId) return {};
    if (messagesHostIdentifiers().contains(*bundleId)) {
        return {"Messages Rejoinda", IconType::singleMessage, IconType::rejoindaMessageGenerated};
    }
    if (mailHostIdentifiers().contains(*bundleId)) {
        return {"Mail Rejoinda", IconType::mailMessage, IconType::rejoindaMailGenerated};
    }
    return {};
}

// Empty after trimming white space and line breaks at both ends.
bool isBlank(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    // U8_NEXT advances i and yields a negative code point for an ill-formed sequence, which counts
    // as not blank. An empty string is blank, and so is " \n".
    for (std::int64_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

// The whole file, or nothing when it cannot be read. Only regular files are
// read: a pipe or a device would block the main thread or never end.
std::optional<std::vector<std::uint8_t>> readRegularFile(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO with no writer, before fstat
    // can reject it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> data;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::vector<std::uint8_t> bytes;
        // Reserving by size is only a hint. The loop reads until read returns 0, so a file that
        // grows or shrinks meanwhile is still read whole.
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        std::uint8_t buffer[64 * 1024];
        for (;;) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count == 0) {
                data = std::move(bytes);
                break;
            }
            // On a read error the partly read bytes are dropped and the result stays empty.
            if (count < 0) break;
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
    }
    ::close(fd);
    return data;
}

std::string providerName() {
    using platform::aidwell::AidwellSettingsProvider;
    std::string provider = AidwellSettingsProvider::shared().llm();
    // The default provider's raw value is shown under the company name; any other value is passed
    // through unchanged.
    if (provider == AidwellSettingsProvider::kDefaultProviderRawValue) {
        return std::string(AidwellSettingsProvider::kDefaultProviderCompanyName);
    }
    return provider;
}

std::string numbered(std::string base, std::size_t position, std::size_t count) {
    // A number is added only when there are several. Count 1 gives "attachment", and position 2 of
    // 3 gives "attachment2".
    if (count > 1) base += std::to_string(position);
    return base;
}

}  // namespace

RDKSEvaluation::Subject FeedbackView::evaluationSubject() const {
    PartnerName partner;
    // One PartnerName is shared by all names in this report, so the partner service is asked at
    // most once.
    const ContentNames names = contentNames(mode, partner);
    const FeatureDomain domain = featureDomain(mode);
    const SubFeature sub = subFeature(mode, domain, bundleId);

    std::optional<AnnotatedContent> originalContent;
    // Input that is only white space is left out, while output is left out only when it is empty.
    if (inputString && !isBlank(*inputString)) {
        originalContent = AnnotatedContent{Content::text(*inputString), names.originalDisplayName, *inputString,
                                           names.originalFileName, sub.originalIcon};
        feedbackLogger().info("Feedback Initiated - originalContent: %{sensitive}s", *inputString);
    }
    std::optional<AnnotatedContent> generatedContent;
    if (outputString && !outputString->empty()) {
        generatedContent = AnnotatedContent{Content::text(*outputString), names.generatedDisplayName, *outputString,
                                            names.generatedFileName, sub.generatedIcon};
        feedbackLogger().info("Feedback Initiated - generatedContent: %{sensitive}s", *outputString);
    }

    std::vector<AnnotatedContent> extraContent;
    // A request is added whenever one is present, even an empty one.
    if (promptString) {
        extraContent.push_back(
            AnnotatedContent{Content::text(*promptString), localized("Request"), *promptString, "request.txt"});
    }
    // Unreadable attachments are skipped, but names keep the original position and count. If the
    // second of three fails, attachment1 and attachment3 remain.
    for (std::size_t index = 0; index < attachments.size(); ++index) {
        const Attachment& attachment = attachments[index];
        std::optional<std::vector<std::uint8_t>> data = readRegularFile(attachment.url);
        if (!data) {
            feedbackLogger().error("Feedback Initiated - ERROR: Unable to get data from attachment: %{sensitive}s",
                                   attachment.name);
            continue;
        }
        std::string fileName = numbered("attachment", index + 1, attachments.size());
        const std::string extension = attachment.url.extension().string();
        // An extension of just "." (size 1) is not appended.
        if (extension.size() > 1) fileName += extension;
        // Only file attachments carry their file name as the description; other attachments get an
        // empty one.
        const std::string description = attachment.type.isFile() ? attachment.url.filename().string() : std::string();
        extraContent.push_back(
            AnnotatedContent{Content::image(std::move(*data)), localized("Attachment"), description, fileName});
    }
    for (std::size_t index = 0; index < generatedImages.size(); ++index) {
        // The images are named output_image.png for one image, or output_image1.png,
        // output_image2.png and so on for several.
        extraContent.push_back(AnnotatedContent{Content::image(generatedImages[index]),
                                                localizedFormat("%@ Image", partner.get()), "",
                                                numbered("output_image", index + 1, generatedImages.size()) + ".png"});
    }
    if (!refinements.empty()) {
        // The suggestions are joined one per line into a single text entry.
        std::string joined;
        for (std::size_t index = 0; index < refinements.size(); ++index) {
            if (index > 0) joined += '\n';
            joined += refinements[index];
        }
        extraContent.push_back(AnnotatedContent{Content::text(joined), localizedFormat("%@ Suggestions", partner.get()),
                                                joined, "suggestions.txt"});
        feedbackLogger().info("Feedback Initiated - refinementsContent: %{sensitive}s", joined);
    }

    RDKSInteraction interaction{
        .featureDomain = domain,
        .bundleId = bundleId,
        .prefillQuestions = std::nullopt,
        .originalContent = std::move(originalContent),
        .generatedContent = std::move(generatedContent),
        .extraContent = std::move(extraContent),
        .modelVersion = modelInfoString,
        .highPriority = false,
    };

    // Prefilled answers exist only when a sub-feature name was found. A compose report also
    // answers which third-party model produced it.
    if (sub.name) {
        interaction.prefillQuestions = RDKSInteraction::PrefillQuestions{{RDKSForm::Question::custom(":sub_feature"), {*sub.name}}};
        feedbackLogger().info("Feedback Initiated - Subject: %s", *sub.name);
        if (domain == FeatureDomain::penloomCompose) {
            const std::string provider = providerName();
            (*interaction.prefillQuestions)[RDKSForm::Question::custom(":third_party_model")].push_back(provider);
            feedbackLogger().info("Feedback Initiated - Model: %s", provider);
        }
    }
    if (detectedModelLanguage) {
        // The model language is prefilled only when other answers already exist; otherwise it is
        // only logged.
        if (interaction.prefillQuestions) {
            (*interaction.prefillQuestions)[RDKSForm::Question::custom(":model_language")].push_back(
                *detectedModelLanguage);
        }
        feedbackLogger().info("Feedback Initiated - model language: %s", *detectedModelLanguage);
    }
    feedbackLogger().info("Feedback Initiated - modelInfoString: %{private}s", modelInfoString.value_or(""));

    return RDKSEvaluation::Subject::interaction(std::move(interaction));
}

}  // namespace penloom
