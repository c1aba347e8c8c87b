// The response a tool shows outside the host's text, exposed to the app-action
// system as a transient entity. Copies of one entity share its text, so a
// model writes each new response into the entity it holds and every view
// given that entity shows it. Main-thread confined.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/actionset/DisplayRepresentation.h"
#include "platform/actionset/EntityProperty.h"
#include "platform/actionset/TransientAppEntity.h"
#include "platform/basalis/AttributedString.h"

namespace penloom {

class ResponseEntity : public platform::actionset::TransientAppEntity {
public:
    // The name of the entity type and the title of an instance.
    static constexpr std::string_view kTypeDisplayName = "Penloom Response";
    static constexpr std::string_view kDisplayTitle = "Penloom Response";

    // A new entity, without response text.
    ResponseEntity() = default;

    static const platform::actionset::TypeDisplayRepresentation& typeDisplayRepresentation();
    platform::actionset::DisplayRepresentation displayRepresentation() const;
    // How a view that shows the response declares this entity: type and identifier.
    std::string viewAttribute() const;

    const std::optional<platform::basalis::AttributedString>& responseString() const {
        return responseString_.value();
    }
    // Writes through to every copy of this entity.
    void setResponseString(std::optional<platform::basalis::AttributedString> text) const {
        responseString_.setValue(std::move(text));
    }

    // Whether both are copies of one entity.
    bool sharesStorageWith(const ResponseEntity& other) const {
        return responseString_.sharesStorageWith(other.responseString_);
    }

private:
    platform::actionset::EntityProperty<platform::basalis::AttributedString> responseString_;
};

}  // namespace penloom
