// End to end: penloom-host types a prompt that leaves out a fact the draft
// cannot do without and attaches a photo from a path; penloom-service shows
// the model's questions in the slot form, the answer typed there is sent, and
// the draft written into the document uses it. The photo the user picked is
// still where it was, byte for byte.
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


TEST(SlotFormEndToEndTest, TheFormAsksForTheMissingFactAndTheNextDraftUsesTheAnswer) {
    // The service keeps its copies of photos under the runtime directory.
    const fs::path runtime = testing::testRuntimeDirectory();
    const std::vector<std::uint8_t> png = *platform::pictread::encodePNG(testing::gradientImage(120, 80));
    const fs::path photo = testing::writeFile(runtime / "picked" / "flowers.png", png);

    const HostOutput output = runHost(
        "--tool 201 --text '' --do 'type \"Compose with Loom Partner\" Write a thank-you note to Sam'"
        " --do 'tap Photo' --do 'photos " +
        photo.string() + "' --do 'wait panel 1. flowers (' --do panel --do 'key Return'"
        " --do 'wait panel Loom Partner is requesting additional details' --do panel"
        " --do 'type Reason the flowers' --do 'tap Send' --do 'wait done' --do panel");
    EXPECT_EQ(output.status, 0);
    ASSERT_EQ(output.panels.size(), 3u);

    // The photo joined the prompt: its tile shows in the field's strip, and the
    // host is told the panel now holds something to keep.
    EXPECT_TRUE(contains(output.panels[0], "Write a thank-you note to Sam | attachments collection | 1. flowers ("))
        << output.panels[0];
    const std::size_t picked = output.find("-> panel completePhotoPicker");
    EXPECT_LT(output.find("<- setShouldDetachPopoverOnFocusLost: true", picked), output.lines.size());

    // The model asked for the reason before writing anything.
    EXPECT_TRUE(contains(output.panels[1], "\"Loom Partner is requesting additional details\""));
    EXPECT_TRUE(contains(output.panels[1], "placeholder \"Reason\" value=\"\""));
    EXPECT_TRUE(contains(output.panels[1], "\"Send\""));
    const std::size_t sent = output.find("-> panel tap \"Send\"");
    ASSERT_LT(sent, output.lines.size());
    EXPECT_EQ(output.find("<- compositionSession:didReceiveText:"),
              output.find("<- compositionSession:didReceiveText:", sent));

    // The draft in the document uses the answer; the form is gone.
    const std::string document = finalDocument(output);
    EXPECT_NE(document.find("thank you for the flowers"), std::string::npos) << document;
    EXPECT_FALSE(contains(output.panels[2], "requesting additional details"));
    EXPECT_TRUE(contains(output.panels[2], "Suggested by Loom Partner"));

    // The picked photo is untouched.
    ASSERT_TRUE(fs::is_regular_file(photo));
    EXPECT_EQ(testing::readFile(photo), png);
}

}  // namespace
}  // namespace penloom
