// Loading a picked item hands the receiver a temporary copy of the asset.
#include "platform/snappick/PhotosPickerItem.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"

namespace penloom::platform::snappick {
namespace {

namespace fs = std::filesystem;

// What the import saw of the received file.
struct Received {
    // Where the import found the file, so the test can check afterwards that it is gone.
    fs::path file;
    std::string content;
    // Starts true, so a false here must come from the received file.
    bool isOriginalFile = true;

    // The import reads the whole file; content "refuse" throws, so a failed import can be seen
    // coming out of loadTransferable.
    static carryable::FileRepresentation<Received> transferRepresentation() {
        return {uniformtype::UTType::image(), false, [](const carryable::ReceivedTransferredFile& received) {
                    std::ifstream stream(received.file);
                    std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
                    if (content == "refuse") throw std::runtime_error("refused");
                    return Received{received.file, content, received.isOriginalFile};
                }};
    }
};

class PhotosPickerItemTest : public ::testing::Test {
protected:
    // A fresh temporary library per test, removed with all its files in the destructor.
    PhotosPickerItemTest() {
        std::string pattern = (fs::temp_directory_path() / "snappick-test-XXXXXX").string();
        library = ::mkdtemp(pattern.data());
    }
    ~PhotosPickerItemTest() override { fs::remove_all(library); }

    // Writes content to a file in the library and returns its path.
    fs::path asset(const std::string& name, const std::string& content) {
        std::ofstream(library / name) << content;
        return library / name;
    }

    // The loaded item, or the text of the error.
    static std::variant<std::optional<Received>, std::string> load(const PhotosPickerItem& item) {
        // Stays empty until the coroutine ends, then holds either the loaded value, which may be
        // empty, or the error's text.
        std::optional<std::variant<std::optional<Received>, std::string>> outcome;
        // The coroutine runs only as the loop turns in runUntil.
        dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                std::optional<Received> received = co_await item.loadTransferable<Received>();
                outcome.emplace(std::move(received));
            } catch (const std::exception& error) {
                outcome.emplace(std::string(error.what()));
            }
        });
        EXPECT_TRUE(dispatch::runUntil([&] { return outcome.has_value(); }));
        return *outcome;
    }

    fs::path library;
};

TEST_F(PhotosPickerItemTest, TheImportGetsACopyUnderTheAssetsNameWhichGoesAwayAfterwards) {
    const fs::path original = asset("IMG_0001.HEIC", "pixels");
    const PhotosPickerItem item("ITEM-1", original);
    EXPECT_EQ(item.itemIdentifier(), "ITEM-1");

    const auto outcome = load(item);
    ASSERT_TRUE(std::holds_alternative<std::optional<Received>>(outcome));
    const std::optional<Received>& received = std::get<std::optional<Received>>(outcome);
    ASSERT_TRUE(received);
    // The copy keeps the asset's file name but sits in another directory, which no longer exists
    // once loading returns.
    EXPECT_EQ(received->file.filename(), "IMG_0001.HEIC");
    EXPECT_NE(received->file.parent_path(), library);
    EXPECT_EQ(received->content, "pixels");
    EXPECT_FALSE(received->isOriginalFile);
    EXPECT_FALSE(fs::exists(received->file.parent_path()));
    // The asset in the library is left in place.
    EXPECT_TRUE(fs::exists(original));
}

TEST_F(PhotosPickerItemTest, AnAssetOfAnotherTypeLoadsAsNothingAndFailuresAreThrown) {
    // A .txt asset does not match the image type and loads as empty, with no error.
    const auto notAnImage = load(PhotosPickerItem("ITEM-2", asset("notes.txt", "text")));
    ASSERT_TRUE(std::holds_alternative<std::optional<Received>>(notAnImage));
    EXPECT_FALSE(std::get<std::optional<Received>>(notAnImage));

    // A missing asset makes loading fail with an error.
    EXPECT_TRUE(std::holds_alternative<std::string>(load(PhotosPickerItem("ITEM-3", library / "gone.png"))));
    // An item with no identifier still loads, and the import's own exception text reaches the
    // caller unchanged.
    EXPECT_EQ(std::get<std::string>(load(PhotosPickerItem(std::nullopt, asset("a.png", "refuse")))), "refused");
}

}  // namespace
}  // namespace penloom::platform::snappick
