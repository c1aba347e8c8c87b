// Taking a finished composition turn apart into its completion contents.
#include "compose/engine/CompletionContents.h"

#include <utility>
#include <variant>

#include <nlohmann/json.hpp>
#include <unicode/ustring.h>

#include "compose/engine/CharacterCount.h"
#include "compose/engine/CompositionModel.h"
#include "platform/dispatch/TaskGroup.h"
#include "platform/oslog/LogStore.h"
#include "service/Loggers.h"

namespace penloom {

namespace basalis = platform::basalis;
using platform::streamweave::PromptCompletion;

namespace {

// The messages of a list of string dictionaries, run together; none when the
// value is anything else.
std::optional<std::string> noticeOf(const basalis::PlainDictionary& metadata) {
    // Every entry must be a dictionary whose fields are all text, even fields other than the
    // message; one entry or field of another kind drops the whole notice. For example, [{message:
    // "a"}, {message: "b"}] gives "ab".
    const basalis::PlainValue* value = basalis::find(metadata, PromptCompletion::kNoticesKey);
    if (!value || !value->list()) return std::nullopt;
    std::string notice;
    for (const auto& entry : *value->list()) {
        const auto* dictionary = entry.dictionary();
        if (!dictionary) return std::nullopt;
        for (const auto& [key, field] : *dictionary) {
            if (!field.text()) return std::nullopt;
        }
        // An entry without a message is still accepted and adds nothing, so an empty list, or one
        // with no messages, gives an empty string rather than none.
        if (const auto* message = basalis::find(*dictionary, PromptCompletion::kNoticeMessageKey)) {
            notice += *message->text();
        }
    }
    return notice;
}

std::string describe(const std::vector<PromptCompletion::Candidate>& candidates) {
    nlohmann::json description = nlohmann::json::array();
    for (const auto& candidate : candidates) {
        nlohmann::json segments = nlohmann::json::array();
        for (const auto& segment : candidate.segments) {
            if (const auto* text = std::get_if<PromptCompletion::TextContent>(&segment.content)) {
                // Only text segments are written out; an image segment shows as a null entry, so
                // the log shows where images sit without their bytes.
                segments.push_back({{"text", text->value}});
            } else {
                segments.push_back({{"image", nullptr}});
            }
        }
        description.push_back({{"segments", std::move(segments)}});
    }
    // The replace handler writes U+FFFD for ill-formed UTF-8 instead of letting dump throw, so
    // logging cannot fail a turn.
    return description.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool isValidUtf8(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // With a null target and zero capacity this only measures the text. Well-formed input ends
    // with the overflow status or a warning, and ill-formed input ends with an error status.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    return status == U_ZERO_ERROR || status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING;
}

// Both forms of extractContent: the answer is decoded from the completion's
// text unless the generation decoded it already.
asio::awaitable<CompletionContents> contentsOf(PromptCompletion completion, std::optional<ResponseContent> decoded) {
    // Only the first candidate is taken apart; the others appear only in the log.
    if (completion.candidates.empty()) throw CompositionError::generic("model returned no candidates");
    const PromptCompletion::Candidate& candidate = completion.candidates.front();
    // The notice is read before the segments, so a completion with no usable notices still yields
    // its answer, with the notice set to none.
    std::optional<std::string> notice = noticeOf(completion.metadata);
    // The description holds the person's text: it is made only where the log keeps private values.
    viewServiceLogger().notice("%ld candidate(s): %{sensitive}s", static_cast<long>(completion.candidates.size()),
                               platform::oslog::LogStore::privateDataEnabled() ? describe(completion.candidates)
                                                                               : std::string());

    std::string text;
    std::vector<PromptCompletion::ImageContent> imageSegments;
    for (const auto& segment : candidate.segments) {
        // Text segments are joined in order into one string, which is then the JSON of the answer.
        if (const auto* part = std::get_if<PromptCompletion::TextContent>(&segment.content)) {
            text += part->value;
        } else if (const auto* image = std::get_if<PromptCompletion::ImageContent>(&segment.content)) {
            imageSegments.push_back(*image);
        }
    }

    platform::dispatch::TaskGroup<CompositionModel::ImageData> decoding;
    for (const auto& image : imageSegments) {
        // The segment is captured by copy, so each task keeps its image after the loop moves on.
        decoding.addTask([image]() -> asio::awaitable<CompositionModel::ImageData> {
            CompositionModel::ImageData data = co_await image.imageData();
            co_return data;
        });
    }
    // The images decode concurrently but come back in the order they were added, which is the
    // order of their segments.
    std::vector<CompositionModel::ImageData> images = co_await decoding.collectInOrder();

    viewServiceLogger().notice("images: %ld", static_cast<long>(images.size()));
    // The count is of user-perceived characters, not bytes, and is logged before the empty and
    // UTF-8 checks below.
    viewServiceLogger().notice("text: %ld chars", static_cast<long>(characterCount(text)));
    if (text.empty()) throw CompositionError::generic("model returned no text");
    if (!isValidUtf8(text)) throw CompositionError::generic("failed to encode text output to UTF-8");
    // Without a decoded answer the joined text must be JSON; nlohmann's parse throws on text that
    // is not JSON, and that exception leaves this coroutine.
    ResponseContent response = decoded ? std::move(*decoded) : nlohmann::json::parse(text).get<ResponseContent>();
    co_return CompletionContents{std::move(response), std::move(images), std::move(notice)};
}

}  // namespace

asio::awaitable<CompletionContents> CompositionModel::extractContent(PromptCompletion completion) {
    // No decoded answer is passed, so the completion's text is parsed.
    return contentsOf(std::move(completion), std::nullopt);
}

asio::awaitable<CompletionContents> CompositionModel::extractContent(
    platform::draftbench::GeneratedContent<ResponseContent> generated) {
    // The generation's decoded answer is reused, and its completion supplies only the images and
    // the notice.
    return contentsOf(std::move(generated.completion), std::move(generated.content));
}

}  // namespace penloom
