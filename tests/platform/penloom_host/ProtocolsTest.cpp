// The two host protocols: which selectors each level of a chain requires,
// and the ranges of the integer enumerations a peer's value must fall in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/penloom_host/PLPenloomDelegate_Internal.h"
#include "platform/penloom_host/PLSelectors.h"
#include "platform/penloom_host/PLTextViewDelegate_Internal.h"

namespace penloom::platform::penloom_host {
namespace {

// Overrides each host protocol method with an empty body: eleven overrides, matching the eleven
// names the first test expects.
class BareHost : public PLPenloomDelegate_Internal {
public:
    void willBeginPenloomSession(std::shared_ptr<PLSession>, PLRequestContextsBlock) override {}
    void didBeginPenloomSession(std::shared_ptr<PLSession>, PLContextList) override {}
    void penloomSession(std::shared_ptr<PLSession>, PLAction) override {}
    void didEndPenloomSession(std::shared_ptr<PLSession>, bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionList, basalis::TextRange,
                             std::shared_ptr<PLContext>, bool) override {}
    void proofreadingSession(std::shared_ptr<PLSession>, PLTextSuggestionState, const basalis::Uuid&,
                             std::shared_ptr<PLContext>) override {}
    void compositionSession(std::shared_ptr<PLSession>, const basalis::AttributedString&, basalis::TextRange,
                            std::shared_ptr<PLContext>, bool) override {}
    void endPenloom() override {}
    void endPenloomWithError(std::optional<basalis::Error>) override {}
    void replaceSelectionWithText(basalis::AttributedString) override {}
    void copyText(basalis::AttributedString) override {}
};

// Three overrides, one for each name the test expects from the service table.
class BareService : public PLTextViewDelegate_Internal {
public:
    void proofreadingSessionWithUUID(const basalis::Uuid&, PLTextSuggestionState, const basalis::Uuid&) override {}
    void proofreadingSessionWithUUID(const basalis::Uuid&, const basalis::Uuid&, MXRect,
                                     const std::optional<std::string>&) override {}
    void textSystemWillBeginEditingDuringSessionWithUUID(const basalis::Uuid&) override {}
};

// Keeps the table's order, so the checks on the first and last names depend on the order
// penloomDelegateSelectors returns.
std::vector<std::string> responding(const PLProtocolObject& object, std::span<const SelectorDescription> table) {
    std::vector<std::string> names;
    for (const SelectorDescription& selector : table) {
        if (object.respondsToSelector(selector.name)) names.emplace_back(selector.name);
    }
    return names;
}

TEST(ProtocolsTest, AnObjectRespondsToTheRequiredSelectorsOfItsChainOnly) {
    const std::vector<std::string> host = responding(BareHost(), penloomDelegateSelectors());
    // The count equals BareHost's eleven overrides, running from kWillBeginPenloomSession to
    // kCopyText.
    EXPECT_EQ(host.size(), 11u);
    EXPECT_EQ(host.front(), kWillBeginPenloomSession);
    EXPECT_EQ(host.back(), kCopyText);
    EXPECT_EQ(responding(BareService(), textViewDelegateSelectors()),
              (std::vector<std::string>{std::string(kProofreadingSessionWithUUIDUpdateState),
                                        std::string(kProofreadingSessionWithUUIDShowDetails),
                                        std::string(kTextSystemWillBeginEditingDuringSessionWithUUID)}));
    // A name that appears in neither table gets no response.
    EXPECT_FALSE(BareHost().respondsToSelector("noSuchSelector:"));
}

TEST(ProtocolsTest, EnumerationsAcceptOnlyTheirValues) {
    // Running from -1 to 5 tests one value below each range and at least one above it. States are
    // valid from 0 to 3. Actions run from 1 to 4, so 0 is refused. Session types are valid only at
    // 1 and 2.
    for (std::int64_t raw = -1; raw <= 5; ++raw) {
        EXPECT_EQ(isValid(static_cast<PLTextSuggestionState>(raw)), raw >= 0 && raw <= 3) << raw;
        EXPECT_EQ(isValid(static_cast<PLAction>(raw)), raw >= 1 && raw <= 4) << raw;
        EXPECT_EQ(isValid(static_cast<PLSessionType>(raw)), raw == 1 || raw == 2) << raw;
    }
}

}  // namespace
}  // namespace penloom::platform::penloom_host
