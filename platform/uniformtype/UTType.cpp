// The table of system types and the making of dynamic types from tags.
#include "platform/uniformtype/UTType.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace penloom::platform::uniformtype {
namespace {

// mimeTypes and extensions are fixed-size arrays whose unused slots stay empty; the first MIME
// type is the preferred one.
struct SystemType {
    std::string_view identifier;
    std::string_view parent;  // empty for the root
    std::array<std::string_view, 2> mimeTypes;
    std::array<std::string_view, 3> extensions;
};

// Every non-empty parent must name another row of this table, or lineage stops early and the type
// loses its further ancestors; lookups scan rows in this order and take the first match that
// conforms.
constexpr std::array kSystemTypes{
    SystemType{"type.data", "", {}, {}},
    SystemType{"type.image", "type.data", {}, {}},
    SystemType{"type.text", "type.data", {}, {}},
    SystemType{"type.archive", "type.data", {}, {}},
    SystemType{"type.plain-text", "type.text", {"text/plain"}, {"txt", "text"}},
    SystemType{"type.pdf", "type.data", {"application/pdf"}, {"pdf"}},
    SystemType{"type.tar-archive", "type.archive", {"application/x-tar"}, {"tar"}},
    SystemType{"type.zip-archive", "type.archive", {"application/zip"}, {"zip"}},
    SystemType{"type.xml", "type.text", {"application/xml", "text/xml"}, {"xml"}},
    SystemType{"type.json", "type.text", {"application/json"}, {"json"}},
    SystemType{"type.gif", "type.image", {"image/gif"}, {"gif"}},
    SystemType{"type.jpeg", "type.image", {"image/jpeg"}, {"jpg", "jpeg", "jpe"}},
    SystemType{"type.png", "type.image", {"image/png"}, {"png"}},
    SystemType{"type.heic", "type.image", {"image/heic"}, {"heic"}},
    SystemType{"type.comma-separated-text", "type.text", {"text/csv"}, {"csv"}},
    SystemType{"type.css", "type.text", {"text/css"}, {"css"}},
    SystemType{"type.html", "type.text", {"text/html"}, {"html", "htm"}},
    SystemType{"type.javascript", "type.text", {"text/javascript", "application/javascript"}, {"js", "mjs"}},
};

// A linear scan over the table; an identifier not in it yields null, which is also how isDynamic
// tells dynamic types apart.
const SystemType* findSystem(std::string_view identifier) {
    for (const SystemType& type : kSystemTypes) {
        if (type.identifier == identifier) return &type;
    }
    return nullptr;
}

// Each char goes through unsigned char before tolower, since passing a negative char value to
// tolower is undefined behaviour.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The identifier and every ancestor of a system type, nearest first.
std::vector<std::string> lineage(std::string_view identifier) {
    // For "type.png" this walks png, then image, then data, giving ["type.png", "type.image",
    // "type.data"].
    std::vector<std::string> identifiers;
    for (const SystemType* type = findSystem(identifier); type; type = findSystem(type->parent)) {
        identifiers.emplace_back(type->identifier);
        if (type->parent.empty()) break;
    }
    return identifiers;
}

}  // namespace

UTType UTType::system(const std::string& identifier) {
    const SystemType* type = findSystem(identifier);
    // Only identifiers from the table are accepted; any other one is a programming error and
    // throws logic_error.
    if (!type) throw std::logic_error("unknown system content type " + identifier);
    std::vector<std::string> ancestors = lineage(identifier);
    // Drops the type's own identifier, which lineage puts first, so only ancestors remain; the
    // earlier lookup guarantees the list is not empty.
    ancestors.erase(ancestors.begin());
    std::optional<std::string> mimeType;
    // Types without MIME types in the table, such as type.image, get no preferred MIME type.
    if (!type->mimeTypes[0].empty()) mimeType.emplace(type->mimeTypes[0]);
    return UTType(identifier, std::move(ancestors), std::move(mimeType));
}

UTType UTType::data() { return system("type.data"); }
UTType UTType::image() { return system("type.image"); }
UTType UTType::text() { return system("type.text"); }
UTType UTType::plainText() { return system("type.plain-text"); }
UTType UTType::pdf() { return system("type.pdf"); }
UTType UTType::tarArchive() { return system("type.tar-archive"); }
UTType UTType::zip() { return system("type.zip-archive"); }
UTType UTType::xml() { return system("type.xml"); }
UTType UTType::json() { return system("type.json"); }
UTType UTType::gif() { return system("type.gif"); }
UTType UTType::jpeg() { return system("type.jpeg"); }
UTType UTType::png() { return system("type.png"); }
UTType UTType::heic() { return system("type.heic"); }
UTType UTType::commaSeparatedText() { return system("type.comma-separated-text"); }
UTType UTType::css() { return system("type.css"); }
UTType UTType::html() { return system("type.html"); }
UTType UTType::javaScript() { return system("type.javascript"); }

// The tag is lowercased first, so "IMAGE/PNG" under supertype image finds type.png, which conforms
// and is returned.
UTType UTType::fromMIMEType(const std::string& mimeType, const UTType& supertype) {
    const std::string tag = lowercased(mimeType);
    for (const SystemType& type : kSystemTypes) {
        const bool named = std::find(type.mimeTypes.begin(), type.mimeTypes.end(), tag) != type.mimeTypes.end();
        // The empty check keeps an empty tag from matching the empty unused slots of the MIME
        // arrays.
        if (named && !tag.empty()) {
            UTType known = system(std::string(type.identifier));
            if (known.conforms(supertype)) return known;
        }
    }
    // No conforming system type: e.g. "image/png" under supertype text becomes
    // "dynamic.mime.image/png" with ancestors ["type.text", "type.data"] and keeps the tag as its
    // MIME type.
    std::vector<std::string> ancestors = supertype.ancestors_;
    ancestors.insert(ancestors.begin(), supertype.identifier_);
    return UTType("dynamic.mime." + tag, std::move(ancestors), tag);
}

// Works like fromMIMEType against the extension lists, so "JPG" under data finds type.jpeg.
UTType UTType::fromFilenameExtension(const std::string& extension, const UTType& supertype) {
    const std::string tag = lowercased(extension);
    for (const SystemType& type : kSystemTypes) {
        const bool named = std::find(type.extensions.begin(), type.extensions.end(), tag) != type.extensions.end();
        if (named && !tag.empty()) {
            UTType known = system(std::string(type.identifier));
            if (known.conforms(supertype)) return known;
        }
    }
    std::vector<std::string> ancestors = supertype.ancestors_;
    ancestors.insert(ancestors.begin(), supertype.identifier_);
    // Unlike a dynamic MIME type, a dynamic extension type carries no MIME type.
    return UTType("dynamic.extension." + tag, std::move(ancestors), std::nullopt);
}

// Only the last extension counts, so "backup.tar.gz" becomes the dynamic type for "gz"; a name
// that merely starts with a dot has no extension in std::filesystem and yields data.
UTType UTType::ofFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (extension.empty()) return data();
    // extension() includes the leading dot, which substr(1) strips before lookup.
    return fromFilenameExtension(extension.substr(1), data());
}

bool UTType::isDynamic() const { return findSystem(identifier_) == nullptr; }

std::optional<std::string> UTType::preferredMIMEType() const { return mimeType_; }

// True when the identifiers match or the other identifier is among the recorded ancestors, e.g.
// png conforms to data through ["type.image", "type.data"].
bool UTType::conforms(const UTType& other) const {
    return other.identifier_ == identifier_ ||
           std::find(ancestors_.begin(), ancestors_.end(), other.identifier_) != ancestors_.end();
}

}  // namespace penloom::platform::uniformtype
