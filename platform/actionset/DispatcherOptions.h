// How a local dispatcher presents actions and treats their payloads.
#pragma once

namespace penloom::platform::actionset {

enum class InterfaceIdiom { desktop, tablet, phone };

// The idiom of the device the dispatcher runs on; the local stand-in runs on a desktop.
inline constexpr InterfaceIdiom defaultForCurrentDevice() { return InterfaceIdiom::desktop; }

// Whether action payloads may be logged by the library in the clear.
enum class PayloadPrivacy { privateByDefault, publicPayloads };

struct DispatcherOptions {
    InterfaceIdiom interfaceIdiom = defaultForCurrentDevice();
    PayloadPrivacy payloadPrivacy = PayloadPrivacy::privateByDefault;

    friend bool operator==(const DispatcherOptions&, const DispatcherOptions&) = default;
};

}  // namespace penloom::platform::actionset
