// Memory for image decodes in flight. Each decode reserves what it will
// allocate before allocating it and gives it back when done; a decode that
// does not fit beside those in flight waits for them. Many photos picked at
// once then take a bounded amount of memory, not the sum of their decodes.
// Thread-safe.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace penloom::platform::pictread {

// Room for two decodes at the pixel cap with a progressive JPEG's coefficients.
inline constexpr std::size_t kDecodeMemoryBudget = std::size_t{256} * 1024 * 1024;

class DecodeBudget {
public:
    // Bytes reserved until it is destroyed.
    class Reservation {
    public:
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&&) = delete;
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation();

    private:
        friend class DecodeBudget;
        Reservation(DecodeBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
        DecodeBudget* budget_;
        std::size_t bytes_;
    };

    explicit DecodeBudget(std::size_t capacity) : capacity_(capacity) {}
    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // The budget every decode of this process draws on: kDecodeMemoryBudget.
    static DecodeBudget& shared();

    // Waits until `bytes` fit beside the reservations in flight. A request
    // larger than the whole budget takes all of it, so it runs alone.
    Reservation reserve(std::size_t bytes);

private:
    void release(std::size_t bytes);

    std::mutex mutex_;
    std::condition_variable released_;
    const std::size_t capacity_;
    std::size_t reserved_ = 0;
};

}  // namespace penloom::platform::pictread
