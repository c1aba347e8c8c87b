// The slot-filling flow and the slot search: a tool request that waits for
// Send or Ignore inside its turn, what ends it early, placeholder slots
// answered with a follow-up turn, and search results that arrive too late.
#include <atomic>
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compose/engine/SearchToolExtension.h"
#include "platform/actionset/ActionHandlers.h"
#include "tests/compose/engine/AttachmentFiles.h"
#include "tests/compose/engine/CompositionEngineFixture.h"

namespace penloom::testing {
namespace {

namespace host = platform::penloom_host;
namespace draftbench = platform::draftbench;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each name becomes a shortText item asking "What is your <name>?", for example "What is your
// Recipient?", which the first slot test checks.
draftbench::ModelToolCall requestFor(std::vector<std::string> names) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& name : names) {
        items.push_back({{"name", name}, {"query", "What is your " + name + "?"}, {"dataType", "shortText"}});
    }
    return {"RequestUserInfoTool", {{"requestedInfo", items}}};
}

// Types `response` into the slots named `name`, as the rows do.
void answer(CompositionModel& model, const std::string& name, const std::string& response) {
    // Sets the response of every slot with that name; when no slot matches, nothing changes.
    model.slots.modify([&](std::vector<Slot>& slots) {
        for (auto& slot : slots) {
            if (slot.name == name) slot.response = response;
        }
    });
}

class SlotFillingTest : public CompositionEngineTest {
protected:
    // Starts a run whose model asks for `names` and waits until the slots show.
    platform::dispatch::Task<void> runWaitingFor(std::vector<std::string> names) {
        // The scripted engine first answers with the tool call, then with the final text.
        start("", {0, 0});
        engine->script(requestFor(names));
        answers("Thanks, Ana.");
        // The run is spawned and left waiting inside its turn; the caller gets the unfinished
        // task.
        auto run = spawn([m = model]() { return m->compose("Write a thank-you note"); });
        // Returns once one slot shows for each requested name.
        runUntil([&] { return model->slots.get().size() == names.size(); });
        return run;
    }
    // What the tool answered the model, as the model read it.
    std::optional<std::string> toolOutput() const {
        // Returns the first tool output found across all requests in order, or nullopt when the
        // tool never answered.
        for (const auto& request : composeRequests()) {
            for (const auto& message : request.messages) {
                if (message.kind == draftbench::ModelMessage::Kind::toolOutput) return message.text;
            }
        }
        return std::nullopt;
    }
    std::filesystem::path attachFile(const std::optional<std::string>& slotID) {
        // Writes a small file and adds it as an attachment, bound to the given slot, or to none
        // when slotID is empty.
        const auto file = writeFile(testRuntimeDirectory() / "notes.txt", std::string("hi"));
        run([m = model, file, slotID]() -> asio::awaitable<void> {
            std::vector<std::filesystem::path> files{file};
            auto added = co_await m->attachmentManager->addFiles(std::move(files), slotID);
        });
        return file;
    }
};

TEST_F(SlotFillingTest, ARequestWaitsForSendAndTheAnswersBecomeTheToolsOutput) {
    auto running = runWaitingFor({"Recipient", "Date"});
    EXPECT_EQ(model->state.get(), CompositionModel::State::inflight);
    EXPECT_THAT(model->slots.get()[0].query, "What is your Recipient?");
    EXPECT_FALSE(running.isFinished());

    answer(*model, "Recipient", "Ana");
    // false sends the answers; true, as in the Ignore test, ignores them.
    run([m = model]() { return m->provideRequestedInfo(false); });
    runUntil([&] { return running.isFinished(); });
    ASSERT_TRUE(toolOutput());
    // An unanswered slot still appears in the output, with an empty string.
    EXPECT_EQ(nlohmann::json::parse(*toolOutput()), (nlohmann::json{{"Recipient", "Ana"}, {"Date", ""}}));
    EXPECT_THAT(model->slots.get(), IsEmpty());
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
    // Once answered, the tool is withdrawn for the rest of the turn.
    EXPECT_THAT(composeRequests().back().tools, IsEmpty());
    EXPECT_TRUE(composeRequests().back().imageGeneratorOffered);
}

TEST_F(SlotFillingTest, IgnoreAnswersEmptyAndDropsTheFormsAttachments) {
    auto running = runWaitingFor({"Photo"});
    // The attachment belongs to the Photo slot.
    attachFile("Photo");
    ASSERT_EQ(model->attachmentManager->attachments.get().size(), 1U);
    run([m = model]() { return m->provideRequestedInfo(true); });
    runUntil([&] { return running.isFinished(); });
    // Ignoring answers with an empty object.
    EXPECT_EQ(toolOutput(), "{}");
    // Ignoring also drops the attachment the form added.
    EXPECT_THAT(model->attachmentManager->attachments.get(), IsEmpty());
}

TEST_F(SlotFillingTest, EndingWhileARequestWaitsRevertsTheRunQuietly) {
    auto running = runWaitingFor({"Recipient"});
    host->clear();
    // Ending while the request waits: the host hears only the placeholder end and the session end,
    // and no error or failure log follows.
    model->end(std::nullopt, std::nullopt, nullptr);
    runUntil([&] { return running.isFinished(); });
    EXPECT_EQ(host->selectors(), (std::vector<std::string>{std::string(host::kEndTextPlaceholderAndWillInsertText),
                                                           std::string(host::kDidEndPenloomSession)}));
    EXPECT_EQ(callsOf(host::kDidEndPenloomSession).at(0).flag, true);
    EXPECT_THAT(model->slots.get(), IsEmpty());
    EXPECT_FALSE(model->error());
    EXPECT_FALSE(logged("composition failed"));
}

// Mend: an end that arrives while the answer's attachments register resumes
// the request once, and the answer that follows does not resume it again.
TEST_F(SlotFillingTest, AnEndDuringRegistrationResumesTheRequestOnce) {
    auto running = runWaitingFor({"Photo"});
    attachFile("Photo");
    // Sending and ending are spawned together so that they interleave while the attachment
    // registers.
    auto sending = spawn([m = model]() { return m->provideRequestedInfo(false); });
    auto ending = spawn([m = model]() -> asio::awaitable<void> {
        m->end(true, std::nullopt, nullptr);
        co_return;
    });
    // Waits for all three tasks.
    runUntil([&] { return sending.isFinished() && ending.isFinished() && running.isFinished(); });
    // No tool output reaches the model, because the end resumed the request.
    EXPECT_FALSE(toolOutput());
    EXPECT_FALSE(model->error());
    // The request was not resumed a second time.
    EXPECT_FALSE(logged("resumed more than once"));
    EXPECT_FALSE(logged("composition failed"));
}

// Mend: no request is left waiting for ever.
TEST_F(SlotFillingTest, AReplacedOrSessionlessRequestFailsAtOnce) {
    // Spawns a tool call with one item and stores any exception it throws into failure, which is
    // passed by reference.
    const auto invoke = [&](std::exception_ptr& failure) {
        return spawn([m = model, &failure]() -> asio::awaitable<void> {
            try {
                RequestedInfo item;
                item.name = "Name";
                item.query = "Your name?";
                std::vector<RequestedInfo> items{item};
                auto response = co_await m->invokeRequestUserInfoTool(std::move(items));
            } catch (...) {
                failure = std::current_exception();
            }
        });
    };
    // True only for a CompositionError of the reverted case; a null pointer or any other exception
    // gives false.
    const auto isReverted = [](const std::exception_ptr& failure) {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const CompositionError& error) {
            return error.errorCase() == CompositionError::Case::reverted;
        } catch (...) {
        }
        return false;
    };

    std::exception_ptr withoutSession;
    // With no session, the call fails at once.
    auto lone = invoke(withoutSession);
    runUntil([&] { return lone.isFinished(); });
    EXPECT_TRUE(isReverted(withoutSession));

    start("", {0, 0});
    std::exception_ptr first;
    std::exception_ptr second;
    auto waiting = invoke(first);
    // Waits until the first request has registered its continuation.
    runUntil([&] { return model->session.get()->requestUserInfoToolContinuation.has_value(); });
    // A second request replaces the first: the first fails as reverted, and the second waits until
    // the session ends.
    auto replacing = invoke(second);
    runUntil([&] { return waiting.isFinished(); });
    EXPECT_TRUE(isReverted(first));
    EXPECT_FALSE(replacing.isFinished());
    model->end(true, std::nullopt, nullptr);
    runUntil([&] { return replacing.isFinished(); });
    EXPECT_TRUE(isReverted(second));
}

TEST_F(SlotFillingTest, NoWaitingRequestLeavesSlotsAndAttachmentsAlone) {
    start("", {0, 0});
    compose("Write");
    // A slot with a response but no waiting request.
    model->slots.set({Slot{"Name", "", SlotDataType::shortText, "Ana", {}}});
    run([m = model]() { return m->provideRequestedInfo(false); });
    EXPECT_EQ(model->slots.get().size(), 1U);
    // The call leaves the slot alone and logs that nothing was waiting.
    EXPECT_TRUE(logged("no continuation to call"));
}

TEST_F(SlotFillingTest, PlaceholderSlotsAreAnsweredWithAFollowUpTurn) {
    Flag slotFill(Penloom(Penloom::Velloran_SlotFill), true);
    start("", {0, 0});
    answers("Dear [Name], thank you.");
    compose("Thank my landlord");
    runUntil([&] { return !model->currentSlotQueryRequestID.get(); });
    ASSERT_EQ(model->slots.get().size(), 1U);
    answer(*model, "Name", "Mr Lee");
    host->clear();
    answers("Dear Mr Lee, thank you.");
    // The answers go as a follow-up turn in the same session, with one action and no new
    // placeholder.
    run([m = model]() { return m->sendSlotFillingInfo(false); });
    releaseCompletions();

    EXPECT_EQ(callsOf(host::kPenloomSessionDidReceiveAction).size(), 1U);
    EXPECT_THAT(callsOf(host::kBeginTextPlaceholder), IsEmpty());
    // The answers are sent as JSON indented by two spaces.
    EXPECT_EQ(composeRequests().back().messages.back().text, "{\n  \"Name\": \"Mr Lee\"\n}");
    EXPECT_EQ(callsOf(host::kCompositionSessionDidReceiveText).back().text, "Dear Mr Lee, thank you.");
    EXPECT_THAT(model->slots.get(), IsEmpty());
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
    // The follow-up's result is the second draft.
    EXPECT_EQ(model->activeGeneratedResponseIndex.get(), 2U);
}

TEST_F(SlotFillingTest, IgnoringPlaceholderSlotsSendsNothing) {
    start("", {0, 0});
    compose("Write");
    model->slots.set({Slot{"Name", "", SlotDataType::shortText, "", {}}});
    const auto requests = engine->requests.size();
    // Ignoring sends no request, clears the slots and leaves the model ready.
    run([m = model]() { return m->sendSlotFillingInfo(true); });
    EXPECT_EQ(engine->requests.size(), requests);
    EXPECT_THAT(model->slots.get(), IsEmpty());
    EXPECT_EQ(model->state.get(), CompositionModel::State::ready);
}

// Mend: a session ended while the slot answers' attachments register gets
// no action and no error after its clean close.
TEST_F(SlotFillingTest, AnEndWhilePlaceholderAnswersRegisterSendsNothing) {
    Flag slotFill(Penloom(Penloom::Velloran_SlotFill), true);
    start("", {0, 0});
    answers("Dear [Name], thank you.");
    compose("Thank my landlord");
    runUntil([&] { return !model->currentSlotQueryRequestID.get(); });
    ASSERT_EQ(model->slots.get().size(), 1U);
    // Binding an attachment to the Name slot means sending must register it first.
    attachFile("Name");
    answer(*model, "Name", "Mr Lee");
    host->clear();
    // Counts the requests made so far, so that any new one shows.
    const auto requests = composeRequests().size();
    // Sending and ending run side by side, as in the tool-request case.
    auto sending = spawn([m = model]() { return m->sendSlotFillingInfo(false); });
    auto ending = spawn([m = model]() -> asio::awaitable<void> {
        m->end(true, std::nullopt, nullptr);
        co_return;
    });
    runUntil([&] { return sending.isFinished() && ending.isFinished(); });
    EXPECT_THAT(callsOf(host::kPenloomSessionDidReceiveAction), IsEmpty());
    EXPECT_THAT(callsOf(host::kEndPenloomWithError), IsEmpty());
    // The end keeps the answers from reaching the model.
    EXPECT_EQ(composeRequests().size(), requests);
    EXPECT_FALSE(model->error());
}

// Mend: the same for a run whose prompt attachments register when the session ends.
TEST_F(SlotFillingTest, AnEndWhileAPromptsAttachmentsRegisterEndsTheRunQuietly) {
    start("", {0, 0});
    // An attachment with no slot belongs to the prompt itself.
    attachFile(std::nullopt);
    answers("Hello.");
    host->clear();
    auto composing = spawn([m = model]() { return m->compose("Write"); });
    auto ending = spawn([m = model]() -> asio::awaitable<void> {
        m->end(true, std::nullopt, nullptr);
        co_return;
    });
    runUntil([&] { return composing.isFinished() && ending.isFinished(); });
    // The run ends before any request reaches the model.
    EXPECT_THAT(composeRequests(), IsEmpty());
    EXPECT_THAT(callsOf(host::kEndPenloomWithError), IsEmpty());
    EXPECT_FALSE(logged("composition failed"));
    EXPECT_FALSE(model->error());
}

// The system search tool answers each slot's question after the test lets
// it: the first search waits for its own release, later ones for another.
class SlotSearchTest : public CompositionEngineTest {
protected:
    // Installs a fake SearchTool: the first call waits for the first gate and may throw, each
    // later call waits for the later gate, and every success returns one "Ana Lima" answer from
    // source contact-1.
    SlotSearchTest() {
        platform::actionset::installAction(
            searchToolExtensionIdentifier, "SearchTool",
            [this, first = firstGate_.get_future().share(),
             later = laterGate_.get_future().share()](const platform::actionset::ActionRequest&) -> nlohmann::json {
                // The counter decides which call takes the first gate; it also tells the tests how
                // many searches ran.
                if (++searches_ == 1) {
                    first.wait();
                    if (firstFails) throw std::runtime_error("search failed");
                } else {
                    later.wait();
                }
                return nlohmann::json::array({answerFrom("Ana Lima", "contact-1")});
            });
        // Each search test starts with an open session.
        start("", {0, 0});
    }
    ~SlotSearchTest() override {
        // Releasing both gates first means no search is left waiting when the action is removed.
        release();
        platform::actionset::resetInstalledActions();
    }
    void releaseFirst() {
        // A promise's value can be set only once, so the flags keep each gate from being set
        // twice.
        if (!firstReleased) firstGate_.set_value();
        firstReleased = true;
    }
    void release() {
        releaseFirst();
        if (!laterReleased) laterGate_.set_value();
        laterReleased = true;
    }
    // Builds one search result of type answer, holding the text, "Contacts" as its document
    // source, and one source whose app entity carries sourceID.
    static nlohmann::json answerFrom(const std::string& text, const std::string& sourceID) {
        const auto entity = [](const char* type, const std::string& id, nlohmann::json properties) {
            return nlohmann::json{{"typeIdentifier", type}, {"identifier", id}, {"properties", std::move(properties)}};
        };
        const nlohmann::json source =
            entity("SearchEntity", "source",
                   {{"type", "appEntity"}, {"appEntity", entity("SearchAppEntity", "app", {{"id", sourceID}})}});
        return entity("SearchEntity", "result",
                      {{"type", "answer"},
                       {"answer", entity("SearchAnswerEntity", "a",
                                         {{"answer", text}, {"documentSources", {"Contacts"}}, {"sources", {source}}})}});
    }

    Flag search{Penloom(Penloom::Velloran_PersonalInfoSearch), true};
    std::promise<void> firstGate_;
    std::promise<void> laterGate_;
    bool firstReleased = false;
    bool laterReleased = false;
    // Atomics, because the action's body and the tests' wait conditions both read them.
    std::atomic<bool> firstFails = false;
    std::atomic<int> searches_ = 0;
};

TEST_F(SlotSearchTest, AnOlderInvocationsResultsAreDropped) {
    model->slots.set({Slot{"Name", "What is my name?", SlotDataType::shortText, "", {}}});
    // The second invocation starts while the first is blocked.
    model->startSearchToolInvocation();
    runUntil([&] { return searches_ == 1; });
    model->startSearchToolInvocation();
    release();
    runUntil([&] { return !model->currentSearchToolQueryID.get(); });
    // The older invocation's results are dropped and logged as canceled.
    runUntil([&] { return logged("user canceled search tool invocation"); });
    ASSERT_EQ(model->slots.get().size(), 1U);
    // Only the newer search's single answer is stored.
    EXPECT_EQ(model->slots.get()[0].synthesizedAnswerResults.size(), 1U);
}

// Mend: the slot list may change while a search is outstanding.
TEST_F(SlotSearchTest, ReplacedSlotsAreNeverWrittenByAnOutstandingSearch) {
    model->slots.set({Slot{"Name", "q", SlotDataType::longText, "", {}},
                      Slot{"Address", "q", SlotDataType::shortText, "", {}}});
    model->startSearchToolInvocation();
    runUntil([&] { return searches_ == 1; });
    // The slot list is replaced while the search is blocked.
    model->slots.set({Slot{"Other", "q", SlotDataType::shortText, "", {}}});
    release();
    runUntil([&] { return !model->currentSearchToolQueryID.get(); });
    // The outstanding search writes nothing into the new slot list.
    EXPECT_THAT(model->slots.get().at(0).synthesizedAnswerResults, IsEmpty());
    // The replacement starts no second search.
    EXPECT_EQ(searches_, 1);
}

TEST_F(SlotSearchTest, APickedSourceFillsOtherEmptySlots) {
    // Both gates are released up front, so searches answer at once.
    release();
    model->slots.set({Slot{"Name", "q", SlotDataType::shortText, "", {}},
                      Slot{"Full name", "q", SlotDataType::shortText, "", {}},
                      Slot{"Kept", "q", SlotDataType::shortText, "Mine", {}}});
    model->startSearchToolInvocation();
    runUntil([&] { return !model->currentSearchToolQueryID.get(); });
    ASSERT_EQ(model->slots.get()[1].synthesizedAnswerResults.size(), 1U);
    const auto sources = model->slots.get()[1].synthesizedAnswerResults[0].sourceIDs;
    // Applying the picked source fills every empty slot whose result shares it; the slot already
    // answered "Mine" keeps its text.
    model->applySelectedSources(sources);
    EXPECT_EQ(model->slots.get()[0].response, "Ana Lima");
    EXPECT_EQ(model->slots.get()[1].response, "Ana Lima");
    EXPECT_EQ(model->slots.get()[2].response, "Mine");
}

// Mend: what the person typed stays when answers sharing a picked source arrive.
TEST_F(SlotSearchTest, ArrivingAnswersAreOnlyStored) {
    model->slots.set({Slot{"Name", "q", SlotDataType::shortText, "", {}},
                      Slot{"Full name", "q", SlotDataType::shortText, "", {}}});
    model->startSearchToolInvocation();
    runUntil([&] { return searches_ == 1; });
    // The source is picked before any answer arrives, and then the person types into Name.
    model->applySelectedSources({"contact-1"});
    answer(*model, "Name", "Typed by me");
    release();
    runUntil([&] { return !model->currentSearchToolQueryID.get(); });
    ASSERT_EQ(model->slots.get()[1].synthesizedAnswerResults.size(), 1U);
    // Name keeps the typed text, and Full name only stores its results, with its response still
    // empty.
    EXPECT_EQ(model->slots.get()[0].response, "Typed by me");
    EXPECT_EQ(model->slots.get()[1].response, "");
}

// Mend: an older search that fails leaves the newer one's identifier and answers alone.
TEST_F(SlotSearchTest, AnOlderFailureKeepsTheNewerSearch) {
    // Makes the first search throw once it is released.
    firstFails = true;
    model->slots.set({Slot{"Name", "q", SlotDataType::shortText, "", {}}});
    model->startSearchToolInvocation();
    runUntil([&] { return searches_ == 1; });
    model->startSearchToolInvocation();
    // Records the newer search's identifier.
    const auto newer = model->currentSearchToolQueryID.get();
    runUntil([&] { return searches_ == 2; });
    // Only the older search is released, and its failure is logged as canceled.
    releaseFirst();
    runUntil([&] { return logged("user canceled search tool invocation"); });
    // The older failure leaves the newer identifier in place.
    EXPECT_EQ(model->currentSearchToolQueryID.get(), newer);
    release();
    runUntil([&] { return !model->currentSearchToolQueryID.get(); });
    // The newer search still stores its answer.
    EXPECT_EQ(model->slots.get().at(0).synthesizedAnswerResults.size(), 1U);
}

}  // namespace
}  // namespace penloom::testing
