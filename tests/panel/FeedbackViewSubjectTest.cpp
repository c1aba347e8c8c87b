// The report the feedback strip builds: feature domain, sub-feature and
// prefilled answers per mode and host, content names, what counts as content,
// attachments, generated images, the request and the suggestions.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "panel/FeedbackView.h"
#include "platform/aidwell/AidwellSettingsProvider.h"
#include "platform/allylink/AllylinkProvider.h"
#include "tests/panel/FeedbackTestFixture.h"

namespace penloom {
namespace {

using platform::oslog::LogLevel;
using platform::reportdesk::RDKSInteraction;
using FeatureDomain = RDKSInteraction::FeatureDomain;
using IconType = RDKSInteraction::AnnotatedContent::IconType;
using Prefill = std::map<std::string, std::vector<std::string>>;

// Dereferences the view's subject as an interaction without checking it, so every test here relies
// on the views it builds yielding an interaction.
RDKSInteraction interactionOf(const FeedbackView& view) { return *view.evaluationSubject().asInteraction(); }

// Gives nullopt when the interaction has no prefilled questions at all, which compares differently
// from an empty map. Otherwise it gives a map from each question's custom key to its answers, so a
// whole set of answers can be checked with one EXPECT_EQ.
std::optional<Prefill> prefillOf(const RDKSInteraction& interaction) {
    if (!interaction.prefillQuestions) return std::nullopt;
    Prefill answers;
    // The answers are assigned into a std::map, so if two questions share a custom key, the later
    // list replaces the earlier one.
    for (const auto& [question, list] : *interaction.prefillQuestions) answers[question.customKey()] = list;
    return answers;
}

// Builds an attachment from its path, type and name, so the cases below can be written inline.
Attachment attachment(std::filesystem::path url, AttachmentType type, std::string name) {
    return Attachment(std::move(url), std::move(type), std::move(name));
}

// Keeps only the file names, in order, so one comparison checks both the order of the extra
// content and its numbering.
std::vector<std::string> extraFileNames(const RDKSInteraction& interaction) {
    std::vector<std::string> names;
    for (const auto& content : interaction.extraContent) names.push_back(content.fileName);
    return names;
}

using FeedbackSubjectTest = FeedbackTest;

// One table drives mode and host together. Rejoinda depends on the host. Every other mode ignores
// the host, and even proofread without a host still gets its sub-feature.
TEST_F(FeedbackSubjectTest, DomainSubFeatureAndContentNamesFollowTheModeAndHost) {
    struct Case {
        const char* label;
        std::optional<Mode> mode;
        std::optional<std::string> bundleId;
        FeatureDomain domain;
        std::optional<Prefill> prefill;
        const char* originalFile;
        const char* generatedName;
        const char* generatedFile;
        std::optional<IconType> originalIcon;
        std::optional<IconType> generatedIcon;
    };
    // Compose's result page is the only case whose prefill also names a model provider. The
    // expected name is the one for the provider that SetUp selects.
    const Prefill composeResult{{":sub_feature", {"Compose"}}, {":third_party_model", {"Loom Partner Labs"}}};
    // Rejoinda gets a sub-feature and icons only in the "mail-compose" and "messages" hosts. In
    // "editor" or with no host it gets neither. The no-mode case expects no prefill and the "No
    // Subject" log line.
    const std::vector<Case> cases{
        {"summary", Mode::rewrite(RewriteType::summary), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Summary"}}}, "selected_text.txt", "Summary", "summary.txt", std::nullopt, std::nullopt},
        {"key points", Mode::rewrite(RewriteType::keyPoints), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Key Points"}}}, "selected_text.txt", "Summary", "summary.txt", std::nullopt, std::nullopt},
        {"table with instructions", Mode::rewrite(RewriteType::table, "wider"), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Table"}}}, "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"open ended", Mode::rewrite(RewriteType::openEnded, "shorter"), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Open Ended"}}}, "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"magic", Mode::rewrite(RewriteType::magic), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Rewrite"}}}, "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"proofread", Mode::proofread(), std::nullopt, FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Proofread"}}}, "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"index", Mode::index(), "editor", FeatureDomain::penloom, Prefill{{":sub_feature", {"Penloom"}}},
         "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"compose prompt page", Mode::compose(CompositionMode::index("a poem")), "editor", FeatureDomain::penloom,
         Prefill{{":sub_feature", {"Compose"}}}, "selected_text.txt", "Edited Text", "edited_text.txt", std::nullopt, std::nullopt},
        {"compose result", Mode::compose(CompositionMode::confirm()), "editor", FeatureDomain::penloomCompose,
         composeResult, "selected_text.json", "Loom Partner Text", "output_text.txt", std::nullopt, std::nullopt},
        {"rejoinda in mail", Mode::rejoinda(), "mail-compose", FeatureDomain::rejoindas,
         Prefill{{":sub_feature", {"Mail Rejoinda"}}}, "mail_messages.txt", "Suggestions", "rejoinda.txt",
         IconType::mailMessage, IconType::rejoindaMailGenerated},
        {"rejoinda in messages", Mode::rejoinda(), "messages", FeatureDomain::rejoindas,
         Prefill{{":sub_feature", {"Messages Rejoinda"}}}, "mail_messages.txt", "Suggestions", "rejoinda.txt",
         IconType::singleMessage, IconType::rejoindaMessageGenerated},
        {"rejoinda elsewhere", Mode::rejoinda(), "editor", FeatureDomain::rejoindas, std::nullopt,
         "mail_messages.txt", "Suggestions", "rejoinda.txt", std::nullopt, std::nullopt},
        {"rejoinda without host", Mode::rejoinda(), std::nullopt, FeatureDomain::rejoindas, std::nullopt,
         "mail_messages.txt", "Suggestions", "rejoinda.txt", std::nullopt, std::nullopt},
        {"no mode", std::nullopt, "editor", FeatureDomain::penloom, std::nullopt, "selected_text.txt", "Edited Text",
         "edited_text.txt", std::nullopt, std::nullopt},
    };
    // Runs every case in one test, so the checks below carry c.label to show which case failed.
    for (const Case& c : cases) {
        // Logs are cleared for each case because the last check asserts that the "No Subject" line
        // is absent for every case that has a mode.
        logs_.clear();
        // Every case uses the same text and model info, so only the mode and the host differ
        // between the reports.
        const RDKSInteraction interaction = interactionOf(FeedbackView{.bundleId = c.bundleId,
                                                                       .inputString = "Original words",
                                                                       .outputString = "Better words",
                                                                       .modelInfoString = "b:1|m:2",
                                                                       .mode = c.mode});
        EXPECT_EQ(interaction.featureDomain, c.domain) << c.label;
        EXPECT_EQ(interaction.bundleId, c.bundleId) << c.label;
        EXPECT_EQ(prefillOf(interaction), c.prefill) << c.label;
        EXPECT_EQ(interaction.modelVersion, "b:1|m:2") << c.label;
        // None of these reports is expected to be marked high priority.
        EXPECT_FALSE(interaction.highPriority) << c.label;
        ASSERT_TRUE(interaction.originalContent) << c.label;
        // The original content is always shown as "Selected Text", even when its file is
        // mail_messages.txt or selected_text.json.
        EXPECT_EQ(interaction.originalContent->displayName, "Selected Text") << c.label;
        EXPECT_EQ(interaction.originalContent->fileName, c.originalFile) << c.label;
        EXPECT_EQ(interaction.originalContent->iconType, c.originalIcon) << c.label;
        ASSERT_TRUE(interaction.generatedContent) << c.label;
        EXPECT_EQ(interaction.generatedContent->displayName, c.generatedName) << c.label;
        EXPECT_EQ(interaction.generatedContent->fileName, c.generatedFile) << c.label;
        EXPECT_EQ(interaction.generatedContent->iconType, c.generatedIcon) << c.label;
        // The "No Subject" line is expected exactly when no mode is given, checked both ways by
        // comparing against !c.mode.has_value().
        EXPECT_EQ(feedbackLog("Feedback Initiated - No Subject").has_value(), !c.mode.has_value()) << c.label;
    }
}

// The provider name and the detected model language are added to the prefill only when there is a
// sub-feature to add them to.
TEST_F(FeedbackSubjectTest, ProviderAndModelLanguageJoinOnlyAReportWithASubFeature) {
    RDKSInteraction compose = interactionOf(FeedbackView{.outputString = "Draft",
                                                         .mode = Mode::compose(CompositionMode::confirm()),
                                                         .detectedModelLanguage = "fr"});
    EXPECT_EQ(prefillOf(compose), (Prefill{{":sub_feature", {"Compose"}},
                                           {":third_party_model", {"Loom Partner Labs"}},
                                           {":model_language", {"fr"}}}));

    // The provider setting is changed only after one report has been built. The next report shows
    // "otherllm", so the name follows the setting each time a subject is built.
    platform::aidwell::AidwellSettingsProvider::shared().setLLM("otherllm");
    // This view has no output and no language, yet the provider answer is still present, because
    // the compose sub-feature alone brings it in.
    compose = interactionOf(FeedbackView{.mode = Mode::compose(CompositionMode::confirm())});
    EXPECT_EQ(prefillOf(compose)->at(":third_party_model"), std::vector<std::string>{"otherllm"});

    // A rewrite gets a sub-feature and the language but no provider entry, unlike compose.
    const RDKSInteraction rewrite =
        interactionOf(FeedbackView{.mode = Mode::rewrite(RewriteType::friendly), .detectedModelLanguage = "de"});
    EXPECT_EQ(prefillOf(rewrite), (Prefill{{":sub_feature", {"Friendly"}}, {":model_language", {"de"}}}));

    // Neither view has a sub-feature: one has no mode, and the other is rejoinda in the "editor"
    // host. So "es" is dropped from the prefill, yet it is still logged as private at Info level.
    for (const FeedbackView& view : {FeedbackView{.detectedModelLanguage = "es"},
                                     FeedbackView{.bundleId = "editor", .mode = Mode::rejoinda(),
                                                  .detectedModelLanguage = "es"}}) {
        logs_.clear();
        EXPECT_EQ(prefillOf(interactionOf(view)), std::nullopt);
        EXPECT_EQ(feedbackLog("Feedback Initiated - model language: <private>"), LogLevel::Info);
    }
}

// Whitespace-only input counts as no original content. Whitespace-only output still counts as
// generated content. Only empty or absent output counts as none.
TEST_F(FeedbackSubjectTest, BlankInputIsNoContentButBlankOutputIs) {
    struct Case {
        std::optional<std::string> input;
        std::optional<std::string> output;
        bool hasOriginal;
        bool hasGenerated;
    };
    // In the second case, a non-breaking space plus a line separator is treated as blank input, so
    // Unicode whitespace counts as blank, not just ASCII. In the third case, "  keep me \n" shows
    // that kept input is not trimmed.
    for (const Case& c : {Case{" \n\t", "  ", false, true}, Case{"\u00a0\u2028", "", false, false},
                          Case{"  keep me \n", std::nullopt, true, false}, Case{std::nullopt, "x", false, true}}) {
        // Proofread is used throughout so the mode adds nothing that depends on the text.
        const RDKSInteraction interaction =
            interactionOf(FeedbackView{.inputString = c.input, .outputString = c.output, .mode = Mode::proofread()});
        // ASSERT stops the loop before the payload checks dereference content that is missing.
        ASSERT_EQ(interaction.originalContent.has_value(), c.hasOriginal) << c.input.value_or("(none)");
        ASSERT_EQ(interaction.generatedContent.has_value(), c.hasGenerated) << c.output.value_or("(none)");
        if (c.hasOriginal) {
            // Both the payload and the description keep the input exactly as given, including its
            // leading and trailing whitespace.
            EXPECT_EQ(*interaction.originalContent->payload.asText(), *c.input);
            EXPECT_EQ(interaction.originalContent->description, *c.input);
        }
        if (c.hasGenerated) {
            EXPECT_EQ(*interaction.generatedContent->payload.asText(), *c.output);
        }
    }
}

// The extra content must come in this order: the request, then the attachments, then the generated
// images, then the suggestions.
TEST_F(FeedbackSubjectTest, ExtraContentInOrderWithNumberedNames) {
    const auto pdf = writeFile("Quarterly report.pdf", "%PDF-1.7");
    const auto jpeg = writeFile("beach.jpeg", std::string("\xff\xd8\xff\x00", 4));
    // A file with no extension, which gives the unextended name "attachment3" below.
    const auto plain = writeFile("notes", "plain notes");
    const RDKSInteraction interaction = interactionOf(FeedbackView{
        .promptString = "",
        .outputString = "Draft",
        .attachments = {attachment(pdf, AttachmentType::file(), "Quarterly report"),
                        attachment(jpeg, AttachmentType::photo("library-7"), "beach"),
                        attachment(plain, AttachmentType::file(), "notes")},
        .refinements = {"Make it shorter", "Add a greeting"},
        .generatedImages = {{1, 2}, {3}},
        .mode = Mode::compose(CompositionMode::confirm())});

    // Attachments and images are numbered from 1 when there are more than one of them. Each
    // attachment's extension comes from its file path, not from the name it was given.
    EXPECT_EQ(extraFileNames(interaction),
              (std::vector<std::string>{"request.txt", "attachment1.pdf", "attachment2.jpeg", "attachment3",
                                        "output_image1.png", "output_image2.png", "suggestions.txt"}));
    const auto& extra = interaction.extraContent;
    EXPECT_EQ(*extra[0].payload.asText(), "");
    EXPECT_EQ(extra[0].displayName, "Request");
    // Even a PDF's bytes are carried as an image payload. Its description is the file name on
    // disk, not the attachment's name "Quarterly report".
    EXPECT_EQ(*extra[1].payload.asImage(), (std::vector<std::uint8_t>{'%', 'P', 'D', 'F', '-', '1', '.', '7'}));
    EXPECT_EQ(extra[1].description, "Quarterly report.pdf");
    EXPECT_EQ(extra[1].displayName, "Attachment");
    // A photo attachment gets an empty description, unlike the file attachment before it.
    EXPECT_EQ(extra[2].description, "");
    EXPECT_EQ(extra[2].payload.asImage()->size(), 4u);
    EXPECT_EQ(*extra[4].payload.asImage(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(extra[4].displayName, "Loom Partner Image");
    // The refinements are joined with a single newline, with no trailing one, for both the payload
    // and the description.
    EXPECT_EQ(*extra[6].payload.asText(), "Make it shorter\nAdd a greeting");
    EXPECT_EQ(extra[6].description, "Make it shorter\nAdd a greeting");
    EXPECT_EQ(extra[6].displayName, "Loom Partner Suggestions");
    // Compose gives no icon to any extra content.
    for (const auto& content : extra) EXPECT_EQ(content.iconType, std::nullopt);
}

// A single attachment or image is not numbered. An attachment that cannot be read is left out, but
// the others keep the numbers they would have had.
TEST_F(FeedbackSubjectTest, SingleItemsAreUnnumberedAndUnreadableAttachmentsKeepTheirPosition) {
    const auto pdf = writeFile("contract.pdf", "pdf");
    RDKSInteraction interaction = interactionOf(FeedbackView{
        .attachments = {attachment(pdf, AttachmentType::file(), "contract")}, .generatedImages = {{9}}});
    // Nothing else is set here, so the list holds just these two entries.
    EXPECT_EQ(extraFileNames(interaction), (std::vector<std::string>{"attachment.pdf", "output_image.png"}));

    const auto first = writeFile("one.jpeg", "1");
    const auto third = writeFile("three.png", "3");
    const auto pipe = directory() / "pipe.txt";
    // Creates a named pipe in the test directory. With the missing path and the directory itself,
    // this gives three kinds of path that are expected to be reported as unreadable.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& unreadable : {directory() / "missing.txt", pipe, directory()}) {
        logs_.clear();
        // The unreadable entry sits in the middle, so skipping it must leave the numbers 1 and 3,
        // not 1 and 2.
        interaction = interactionOf(FeedbackView{.attachments = {attachment(first, AttachmentType::photo("a"), "one"),
                                                                 attachment(unreadable, AttachmentType::file(), "two"),
                                                                 attachment(third, AttachmentType::photo("c"), "three")}});
        EXPECT_EQ(extraFileNames(interaction), (std::vector<std::string>{"attachment1.jpeg", "attachment3.png"}))
            << unreadable;
        // Each skipped attachment logs an Error with its path kept private.
        EXPECT_EQ(feedbackLog("Feedback Initiated - ERROR: Unable to get data from attachment: <private>"),
                  LogLevel::Error);
    }
}

// With no provider display name, the provider-based names keep their leading space, e.g. " Text",
// " Image" and " Suggestions".
TEST_F(FeedbackSubjectTest, WithoutAProviderItsNamesAreEmpty) {
    platform::allylink::AllylinkProvider::setDefaultModelDisplayName(std::nullopt);
    const RDKSInteraction interaction = interactionOf(FeedbackView{.outputString = "Draft",
                                                                   .refinements = {"Shorter"},
                                                                   .generatedImages = {{1}},
                                                                   .mode = Mode::compose(CompositionMode::confirm())});
    EXPECT_EQ(interaction.generatedContent->displayName, " Text");
    EXPECT_EQ(interaction.extraContent[0].displayName, " Image");
    EXPECT_EQ(interaction.extraContent[1].displayName, " Suggestions");
}

// Every piece of user text and the model info must appear in the logs only as "<private>".
TEST_F(FeedbackSubjectTest, UserTextIsLoggedOnlyAsPrivate) {
    interactionOf(FeedbackView{.inputString = "secret in",
                               .outputString = "secret out",
                               .modelInfoString = "b:1|m:2",
                               .refinements = {"secret idea"},
                               .mode = Mode::rewrite(RewriteType::concise)});
    EXPECT_EQ(feedbackLog("Feedback Initiated - originalContent: <private>"), LogLevel::Info);
    EXPECT_EQ(feedbackLog("Feedback Initiated - generatedContent: <private>"), LogLevel::Info);
    EXPECT_EQ(feedbackLog("Feedback Initiated - refinementsContent: <private>"), LogLevel::Info);
    EXPECT_EQ(feedbackLog("Feedback Initiated - modelInfoString: <private>"), LogLevel::Info);
    // Each input string contains "secret", so this search over every captured line catches any
    // text that leaked into the logs.
    for (const std::string& line : logs_.messages()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

}  // namespace
}  // namespace penloom
