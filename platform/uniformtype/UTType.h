// Content types: uniform identifiers for kinds of data, arranged so that a
// type conforms to its parents (a PNG is an image, an image is data). The
// stand-in knows a fixed table of system types with their MIME types and file
// name extensions; anything else becomes a dynamic type made from its tag.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace penloom::platform::uniformtype {

class UTType {
public:
    // System types.
    static UTType data();
    static UTType image();
    static UTType text();
    static UTType plainText();
    static UTType pdf();
    static UTType tarArchive();
    static UTType zip();
    static UTType xml();
    static UTType json();
    static UTType gif();
    static UTType jpeg();
    static UTType png();
    static UTType heic();
    static UTType commaSeparatedText();
    static UTType css();
    static UTType html();
    static UTType javaScript();

    // The system's type for the MIME type when it knows one that conforms to
    // `supertype`, else a dynamic type of that MIME type conforming to it.
    static UTType fromMIMEType(const std::string& mimeType, const UTType& supertype);
    // The same for a file name extension (compared without regard to case).
    static UTType fromFilenameExtension(const std::string& extension, const UTType& supertype);
    // The content type of a file as its name tells it; data without an extension.
    static UTType ofFile(const std::filesystem::path& file);

    const std::string& identifier() const { return identifier_; }
    bool isDynamic() const;
    // The MIME type that names this type best, if it has one.
    std::optional<std::string> preferredMIMEType() const;
    // True for the type itself and every type it descends from.
    bool conforms(const UTType& other) const;

    friend bool operator==(const UTType& a, const UTType& b) { return a.identifier_ == b.identifier_; }

private:
    UTType(std::string identifier, std::vector<std::string> ancestors, std::optional<std::string> mimeType)
        : identifier_(std::move(identifier)), ancestors_(std::move(ancestors)), mimeType_(std::move(mimeType)) {}
    static UTType system(const std::string& identifier);

    std::string identifier_;
    // Every type it descends from, nearest first.
    std::vector<std::string> ancestors_;
    std::optional<std::string> mimeType_;
};

}  // namespace penloom::platform::uniformtype

template <>
struct std::hash<penloom::platform::uniformtype::UTType> {
    std::size_t operator()(const penloom::platform::uniformtype::UTType& type) const noexcept {
        return std::hash<std::string>{}(type.identifier());
    }
};
