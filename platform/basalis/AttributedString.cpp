// Attributed text with runs of attributes over UTF-16 storage.
#include "platform/basalis/AttributedString.h"

#include <stdexcept>
#include <utility>

#include "platform/basalis/Utf16.h"

namespace penloom::platform::basalis {

namespace {

// The attributes of text without any, shared by all of it.
const SharedAttributes& noAttributes() {
    // One shared empty set serves all text without attributes. Such runs compare equal by pointer,
    // and no allocation is made for them.
    static const SharedAttributes none = std::make_shared<const Attributes>();
    return none;
}

}  // namespace

// Empty attributes map to the shared empty object. Any other set gets its own allocation, so equal
// sets from two calls are distinct pointers, and runs must also compare them by value.
SharedAttributes shareAttributes(Attributes attributes) {
    if (attributes == Attributes{}) return noAttributes();
    return std::make_shared<const Attributes>(std::move(attributes));
}

AttributedString::AttributedString(std::u16string text, const Attributes& attributes) : text_(std::move(text)) {
    // An empty text has no runs; otherwise one run covers all of it. Run lengths always sum to the
    // text length.
    if (!text_.empty()) runs_.push_back(Run{text_.size(), shareAttributes(attributes)});
}

AttributedString::AttributedString(std::string_view utf8, const Attributes& attributes)
    : AttributedString(toUtf16(utf8), attributes) {}

std::string AttributedString::plainString() const { return toUtf8(text_); }

void AttributedString::requireRange(TextRange range) const {
    // The location is tested first so the subtraction cannot wrap, and the length is compared with
    // the room left so a huge length cannot overflow. With size 5, {3,3} throws and {5,0} passes.
    if (range.location > text_.size() || range.length > text_.size() - range.location) {
        throw std::out_of_range("range " + toString(range) + " outside text of length " +
                                std::to_string(text_.size()));
    }
}

// Walks the runs, summing lengths, until the index falls inside one, in time linear in the number
// of runs. With runs 3 and 4 and index 5: start is 3, 5 < 7, so the effective range is {3,4}.
const Attributes& AttributedString::attributesAt(std::size_t index, TextRange* effectiveRange) const {
    if (index >= text_.size()) {
        throw std::out_of_range("index " + std::to_string(index) + " outside text of length " +
                                std::to_string(text_.size()));
    }
    std::size_t start = 0;
    for (const Run& run : runs_) {
        if (index < start + run.length) {
            if (effectiveRange) *effectiveRange = TextRange{start, run.length};
            return *run.attributes;
        }
        start += run.length;
    }
    // Reached only if the runs cover less than the text.
    throw std::logic_error("attribute runs do not cover the text");
}

std::vector<AttributeRun> AttributedString::runs() const {
    std::vector<AttributeRun> result;
    result.reserve(runs_.size());
    std::size_t start = 0;
    for (const Run& run : runs_) {
        result.push_back(AttributeRun{TextRange{start, run.length}, *run.attributes});
        start += run.length;
    }
    return result;
}

// Each run is clipped to the range and keeps its shared attribute pointer; runs outside the range
// are skipped. The kept runs were already adjacent and different, so no normalize follows.
AttributedString AttributedString::attributedSubstring(TextRange range) const {
    requireRange(range);
    AttributedString result;
    result.text_ = text_.substr(range.location, range.length);
    std::size_t start = 0;
    for (const Run& run : runs_) {
        const TextRange overlap = intersectionRange(TextRange{start, run.length}, range);
        if (overlap.length > 0) result.runs_.push_back(Run{overlap.length, run.attributes});
        start += run.length;
    }
    return result;
}

// Costs the length of what is appended, not of the text: texts are built by
// appending piece after piece.
void AttributedString::append(const AttributedString& other) {
    // Appending a text to itself works on a copy, because the appends below would change
    // other.text_ and move other.runs_ while it is being read.
    if (&other == this) {
        const AttributedString copy = other;
        append(copy);
        return;
    }
    if (other.runs_.empty()) return;
    text_ += other.text_;
    // Only the first appended run can equal this text's last run, so it alone goes through
    // appendRun. The rest already differ from one another and are copied as they are.
    auto run = other.runs_.begin();
    appendRun(run->length, run->attributes);
    runs_.insert(runs_.end(), ++run, other.runs_.end());
}

void AttributedString::append(std::u16string_view text, const SharedAttributes& attributes) {
    if (text.empty()) return;
    text_ += text;
    // A null pointer becomes the shared empty attributes, so no run holds null.
    appendRun(text.size(), attributes ? attributes : noAttributes());
}

void AttributedString::appendRun(std::size_t length, const SharedAttributes& attributes) {
    // The pointer test skips a value comparison for shared attributes. Equal values still merge,
    // so adjacent runs stay different.
    if (!runs_.empty() && (runs_.back().attributes == attributes || *runs_.back().attributes == *attributes)) {
        runs_.back().length += length;
    } else {
        runs_.push_back(Run{length, attributes});
    }
}

void AttributedString::replaceCharacters(TextRange range, const AttributedString& replacement) {
    // The range is checked before the copy and the splits, so a throw leaves the text unchanged.
    requireRange(range);
    // The replacement may be this very text.
    const AttributedString copy = replacement;
    // Splitting at both ends makes runs [first, last) cover exactly the range. The copy's runs
    // take their place, and normalize merges equal neighbours at the seams. One run of 10 with
    // range {2,3} splits into 2, 3 and 5, with first 1 and last 2.
    const std::size_t first = splitAt(range.location);
    const std::size_t last = splitAt(range.end());
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.begin() + static_cast<std::ptrdiff_t>(last));
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), copy.runs_.begin(), copy.runs_.end());
    text_.replace(range.location, range.length, copy.text_);
    normalize();
}

void AttributedString::replaceCharacters(TextRange range, std::u16string_view replacement) {
    requireRange(range);
    Attributes attributes;
    // Picks which existing character lends its attributes; an empty text lends none.
    if (range.length > 0) {
        attributes = attributesAt(range.location);
    } else if (range.location > 0) {
        attributes = attributesAt(range.location - 1);
    } else if (!text_.empty()) {
        attributes = attributesAt(0);
    }
    replaceCharacters(range, AttributedString(std::u16string(replacement), attributes));
}

void AttributedString::deleteCharacters(TextRange range) { replaceCharacters(range, AttributedString()); }

// Pops whole runs lying at or after the new length, then shortens the run that straddles it. With
// runs 3 and 4 and length 5, nothing pops and the last run drops from 4 to 2. With length 3, the
// last run pops.
void AttributedString::truncate(std::size_t length) {
    requireRange(TextRange{length, 0});
    std::size_t end = text_.size();
    while (!runs_.empty() && end - runs_.back().length >= length) {
        end -= runs_.back().length;
        runs_.pop_back();
    }
    if (end > length) runs_.back().length -= end - length;
    text_.resize(length);
}

template <class Change>
void AttributedString::changeAttributes(TextRange range, Change change) {
    requireRange(range);
    // An empty range returns before any split, so the runs stay untouched.
    if (range.length == 0) return;
    const std::size_t first = splitAt(range.location);
    const std::size_t last = splitAt(range.end());
    for (std::size_t i = first; i < last; ++i) {
        // Each run is edited on a copy and shared again, so other texts holding the same pointer
        // keep their values.
        Attributes changed = *runs_[i].attributes;
        change(changed);
        runs_[i].attributes = shareAttributes(std::move(changed));
    }
    // Merges runs that became equal, both inside the range and with its neighbours.
    normalize();
}

void AttributedString::setAttributes(const Attributes& attributes, TextRange range) {
    changeAttributes(range, [&](Attributes& run) { run = attributes; });
}

void AttributedString::addAttributes(const Attributes& attributes, TextRange range) {
    changeAttributes(range, [&](Attributes& run) { run.merge(attributes); });
}

void AttributedString::removeAttribute(AttributeKey key, TextRange range) {
    changeAttributes(range, [&](Attributes& run) { run.remove(key); });
}

// On an existing boundary it returns that run without splitting. Inside a run it cuts a head and a
// tail that share the run's attributes, so no run of length zero is made. At the end it returns
// runs_.size(), so [first, last) may be empty.
std::size_t AttributedString::splitAt(std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (index == start) return i;
        const std::size_t end = start + runs_[i].length;
        if (index < end) {
            Run tail{end - index, runs_[i].attributes};
            runs_[i].length = index - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        start = end;
    }
    return runs_.size();
}

// Drops runs of length zero and merges equal neighbours in one pass, restoring the rule that
// adjacent runs differ.
void AttributedString::normalize() {
    std::vector<Run> merged;
    merged.reserve(runs_.size());
    for (Run& run : runs_) {
        if (run.length == 0) continue;
        if (!merged.empty() && (merged.back().attributes == run.attributes ||
                                *merged.back().attributes == *run.attributes)) {
            merged.back().length += run.length;
        } else {
            merged.push_back(std::move(run));
        }
    }
    runs_ = std::move(merged);
}

}  // namespace penloom::platform::basalis
