// The word pack, included as it is into the library's read-only data: the
// loader maps it with the code, and only the pages a look-up touches are read.
#include "platform/rephraser/local/BuiltInWordPack.h"

#ifndef PENLOOM_WORD_PACK_PATH
#error "PENLOOM_WORD_PACK_PATH names the pack the build made"
#endif

// Hidden, so that no other object can stand in for the pack.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".hidden penloom_word_pack_begin\n"
    ".hidden penloom_word_pack_end\n"
    "penloom_word_pack_begin:\n"
    ".incbin \"" PENLOOM_WORD_PACK_PATH "\"\n"
    "penloom_word_pack_end:\n"
    ".popsection\n");

extern "C" const char penloom_word_pack_begin[];
extern "C" const char penloom_word_pack_end[];

namespace penloom::platform::rephraser::local {

std::string_view builtInWordPack() {
    return {penloom_word_pack_begin, static_cast<std::size_t>(penloom_word_pack_end - penloom_word_pack_begin)};
}

}  // namespace penloom::platform::rephraser::local
