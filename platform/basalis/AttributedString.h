// Attributed text: UTF-16 characters with runs of attributes. Every index and
// range counts UTF-16 code units. Operations given a range outside the text
// throw std::out_of_range; ranges from outside the process are checked with
// checkRange (Utf16.h) before they get here.
//
// The attributes of a run are shared and never changed in place: copying a
// text or appending one to another copies pointers, not attribute values,
// so a long text that is copied for every update of a view stays cheap.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basalis/Attributes.h"
#include "platform/basalis/TextRange.h"

namespace penloom::platform::basalis {

struct AttributeRun {
    TextRange range;
    Attributes attributes;

    friend bool operator==(const AttributeRun&, const AttributeRun&) = default;
};

// Attributes that runs share; made once and appended many times.
using SharedAttributes = std::shared_ptr<const Attributes>;
SharedAttributes shareAttributes(Attributes attributes);

class AttributedString {
public:
    AttributedString() = default;
    explicit AttributedString(std::u16string text, const Attributes& attributes = {});
    // From UTF-8 text.
    explicit AttributedString(std::string_view utf8, const Attributes& attributes = {});

    const std::u16string& string() const { return text_; }
    // The characters as UTF-8.
    std::string plainString() const;
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // The attributes at `index`; `effectiveRange`, when given, receives the
    // whole run over which they are the same.
    const Attributes& attributesAt(std::size_t index, TextRange* effectiveRange = nullptr) const;
    // The runs in order; adjacent runs always differ. An empty text has none.
    std::vector<AttributeRun> runs() const;

    AttributedString attributedSubstring(TextRange range) const;

    void append(const AttributedString& other);
    // Appends characters with attributes shared with other runs; a null
    // pointer stands for no attributes.
    void append(std::u16string_view text, const SharedAttributes& attributes);
    void replaceCharacters(TextRange range, const AttributedString& replacement);
    // The new characters take the attributes of the first replaced character,
    // or, for an empty range, of the character before it (after it at index 0).
    void replaceCharacters(TextRange range, std::u16string_view replacement);
    void deleteCharacters(TextRange range);
    // Keeps the first `length` characters, in time that follows what is removed.
    void truncate(std::size_t length);

    void setAttributes(const Attributes& attributes, TextRange range);
    // Merges `attributes` into the attributes over `range`.
    void addAttributes(const Attributes& attributes, TextRange range);
    void removeAttribute(AttributeKey key, TextRange range);

    // The plain text, for log lines.
    std::string description() const { return plainString(); }

    // Same characters and same attributes everywhere.
    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    struct Run {
        std::size_t length = 0;
        SharedAttributes attributes;
        friend bool operator==(const Run& a, const Run& b) {
            return a.length == b.length && (a.attributes == b.attributes || *a.attributes == *b.attributes);
        }
    };

    void requireRange(TextRange range) const;
    // Makes a run boundary at `index` and returns the index of the run starting there.
    std::size_t splitAt(std::size_t index);
    void normalize();
    template <class Change>
    void changeAttributes(TextRange range, Change change);
    void appendRun(std::size_t length, const SharedAttributes& attributes);

    std::u16string text_;
    std::vector<Run> runs_;
};

}  // namespace penloom::platform::basalis
