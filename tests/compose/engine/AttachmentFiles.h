// Files for attachment tests: a private runtime directory of the test
// program's own (the attachment directory is placed under it on first use),
// and writing and reading of generated fixtures.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pictread/MXImage.h"

namespace penloom::testing {

namespace attachment_files_detail {
inline std::filesystem::path& runtimeDirectory() {
    static std::filesystem::path directory;
    return directory;
}

class RuntimeDirectoryCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        if (!runtimeDirectory().empty()) std::filesystem::remove_all(runtimeDirectory());
    }
};

inline ::testing::Environment* const registeredCleanup =
    ::testing::AddGlobalTestEnvironment(new RuntimeDirectoryCleanup);
}  // namespace attachment_files_detail

// Made and exported as XDG_RUNTIME_DIR on first call, before the attachment
// directory is first placed.
inline const std::filesystem::path& testRuntimeDirectory() {
    std::filesystem::path& directory = attachment_files_detail::runtimeDirectory();
    if (directory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "attachment-test-XXXXXX").string();
        directory = ::mkdtemp(pattern.data());
        ::setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
    }
    return directory;
}

inline std::filesystem::path writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& data) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

inline std::filesystem::path writeFile(const std::filesystem::path& path, const std::string& text) {
    return writeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A smooth gradient of the given pixel size.
inline platform::pictread::MXImage gradientImage(std::size_t width, std::size_t height) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                         static_cast<std::uint8_t>(y * 255 / height), 90, 255});
        }
    }
    return platform::pictread::MXImage(width, height, std::move(pixels));
}

}  // namespace penloom::testing
