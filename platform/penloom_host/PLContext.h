// One piece of host text: the attributed text around the user's selection and
// the range of the selection in it (UTF-16 units). Tools hold contexts by
// reference and may widen the range to what they will actually process.
#pragma once

#include <memory>

#include "platform/basalis/AttributedString.h"
#include "platform/basalis/TextRange.h"
#include "platform/basalis/Uuid.h"
#include "platform/penloom_host/PLRejoindaConfiguration.h"

namespace penloom::platform::penloom_host {

class PLContext {
public:
    // initWithAttributedText:range: with a new identifier.
    PLContext(basalis::AttributedString attributedText, basalis::TextRange range);
    // A context as it arrives from the peer.
    PLContext(basalis::AttributedString attributedText, basalis::TextRange range, basalis::Uuid uuid,
              std::shared_ptr<PLRejoindaConfiguration> rejoindaConfig);

    const basalis::AttributedString& attributedText() const { return attributedText_; }
    basalis::TextRange range() const { return range_; }
    void setRange(basalis::TextRange range) { range_ = range; }
    const basalis::Uuid& uuid() const { return uuid_; }
    const std::shared_ptr<PLRejoindaConfiguration>& rejoindaConfig() const { return rejoindaConfig_; }

private:
    basalis::AttributedString attributedText_;
    basalis::TextRange range_;
    basalis::Uuid uuid_;
    std::shared_ptr<PLRejoindaConfiguration> rejoindaConfig_;
};

}  // namespace penloom::platform::penloom_host
