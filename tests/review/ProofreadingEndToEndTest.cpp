// A whole proofreading pass with the local review (Hunspell and its plain
// rules) against a recording host: the suggestions the host marks, in the
// host's own text coordinates.
#include "review/ProofreadingModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basalis/AttributedString.h"
#include "platform/cognigate/CognigateAvailability.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/oslog/LogCapture.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/rephraser/RephraserClient.h"
#include "tests/support/recording_host/RecordingHost.h"

namespace penloom {
namespace {

namespace basalis = platform::basalis;
namespace dispatch = platform::dispatch;
namespace host = platform::penloom_host;
using basalis::TextRange;

TEST(ProofreadingEndToEndTest, TheHostReceivesTheLocalReviewsCorrectionsInItsOwnText) {
    platform::oslog::LogCapture log;
    platform::cognigate::CognigateAvailability::reset();
    platform::rephraser::RephraserClient::setEngine(nullptr);
    // The selection is the second paragraph, so every range must count from the start of the host's text.
    const std::string text = "Intro line.\nThs is a tst of the the proofreading.";
    auto context = std::make_shared<host::PLContext>(basalis::AttributedString(text), TextRange{12, 37});
    auto recordingHost = std::make_shared<testing::RecordingHost>();
    recordingHost->answerContextsWith({context});
    auto model = std::make_shared<ProofreadingModel>();
    model->penloomDelegate = recordingHost;
    model->mode.set(Mode::proofread());

    auto opening = dispatch::spawn(model->proofread());
    ASSERT_TRUE(dispatch::runUntil([&] {
        const auto& pass = model->task.get();
        return opening.isFinished() && pass && pass->isFinished();
    }));

    host::PLTextSuggestionList received;
    bool finished = false;
    for (const auto& call : recordingHost->calls()) {
        if (call.selector != host::kProofreadingSessionDidReceiveSuggestions) continue;
        EXPECT_EQ(call.contexts, host::PLContextList{context});
        received.insert(received.end(), call.suggestions.begin(), call.suggestions.end());
        finished = call.flag.value_or(false);
    }
    EXPECT_TRUE(finished);
    ASSERT_EQ(received.size(), 3u);

    EXPECT_EQ(received[0]->replacement(), "This");
    EXPECT_EQ(received[0]->originalRange(), (TextRange{12, 3}));
    EXPECT_EQ(received[1]->replacement(), "test");
    EXPECT_EQ(received[1]->originalRange(), (TextRange{21, 3}));
    // The repeated word: a correction over the second "the" that leaves one.
    const TextRange repeated = received[2]->originalRange();
    EXPECT_TRUE(repeated.contains(TextRange{32, 3}));
    std::string corrected = text;
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
        corrected.replace((*it)->originalRange().location, (*it)->originalRange().length, (*it)->replacement());
    }
    EXPECT_EQ(corrected, "Intro line.\nThis is a test of the proofreading.");
    EXPECT_EQ(model->suggestions.get(), received);
    EXPECT_EQ(model->processing.get(), false);
}

}  // namespace
}  // namespace penloom
