// The shared pool of spell checkers.
#include "platform/rephraser/local/SpellCheckerPool.h"

#include <utility>

namespace penloom::platform::rephraser::local {

SpellCheckerPool::Lease::Lease(SpellCheckerPool& pool, std::unique_ptr<SpellChecker> checker)
    : pool_(&pool), checker_(std::move(checker)) {}

SpellCheckerPool::Lease::~Lease() {
    if (checker_) pool_->giveBack(std::move(checker_));
}

SpellCheckerPool::SpellCheckerPool(std::string affixPath, std::string dictionaryPath)
    : affixPath_(std::move(affixPath)), dictionaryPath_(std::move(dictionaryPath)) {}

SpellCheckerPool& SpellCheckerPool::shared() {
    // Never destroyed: a review still running on a pool thread at exit gives
    // its checker back after static destructors have run.
    static auto* pool = new SpellCheckerPool("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
    return *pool;
}

SpellCheckerPool::Lease SpellCheckerPool::borrow() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !idle_.empty() || !preloading_; });
        if (!idle_.empty()) {
            auto checker = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(checker));
        }
        ++built_;   // counted from the start, so that a preload now finds it
    }
    try {
        return Lease(*this, std::make_unique<SpellChecker>(affixPath_, dictionaryPath_));
    } catch (...) {
        std::lock_guard lock(mutex_);
        --built_;
        throw;
    }
}

void SpellCheckerPool::preload() {
    {
        std::lock_guard lock(mutex_);
        if (preloading_ || built_ > 0) return;
        preloading_ = true;
        ++built_;
    }
    std::unique_ptr<SpellChecker> checker;
    try {
        checker = std::make_unique<SpellChecker>(affixPath_, dictionaryPath_);
    } catch (...) {
        // Waiting borrowers try for themselves and get the error.
        {
            std::lock_guard lock(mutex_);
            preloading_ = false;
            --built_;
        }
        changed_.notify_all();
        throw;
    }
    {
        std::lock_guard lock(mutex_);
        preloading_ = false;
        idle_.push_back(std::move(checker));
    }
    changed_.notify_all();
}

std::size_t SpellCheckerPool::checkersBuilt() {
    std::lock_guard lock(mutex_);
    return built_;
}

void SpellCheckerPool::giveBack(std::unique_ptr<SpellChecker> checker) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(checker));
    }
    changed_.notify_all();
}

}  // namespace penloom::platform::rephraser::local
