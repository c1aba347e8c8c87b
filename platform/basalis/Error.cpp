// The platform error object and the bridging of thrown errors.
#include "platform/basalis/Error.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>
#include <fmt/core.h>

namespace penloom::platform::basalis {

namespace {

// The demangler allocates its result with malloc, hence std::free as the deleter. On failure the
// mangled name is used as it is.
std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

Error fromBridgeable(const BridgeableError& error) {
    return Error(error.errorDomain(), error.errorCode(), error.errorUserInfo());
}

}  // namespace

// The description is built once here, so what() can hand out a pointer that stays valid as long as
// the object lives.
Error::Error(std::string domain, std::int64_t code, PlainDictionary userInfo)
    : domain_(std::move(domain)), code_(code), userInfo_(std::move(userInfo)) {
    description_ = fmt::format("Error Domain={} Code={} \"{}\"", domain_, code_, localizedDescription());
}

Error Error::from(const std::exception& error) {
    // An Error is itself a std::exception, so it is checked first and copied unchanged. A type
    // that is both a std::exception and a BridgeableError takes its bridge's domain and code.
    if (const auto* object = dynamic_cast<const Error*>(&error)) return *object;
    if (const auto* bridgeable = dynamic_cast<const BridgeableError*>(&error)) return fromBridgeable(*bridgeable);
    PlainDictionary userInfo;
    const std::string what = error.what();
    // An empty what() leaves the user information empty, so localizedDescription falls back to the
    // sentence naming the type and code 1.
    if (!what.empty()) userInfo.emplace(std::string(kLocalizedDescriptionKey), what);
    return Error(typeName(typeid(error)), 1, std::move(userInfo));
}

Error Error::from(std::exception_ptr error) {
    if (!error) return Error("UnknownError", 1);
    // Rethrowing is the only way to look inside an exception_ptr. Because std::exception is caught
    // first, the BridgeableError catch sees only bridgeable types not derived from std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return from(thrown);
    } catch (const BridgeableError& thrown) {
        return fromBridgeable(thrown);
    } catch (...) {
        return Error("UnknownError", 1);
    }
}

std::string Error::localizedDescription() const {
    // A description entry that is not text is treated as absent.
    if (const PlainValue* value = find(userInfo_, kLocalizedDescriptionKey); value && value->text()) {
        return *value->text();
    }
    return fmt::format("The operation couldn\u2019t be completed. ({} error {}.)", domain_, code_);
}

std::optional<std::string> Error::localizedFailureReason() const {
    if (const PlainValue* value = find(userInfo_, kLocalizedFailureReasonKey); value && value->text()) {
        return *value->text();
    }
    return std::nullopt;
}

std::string Error::description() const { return description_; }

}  // namespace penloom::platform::basalis
