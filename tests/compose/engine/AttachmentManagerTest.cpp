// Adding, removing and registering attachments: what is deleted, what is
// reported, what waits to be unregistered and what the generative session
// receives.
#include "compose/engine/AttachmentManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "compose/engine/AttachmentError.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Sleep.h"
#include "platform/dispatch/Task.h"
#include "platform/oslog/LogCapture.h"
#include "platform/pictread/ImageEncoding.h"
#include "platform/toolcraft/GenerativeError.h"
#include "tests/compose/engine/AnalyticsRecorder.h"
#include "tests/compose/engine/AttachmentFiles.h"
#include "tests/support/scripted_generative/ScriptedGenerativeEngine.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;
using testing::AnalyticsRecorder;
using testing::AttachmentReport;

// Each test gets a fresh AttachmentManager reporting to an AnalyticsRecorder. User files go in a
// documents folder under the shared runtime directory, and photo copies go in the process-wide
// attachment directory, whose path is kept here. Members are built in declaration order, so
// runtimeDirectory is set before the body runs and reporter exists before manager.
class AttachmentManagerTest : public ::testing::Test {
protected:
    // The process's attachment directory is placed once, on first use: under
    // a runtime directory of this test program's own.
    AttachmentManagerTest() : runtimeDirectory(testing::testRuntimeDirectory()) {
        // Set in the body, after both reporter and manager are built; a test that needs no
        // reporter clears it again.
        manager.analyticsInstance.set(reporter);
        // Read after testRuntimeDirectory has exported XDG_RUNTIME_DIR, so the attachment
        // directory, placed on first use, lands under this test program's own runtime directory.
        directory = AttachmentManager::attachmentsDirectory();
        fs::create_directory(runtimeDirectory / "documents");
    }
    // Documents and the photo library are removed after each test, but the attachment directory is
    // left in place because it is placed once for the whole process. Errors are ignored so that a
    // test which already removed them does not fail here.
    ~AttachmentManagerTest() override {
        std::error_code ignored;
        fs::remove_all(runtimeDirectory / "documents", ignored);
        fs::remove_all(runtimeDirectory / "library", ignored);
    }

    // Every fixture file holds the same seven bytes, "content"; the document test below checks
    // that those bytes are left unchanged.
    static fs::path write(const fs::path& path) {
        std::ofstream(path) << "content";
        return path;
    }
    // A user document outside the attachment directory, named by its base name, with an optional
    // slot.
    Attachment document(const std::string& name, std::optional<std::string> slot = std::nullopt) {
        Attachment attachment(write(runtimeDirectory / "documents" / (name + ".pdf")), AttachmentType::file(), name);
        attachment.slotID = std::move(slot);
        return attachment;
    }
    // A photo whose copy sits in the attachment directory, so removing it is expected to delete
    // the file; its type carries id.
    Attachment photo(const std::string& id) {
        return Attachment(write(directory / (id + ".jpeg")), AttachmentType::photo(id), "IMG_" + id);
    }

    // Runs `body` on the main loop to its end, rethrowing its error.
    static void run(std::function<asio::awaitable<void>()> body) {
        bool done = false;
        std::exception_ptr failure;
        // The body runs as a coroutine spawned on the main loop; done is set whether it finished
        // or threw.
        platform::dispatch::spawn([&]() -> asio::awaitable<void> {
            try {
                co_await body();
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        });
        // A timeout fails the test and returns from run only; the caller carries on with whatever
        // the body had filled in.
        ASSERT_TRUE(platform::dispatch::runUntil([&] { return done; }));
        // Rethrown on the test's own stack so that EXPECT_THROW sees the original exception type,
        // such as GenerativeError.
        if (failure) std::rethrow_exception(failure);
    }

    // Returns only what this call added; manager.attachments holds the whole list.
    std::vector<Attachment> addFiles(std::vector<fs::path> urls, std::optional<std::string> slot = std::nullopt) {
        std::vector<Attachment> added;
        run([&]() -> asio::awaitable<void> { added = co_await manager.addFiles(urls, slot); });
        return added;
    }

    const fs::path runtimeDirectory;
    fs::path directory;
    std::shared_ptr<AnalyticsRecorder> reporter = std::make_shared<AnalyticsRecorder>();
    AttachmentManager manager;
};

// The directory must be a child of org.penloom.service under the runtime directory, with rwx for
// the owner and nothing for group or others.
TEST_F(AttachmentManagerTest, DirectoryIsPrivateAndThisSessionsOwnUnderTheRuntimeDirectory) {
    EXPECT_EQ(directory.parent_path(), runtimeDirectory / "org.penloom.service");
    EXPECT_EQ(fs::status(directory).permissions() & fs::perms::all, fs::perms::owner_all);
}

// After the first removal the document shifts to position 0, which is why both calls remove
// position 0. Each removal sends its own report: first photosRemoved 1 with no slot, then
// filesRemoved 1 with the document's slot. Both attachments go to attachmentsToUnregister in
// removal order, whether or not a file was deleted.
TEST_F(AttachmentManagerTest, RemovingAPhotoDeletesItsCopyAndADocumentLeavesTheUsersFile) {
    const Attachment first = photo("P1");
    const Attachment second = document("Notes", "Address");
    manager.attachments.set({first, second});

    manager.removeAttachment(0);
    EXPECT_FALSE(fs::exists(first.url));
    manager.removeAttachment(0);
    EXPECT_TRUE(fs::exists(second.url));

    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{std::nullopt, std::nullopt, 1, std::nullopt, std::nullopt},
                                             {std::nullopt, std::nullopt, std::nullopt, 1, "Address"}}));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_EQ(manager.attachmentsToUnregister.get(), (std::vector<Attachment>{first, second}));
}

// With one attachment, 1 is just past the end and -1 is below the start; neither call removes,
// reports or queues anything.
TEST_F(AttachmentManagerTest, PositionOutsideTheListRemovesNothing) {
    manager.attachments.set({document("Only")});
    manager.removeAttachment(1);
    manager.removeAttachment(-1);
    EXPECT_EQ(manager.attachments.get().size(), 1u);
    EXPECT_TRUE(reporter->attachmentReports.empty());
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
}

// Reports come last attachment first, one per attachment, each with count 1 and its slot. The
// list, the queue of earlier removals and every file in the attachment directory, stray and hidden
// ones included, are cleared, while the user's documents stay on disk.
TEST_F(AttachmentManagerTest, RemovingAllReportsEachLastFirstAndEmptiesTheDirectory) {
    const Attachment first = document("First");
    const Attachment second = document("Second", "Résumé");
    manager.attachments.set({first, second});
    manager.attachmentsToUnregister.set({document("Removed earlier")});
    write(directory / "left-from-an-earlier-composition.heic");
    write(directory / ".hidden");

    manager.removeAllAttachments();

    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{std::nullopt, std::nullopt, std::nullopt, 1, "Résumé"},
                                             {std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt}}));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
    EXPECT_TRUE(fs::is_empty(directory));
    EXPECT_TRUE(fs::exists(first.url));
    EXPECT_TRUE(fs::exists(second.url));
}

// With no reporter set, removal still deletes the photo copy and empties the list, and the
// recorder receives nothing.
TEST_F(AttachmentManagerTest, WithoutAReporterRemovalStillHappens) {
    manager.analyticsInstance.set(nullptr);
    const Attachment picture = photo("P2");
    manager.attachments.set({picture});
    manager.removeAllAttachments();
    EXPECT_FALSE(fs::exists(picture.url));
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_TRUE(reporter->attachmentReports.empty());
}

// The attachment directory is replaced by a symlink to the documents folder. Clearing it must then
// log the enumeration failure instead of throwing, and must leave the document behind the link in
// place.
TEST_F(AttachmentManagerTest, UnusableDirectoryIsLoggedNotThrown) {
    platform::oslog::LogCapture capture;
    fs::remove_all(directory);
    fs::create_directory_symlink(runtimeDirectory / "documents", directory);
    const Attachment kept = document("Kept");

    EXPECT_NO_THROW(manager.removeAllAttachments());
    EXPECT_TRUE(fs::exists(kept.url));
    bool logged = false;
    for (const auto& message : capture.messages()) {
        logged = logged || message.starts_with("failed to enumerate attachments tmp directory: ");
    }
    EXPECT_TRUE(logged);
    // Removing the symlink removes only the link, not the documents folder it points to; the
    // fixture's destructor deletes that folder.
    fs::remove(directory);
}

// Keeps the captured log lines that start with prefix, in the order they were logged.
std::vector<std::string> messagesStartingWith(const platform::oslog::LogCapture& capture, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& message : capture.messages()) {
        if (message.starts_with(prefix)) found.push_back(message);
    }
    return found;
}

// notes is attached by the first call, so the second call skips it but keeps chart twice:
// duplicates are looked for only among attachments already present. Each call that adds something
// notifies observers once, giving 2 changes over the three calls. The name drops only the last
// extension, so Chart.final.png becomes Chart.final.
TEST_F(AttachmentManagerTest, AddingDocumentsSkipsThoseAttachedAlreadyAndAppendsInOneChange) {
    const fs::path notes = write(runtimeDirectory / "documents" / "Notes.txt");
    const fs::path chart = testing::writeFile(runtimeDirectory / "documents" / "Chart.final.png",
                                     *platform::pictread::encodePNG(testing::gradientImage(40, 20)));
    int changes = 0;
    auto subscription = manager.attachments.observe([&](const std::vector<Attachment>&) { ++changes; });

    ASSERT_EQ(addFiles({notes}).size(), 1u);
    // Capture starts after the first call, so the log checks below see only the second and third
    // calls.
    platform::oslog::LogCapture capture;
    const std::vector<Attachment> added = addFiles({notes, chart, chart}, "Report");

    // Compared with what is attached, not with each other.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].url, chart);
    EXPECT_EQ(added[0].name, "Chart.final");
    EXPECT_TRUE(added[0].type.isFile());
    EXPECT_EQ(added[0].slotID, "Report");
    EXPECT_TRUE(added[0].thumbnail);
    EXPECT_EQ(manager.attachments.get().size(), 3u);
    EXPECT_EQ(manager.attachments.get()[0].slotID, std::nullopt);
    EXPECT_EQ(changes, 2);
    // The file list in this log line is redacted as <private>.
    EXPECT_EQ(capture.messages().front(), "adding files: <private>");

    // A call that adds nothing still logs its dedup line and still reports, with filesAdded 0
    // rather than nullopt, as the third expected report shows.
    EXPECT_TRUE(addFiles({notes}).empty());
    EXPECT_EQ(messagesStartingWith(capture, "deduped files: ").size(), 2u);
    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{std::nullopt, 1, std::nullopt, std::nullopt, std::nullopt},
                                             {std::nullopt, 2, std::nullopt, std::nullopt, "Report"},
                                             {std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt}}));
    // Documents are never rewritten.
    EXPECT_EQ(testing::readFile(notes), (std::vector<std::uint8_t>{'c', 'o', 'n', 't', 'e', 'n', 't'}));
}

// The destructor removes all attachments so that photo copies in the process-wide attachment
// directory do not carry into the next test. It runs before the base destructor clears the
// documents and library folders.
class AttachmentManagerPhotoTest : public AttachmentManagerTest {
protected:
    // The photos' copies go with them.
    ~AttachmentManagerPhotoTest() override { manager.removeAllAttachments(); }

    // A photo of the stand-in's library, as a PNG file.
    fs::path asset(const std::string& name) {
        // Each call writes a fresh 300 by 200 gradient PNG under the library folder and returns
        // its path.
        return testing::writeFile(runtimeDirectory / "library" / (name + ".png"),
                         *platform::pictread::encodePNG(testing::gradientImage(300, 200)));
    }
    // A picker item over file, converted to the PhotoAttachment the manager takes.
    static PhotoAttachment picked(std::string id, fs::path file) {
        return platform::snappick::PhotosPickerItem(std::move(id), std::move(file));
    }
    // Loads after a pause, so that it finishes after the items picked after it.
    static PhotoAttachment slowlyPicked(std::string id, fs::path file) {
        platform::snappick::PhotosPickerItem item(id, std::move(file));
        // The item is copied into the loader, so the load still has its file after this function
        // returns. The 100 ms sleep makes this load finish after quicker items.
        return PhotoAttachment(id, [item] { return loadSlowly(item); });
    }
    static asio::awaitable<std::optional<Attachment>> loadSlowly(platform::snappick::PhotosPickerItem item) {
        co_await platform::dispatch::sleepFor(std::chrono::milliseconds(100));
        std::optional<Attachment> loaded = co_await item.loadTransferable<Attachment>();
        co_return loaded;
    }
    // A loader that yields no attachment.
    static asio::awaitable<std::optional<Attachment>> loadNothing() { co_return std::nullopt; }

    void addPhotos(std::vector<PhotoAttachment> items, std::optional<std::string> slot = std::nullopt) {
        run([&]() -> asio::awaitable<void> { co_await manager.addPhotos(items, slot); });
    }
};

// P1 loads slowest, P2 names a file that does not exist, P3 yields nothing and P4 loads at once.
// Only P1 and P4 join, in picked order even though P4 finished first, while P2 and P3 each log one
// load failure. One report counts 2 photos for the slot. Copies land in the attachment directory
// with a .png extension and are named after the picked file's stem. Of the two dedup lines, only
// the second is redacted.
TEST_F(AttachmentManagerPhotoTest, PhotosThatLoadJoinInPickedOrderAndTheOthersAreLoggedAndDropped) {
    platform::oslog::LogCapture capture;
    addPhotos({slowlyPicked("P1", asset("IMG_0001")), picked("P2", runtimeDirectory / "library" / "gone.png"),
               PhotoAttachment("P3", loadNothing), picked("P4", asset("IMG_0004"))},
              "Photo of the house");

    const std::vector<Attachment>& attachments = manager.attachments.get();
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(attachments[0].type, AttachmentType::photo("P1"));
    EXPECT_EQ(attachments[1].type, AttachmentType::photo("P4"));
    for (const Attachment& attachment : attachments) {
        EXPECT_EQ(attachment.url.parent_path(), directory);
        EXPECT_EQ(attachment.url.extension(), ".png");
        EXPECT_EQ(attachment.slotID, "Photo of the house");
        EXPECT_TRUE(attachment.thumbnail);
        EXPECT_EQ(testing::readFile(attachment.url).at(0), 0xFF);  // re-encoded as JPEG
    }
    EXPECT_EQ(attachments[0].name, "IMG_0001");
    EXPECT_EQ(reporter->attachmentReports,
              (std::vector<AttachmentReport>{{2, std::nullopt, std::nullopt, std::nullopt, "Photo of the house"}}));
    EXPECT_EQ(messagesStartingWith(capture, "failed to load photo "),
              (std::vector<std::string>{"failed to load photo <private>: <private>",
                                        "failed to load photo <private>: <private>"}));
    EXPECT_EQ(messagesStartingWith(capture, "deduped photos: "),
              (std::vector<std::string>{"deduped photos: 4", "deduped photos: <private>"}));
}

// An item whose id matches an attached photo is skipped before its loader runs, and the report
// gives photosAdded 0.
TEST_F(AttachmentManagerPhotoTest, APhotoAttachedAlreadyIsNotLoadedAgain) {
    addPhotos({picked("P1", asset("IMG_0001"))});
    bool loaded = false;
    const auto load = [&]() -> asio::awaitable<std::optional<Attachment>> {
        loaded = true;
        co_return std::nullopt;
    };
    addPhotos({PhotoAttachment("P1", load)});
    EXPECT_FALSE(loaded);
    EXPECT_EQ(manager.attachments.get().size(), 1u);
    EXPECT_EQ(reporter->attachmentReports.back(),
              (AttachmentReport{0, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

// The file path serves as the ID here, and an unknown path logs one redacted line and changes
// nothing. removeAttachmentsWithUploadState drops every attachment that is not uploaded, queuing
// them last first (Last, then First), and keeps the uploaded one. Removing that one by path then
// appends it to the end of the queue.
TEST_F(AttachmentManagerTest, RemovingByIDAndRemovingWhatIsNotUploaded) {
    Attachment uploaded = document("Uploaded");
    uploaded.uploadState = Attachment::UploadState::uploaded({"doc-1"});
    const Attachment first = document("First");
    const Attachment last = document("Last");
    manager.attachments.set({first, uploaded, last});

    platform::oslog::LogCapture capture;
    manager.removeAttachmentByID(runtimeDirectory / "documents" / "Unknown.pdf");
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"no attachment with ID <private> to remove"}));
    EXPECT_EQ(manager.attachments.get().size(), 3u);

    manager.removeAttachmentsWithUploadState();
    EXPECT_EQ(manager.attachments.get(), (std::vector<Attachment>{uploaded}));
    EXPECT_EQ(manager.attachmentsToUnregister.get(), (std::vector<Attachment>{last, first}));

    manager.removeAttachmentByID(uploaded.url);
    EXPECT_TRUE(manager.attachments.get().empty());
    EXPECT_EQ(manager.attachmentsToUnregister.get().back(), uploaded);
}

// The engine override is a member of this derived fixture, built after the base members and before
// the body that creates the session. The scripted engine records each unregistration call as a
// list of identifiers, and it can run hooks or throw during a pass.
class AttachmentRegistrationTest : public AttachmentManagerTest {
protected:
    AttachmentRegistrationTest() {
        session = platform::draftbench::DraftbenchSession::create({{}, "registration-session", {}, std::nullopt});
    }

    void registerAttachments() {
        run([&]() -> asio::awaitable<void> { co_await manager.registerAttachments(session); });
    }

    std::shared_ptr<testing::ScriptedGenerativeEngine> engine = std::make_shared<testing::ScriptedGenerativeEngine>();
    platform::draftbench::GenerativeEngineOverride installed{engine};
    std::shared_ptr<platform::draftbench::DraftbenchSession> session;
};

// B is deleted from disk after it is added, so extending access to it fails: it stays not uploaded
// while A and C register with distinct upload states. The pass still makes one unregistration
// call, with an empty list, and the Attaching line counts all three files, the failed one
// included.
TEST_F(AttachmentRegistrationTest, AFileThatCannotBeGrantedStaysNotUploadedAndTheOthersRegister) {
    const std::vector<Attachment> added = addFiles({write(runtimeDirectory / "documents" / "A.txt"),
                                                    write(runtimeDirectory / "documents" / "B.txt"),
                                                    write(runtimeDirectory / "documents" / "C.txt")});
    fs::remove(added[1].url);

    platform::oslog::LogCapture capture;
    registerAttachments();

    const std::vector<Attachment>& attachments = manager.attachments.get();
    EXPECT_TRUE(attachments[0].uploadState.isUploaded());
    EXPECT_FALSE(attachments[1].uploadState.isUploaded());
    EXPECT_TRUE(attachments[2].uploadState.isUploaded());
    EXPECT_NE(attachments[0].uploadState, attachments[2].uploadState);
    EXPECT_EQ(engine->unregistered, (std::vector<std::vector<platform::cognigate::DocumentResourceIdentifier>>{{}}));
    EXPECT_EQ(messagesStartingWith(capture, "Attaching "), (std::vector<std::string>{"Attaching 3 attachment(s)"}));
    EXPECT_EQ(messagesStartingWith(capture, "failed to extend sandbox extension to "),
              (std::vector<std::string>{"failed to extend sandbox extension to <private>: <private>"}));
    EXPECT_EQ(messagesStartingWith(capture, "Attachment uploading ").size(), 6u);  // 0, half and whole, twice
    EXPECT_EQ(messagesStartingWith(capture, "Attachment upload complete ").size(), 2u);
}

// A and B are registered, then C is added unregistered; removing position 2 and then position 0
// queues C, then A. The next pass unregisters only A's identifier, since C never had one, and
// empties the queue. With B already uploaded it logs no Attaching line, and its first log line
// names both removed attachments in queue order.
TEST_F(AttachmentRegistrationTest, RemovedUploadedAttachmentsAreUnregisteredAtTheNextRegistration) {
    addFiles({write(runtimeDirectory / "documents" / "A.txt"), write(runtimeDirectory / "documents" / "B.txt")});
    registerAttachments();
    const Attachment uploaded = manager.attachments.get()[0];
    const Attachment neverRegistered = addFiles({write(runtimeDirectory / "documents" / "Never registered.txt")})[0];

    manager.removeAttachment(2);
    manager.removeAttachment(0);
    platform::oslog::LogCapture capture;
    registerAttachments();

    EXPECT_EQ(engine->unregistered.back(), (std::vector{*uploaded.uploadState.attachmentUploadedIdentifier()}));
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
    // Nothing left to register: no "Attaching" line.
    EXPECT_TRUE(messagesStartingWith(capture, "Attaching ").empty());
    // The line is public: a description carries neither address nor name.
    EXPECT_EQ(capture.messages().front(),
              "unregistering attachments: [" + neverRegistered.description() + ", " + uploaded.description() + "]");
}

// The hook removes B while the pass is unregistering A. The pass sends only what was queued when
// it started, so B stays queued and goes out in the next pass.
TEST_F(AttachmentRegistrationTest, RemovalsWhileTheSessionUnregistersWaitForTheNextPass) {
    addFiles({write(runtimeDirectory / "documents" / "A.txt"), write(runtimeDirectory / "documents" / "B.txt")});
    registerAttachments();
    const Attachment first = manager.attachments.get()[0];
    const Attachment second = manager.attachments.get()[1];
    manager.removeAttachment(0);
    engine->duringUnregistration = [&] { manager.removeAttachment(0); };
    registerAttachments();
    EXPECT_EQ(engine->unregistered.back(), (std::vector{*first.uploadState.attachmentUploadedIdentifier()}));
    EXPECT_EQ(manager.attachmentsToUnregister.get(), (std::vector<Attachment>{second}));

    registerAttachments();
    EXPECT_EQ(engine->unregistered.back(), (std::vector{*second.uploadState.attachmentUploadedIdentifier()}));
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
}

// The hook removes A while the files register. The pass then makes a second unregistration call
// holding one identifier that is not B's, and only B remains attached and uploaded.
TEST_F(AttachmentRegistrationTest, AnAttachmentRemovedWhileItRegistersIsUnregisteredBeforeTheRequest) {
    addFiles({write(runtimeDirectory / "documents" / "A.txt"), write(runtimeDirectory / "documents" / "B.txt")});
    engine->duringRegistration = [&] { manager.removeAttachment(0); };
    registerAttachments();
    ASSERT_EQ(manager.attachments.get().size(), 1u);
    const Attachment kept = manager.attachments.get()[0];
    ASSERT_TRUE(kept.uploadState.isUploaded());
    ASSERT_EQ(engine->unregistered.size(), 2u);
    ASSERT_EQ(engine->unregistered.back().size(), 1u);
    EXPECT_NE(engine->unregistered.back()[0], *kept.uploadState.attachmentUploadedIdentifier());
}

// A failed unregistration reaches the caller and leaves the removed attachment queued. Next, C and
// D are added and the second scripted registration fails. The error reaches the caller, C stays
// uploaded and D does not, and the queue is empty because this pass's unregistration succeeded
// before registration failed.
TEST_F(AttachmentRegistrationTest, SessionFailuresReachTheCaller) {
    addFiles({write(runtimeDirectory / "documents" / "A.txt"), write(runtimeDirectory / "documents" / "B.txt")});
    registerAttachments();
    manager.removeAttachment(0);
    const auto failure = std::make_exception_ptr(
        platform::toolcraft::GenerativeError(platform::toolcraft::GenerativeError::ErrorType::unknown));

    engine->unregistrationFailure = failure;
    EXPECT_THROW(registerAttachments(), platform::toolcraft::GenerativeError);
    EXPECT_EQ(manager.attachmentsToUnregister.get().size(), 1u);

    engine->unregistrationFailure = nullptr;
    addFiles({write(runtimeDirectory / "documents" / "C.txt"), write(runtimeDirectory / "documents" / "D.txt")});
    engine->registrationFailures = {nullptr, failure};
    EXPECT_THROW(registerAttachments(), platform::toolcraft::GenerativeError);
    const std::vector<Attachment>& attachments = manager.attachments.get();
    ASSERT_EQ(attachments.size(), 3u);
    EXPECT_TRUE(attachments[1].uploadState.isUploaded());
    EXPECT_FALSE(attachments[2].uploadState.isUploaded());
    EXPECT_TRUE(manager.attachmentsToUnregister.get().empty());
}

}  // namespace
}  // namespace penloom
