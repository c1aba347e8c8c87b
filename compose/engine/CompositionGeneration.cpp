// Generation into the host: one turn streamed or collected, the streamed
// body sent to the host chunk by chunk, and the answer applied as the shown
// draft, in the model and in the host.
#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "compose/engine/BodyChunkStream.h"
#include "compose/engine/CharacterCount.h"
#include "compose/engine/ComposeSanitizers.h"
#include "compose/engine/CompositionModel.h"
#include "compose/engine/ResultFormatting.h"
#include "compose/engine/SlotParser.h"
#include "compose/engine/WordCount.h"
#include "platform/basalis/PlainValue.h"
#include "platform/cuesmith/ChatMessagesPrompt.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/pictread/MXImageSource.h"
#include "platform/uniformtype/UTType.h"
#include "service/FeatureFlags.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;
namespace host = platform::penloom_host;
namespace pictread = platform::pictread;
namespace streamweave = platform::streamweave;

namespace {

constexpr std::size_t kMinimumChunkLength = 600;
// The escaped line break inside the answer's JSON text.
constexpr const char* kLineEndMarker = "\\n";
// The end of a Markdown table row in the escaped answer text.
constexpr const char* kTableRowPattern = R"(\| (?:.*)(?:. )\|\\n)";
constexpr double kDefaultImageSide = 200;

bool isEnabled(Penloom::Case feature) { return platform::flagbook::isFeatureEnabled(Penloom(feature)); }

std::string describedMetadata(const streamweave::PromptCompletion& completion) {
    return basalis::PlainValue(completion.metadata).description();
}

// The image as an attachment of its own pixel size (one pixel a point), or
// of the default size when the header does not give both sides.
basalis::AttributedString imageAttachment(const CompositionModel::ImageData& data) {
    const auto source = pictread::MXImageSourceCreateWithData(data);
    const std::string type = pictread::MXImageSourceGetType(source).value_or(platform::uniformtype::UTType::image().identifier());
    double width = kDefaultImageSide;
    double height = kDefaultImageSide;
    if (const auto properties = pictread::MXImageSourceCopyPropertiesAtIndex(source, 0)) {
        const auto pixelWidth = properties->find(pictread::kMXImagePropertyPixelWidth);
        const auto pixelHeight = properties->find(pictread::kMXImagePropertyPixelHeight);
        if (pixelWidth != properties->end() && pixelHeight != properties->end()) {
            width = pixelWidth->second;
            height = pixelHeight->second;
        }
    }
    auto image = std::make_shared<basalis::Image>();
    image->width = width;
    image->height = height;
    for (const auto& known : {platform::uniformtype::UTType::png(), platform::uniformtype::UTType::jpeg()}) {
        if (known.identifier() == type) image->contentType = known.preferredMIMEType().value_or("");
    }
    image->data = data;
    basalis::Attributes attributes;
    attributes.attachment = basalis::TextAttachment{std::move(image)};
    return basalis::AttributedString(std::u16string(1, u'\uFFFC'), attributes);
}

// Sends the finished text once the host has ended its placeholder, to the
// session and context the turn began with, if the host is still edited inline.
// Made outside the coroutine: g++ 12 mishandles lambdas made inside one.
host::PLActionBlock finalTextSender(std::weak_ptr<CompositionModel> weakModel, CompositionSession kept,
                                    basalis::AttributedString result) {
    return [weakModel = std::move(weakModel), plSession = kept.plSession, context = kept.plContext,
            result = std::move(result)] {
        auto model = weakModel.lock();
        if (!model) return;
        if (auto current = model->inlineEditingDelegate()) {
            current->compositionSession(plSession, result, context->range(), context, true);
        }
    };
}

}  // namespace

asio::awaitable<CompletionContents> CompositionModel::generate(std::shared_ptr<DraftbenchSession> dbsSession,
                                                               std::string prompt) {
    auto self = shared_from_this();
    const streamweave::SamplingParameters parameters;
    const auto promptSanitizer = composePromptSanitizer();
    const auto responseSanitizer = composeResponseSanitizer();
    const platform::cuesmith::ChatMessagesPrompt query{{platform::cuesmith::User({std::move(prompt)})}};
    const bool streamable = session.get() && session.get()->plContext->range().length > 0;

    if (isEnabled(Penloom::Velloran_Streaming) && streamable) {
        auto handler =
            dbsSession->complete<ResponseContent>(parameters, promptSanitizer, responseSanitizer, std::nullopt, query);
        // The generation has decoded the answer already: it is not parsed again.
        platform::draftbench::GeneratedContent<ResponseContent> generated;
        if (inlineEditingDelegate()) {
            generated = co_await streamResponse(std::move(handler));
            viewServiceLogger().notice("Finished collecting completion for streaming");
            viewServiceLogger().debug("metadata: %s", describedMetadata(generated.completion));
        } else {
            generated = co_await handler.content();
        }
        CompletionContents contents = co_await extractContent(std::move(generated));
        co_return contents;
    }
    auto stream = dbsSession->complete<ResponseContent>(parameters, promptSanitizer, responseSanitizer, query);
    streamweave::PromptCompletion completion = co_await stream.events().collect();
    viewServiceLogger().notice("Finished collecting token stream");
    viewServiceLogger().debug("metadata: %s", describedMetadata(completion));
    CompletionContents contents = co_await extractContent(std::move(completion));
    co_return contents;
}

// GCC 12 inlines asio's frame allocator into these coroutines' ramps and then
// takes the frame's own operator delete, which hands the block back to the
// same allocator, for a mismatched pair. The pair does match; only these
// definitions are exempt from the check.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
asio::awaitable<platform::draftbench::GeneratedContent<ResponseContent>> CompositionModel::streamResponse(
    platform::draftbench::TokenStreamHandler<ResponseContent> handler) {
    auto self = shared_from_this();
    auto fields = handler.stream({"body"});
    if (!fields.empty() && session.get()) {
        const Session kept = *session.get();
        auto chunksMade = std::make_shared<std::atomic<std::size_t>>(0);
        auto chunks = makeBodyChunkStream(std::move(fields.front()), std::make_shared<std::atomic<bool>>(false),
                                          kMinimumChunkLength, kLineEndMarker, kTableRowPattern, chunksMade);
        StreamedResult streamed;
        // The escaped body text so far: the chunks joined.
        std::string escaped;
        bool first = true;
        std::size_t received = 0;
        for (;;) {
            std::optional<std::string> chunk;
            std::exception_ptr failure;
            try {
                chunk = co_await chunks.next();
            } catch (...) {
                failure = std::current_exception();
            }
            // Ended or replaced meanwhile: the host is not sent text for an
            // ended session, and the rest of the answer is not read. Ending
            // the session stops the model too, which then fails the stream:
            // that failure is the end's, not an error to show.
            if (!isSession(kept.plSession)) throw CompositionError::reverted();
            if (failure) std::rethrow_exception(failure);
            if (!chunk) break;
            ++received;
            escaped += *chunk;
            if (escaped.empty()) continue;
            // Each chunk holds all the text so far: one that a newer chunk has
            // already overtaken is not worth formatting and sending, so a
            // model that writes faster than the host is updated costs no
            // more than the updates the host can show.
            if (chunksMade->load() > received) continue;
            const bool editsInline = isForEditableContent.get() && wantsInlineEditing.get();
            if (first && editsInline) {
                if (auto host = delegate.get().lock();
                    host && host->respondsToSelector(host::kEndTextPlaceholderAndWillInsertText)) {
                    host->endTextPlaceholderAndWillInsertText(true, [] {});
                }
            }
            const basalis::AttributedString& text = attributedResult(escaped, streamed);
            if (editsInline) {
                if (auto host = delegate.get().lock()) {
                    host->compositionSession(kept.plSession, text, kept.plContext->range(), kept.plContext, false);
                }
            }
            first = false;
        }
        streamedRendering_ = std::make_shared<StreamedResult>(std::move(streamed));
    }
    auto generated = co_await handler.finalize();
    co_return generated;
}

asio::awaitable<void> CompositionModel::handleResponse(ResponseContent response, std::vector<ImageData> images,
                                                       std::optional<std::string> noticeText, bool isUndo,
                                                       std::optional<basalis::AttributedString> originalText) {
    if (!session.get()) throw CompositionError::generic("no session");
    const std::shared_ptr<host::PLSession> plSession = session.get()->plSession;
    auto self = shared_from_this();
    std::optional<basalis::AttributedString> rendered = std::move(originalText);
    const bool showsOriginal = rendered.has_value();
    if (!showsOriginal) {
        basalis::AttributedString made = co_await renderedBody(response.body);
        rendered = std::move(made);
        // Ended or replaced while the text was rendered: the run is over.
        if (!isSession(plSession)) throw CompositionError::reverted();
    }
    const Session kept = *session.get();
    compositionModelLogger().notice("Query successful. Response length %ld.",
                                    static_cast<long>(characterCount(response.body)));
    compositionModelLogger().notice("Model generated %ld images.", static_cast<long>(images.size()));
    notice.set(std::move(noticeText));

    basalis::AttributedString result = std::move(*rendered);
    for (const ImageData& image : images) {
        result.append(basalis::AttributedString(std::string_view("\n")));
        result.append(imageAttachment(image));
    }

    if (wantsInlineEditing.get()) {
        const int words = enumeratedWordCount(result.string());
        if (words != selectedWordCount.get()) selectedWordCount.set(words);
        updateAllWordCount();
    }
    nonInlineSupportResponse.set(result);

    compositionModelLogger().notice("Updating Last Response");
    if (session.get()) {
        session.modify([&](std::optional<Session>& record) {
            record->lastResponse = basalis::AttributedString(std::string_view(response.body));
        });
    }

    const std::size_t index = activeGeneratedResponseIndex.get();
    if (isUndo) {
        const std::size_t previous = index > 0 ? index - 1 : 0;
        if (previous != index) activeGeneratedResponseIndex.set(previous);
    } else {
        activeGeneratedResponseIndex.set(index + 1);
        if (index + 1 >= 2 && !hasGeneratedResponseDrafts.get()) hasGeneratedResponseDrafts.set(true);
    }

    compositionModelLogger().notice("Updating Refinement action with %ld refinement(s)",
                                    static_cast<long>(response.refinements.size()));
    refinements.set(response.refinements);

    if (allowedResultOptions.get().rawValue == host::NSPenloomResultOptions::kPlainText) {
        result = basalis::AttributedString(result.string());
    }

    compositionModelLogger().notice("Finishing DBS session");
    if (auto host = inlineEditingDelegate(); host && host->respondsToSelector(host::kEndTextPlaceholderAndWillInsertText)) {
        host->endTextPlaceholderAndWillInsertText(true, finalTextSender(weak_from_this(), kept, result));
    }

    showingOriginal.set(showsOriginal);

    if (isEnabled(Penloom::Velloran_SlotFill)) {
        const std::string plain = result.plainString();
        std::vector<std::string> names = SlotParser::matchSlots(plain);
        std::string listed;
        for (const auto& name : names) listed += (listed.empty() ? "" : ", ") + name;
        viewServiceLogger().notice("found slots in output: %{sensitive}s", "[" + listed + "]");
        std::vector<Slot> found;
        for (const auto& name : names) {
            Slot slot;
            slot.name = name;
            found.push_back(std::move(slot));
        }
        slots.set(std::move(found));
        if (!names.empty()) requestSlotQueries(std::move(names), plain);
    }

    education->setDidShowEducation(true);
    resultAttributedString.set(std::move(result));
    co_return;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace penloom
