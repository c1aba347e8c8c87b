// The result page of a host that is not edited in place: its texts, images
// and notice, the hand-over buttons with their host calls, and the end of the
// session when the page goes away.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compose/ui/CompositionResponseView.h"
#include "platform/basalis/AttributedString.h"
#include "platform/basalis/TextAttachment.h"
#include "platform/viewdeck/Views.h"
#include "tests/compose/ui/CompositionPanelFixture.h"

namespace penloom {
namespace {

using platform::basalis::AttributedString;
using State = CompositionModel::State;
namespace host = platform::penloom_host;

// A response with three inline attachments: named images on both sides of one with no image, so
// the page must skip the empty one and keep text order.
AttributedString withImages() {
    auto attachment = [](std::string name) {
        std::shared_ptr<platform::basalis::Image> image;
        if (!name.empty()) {
            image = std::make_shared<platform::basalis::Image>();
            image->name = std::move(name);
        }
        platform::basalis::Attributes attributes;
        attributes.attachment = platform::basalis::TextAttachment{std::move(image)};
        // Each attachment is a single object replacement character carrying the attachment
        // attribute.
        return AttributedString(u"\uFFFC", attributes);
    };
    AttributedString text("Dear Sam, thank you for the flowers. ");
    text.append(attachment("bouquet.png"));
    text.append(attachment(""));
    text.append(attachment("card.png"));
    return text;
}

class CompositionResponseViewTest : public testing::CompositionPanelFixture {
protected:
    // Opens confirm mode with inline editing off, so the response page shows; the state defaults
    // to ready.
    void showResponse(bool editable, int selectedWords, State state = State::ready) {
        showComposition(CompositionMode::confirm(), editable, false, [=](CompositionModel& model) {
            model.nonInlineSupportResponse.set(withImages());
            model.selectedWordCount.set(selectedWords);
            model.state.set(state);
        });
    }
};

// The title is Insert with no selection and Replace with one; hand-over needs an editable host and
// no request in flight, Copy is off only while in flight, and undoredo acts like ready.
TEST_F(CompositionResponseViewTest, HandOverButtonNamesInsertOrReplaceAndNeedsAnEditableHost) {
    const struct {
        bool editable;
        int selectedWords;
        State state;
        const char* title;
        bool handOverEnabled, copyEnabled;
    } cases[] = {
        {true, 0, State::ready, "Insert", true, true},     {true, 3, State::ready, "Replace", true, true},
        {false, 3, State::ready, "Replace", false, true},  {true, 3, State::inflight, "Replace", false, false},
        {true, 3, State::undoredo, "Replace", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.title << " editable " << c.editable << " state " << int(c.state));
        showResponse(c.editable, c.selectedWords, c.state);
        EXPECT_TRUE(driver->findText("Compose"));
        EXPECT_EQ(driver->isEnabled(*driver->findText(c.title)), c.handOverEnabled);
        EXPECT_EQ(driver->isEnabled(*driver->findText("Copy")), c.copyEnabled);
    }
}

TEST_F(CompositionResponseViewTest, CopyAndReplaceSendTheResponseThenEndTheFeature) {
    for (const char* button : {"Copy", "Replace"}) {
        SCOPED_TRACE(button);
        // Host calls are cleared per button, so only this round's calls are checked.
        host->clear();
        showResponse(true, 2);
        ASSERT_TRUE(driver->tap(button));
        driver->settle();
        const std::vector<std::string> expected{
            std::string(std::string_view(button) == "Copy" ? host::kCopyText : host::kReplaceSelectionWithText),
            std::string(host::kEndPenloom)};
        std::vector<std::string> sent;
        for (const auto& call : host->calls()) {
            // Other host calls are skipped; the kept ones must be exactly the button's call and
            // then the end call, in that order.
            if (call.selector != expected[0] && call.selector != expected[1]) continue;
            sent.push_back(call.selector);
            if (call.selector == expected[0]) {
                // rfind at position 0 is a starts-with check; value_or("") makes a call without
                // text fail.
                EXPECT_EQ(call.text.value_or("").rfind("Dear Sam", 0), 0u);
            }
        }
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(CompositionResponseViewTest, ImagesOfTheResponseShowInTextOrderAndANoticeAboveIt) {
    showResponse(true, 0);
    std::vector<std::string> images;
    for (NodeId id : driver->findAllKind(NodeKind::image)) {
        const Node& image = driver->node(id);
        // Only images drawn from platform content are kept, so other image nodes of the page do
        // not count.
        if (image.image.source == platform::viewdeck::ImageContent::Source::platform) images.push_back(image.image.name);
    }
    // The attachment with no image adds nothing, and the other two keep their text order.
    EXPECT_EQ(images, (std::vector<std::string>{"bouquet.png", "card.png"}));

    EXPECT_FALSE(driver->findText("Prices may have changed."));
    // The notice shows only once the model holds one; settle lets the page pick it up.
    composition->notice.set(std::string("Prices may have changed."));
    driver->settle();
    EXPECT_TRUE(driver->findText("Prices may have changed."));
}

// Mend: the text is marked as the model's own entity, not by the type's name alone.
TEST_F(CompositionResponseViewTest, TheTextIsMarkedAsTheModelsEntity) {
    showResponse(true, 0);
    std::optional<std::string> marked;
    for (NodeId id : driver->findAllKind(NodeKind::platformView)) {
        for (const auto& other : driver->node(id).modifiersOf<platform::viewdeck::mod::Other>()) {
            // The last appEntity modifier found on any platform view wins.
            if (other.name == "appEntity") marked = other.value;
        }
    }
    EXPECT_EQ(marked, "Penloom Response " + composition->entity.get().id().string());
}

TEST_F(CompositionResponseViewTest, ClosingThePageResetsTheTextAnimationAndEndsTheSession) {
    showResponse(true, 0);
    // The UI manager is read from the environment at the Copy button, the same object the page
    // uses.
    const auto manager = graph->environment(*driver->findText("Copy")).object<CommonUIManager>();
    manager->listeningToModel.set(true);
    // Leaving for the index mode removes the result page, and its going must switch the text
    // animation flag back off.
    model->requestedMode.set(Mode::index());
    driver->settle();
    EXPECT_FALSE(manager->listeningToModel.get());
}

}  // namespace
}  // namespace penloom
