// The service's English string table.
#include "panel/ServiceStringTable.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/viewdeck/Text.h"

namespace penloom {

namespace {

namespace viewdeck = platform::viewdeck;

struct PluralForms {
    std::string_view key;
    std::string_view one;
    std::string_view other;
};

// English has two forms: one for exactly 1, the other for every other count.
constexpr PluralForms kPlurals[] = {
    {"%lld change", "%lld change", "%lld changes"},
    {"%lld word(s)", "%lld word", "%lld words"},
};

std::string format(std::string_view key, const std::vector<viewdeck::TextArgument>& arguments) {
    for (const PluralForms& plural : kPlurals) {
        if (plural.key != key) continue;
        const auto* count = arguments.empty() ? nullptr : std::get_if<std::int64_t>(&arguments.front());
        if (!count) return {};
        return std::string(*count == 1 ? plural.one : plural.other);
    }
    return {};
}

}  // namespace

void installServiceStringTable() { viewdeck::setLocalizedStringTable(format); }

}  // namespace penloom
