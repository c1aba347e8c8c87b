// A log call's argument, captured by value with its kind so that the message
// renderer can apply the log's privacy rules: text and objects are private by
// default, numbers and Booleans public.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

namespace penloom::platform::oslog {

// A type that describes itself for logs (errors, records) by a `description()` member.
template <class T>
concept LogDescribable = requires(const T& value) {
    { value.description() } -> std::convertible_to<std::string>;
};

// Only the field that matches kind_ holds the value; the others keep their zero or empty defaults.
// Readers must therefore check kind() before calling a value accessor.
class LogArgument {
public:
    enum class Kind { Signed, Unsigned, Floating, Boolean, Text, Object, Null };

    template <class T>
    static LogArgument from(const T& value);

    Kind kind() const { return kind_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    double floatingValue() const { return floating_; }
    bool booleanValue() const { return boolean_; }
    // Text of Text and Object arguments; "(null)" for Null.
    const std::string& text() const { return text_; }

    // Numbers and Booleans are public by default, everything else private.
    bool isPublicByDefault() const;

private:
    // Private, so arguments come only from from(), which fills the field that matches the kind.
    LogArgument(Kind kind) : kind_(kind) {}
    static LogArgument makeText(Kind kind, std::string text);

    Kind kind_;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double floating_ = 0;
    bool boolean_ = false;
    std::string text_;
};

namespace detail {
// Lets from() recognise std::optional and log its contained value, or Null when it is empty.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

inline LogArgument LogArgument::makeText(Kind kind, std::string text) {
    LogArgument argument(kind);
    argument.text_ = std::move(text);
    return argument;
}

// The order of the branches matters. bool is tested before the integer branches because bool is
// integral. Char pointers are tested before the string_view conversion, so a null pointer becomes
// Null rather than a string_view built from nullptr. Example: an empty std::optional<int> gives
// Null "(null)"; std::optional<int>{5} gives Signed 5.
template <class T>
LogArgument LogArgument::from(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        LogArgument argument(Kind::Boolean);
        argument.boolean_ = value;
        return argument;
    } else if constexpr (std::is_enum_v<V>) {
        // The enum is logged as its underlying integer, so an enum based on std::uint8_t becomes
        // Unsigned.
        return from(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        LogArgument argument(Kind::Signed);
        argument.signed_ = value;
        return argument;
    } else if constexpr (std::is_integral_v<V>) {
        LogArgument argument(Kind::Unsigned);
        argument.unsigned_ = value;
        return argument;
    } else if constexpr (std::is_floating_point_v<V>) {
        LogArgument argument(Kind::Floating);
        argument.floating_ = static_cast<double>(value);
        return argument;
    } else if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
        return makeText(Kind::Null, "(null)");
    } else if constexpr (std::is_pointer_v<std::decay_t<V>> &&
                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<V>>>, char>) {
        const char* text = value;
        return text ? makeText(Kind::Text, text) : makeText(Kind::Null, "(null)");
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        // std::string, string_view and similar types are copied into an owned string, so the
        // argument stays valid after the source is gone.
        return makeText(Kind::Text, std::string(std::string_view(value)));
    } else if constexpr (detail::IsOptional<V>::value) {
        return value ? from(*value) : makeText(Kind::Null, "(null)");
    } else if constexpr (LogDescribable<V>) {
        // This branch comes before the exception branch, so an exception type that also has
        // description() is logged by description() and not by what().
        return makeText(Kind::Object, std::string(value.description()));
    } else if constexpr (std::is_base_of_v<std::exception, V>) {
        return makeText(Kind::Object, value.what());
    } else {
        // Any other type must be formattable by fmt, or compilation stops with this message.
        static_assert(fmt::is_formattable<V>::value,
                      "log arguments are numbers, Booleans, text, optionals, types with description(), "
                      "exceptions or fmt-formattable types");
        return makeText(Kind::Object, fmt::format("{}", value));
    }
}

}  // namespace penloom::platform::oslog
