// End to end: a rewrite of thousands of one-word lines with the local engine,
// one partial result a line, finishes with the whole document rewritten.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/HostRunOutput.h"

namespace penloom {
namespace {

TEST(LongRewriteEndToEndTest, FourThousandNineHundredOneWordLinesAreRewrittenWhole) {
    std::string pattern = (std::filesystem::temp_directory_path() / "long-rewrite-XXXXXX").string();
    const int descriptor = ::mkstemp(pattern.data());
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    std::string text;
    std::string rewritten;
    for (int line = 0; line < 4900; ++line) {
        text += "word\n";
        rewritten += "Word\n";
    }
    std::ofstream(pattern) << text;

    // A sanitizer build on a busy machine is slow: the limit is far above what the run needs.
    const std::string errorLog = pattern + ".errors";
    const HostOutput output = runHost("--tool 2 --file '" + pattern + "' --do 'wait done 900'", false, {}, errorLog);
    std::filesystem::remove(pattern);

    std::string complaints;
    for (const std::string& line : output.lines) {
        if (line.rfind("!! ", 0) == 0) complaints += line + "\n";
    }
    std::ifstream errors(errorLog);
    for (std::string line; std::getline(errors, line);) {
        if (line.rfind("penloom-host: ", 0) == 0) complaints += line + "\n";
    }
    errors.close();
    std::filesystem::remove(errorLog);
    EXPECT_EQ(output.status, 0) << complaints;
    const std::string document = finalDocument(output);
    std::size_t partials = 0;
    for (const std::string& line : output.lines) {
        if (line.rfind("<- compositionSession:didReceiveText:", 0) == 0 && line.ends_with(" false")) ++partials;
    }
    // The host ends the document with a line break of its own.
    EXPECT_TRUE(document == rewritten + "\n") << "the document has " << document.size() << " bytes";
    EXPECT_LE(partials, 16u) << "partial results come paced, not one a line";
}

}  // namespace
}  // namespace penloom
