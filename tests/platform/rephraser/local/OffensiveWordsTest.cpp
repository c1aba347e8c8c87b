// The words never suggested: those a dictionary marks with its NOSUGGEST flag,
// however its lines end and wherever a read block happens to cut them, and the
// built-in list whether or not the dictionary can be read.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/rephraser/local/OffensiveWords.h"

namespace penloom::platform::rephraser::local {
namespace {

namespace fs = std::filesystem;

class OffensiveWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() / ("penloom-offensive-" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        write("test.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\nNOSUGGEST !\n");
    }
    void TearDown() override { fs::remove_all(directory_); }

    std::string write(const std::string& name, const std::string& contents) {
        const fs::path path = directory_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    std::string affix() const { return (directory_ / "test.aff").string(); }

private:
    fs::path directory_;
};

TEST_F(OffensiveWordsTest, MarkedStemsOnEveryKindOfLine) {
    // The first line, a Windows line end, a mark among other flags, the flag
    // character inside a word (not a mark), and a last line with no line end.
    const OffensiveWords words(affix(), write("test.dic", "6\nHeck/!\nblast/!\r\nfine/S\nshoot/MS!\nwow!ow/M\nDarn/S!"));
    for (const char* marked : {"heck", "blast", "shoot", "darn"}) EXPECT_TRUE(words.contains(marked)) << marked;
    for (const char* clean : {"fine", "wow!ow", "wow", "6"}) EXPECT_FALSE(words.contains(clean)) << clean;
    EXPECT_TRUE(words.contains("slut"));
}

TEST_F(OffensiveWordsTest, AMarkedLineAcrossTheEdgeOfAReadBlock) {
    // Filler lines up to just before 64 KiB, a multiple of any block size
    // the reader might use, so that the marked line straddles a block's end.
    std::string dictionary = "1000\n";
    while (dictionary.size() < 64 * 1024 - 4) dictionary += "word/S\n";
    dictionary += "straddle/MS!\nafter/!\n";
    const OffensiveWords words(affix(), write("long.dic", dictionary));
    EXPECT_TRUE(words.contains("straddle"));
    EXPECT_TRUE(words.contains("after"));
    EXPECT_FALSE(words.contains("word"));
}

TEST_F(OffensiveWordsTest, MissingFilesLeaveTheBuiltInList) {
    const OffensiveWords words("/nonexistent/en_US.aff", "/nonexistent/en_US.dic");
    EXPECT_TRUE(words.contains("slut"));
    EXPECT_FALSE(words.contains("heck"));
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
