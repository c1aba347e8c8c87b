// The feedback service's own feature flags (domain "Reportdesk").
// CentralizedFeedback is on unless the flag file or a test turns it off: the
// tools show their feedback strips only while it is on.
#pragma once

#include <string_view>

#include "platform/flagbook/FlagbookKey.h"

namespace penloom::platform::reportdesk {

class FeedbackFlagbook final : public flagbook::FlagbookKey {
public:
    enum Case { CentralizedFeedback = 0 };

    FeedbackFlagbook(Case feature);
    Case feature() const { return feature_; }

    std::string_view domain() const override;
    std::string_view featureName() const override;

private:
    Case feature_;
};

}  // namespace penloom::platform::reportdesk
