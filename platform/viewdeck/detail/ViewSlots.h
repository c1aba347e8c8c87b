// How view state finds its storage. A view value is copied into its place in
// the graph inside an AttachScope; the State, FocusState and Environment
// members constructed there (they lie inside the copied object) attach to the
// storage of that identity, taking slots in declaration order. Copies made
// anywhere else (captures in actions) share the storage of their source.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/viewdeck/Environment.h"

namespace penloom::platform::viewdeck::detail {

// The storage of one view identity: its state slots and its environment.
class ViewSlots {
public:
    std::shared_ptr<void>& slot(std::size_t index) {
        if (index >= slots_.size()) slots_.resize(index + 1);
        return slots_[index];
    }
    const EnvironmentValues& environment() const { return environment_; }
    void setEnvironment(EnvironmentValues environment) { environment_ = std::move(environment); }

private:
    std::vector<std::shared_ptr<void>> slots_{};
    EnvironmentValues environment_{};
};

class AttachScope {
public:
    AttachScope(std::shared_ptr<ViewSlots> slots, const void* begin, std::size_t size);
    ~AttachScope();
    AttachScope(const AttachScope&) = delete;
    AttachScope& operator=(const AttachScope&) = delete;

    // The scope a member constructed at `member` attaches to, if any.
    static AttachScope* enclosing(const void* member);

    const std::shared_ptr<ViewSlots>& slots() const { return slots_; }
    std::size_t nextIndex() { return next_++; }

private:
    std::shared_ptr<ViewSlots> slots_{};
    const unsigned char* begin_;
    std::size_t size_{};
    std::size_t next_ = 0;
    AttachScope* outer_{};
};

}  // namespace penloom::platform::viewdeck::detail
