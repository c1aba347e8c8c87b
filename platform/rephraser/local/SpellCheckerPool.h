// Spell checkers shared by the requests of the local text-composition engine.
// A request borrows one checker for its length; a checker is built only when
// none is free and none is being preloaded (a request that comes while the
// first checker loads waits for it rather than building a second), and
// checkers are built one at a time because Hunspell's construction is not
// thread-safe.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rephraser/local/SpellChecker.h"

namespace penloom::platform::rephraser::local {

class SpellCheckerPool {
public:
    // Borrowed checker; goes back to the pool when destroyed.
    class Lease {
    public:
        Lease(SpellCheckerPool& pool, std::unique_ptr<SpellChecker> checker);
        ~Lease();
        Lease(Lease&&) = default;
        Lease& operator=(Lease&&) = delete;
        SpellChecker& operator*() const { return *checker_; }
        SpellChecker* operator->() const { return checker_.get(); }

    private:
        SpellCheckerPool* pool_;
        std::unique_ptr<SpellChecker> checker_;
    };

    SpellCheckerPool(std::string affixPath, std::string dictionaryPath);

    // The Debian en_US dictionary.
    static SpellCheckerPool& shared();

    // Thread-safe. Throws std::runtime_error when the dictionary cannot be loaded.
    Lease borrow();

    // Builds a checker for the first borrower unless one has been built or is
    // being preloaded. Blocks while it loads; thread-safe. Throws as borrow().
    void preload();

    // How many checkers the pool has built or is building (each holds a dictionary in memory).
    std::size_t checkersBuilt();

private:
    void giveBack(std::unique_ptr<SpellChecker> checker);

    const std::string affixPath_;
    const std::string dictionaryPath_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool preloading_ = false;
    std::size_t built_ = 0;
    std::vector<std::unique_ptr<SpellChecker>> idle_;
};

}  // namespace penloom::platform::rephraser::local
