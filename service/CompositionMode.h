// Which page of composition the panel shows: prompt entry (possibly pre-filled
// and possibly reached by a hand-off from another tool) or the result page.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace penloom {

class CompositionMode {
public:
    struct Index {
        std::optional<std::string> prompt;
        bool fromHandoff = false;
        bool operator==(const Index&) const = default;
    };
    struct Confirm {
        bool operator==(const Confirm&) const = default;
    };

    enum class Case { index, confirm };

    CompositionMode() : value_(Index{}) {}
    CompositionMode(Index page) : value_(std::move(page)) {}
    CompositionMode(Confirm page) : value_(page) {}

    static CompositionMode index(std::optional<std::string> prompt = std::nullopt, bool fromHandoff = false) {
        return Index{std::move(prompt), fromHandoff};
    }
    static CompositionMode confirm() { return Confirm{}; }

    Case kind() const { return static_cast<Case>(value_.index()); }
    // The prompt-entry page's values, or null on the result page.
    const Index* asIndex() const { return std::get_if<Index>(&value_); }

    bool operator==(const CompositionMode&) const = default;
    std::size_t hash() const;

private:
    std::variant<Index, Confirm> value_;
};

}  // namespace penloom

template <>
struct std::hash<penloom::CompositionMode> {
    std::size_t operator()(const penloom::CompositionMode& mode) const { return mode.hash(); }
};
