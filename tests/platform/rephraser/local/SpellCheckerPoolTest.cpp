// The pool of spell checkers: a request that comes while the first checker
// preloads shares that load instead of building a second dictionary.
#include <thread>

#include <gtest/gtest.h>

#include "platform/rephraser/local/SpellCheckerPool.h"

namespace penloom::platform::rephraser::local {
namespace {

constexpr const char* kAffix = "/usr/share/hunspell/en_US.aff";
constexpr const char* kDictionary = "/usr/share/hunspell/en_US.dic";

TEST(SpellCheckerPool, ARequestDuringThePreloadWaitsForIt) {
    SpellCheckerPool pool(kAffix, kDictionary);
    // Whichever comes first, the preload or the request, one checker serves both.
    std::thread loader([&] { pool.preload(); });
    {
        const auto lease = pool.borrow();
        EXPECT_TRUE(lease->isCorrect("dictionary"));
    }
    loader.join();
    EXPECT_EQ(pool.checkersBuilt(), 1u);

    // Two requests at once still get a checker each.
    auto first = pool.borrow();
    auto second = pool.borrow();
    EXPECT_EQ(pool.checkersBuilt(), 2u);
}

TEST(SpellCheckerPool, AMissingDictionaryFailsEveryWaitingRequest) {
    SpellCheckerPool pool("/nonexistent/en_US.aff", "/nonexistent/en_US.dic");
    EXPECT_THROW(pool.preload(), std::runtime_error);
    EXPECT_THROW(pool.borrow(), std::runtime_error);
}

}  // namespace
}  // namespace penloom::platform::rephraser::local
