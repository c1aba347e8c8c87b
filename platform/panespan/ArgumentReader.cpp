// Reads and checks the arguments of a call or a block invocation.
#include "platform/panespan/ArgumentReader.h"

#include <limits>

#include <fmt/core.h>

namespace penloom::platform::panespan {

using nlohmann::json;
using namespace penloom::platform::penloom_host;

ArgumentReader::ArgumentReader(const json& arguments) : arguments_(arguments) {
    // Every later read can count on a list, since a reader that is not given one is never made.
    if (!arguments_.is_array()) throw ArgumentError("arguments are not a list");
}

const json& ArgumentReader::next() {
    // Positions count from zero, so a third read of a two-item list throws "argument 2 is
    // missing".
    if (index_ >= arguments_.size()) throw ArgumentError(fmt::format("argument {} is missing", index_));
    // The post-increment is why each reader names index_ - 1 as the position of the value it just
    // got.
    return arguments_[index_++];
}

void ArgumentReader::finish() const {
    if (index_ != arguments_.size()) {
        // Only too many arguments reach this check, since too few already threw in next(); reading
        // 2 of 3 gives "3 arguments where 2 were expected".
        throw ArgumentError(fmt::format("{} arguments where {} were expected", arguments_.size(), index_));
    }
}

namespace {

// Runs a decoder, prefixing its reason with the argument's position.
template <class Decode>
auto positioned(std::size_t index, Decode decode) -> decltype(decode()) {
    // Decoders give reasons without a position; this prefixes one, so "is not a list" becomes
    // "argument 4: is not a list".
    try {
        return decode();
    } catch (const ArgumentError& error) {
        throw ArgumentError(fmt::format("argument {}: {}", index, error.what()));
    }
}

}  // namespace

bool ArgumentReader::boolean() {
    const json& value = next();
    if (!value.is_boolean()) throw ArgumentError(fmt::format("argument {} is not a Boolean", index_ - 1));
    return value.get<bool>();
}

std::int64_t ArgumentReader::integer() {
    const json& value = next();
    // The JSON library keeps non-negative integers as unsigned, so those up to the largest int64
    // are accepted here; 9223372036854775808 falls through and is refused below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        return value.get<std::int64_t>();
    }
    // What is left passes only as a negative signed integer; a real such as 1.0 is refused.
    if (!value.is_number_integer() || value.is_number_unsigned()) {
        throw ArgumentError(fmt::format("argument {} is not a signed integer", index_ - 1));
    }
    return value.get<std::int64_t>();
}

std::uint64_t ArgumentReader::unsignedInteger() {
    const json& value = next();
    // Accepts any unsigned value or a signed one that is not negative; -1 and 2.5 are refused.
    if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
        throw ArgumentError(fmt::format("argument {} is not an unsigned integer", index_ - 1));
    }
    return value.get<std::uint64_t>();
}

double ArgumentReader::real() {
    const json& value = next();
    // Integers count as numbers too and are converted to double.
    if (!value.is_number()) throw ArgumentError(fmt::format("argument {} is not a number", index_ - 1));
    return value.get<double>();
}

std::string ArgumentReader::text() {
    const json& value = next();
    if (!value.is_string()) throw ArgumentError(fmt::format("argument {} is not text", index_ - 1));
    return value.get<std::string>();
}

std::optional<std::string> ArgumentReader::optionalText() {
    const json& value = next();
    // Null means no text; any other value that is not a string is refused.
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) throw ArgumentError(fmt::format("argument {} is neither text nor null", index_ - 1));
    return value.get<std::string>();
}

basalis::Uuid ArgumentReader::uuid() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeUuid(value); });
}

basalis::TextRange ArgumentReader::range() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeRange(value); });
}

MXRect ArgumentReader::rect() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeRect(value); });
}

MXSize ArgumentReader::size() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeSize(value); });
}

basalis::AttributedString ArgumentReader::attributedText() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeAttributedString(value); });
}

std::optional<basalis::Error> ArgumentReader::optionalError() {
    const json& value = next();
    if (value.is_null()) return std::nullopt;
    return positioned(index_ - 1, [&] { return decodeError(value); });
}

std::shared_ptr<PLSession> ArgumentReader::session() {
    const json& value = next();
    // Null means no session and skips decoding.
    if (value.is_null()) return nullptr;
    return positioned(index_ - 1, [&] { return decodeSession(value); });
}

std::shared_ptr<PLContext> ArgumentReader::context() {
    const json& value = next();
    return positioned(index_ - 1, [&] { return decodeContext(value); });
}

PLContextList ArgumentReader::contexts(const ClassSet* allowed) {
    const json& value = next();
    return positioned(index_ - 1, [&] {
        if (!value.is_array()) throw ArgumentError("is not a list");
        // The list itself must be allowed before any element is checked.
        if (allowed && !allowed->contains(kArrayClass)) throw ArgumentError("a list is not an allowed class");
        PLContextList contexts;
        contexts.reserve(value.size());
        for (const json& element : value) {
            if (allowed) {
                const std::optional<std::string> name = classOf(element);
                // An element with no class name is refused like one of a class that is not
                // allowed.
                if (!name || !allowed->contains(*name)) throw ArgumentError("holds an object of a class not allowed");
            }
            contexts.push_back(decodeContext(element));
        }
        return contexts;
    });
}

PLTextSuggestionList ArgumentReader::suggestions() {
    const json& value = next();
    return positioned(index_ - 1, [&] {
        if (!value.is_array()) throw ArgumentError("is not a list");
        PLTextSuggestionList suggestions;
        suggestions.reserve(value.size());
        for (const json& element : value) suggestions.push_back(decodeSuggestion(element));
        return suggestions;
    });
}

PLTextSuggestionState ArgumentReader::suggestionState() {
    // The position is taken before integer() moves past the value; a value that is not an integer
    // is refused by integer() with its own message.
    const std::size_t position = index_;
    const auto state = static_cast<PLTextSuggestionState>(integer());
    // The cast accepts any integer, so isValid refuses the ones that are no state.
    if (!isValid(state)) throw ArgumentError(fmt::format("argument {} is not a suggestion state", position));
    return state;
}

PLAction ArgumentReader::action() {
    const std::size_t position = index_;
    const auto action = static_cast<PLAction>(integer());
    // As with states, an integer outside the enumeration is refused here.
    if (!isValid(action)) throw ArgumentError(fmt::format("argument {} is not an action", position));
    return action;
}

BlockId ArgumentReader::block() {
    const json& value = next();
    const BlockId id = blockIdOf(value);
    // An id of zero is refused as not a block.
    if (id == 0) throw ArgumentError(fmt::format("argument {} is not a block", index_ - 1));
    return id;
}

}  // namespace penloom::platform::panespan
