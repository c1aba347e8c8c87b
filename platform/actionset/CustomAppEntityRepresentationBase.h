// The base of entity types that describe another bundle's entities to the
// library. A subclass declares its properties with property<T>(name) in
// declaration order; the library fills them from a tool's output and sends
// them in an action's parameters. Subclasses are held by shared_ptr.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/actionset/EntityProperty.h"
#include "platform/actionset/NamedValueList.h"

namespace penloom::platform::actionset {

// Who an entity instance is: its type, its identifier, and whether it is transient.
struct InstanceInformation {
    std::string typeIdentifier;
    std::string identifier;
    bool isTransient = false;

    // A transient instance with a fresh identifier.
    static InstanceInformation fresh(std::string typeIdentifier);
};

class CustomAppEntityRepresentationBase {
public:
    explicit CustomAppEntityRepresentationBase(InstanceInformation information)
        : information_(std::move(information)) {}
    virtual ~CustomAppEntityRepresentationBase() = default;
    CustomAppEntityRepresentationBase(const CustomAppEntityRepresentationBase&) = delete;
    CustomAppEntityRepresentationBase& operator=(const CustomAppEntityRepresentationBase&) = delete;

    const InstanceInformation& instanceInformation() const { return information_; }
    // The declared property names, in order.
    std::vector<std::string> propertyNames() const { return properties_.names(); }

    // A new transient instance of E, through E's constructor from instance information.
    template <class E>
    static std::shared_ptr<E> makeTransientRepresentation() {
        return std::make_shared<E>(InstanceInformation::fresh(std::string(E::kTypeIdentifier)));
    }

    // The library's wire form: {"typeIdentifier", "identifier", "transient", "properties"}.
    nlohmann::json encode() const;
    // Builds an E from its wire form; throws ActionsetError when the form or
    // the type identifier does not fit E.
    template <class E>
    static std::shared_ptr<E> decodeRepresentation(const nlohmann::json& json) {
        auto entity = std::make_shared<E>(instanceInformation(json, E::kTypeIdentifier));
        static_cast<const CustomAppEntityRepresentationBase&>(*entity).properties_.decode(json.at("properties"));
        return entity;
    }

protected:
    template <class T>
    EntityProperty<T> property(std::string name) {
        EntityProperty<T> created;
        properties_.add<T>(std::move(name), created);
        return created;
    }

private:
    // Checks the wire form's shape and type; leaves "properties" present.
    static InstanceInformation instanceInformation(const nlohmann::json& json, std::string_view typeIdentifier);

    InstanceInformation information_;
    NamedValueList properties_;
};

}  // namespace penloom::platform::actionset
