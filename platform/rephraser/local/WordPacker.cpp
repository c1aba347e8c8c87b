// The build's tool that packs the word lists: word-packer DIRECTORY OUTPUT.
#include <cstdio>
#include <exception>
#include <fstream>

#include "platform/rephraser/local/WordPack.h"

int main(int argc, char** argv) {
    // Exits with 2 on a wrong argument count, 1 on a failed pack or write, and 0 otherwise.
    if (argc != 3) {
        std::fputs("usage: word-packer LIST-DIRECTORY OUTPUT\n", stderr);
        return 2;
    }
    try {
        const std::string packed = penloom::platform::rephraser::local::packWordLists(argv[1]);
        // Binary mode keeps the pack's bytes unchanged and trunc drops any earlier content, so the
        // file holds exactly the pack.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
        out.close();
        // Checked after close, so a failed open, write or final flush all show up here.
        if (!out) {
            std::fprintf(stderr, "word-packer: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "word-packer: %s\n", error.what());
        return 1;
    }
    return 0;
}
