// Rendering of printf-like log formats with privacy markers.
#include "platform/oslog/MessageFormat.h"

#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace penloom::platform::oslog {

namespace {

// Unspecified makes isPublic fall back to the conversion and the argument's default privacy.
enum class Privacy { Unspecified, Public, Private };
enum class BoolStyle { None, Lower, Upper };  // %{bool}d, %{BOOL}d

// lengthBits is 32 with no length modifier, 16 for h, 8 for hh, and 64 for l, ll, q, j, z, t or L;
// only integer conversions use it.
struct Directive {
    Privacy privacy = Privacy::Unspecified;
    BoolStyle boolStyle = BoolStyle::None;
    std::string flags;
    std::string width;
    // Empty when no '.' was given. It is "0" when the '.' has no digits after it, as in "%.s".
    std::optional<std::string> precision;
    int lengthBits = 32;
    char conversion = 0;
};

std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Attributes are separated by commas and trimmed of spaces, and unknown ones are ignored. When
// several privacy or bool attributes appear, the last one wins. Example: "{ public , bool }" sets
// Public and Lower.
void applyAttributes(std::string_view attributes, Directive& directive) {
    while (!attributes.empty()) {
        const auto comma = attributes.find(',');
        const std::string_view attribute = trim(attributes.substr(0, comma));
        if (attribute == "public") {
            directive.privacy = Privacy::Public;
        } else if (attribute == "private" || attribute == "sensitive") {
            directive.privacy = Privacy::Private;
        } else if (attribute == "bool") {
            directive.boolStyle = BoolStyle::Lower;
        } else if (attribute == "BOOL") {
            directive.boolStyle = BoolStyle::Upper;
        }
        // Other attributes (name=..., type annotations) only label the value.
        if (comma == std::string_view::npos) break;
        attributes.remove_prefix(comma + 1);
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the directive that starts after a '%' at `pos`; returns the position after it,
// or nothing when the text is not a directive.
std::optional<std::size_t> parseDirective(std::string_view format, std::size_t pos, Directive& directive) {
    // at returns '\0' past the end, so every look-ahead stops at the end of the format without
    // separate bounds checks.
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    if (at(pos) == '{') {
        const auto close = format.find('}', pos);
        // A '{' with no closing '}' means the text is not a directive.
        if (close == std::string_view::npos) return std::nullopt;
        applyAttributes(format.substr(pos + 1, close - pos - 1), directive);
        pos = close + 1;
    }
    while (std::string_view("-+ 0#").find(at(pos)) != std::string_view::npos && at(pos) != '\0') {
        // Flags are collected in order and may repeat; fmtSpec only checks which ones occur.
        directive.flags += at(pos++);
    }
    while (isDigit(at(pos))) directive.width += at(pos++);
    if (at(pos) == '.') {
        ++pos;
        std::string digits;
        while (isDigit(at(pos))) digits += at(pos++);
        directive.precision = digits.empty() ? "0" : digits;
    }
    if (at(pos) == 'h') {
        ++pos;
        directive.lengthBits = 16;
        if (at(pos) == 'h') {
            ++pos;
            directive.lengthBits = 8;
        }
    } else if (at(pos) == 'l') {
        ++pos;
        directive.lengthBits = 64;
        if (at(pos) == 'l') ++pos;
    } else if (std::string_view("qjztL").find(at(pos)) != std::string_view::npos && at(pos) != '\0') {
        ++pos;
        directive.lengthBits = 64;
    }
    const char conversion = at(pos);
    // Example: "%5.2f" gives width "5", precision "2" and conversion 'f', and the returned
    // position is just after the 'f'. "%y" is not a directive, so renderMessage prints the '%' and
    // goes on with 'y'.
    if (conversion == '\0' || std::string_view("diuxXocfFeEgGaAs@p").find(conversion) == std::string_view::npos) {
        return std::nullopt;
    }
    directive.conversion = conversion;
    return pos + 1;
}

bool isFloatingConversion(char c) { return std::string_view("fFeEgGaA").find(c) != std::string_view::npos; }

// Converts any numeric kind to signed 64 bits: unsigned values above the signed maximum wrap,
// floats are truncated toward zero, and Booleans become 0 or 1. Non-numeric kinds give 0.
std::int64_t asSigned(const LogArgument& argument) {
    switch (argument.kind()) {
        case LogArgument::Kind::Signed: return argument.signedValue();
        case LogArgument::Kind::Unsigned: return static_cast<std::int64_t>(argument.unsignedValue());
        case LogArgument::Kind::Floating: return static_cast<std::int64_t>(argument.floatingValue());
        case LogArgument::Kind::Boolean: return argument.booleanValue() ? 1 : 0;
        default: return 0;
    }
}

// Floating and unsigned values skip the signed conversion, so the largest unsigned value prints
// near 1.8e19 and not as -1.
double asDouble(const LogArgument& argument) {
    if (argument.kind() == LogArgument::Kind::Floating) return argument.floatingValue();
    if (argument.kind() == LogArgument::Kind::Unsigned) return static_cast<double>(argument.unsignedValue());
    return static_cast<double>(asSigned(argument));
}

bool isNumeric(const LogArgument& argument) {
    return argument.kind() != LogArgument::Kind::Text && argument.kind() != LogArgument::Kind::Object &&
           argument.kind() != LogArgument::Kind::Null;
}

// printf flags, width and precision as a format spec of fmt.
std::string fmtSpec(const Directive& directive, bool numeric, char type) {
    // Example: flags "-" and width "8" with 's' give "{:<8s}", and flags "0" with width "5" and
    // 'd' give "{:05d}". '0' is dropped when '-' is present. Sign, '#' and '0' apply only to
    // numbers. Precision is passed only to strings and floating conversions, because fmt rejects a
    // precision on integers.
    std::string spec = "{:";
    const bool left = directive.flags.find('-') != std::string::npos;
    if (left) spec += '<';
    if (numeric) {
        if (directive.flags.find('+') != std::string::npos) {
            spec += '+';
        } else if (directive.flags.find(' ') != std::string::npos) {
            spec += ' ';
        }
        if (directive.flags.find('#') != std::string::npos) spec += '#';
        if (!left && directive.flags.find('0') != std::string::npos) spec += '0';
    }
    spec += directive.width;
    if (directive.precision && (!numeric || isFloatingConversion(directive.conversion))) {
        spec += '.';
        spec += *directive.precision;
    }
    if (type) spec += type;
    spec += '}';
    return spec;
}

template <class T>
std::string formatWith(const std::string& spec, T value) {
    // If fmt rejects the spec for this value, the value is printed with a plain "{}", losing
    // flags, width and precision.
    try {
        return fmt::vformat(spec, fmt::make_format_args(value));
    } catch (const fmt::format_error&) {
        return fmt::format("{}", value);
    }
}

// Keeps only the low bits and reads them as a signed value of that width. Example: 300 with hh
// gives 44; 40000 with h gives -25536.
std::int64_t truncatedSigned(std::int64_t value, int bits) {
    switch (bits) {
        case 8: return static_cast<std::int8_t>(value);
        case 16: return static_cast<std::int16_t>(value);
        case 32: return static_cast<std::int32_t>(value);
        default: return value;
    }
}

std::uint64_t truncatedUnsigned(std::uint64_t value, int bits) {
    // 64 bits is a separate case because shifting a 64-bit value by 64 is undefined. Example: with
    // the default 32 bits, %u of -1 gives 4294967295; with %lu it gives 18446744073709551615.
    return bits >= 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
}

std::string renderValue(const Directive& directive, const LogArgument& argument) {
    const char c = directive.conversion;
    // A bool attribute overrides the conversion for numeric arguments. Example: %{bool}d of 2
    // gives "true" and %{BOOL}d of 0 gives "NO". For text arguments the attribute is ignored.
    if (directive.boolStyle != BoolStyle::None && isNumeric(argument)) {
        const bool value = asSigned(argument) != 0;
        if (directive.boolStyle == BoolStyle::Upper) return value ? "YES" : "NO";
        return value ? "true" : "false";
    }
    // Text, Object and Null arguments print by the %s rules whatever the conversion letter is.
    // Numbers under %s or %@ print in their plain form, ignoring flags and width.
    if (!isNumeric(argument) || c == 's' || c == '@') {
        if (isNumeric(argument)) {
            if (argument.kind() == LogArgument::Kind::Boolean) return argument.booleanValue() ? "true" : "false";
            if (argument.kind() == LogArgument::Kind::Floating) return fmt::format("{}", argument.floatingValue());
            if (argument.kind() == LogArgument::Kind::Unsigned) return std::to_string(argument.unsignedValue());
            return std::to_string(argument.signedValue());
        }
        return formatWith(fmtSpec(directive, false, 's'), std::string_view(argument.text()));
    }
    // Example: %.2f of a Signed 3 gives "3.00".
    if (isFloatingConversion(c)) return formatWith(fmtSpec(directive, true, c), asDouble(argument));
    // %p always prints lowercase hex with a 0x prefix, ignoring flags and width.
    if (c == 'p') return fmt::format("0x{:x}", static_cast<std::uint64_t>(asSigned(argument)));
    if (c == 'c') return std::string(1, static_cast<char>(asSigned(argument)));
    // Unsigned arguments keep all 64 bits. The others pass through asSigned and are reinterpreted,
    // so -1 becomes all ones before truncation.
    const std::uint64_t bits = argument.kind() == LogArgument::Kind::Unsigned
                                   ? argument.unsignedValue()
                                   : static_cast<std::uint64_t>(asSigned(argument));
    if (c == 'd' || c == 'i') {
        return formatWith(fmtSpec(directive, true, 'd'),
                          truncatedSigned(static_cast<std::int64_t>(bits), directive.lengthBits));
    }
    // 'u' becomes fmt's 'd' because the value is already unsigned; x, X and o map to fmt's types
    // of the same letter.
    const char type = c == 'u' ? 'd' : c;
    return formatWith(fmtSpec(directive, true, type), truncatedUnsigned(bits, directive.lengthBits));
}

// An explicit public or private attribute always wins. Otherwise %s and %@ are private even for
// numbers, and other conversions follow the argument's default. Example: "%d" of 5 is public, "%s"
// of 5 is private, and "%{public}s" is public.
bool isPublic(const Directive& directive, const LogArgument& argument) {
    switch (directive.privacy) {
        case Privacy::Public: return true;
        case Privacy::Private: return false;
        case Privacy::Unspecified: break;
    }
    const bool objectConversion = directive.conversion == 's' || directive.conversion == '@';
    return argument.isPublicByDefault() && !objectConversion;
}

}  // namespace

// Literal characters are copied and "%%" becomes '%'. Text that is not a valid directive keeps its
// '%'. Each directive takes the next argument in order, and extra arguments are ignored. Example:
// "Host %s port %d" with "a" and 80 gives "Host <private> port 80" when private data is off.
std::string renderMessage(std::string_view format, std::span<const LogArgument> arguments, bool showPrivate) {
    std::string out;
    out.reserve(format.size());
    std::size_t nextArgument = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // A lone '%' at the very end reaches parseDirective, finds conversion '\0' and is printed
        // as itself.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Directive directive;
        const auto end = parseDirective(format, i + 1, directive);
        if (!end) {
            out += c;
            ++i;
            continue;
        }
        i = *end;
        // A directive with no argument left prints "<missing>" and consumes nothing, so every
        // later directive is missing too.
        if (nextArgument >= arguments.size()) {
            out += "<missing>";
            continue;
        }
        const LogArgument& argument = arguments[nextArgument++];
        if (!showPrivate && !isPublic(directive, argument)) {
            out += "<private>";
        } else {
            out += renderValue(directive, argument);
        }
    }
    return out;
}

}  // namespace penloom::platform::oslog
