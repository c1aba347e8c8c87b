// A long Markdown answer costs memory in proportion to its size while it is
// rendered: a wide table of many rows stays within a small multiple of its
// text, the parser's tree included. Counted with the address sanitizer's
// allocation hooks, which see every allocation of the process.
#include <atomic>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "compose/engine/MarkdownRenderer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PENLOOM_COUNTS_ALLOCATIONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PENLOOM_COUNTS_ALLOCATIONS 1
#endif

#ifdef PENLOOM_COUNTS_ALLOCATIONS
#include <sanitizer/allocator_interface.h>
#endif

namespace penloom {
namespace {

#ifdef PENLOOM_COUNTS_ALLOCATIONS
// Bytes allocated and not yet freed since counting began, and their peak.
std::atomic<bool> counting{false};
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void onMalloc(const volatile void*, std::size_t size) {
    if (!counting.load(std::memory_order_relaxed)) return;
    const long long now = live.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}
void onFree(const volatile void* pointer) {
    if (!counting.load(std::memory_order_relaxed) || pointer == nullptr) return;
    live.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(pointer)));
}

// The peak of the bytes `work` holds at once.
template <class Work>
long long peakBytesOf(Work work) {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    (void)installed;
    live = 0;
    peak = 0;
    counting = true;
    work();
    counting = false;
    return peak.load();
}
#endif

// A table of `columns` columns and `rows` rows of short cells, as a model writes one.
std::string table(int columns, int rows) {
    std::string markdown = "Here is the table:\n\n";
    for (int column = 0; column < columns; ++column) markdown += "| Col " + std::to_string(column) + " ";
    markdown += "|\n";
    for (int column = 0; column < columns; ++column) markdown += "|---";
    markdown += "|\n";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) markdown += "| " + std::to_string((row + column) % 100) + " ";
        markdown += "|\n";
    }
    return markdown + "\nThat is all.\n";
}

TEST(MarkdownMemoryTest, AWideTableOfManyRowsRendersWithinASmallMultipleOfItsSize) {
#ifndef PENLOOM_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are counted only under the address sanitizer";
#else
    const std::string markdown = table(50, 4'000);
    platform::basalis::AttributedString rendered;
    const long long bytes = peakBytesOf([&] { rendered = attributedStringFromMarkdown(markdown); });
    // A row on a line, its cells a tab apart; the last words after the table.
    EXPECT_TRUE(rendered.plainString().starts_with("Here is the table:\n\nCol 0\tCol 1\t"));
    EXPECT_TRUE(rendered.plainString().ends_with("\t48\nThat is all."));
    RecordProperty("bytesPerByte", std::to_string(bytes / static_cast<long long>(markdown.size())));
    EXPECT_LT(bytes, 12 * static_cast<long long>(markdown.size()))
        << bytes / static_cast<long long>(markdown.size()) << " bytes held per byte of text";
#endif
}

}  // namespace
}  // namespace penloom
