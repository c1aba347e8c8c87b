// The composition deny lists of the model catalog, without default overrides
// or guardrails.
#include "compose/engine/ComposeSanitizers.h"

#include "platform/cognigate/DenyListBundle.h"
#include "platform/weightshelf/Catalog.h"

namespace penloom {

namespace cognigate = platform::cognigate;
namespace denyLists = platform::weightshelf::Catalog::Resource;

cognigate::StringRenderedPromptSanitizer composePromptSanitizer() {
    // The prompt sanitizer is built from the catalog's single compose input deny list.
    return cognigate::StringRenderedPromptSanitizer(
        cognigate::DefaultableOverrides<cognigate::InputDenyListBundle>::withoutDefault(
            {cognigate::InputDenyListBundle(denyLists::TokenInputDenyList::PenloomComposeInputDenyList)}),
        cognigate::DefaultableGuardrails::withoutDefault());
}

cognigate::StringResponseSanitizer composeResponseSanitizer() {
    // The response sanitizer mirrors the prompt sanitizer but uses the catalog's compose output
    // deny list.
    return cognigate::StringResponseSanitizer(
        cognigate::DefaultableOverrides<cognigate::OutputDenyListBundle>::withoutDefault(
            {cognigate::OutputDenyListBundle(denyLists::TokenOutputDenyList::PenloomComposeOutputDenyList)}),
        cognigate::DefaultableGuardrails::withoutDefault());
}

}  // namespace penloom
