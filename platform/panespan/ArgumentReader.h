// Reads the arguments of a call or a block invocation in selector order,
// checking each against the type the selector declares. Every reader throws
// ArgumentError naming the argument's position; finish() refuses extra ones.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/Error.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/panespan/HostTypeCoding.h"
#include "platform/panespan/Message.h"
#include "platform/penloom_host/PLEnumerations.h"
#include "platform/penloom_host/PLPenloomDelegate_Internal.h"

namespace penloom::platform::panespan {

class ArgumentReader {
public:
    // Throws ArgumentError unless `arguments` is a list.
    explicit ArgumentReader(const nlohmann::json& arguments);
    // The reader keeps a reference: the arguments must outlive it.
    explicit ArgumentReader(nlohmann::json&& arguments) = delete;

    bool boolean();
    std::int64_t integer();
    std::uint64_t unsignedInteger();
    double real();
    std::string text();
    std::optional<std::string> optionalText();
    basalis::Uuid uuid();
    basalis::TextRange range();
    penloom_host::MXRect rect();
    penloom_host::MXSize size();
    basalis::AttributedString attributedText();
    std::optional<basalis::Error> optionalError();
    // A session or nothing.
    std::shared_ptr<penloom_host::PLSession> session();
    std::shared_ptr<penloom_host::PLContext> context();
    // A list of contexts. With `allowed`, the list and each element must be
    // of a class in it (the classes an interface allows for a reply).
    penloom_host::PLContextList contexts(const ClassSet* allowed = nullptr);
    penloom_host::PLTextSuggestionList suggestions();
    penloom_host::PLTextSuggestionState suggestionState();
    penloom_host::PLAction action();
    BlockId block();

    void finish() const;

private:
    const nlohmann::json& next();

    const nlohmann::json& arguments_;
    std::size_t index_ = 0;
};

}  // namespace penloom::platform::panespan
