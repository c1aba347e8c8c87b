// One piece of host text.
#include "platform/penloom_host/PLContext.h"

namespace penloom::platform::penloom_host {

// Each construction draws a new random identifier, so two contexts over the same text and range
// still differ. No Rejoinda configuration is attached.
PLContext::PLContext(basalis::AttributedString attributedText, basalis::TextRange range)
    : attributedText_(std::move(attributedText)), range_(range), uuid_(basalis::Uuid::random()) {}

// The peer's identifier is kept as given, so both sides name the same context by the same UUID.
PLContext::PLContext(basalis::AttributedString attributedText, basalis::TextRange range, basalis::Uuid uuid,
                     std::shared_ptr<PLRejoindaConfiguration> rejoindaConfig)
    : attributedText_(std::move(attributedText)),
      range_(range),
      uuid_(uuid),
      rejoindaConfig_(std::move(rejoindaConfig)) {}

}  // namespace penloom::platform::penloom_host
