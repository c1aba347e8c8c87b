// The result text a tool shows outside the host's text, exposed as a transient
// app entity. Copies of one entity share its text, so a model can write a new
// result into the entity it holds and every view given that entity shows it.
// Main-thread confined.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/basalis/AttributedString.h"

namespace penloom {

class ResponseEntity {
public:
    // The name of the entity type and the title of an instance.
    static constexpr std::string_view kTypeDisplayName = "Penloom Response";
    static constexpr std::string_view kDisplayTitle = "Penloom Response";

    // A new entity, without response text.
    ResponseEntity() = default;

    const std::optional<platform::basalis::AttributedString>& responseString() const { return box_->responseString; }
    // Writes through to every copy of this entity.
    void setResponseString(std::optional<platform::basalis::AttributedString> text) {
        box_->responseString = std::move(text);
    }

private:
    struct Box {
        std::optional<platform::basalis::AttributedString> responseString;
    };
    std::shared_ptr<Box> box_ = std::make_shared<Box>();
};

}  // namespace penloom
