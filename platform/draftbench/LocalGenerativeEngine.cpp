// The local generative model's steps, documents and failures.
#include "platform/draftbench/LocalGenerativeEngine.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/dispatch/ThreadPool.h"
#include "platform/draftbench/local/DraftWriter.h"
#include "platform/pictread/MXImageSource.h"

namespace penloom::platform::draftbench {

using toolcraft::GenerativeError;

namespace {

// The local model reads the text of documents only: a draft asked about an
// attached picture says so rather than pretend to describe it.
constexpr const char* kPhotoNotice = "The local model cannot see photos; the draft does not describe the attached photo.";
// Enough of a file for the header of an image, comments and all.
constexpr std::size_t kImageHeadBytes = 256 * 1024;

bool isImage(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> head(kImageHeadBytes);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    return pictread::MXImageSourceCreateWithData(head) != nullptr;
}

}  // namespace

LocalGenerativeEngine::LocalGenerativeEngine() : LocalGenerativeEngine(Settings{}) {}

LocalGenerativeEngine::LocalGenerativeEngine(Settings settings) : settings_(settings) {}

void LocalGenerativeEngine::injectFailures(InjectedFailures failures) {
    std::lock_guard lock(mutex_);
    failures_ = failures;
}

LocalGenerativeEngine::InjectedFailures LocalGenerativeEngine::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

bool LocalGenerativeEngine::makeSession(const SessionConfiguration& configuration) {
    return !failures().refuseSessions && !configuration.tokenGeneratorConfig.preferredModelBundles.empty();
}

asio::awaitable<ModelStep> LocalGenerativeEngine::respond(ModelRequest request) {
    if (const auto failure = failures().turnFailure) throw GenerativeError(*failure);
    auto work = [request = std::move(request)] {
        ModelStep step = local::writeStep(request);
        auto* answer = std::get_if<ModelAnswer>(&step);
        if (answer && std::any_of(request.documents.begin(), request.documents.end(), isImage)) {
            // First, as what the person asked about; the notices are shown
            // joined as they are, so a space parts it from any that follow.
            std::string notice = kPhotoNotice;
            if (!answer->notices.empty()) notice += ' ';
            answer->notices.insert(answer->notices.begin(), std::move(notice));
        }
        return step;
    };
    ModelStep step = co_await dispatch::runOnPool(std::move(work));
    co_return step;
}

asio::awaitable<void> LocalGenerativeEngine::registerDocument(cognigate::DocumentResource document,
                                                              std::function<void(float)> progress) {
    auto readable = [path = document.url] { return std::ifstream(path, std::ios::binary).good(); };
    const bool canRead = co_await dispatch::runOnPool(std::move(readable));
    if (!canRead) throw GenerativeError(GenerativeError::ErrorType::unknown);
    progress(1.0F);
}

asio::awaitable<void> LocalGenerativeEngine::unregisterDocuments(std::vector<cognigate::DocumentResourceIdentifier>) {
    co_return;
}

bool LocalGenerativeEngine::terminateSession(const std::string&) { return !failures().refuseTermination; }

}  // namespace penloom::platform::draftbench
