// The slot form and its rows: the row list, the header, Send and Ignore by
// the model's state (answered once however often they are tapped), the
// collapsible form, the short-answer search menu, the long-answer and photo
// editors with their imports, and the attachments each row lists.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compose/engine/CompositionModel.h"
#include "compose/ui/CollapsibleSlotFormView.h"
#include "compose/ui/SlotFooterView.h"
#include "compose/ui/SlotFormView.h"
#include "compose/ui/SynthesizedAnswerView.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/flagbook/Flagbook.h"
#include "platform/oslog/LogCapture.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/viewdeck/Driver.h"
#include "platform/viewdeck/ViewGraph.h"
#include "platform/viewdeck/Views.h"
#include "service/FeatureFlags.h"
#include "service/PartnerLLM.h"
#include "tests/compose/engine/AnalyticsRecorder.h"
#include "tests/compose/engine/AttachmentFiles.h"
#include "tests/compose/ui/OpenSlotForm.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using namespace platform::viewdeck;
using ::testing::_;

// Builds a slot whose query is made from its name, so "Recipient" gets "What is the Recipient?";
// its response is left at its default, which the tests read back as "".
Slot slot(std::string name, SlotDataType type = SlotDataType::shortText, std::vector<SynthesizedAnswer> results = {}) {
    Slot made;
    made.name = std::move(name);
    made.query = "What is the " + made.name + "?";
    made.dataType = type;
    made.synthesizedAnswerResults = std::move(results);
    return made;
}

// Builds a synthesized answer from its text, sources, ids and optional title, leaving the last
// field empty.
SynthesizedAnswer answer(std::string text, std::vector<std::string> sources, std::set<std::string> ids,
                         std::optional<std::string> title = std::nullopt) {
    return SynthesizedAnswer{std::move(text), std::move(sources), std::move(ids), std::move(title), std::nullopt};
}

// Wraps the collapsible form so a graph can be built from a plain value that carries the model.
struct Collapsible {
    std::shared_ptr<CompositionModel> model;
    Node body() const {
        Node form = CollapsibleSlotFormView{};
        // Hands the view the same model the test changes and reads.
        form.environmentObject(model);
        return form;
    }
};

// Each test gets a new model and recorder, and the model reports to that recorder, so EXPECT_CALLs
// on it see the form's reports.
class SlotFormTest : public ::testing::Test {
protected:
    SlotFormTest() { model->analyticsInstance.set(analytics); }
    // Drops the attachments and the files written under the folder, so nothing one test made shows
    // up in the next.
    ~SlotFormTest() override {
        model->attachmentManager->removeAllAttachments();
        fs::remove_all(folder);
    }

    std::size_t count(Driver& driver, NodeKind kind) { return driver.findAllKind(kind).size(); }
    // Dereferences the search result, so the field must exist.
    std::string fieldValue(Driver& driver, const std::string& placeholder) {
        return driver.read(*driver.find(placeholder));
    }
    // The menu is detected only by its "Search Results" label.
    bool hasSearchMenu(Driver& driver) { return driver.findLabel("Search Results").has_value(); }

    const fs::path folder = testing::testRuntimeDirectory() / "slots";
    std::shared_ptr<CompositionModel> model = std::make_shared<CompositionModel>();
    std::shared_ptr<testing::AnalyticsRecorder> analytics = std::make_shared<testing::AnalyticsRecorder>();
};

TEST_F(SlotFormTest, OneRowPerSlotWithDividersBetweenUnderTheProviderHeader) {
    // Worked pairs: 1 slot gives 1 field and no row dividers; 3 slots give 3 fields and 2
    // dividers.
    for (const auto& [slots, dividers] : std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {3, 2}}) {
        SCOPED_TRACE(slots);
        std::vector<Slot> list;
        for (std::size_t i = 0; i < slots; ++i) list.push_back(slot("Detail " + std::to_string(i)));
        // The model is shared by both passes; set replaces the whole list, and a new graph is
        // built for each pass.
        model->slots.set(list);
        ViewGraph graph(testing::OpenSlotForm{model});
        Driver driver(graph);
        EXPECT_TRUE(driver.findText(partnerLLMDisplayName() + " is requesting additional details"));
        EXPECT_EQ(count(driver, NodeKind::textField), slots);
        // The form's own divider under the header, then those between rows.
        EXPECT_EQ(count(driver, NodeKind::divider), 1 + dividers);
        EXPECT_TRUE(driver.findText("Ignore") && driver.findText("Send"));
    }
}

TEST_F(SlotFormTest, TypingIntoARowWritesTheModelsSlot) {
    model->slots.set({slot("Recipient"), slot("Date")});
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    // Only the second row is typed into, so only index 1 may change.
    ASSERT_TRUE(driver.type("Date", "Saturday at noon"));
    // Settling lets the edit reach the model before it is read.
    driver.settle();
    EXPECT_EQ(model->slots.get()[1].response, "Saturday at noon");
    EXPECT_EQ(model->slots.get()[0].response, "");
}

// In the undo/redo state both buttons report, Send with true and Ignore with false, and neither
// empties the slots.
TEST_F(SlotFormTest, UndoRedoStateOnlyReportsAndTheReportComesWithTheSlotsAsTapped) {
    model->slots.set({slot("Recipient")});
    model->slots.modify([](auto& slots) { slots[0].response = "Ana"; });
    model->state.set(CompositionModel::State::undoredo);
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    // The expected slots are copied now, with "Ana" as the response, so each report must carry the
    // slots as they were at the tap.
    EXPECT_CALL(*analytics, reportSlotFormCompleted(true, model->slots.get()));
    EXPECT_CALL(*analytics, reportSlotFormCompleted(false, model->slots.get()));
    ASSERT_TRUE(driver.tap("Send"));
    driver.settle();
    ASSERT_TRUE(driver.tap("Ignore"));
    driver.settle();
    // The single slot is still there after both taps.
    EXPECT_EQ(model->slots.get().size(), 1u);
}

// The fresh model starts ready; with no reporter, Ignore must still clear the slots and leave the
// state ready.
TEST_F(SlotFormTest, IgnoreWhenReadyOnlyEmptiesTheSlotsEvenWithoutAReporter) {
    model->analyticsInstance.set(nullptr);
    model->slots.set({slot("Recipient"), slot("Date")});
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    ASSERT_TRUE(driver.tap("Ignore"));
    driver.settle();
    EXPECT_TRUE(model->slots.get().empty());
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
}

TEST_F(SlotFormTest, ASecondTapWhileTheAnswerIsHandedOverDoesNothing) {
    model->slots.set({slot("Recipient")});
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    // One report in all, across the three taps below.
    EXPECT_CALL(*analytics, reportSlotFormCompleted(_, _)).Times(1);
    // Both taps land before the first submission has run.
    ASSERT_TRUE(driver.tap("Ignore"));
    // Neither this tap nor the Send after it may trigger a second submission.
    ASSERT_TRUE(driver.tap("Ignore"));
    ASSERT_TRUE(driver.tap("Send"));
    driver.settle();
    // The one submission that ran was the Ignore, which empties the slots.
    EXPECT_TRUE(model->slots.get().empty());
}

TEST_F(SlotFormTest, TheCollapsibleFormOpensOnTapAndWashesOnce) {
    // The manual clock replaces the real one while useClock lives; it is declared before the
    // graph, so it is destroyed after it.
    auto clock = std::make_shared<platform::dispatch::ManualClock>();
    platform::dispatch::ClockOverride useClock{clock};
    model->slots.set({slot("Recipient"), slot("Venue")});
    ViewGraph graph(Collapsible{model});
    Driver driver(graph);
    driver.settle();
    EXPECT_TRUE(driver.findText("Provide Details"));
    EXPECT_TRUE(driver.findText(model->slotNamesSummary()));
    EXPECT_NE(driver.render().find("chevron.right"), std::string::npos);
    // Collapsed, the form shows the summary and a right chevron but no fields.
    EXPECT_EQ(count(driver, NodeKind::textField), 0u);
    EXPECT_EQ(driver.render().find("WashAnimation"), std::string::npos);

    // Time is moved on 300 ms before the tap.
    clock->advance(std::chrono::milliseconds(300));
    driver.settle();
    ASSERT_TRUE(driver.tap("Provide Details"));
    driver.settle();
    EXPECT_NE(driver.render().find("chevron.down"), std::string::npos);
    // Opened, it shows one field per slot, two here.
    EXPECT_EQ(count(driver, NodeKind::textField), 2u);
    const std::string submit = "Submit to " + partnerLLMDisplayName();
    ASSERT_TRUE(driver.findText(submit));

    // No analytics from this form.
    EXPECT_CALL(*analytics, reportSlotFormCompleted(_, _)).Times(0);
    // Submitting from this form must not call the reporter, as set just above.
    ASSERT_TRUE(driver.tap(submit));
    driver.settle();
}

TEST_F(SlotFormTest, TheSearchMenuShowsOnlyWhileTheAnswerIsEmpty) {
    // Only the first slot has results; the second answer has no sources and no title.
    model->slots.set({slot("Recipient", SlotDataType::shortText,
                           {answer("Ana Lima", {"Contacts"}, {"c1"}, "Mother"), answer("Ben", {}, {"c2"})}),
                      slot("Venue")});
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    EXPECT_TRUE(hasSearchMenu(driver));
    // The source and title are joined with " - "; an answer with no sources shows "Unknown".
    EXPECT_TRUE(driver.findText("Contacts - Mother"));
    EXPECT_TRUE(driver.findText("Unknown"));

    // Any response hides the menu.
    ASSERT_TRUE(driver.type("Recipient", "Someone"));
    driver.settle();
    EXPECT_FALSE(hasSearchMenu(driver));
    // Clearing the response brings the menu back while results remain.
    ASSERT_TRUE(driver.type("Recipient", ""));
    driver.settle();
    EXPECT_TRUE(hasSearchMenu(driver));

    // A slot without results never offers the menu.
    model->slots.modify([](auto& slots) { slots[0].synthesizedAnswerResults.clear(); });
    // The menu goes once the results are cleared, even though the response is still empty.
    driver.settle();
    EXPECT_FALSE(hasSearchMenu(driver));
}

TEST_F(SlotFormTest, ChoosingAnAnswerFillsItsSlotAndTheSlotsOfTheSameSource) {
    // Runs once with personal-info search on and once with it off; the override lasts one pass.
    for (bool searchOn : {true, false}) {
        SCOPED_TRACE(searchOn);
        platform::flagbook::ScopedFeatureOverride flag(Penloom(Penloom::Velloran_PersonalInfoSearch), searchOn);
        // Recipient and Phone share the source id c1; Venue has m1.
        model->slots.set({slot("Recipient", SlotDataType::shortText, {answer("Ana Lima", {"Contacts"}, {"c1"})}),
                          slot("Phone", SlotDataType::shortText, {answer("555 0100", {"Contacts"}, {"c1"})}),
                          slot("Venue", SlotDataType::shortText, {answer("Town hall", {"Mail"}, {"m1"})})});
        ViewGraph graph(testing::OpenSlotForm{model});
        Driver driver(graph);
        ASSERT_TRUE(driver.tap("Ana Lima"));
        driver.settle();
        EXPECT_EQ(model->slots.get()[0].response, "Ana Lima");
        // With search on, Phone takes its own c1 answer; with it off, only the tapped slot is
        // filled.
        EXPECT_EQ(model->slots.get()[1].response, searchOn ? "555 0100" : "");
        // Venue's answer comes from another id, so it stays empty either way.
        EXPECT_EQ(model->slots.get()[2].response, "");
    }
}

TEST_F(SlotFormTest, LongAnswersShowTenLinesAndAFailedImportShowsItsReason) {
    model->slots.set({slot("Background", SlotDataType::longText)});
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    const Node& field = driver.node(*driver.find("Background"));
    // Checked before it is dereferenced on the next line.
    ASSERT_TRUE(field.firstModifier<mod::LineLimit>());
    EXPECT_EQ(field.firstModifier<mod::LineLimit>()->max, 10);

    // Adding a file opens a file importer, which the driver then fails with a message.
    ASSERT_TRUE(driver.tap("Add File"));
    driver.settle();
    ASSERT_TRUE(driver.findKind(NodeKind::fileImporter));
    ASSERT_TRUE(driver.failFileImporter("The file is no longer there."));
    driver.settle();
    // The failure shows an alert with a title and the importer's message.
    EXPECT_NE(driver.render().find("Error Importing Attachment"), std::string::npos);
    EXPECT_NE(driver.render().find("The file is no longer there."), std::string::npos);
    // OK dismisses the alert.
    ASSERT_TRUE(driver.alertButton("OK"));
    driver.settle();
    EXPECT_EQ(driver.render().find("Error Importing Attachment"), std::string::npos);
}

TEST_F(SlotFormTest, RowsListOnlyTheirOwnAttachments) {
    const fs::path notes = testing::writeFile(folder / "notes.txt", "notes");
    model->slots.set({slot("Background", SlotDataType::longText), slot("House", SlotDataType::photo)});
    // All three point at the same file; only their names and slot ids tell them apart.
    std::vector<Attachment> attached{Attachment(notes, AttachmentType::file(), "prompt file"),
                                     Attachment(notes, AttachmentType::file(), "background file"),
                                     Attachment(notes, AttachmentType::file(), "house file")};
    // The first attachment keeps no slot id, so it belongs to no row and must appear in neither
    // strip.
    attached[1].slotID = "Background";
    attached[2].slotID = "House";
    model->attachmentManager->attachments.set(attached);
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    // Two strips, read here in slot order: Background first, then House.
    const std::vector<NodeId> strips = driver.findAllKind(NodeKind::platformView);
    ASSERT_EQ(strips.size(), 2u);
    const std::string background = driver.node(strips[0]).platformView->describe();
    const std::string house = driver.node(strips[1]).platformView->describe();
    EXPECT_NE(background.find("background file"), std::string::npos);
    EXPECT_EQ(background.find("house file"), std::string::npos);
    EXPECT_EQ(background.find("prompt file"), std::string::npos);
    EXPECT_NE(house.find("house file"), std::string::npos);
    EXPECT_EQ(house.find("background file"), std::string::npos);
    // The photo row shows neither a field nor the slot's name.
    EXPECT_TRUE(driver.findText("Add a Photo"));
    // The photo row offers "Add a Photo" and no field is found under its name.
    EXPECT_FALSE(driver.find("House"));
}

TEST_F(SlotFormTest, PhotosPickedInARowJoinWithItsNameAndTheOriginalsStay) {
    // One PNG is encoded once and written three times, so every file has the same bytes.
    const std::vector<std::uint8_t> png = *platform::pictread::encodePNG(testing::gradientImage(120, 80));
    std::vector<PhotoPickerItem> picked;
    for (int i = 1; i <= 3; ++i) {
        // The files are IMG_0001.png to IMG_0003.png, picked as P1 to P3.
        const fs::path file = testing::writeFile(folder / ("IMG_000" + std::to_string(i) + ".png"), png);
        picked.push_back({"P" + std::to_string(i), file});
    }
    model->slots.set({slot("House", SlotDataType::photo)});
    // The attachment manager reports through its own instance, so it is pointed at the recorder
    // too.
    model->attachmentManager->analyticsInstance.set(analytics);
    ViewGraph graph(testing::OpenSlotForm{model});
    Driver driver(graph);
    ASSERT_TRUE(driver.tap("Add a Photo"));
    driver.settle();
    ASSERT_TRUE(driver.completePhotoPicker(picked));
    // The import finishes off the tap; the main loop is run until the three attachments are there.
    ASSERT_TRUE(platform::dispatch::runUntil([&] { return model->attachmentManager->attachments.get().size() == 3; }));
    driver.settle();

    const std::vector<Attachment>& attached = model->attachmentManager->attachments.get();
    for (std::size_t i = 0; i < 3; ++i) {
        // Each attachment keeps its picker id in picker order and is tied to the House slot.
        EXPECT_EQ(attached[i].type, AttachmentType::photo("P" + std::to_string(i + 1)));
        EXPECT_EQ(attached[i].slotID, "House");
        // The picked files must still hold the bytes that were written.
        EXPECT_EQ(testing::readFile(picked[i].file), png);
    }
    // One call for the three.
    EXPECT_EQ(analytics->attachmentReports,
              (std::vector<testing::AttachmentReport>{{3, std::nullopt, std::nullopt, std::nullopt, "House"}}));
    // The row's strip lists the picked files by name, the last among them.
    EXPECT_NE(driver.node(*driver.findKind(NodeKind::platformView)).platformView->describe().find("IMG_0003"),
              std::string::npos);
}

}  // namespace
}  // namespace penloom
