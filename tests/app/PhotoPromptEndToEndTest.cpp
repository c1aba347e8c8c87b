// End to end: a photo picked just before the prompt is sent goes with that
// request, and the local model, which cannot see it, says so in its notice
// instead of describing a picture it never looked at.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pictread/ImageEncoding.h"
#include "tests/app/HostRunOutput.h"
#include "tests/compose/engine/AttachmentFiles.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;

TEST(PhotoPromptEndToEndTest, APhotoSentWithThePromptGetsTheNoticeThatTheLocalModelCannotSeeIt) {
    const std::vector<std::uint8_t> png = *platform::pictread::encodePNG(testing::gradientImage(120, 80));
    const fs::path photo = testing::writeFile(testing::testRuntimeDirectory() / "picked" / "garden.png", png);

    // Return right after the pick: the request waits for the photo to join.
    // The draft is awaited by its notice: on a busy machine the model may
    // pause longer than the host's quiet period while it writes.
    const HostOutput output =
        runHost("--tool 201 --text '' --do 'type \"Compose with Loom Partner\" describe this photo'"
                " --do 'tap Photo' --do 'photos " +
                photo.string() +
               "' --do 'key Return' --do 'wait panel \"cannot see photos\"' --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 1u);
    // The notice comes only from a picture among the documents of the turn.
    EXPECT_TRUE(contains(output.panels[0],
                         "The local model cannot see photos; the draft does not describe the attached photo."))
        << output.panels[0];
    // The draft leaves a place for the description rather than make one up.
    const std::string document = finalDocument(output);
    EXPECT_NE(document.find('['), std::string::npos) << document;
}

}  // namespace
}  // namespace penloom
