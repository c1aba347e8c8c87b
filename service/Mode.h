// What the panel shows and which tool runs, and the fixed tables that turn a
// mode into the host's tool numbers and session types, its title and the name
// of the signpost that times its generation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "service/CompositionMode.h"
#include "service/RewriteType.h"

namespace penloom {

class Mode {
public:
    struct Index {
        bool operator==(const Index&) const = default;
    };
    struct Proofread {
        bool operator==(const Proofread&) const = default;
    };
    struct Rewrite {
        RewriteType type = RewriteType::magic;
        // The user's free-form instructions of an open-ended rewrite.
        std::optional<std::string> openEndedInstructions;
        bool operator==(const Rewrite&) const = default;
    };
    struct Compose {
        CompositionMode page;
        bool operator==(const Compose&) const = default;
    };
    struct Rejoinda {
        bool operator==(const Rejoinda&) const = default;
    };

    enum class Case { index, proofread, rewrite, compose, rejoinda };

    Mode() = default;
    Mode(Index m) : value_(m) {}
    Mode(Proofread m) : value_(m) {}
    Mode(Rewrite m) : value_(std::move(m)) {}
    Mode(Compose m) : value_(std::move(m)) {}
    Mode(Rejoinda m) : value_(m) {}

    static Mode index() { return Index{}; }
    static Mode proofread() { return Proofread{}; }
    static Mode rewrite(RewriteType type, std::optional<std::string> openEndedInstructions = std::nullopt) {
        return Rewrite{type, std::move(openEndedInstructions)};
    }
    static Mode compose(CompositionMode page) { return Compose{std::move(page)}; }
    static Mode rejoinda() { return Rejoinda{}; }

    Case kind() const { return static_cast<Case>(value_.index()); }
    // The rewrite's type and instructions, or null for other modes.
    const Rewrite* asRewrite() const { return std::get_if<Rewrite>(&value_); }
    // The composition page, or null for other modes.
    const CompositionMode* asCompose() const {
        const Compose* compose = std::get_if<Compose>(&value_);
        return compose ? &compose->page : nullptr;
    }

    // The host's tool number (PLRequestedTool) of this mode.
    std::int64_t requestedTool() const;
    // The mode of a host tool number; the prompt is used only by the open-ended
    // rewrite and composition, and every unknown number is the start panel.
    static Mode fromRequestedTool(std::int64_t tool, std::optional<std::string> prompt, bool fromHandoff);

    // The tool's title in the user's language.
    std::string localizedTitle() const;
    // The composition session type the host session of this mode carries.
    std::int64_t compositionSessionType() const;
    // The name of the signpost that times this mode's generation, if it has one.
    std::optional<std::string_view> signpostName() const;

    bool operator==(const Mode&) const = default;
    std::size_t hash() const;

private:
    std::variant<Index, Proofread, Rewrite, Compose, Rejoinda> value_;
};

}  // namespace penloom

template <>
struct std::hash<penloom::Mode> {
    std::size_t operator()(const penloom::Mode& mode) const { return mode.hash(); }
};
