/*
 * Saves to a temporary folder, gets in the way by kills, damaged files and blocked paths, and
 * checks what the store still knows and what lies on disk. The store is shared by the whole
 * process: opening picks the folder and reads it, setting changes the values in memory, and a
 * frame or a flush writes them. Closing gives the folder up, which is needed before another
 * process can open it. Child processes play the game that gets killed or that runs at the same
 * time.
 */
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "playtest/temporary_folder.h"
#include "support/world_test.h"

#include <csignal>
#include <cstdlib>
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Store : public WorldTest {
protected:
    // This runs before the members are destroyed, so the store is closed while its folder still
    // exists.
    ~Store() override { store::close(); }

    /// Two keys that belong together, saved in one frame.
    void save_both(int value) {
        store::open(folder);
        store::set_int("coins", value);
        store::set_int("level", value);
        run_frames(1);
    }

    /// Saves in another process, which is killed at its nth entry to or return from the system. False if it got done.
    bool killed_while_saving(int value, int moment) {
        const pid_t child = fork();
        if (child == 0) {
            // If tracing is refused, the child exits by itself, which the parent sees as not
            // killed.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
            // Stops the child before it saves, so that the parent has control from the start.
            raise(SIGSTOP);
            save_both(value);
            // The child must not return, or it would run the rest of the test a second time.
            _exit(0);
        }
        int status = 0;
        // Each stop uses up one moment and lets the child run to the next one. Moment 0 kills it
        // at its own first stop, before it has touched a file; moment 1 kills it at the next stop.
        while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
            if (moment-- > 0)
                ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            else
                kill(child, SIGKILL);
        }
        return WIFSIGNALED(status);
    }

    // Must be declared before the two paths, which are built from it in order of declaration.
    playtest::TemporaryFolder scratch;
    const fs::path folder = scratch.path() / "data", file = folder / "save.json";
};

TEST_F(Store, AKillAtAnyMomentOfSavingLeavesTheOldStateOrTheNew) {
    std::map<int, int> outcomes;
    // There is no upper limit: the loop ends when the child finishes saving before its moment
    // comes.
    for (int moment = 0;; ++moment) {
        save_both(1);
        // The child can't open the folder while this process holds it.
        store::close();
        if (!killed_while_saving(2, moment)) break;
        store::open(folder);
        // Both keys were saved in one frame, so different values would mean a mix of two states.
        ASSERT_EQ(store::get_int("coins"), store::get_int("level")) << "killed at " << moment;
        ASSERT_FALSE(fs::exists(folder / "save.backup.unreadable-1.json"));
        ASSERT_NO_THROW(Data::parse_json(files::read(file).value())) << "killed at " << moment;
        ++outcomes[store::get_int("coins")];
    }
    // Moment 0 comes before any saving, so no outcome at all means that tracing didn't work.
    if (outcomes.empty()) {
        // The checks that run before a release must not pass over it.
        if (std::getenv("QUENNKELMO_NEED_TRACING")) FAIL() << "this machine doesn't let a process be traced";
        GTEST_SKIP() << "this machine doesn't let a process be traced";
    }
    // Both values must turn up, which shows that kills fell on either side of the change.
    EXPECT_THAT(outcomes, testing::ElementsAre(testing::Key(1), testing::Key(2)));
}

TEST_F(Store, AnUnreadableFileIsSetAsideAndTheLastGoodOneIsUsed) {
    int number = 0;
    // The last one is valid JSON, but a list where the store needs named values.
    for (const std::string damage : {"{\"coins\": 7, \"lev", "", "\x7f\xfe garbage", "[1, 2]"}) {
        save_both(++number);
        files::replace(file, damage);
        testing::internal::CaptureStderr();
        store::open(folder);
        run_frames(1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("save.json can't be read"));
        EXPECT_EQ(store::get_int("coins"), number);
        // Every round sets one more file aside, so the number in its name keeps step with the
        // value saved.
        EXPECT_EQ(files::read(folder / fmt::format("save.unreadable-{}.json", number)), damage);
        EXPECT_EQ(files::read(file), files::read(folder / "save.backup.json"));
    }
}

TEST_F(Store, AFileFarBiggerThanAnySaveIsSetAsideUnread) {
    save_both(1);
    // The text is valid and holds other coins, so only its size, about 1.2 million bytes, can be
    // the reason to refuse it.
    std::string huge = R"({"coins": 9, "junk": [)";
    for (int item = 0; item < 400000; ++item) huge += "1, ";
    huge += "1]}";
    files::replace(file, huge);
    testing::internal::CaptureStderr();
    store::open(folder);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("far bigger than any save"));
    EXPECT_EQ(store::get_int("coins"), 1);
    run_frames(1);
    EXPECT_LT(fs::file_size(file), 1000);
    EXPECT_EQ(fs::file_size(folder / "save.unreadable-1.json"), huge.size());
}

TEST_F(Store, ABackupThatCantBeWrittenIsNoFailureToSave) {
    save_both(1);
    fs::remove(folder / "save.backup.json");
    // A folder of the same name makes every attempt to write the backup fail.
    fs::create_directory(folder / "save.backup.json");
    testing::internal::CaptureStderr();
    store::set_int("coins", 2);
    EXPECT_TRUE(store::flush());
    store::set_int("coins", 3);
    EXPECT_TRUE(store::flush());
    // Two flushes give one warning; the empty string is what follows its line break.
    EXPECT_THAT(split(testing::internal::GetCapturedStderr(), '\n'),
                testing::ElementsAre(HasSubstr("can't write the backup"), ""));
    EXPECT_THAT(files::read(file).value(), HasSubstr("\"coins\": 3"));
}

TEST_F(Store, ASecondGameOnTheFolderIsToldThatOneRunsAndTouchesNothing) {
    save_both(1);
    store::close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The first game, still running.
        store::open(folder);
        store::set_int("coins", 5);
        store::flush();
        // The byte tells the parent that the save is done and the folder is held.
        ASSERT_EQ(write(ready[1], "x", 1), 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const std::string before = files::read(file).value();
    EXPECT_THAT([&] { store::open(folder); },
                testing::ThrowsMessage<GameError>(HasSubstr("the game is already running on the data folder")));
    EXPECT_FALSE(store::is_open());
    EXPECT_EQ(files::read(file), before);
    kill(other, SIGKILL);
    // Waits until the other process is gone, since its hold on the folder ends with it.
    waitpid(other, nullptr, 0);
    store::open(folder);
    EXPECT_EQ(store::get_int("coins"), 5);
}

TEST_F(Store, AFailedWriteIsReportedOnceAndRetried) {
    save_both(1);
    // A folder in the way of the draft stops even those whom file permissions don't.
    fs::create_directory(folder / "save.json.new");
    testing::internal::CaptureStderr();
    save_both(2);
    // The store keeps trying all this time, but the failure may be reported only once.
    run_seconds(3);
    EXPECT_THAT(split(testing::internal::GetCapturedStderr(), '\n'),
                testing::Contains(HasSubstr("can't save")).Times(1));
    EXPECT_EQ(store::get_int("coins"), 2);
    EXPECT_THAT(files::read(file).value(), HasSubstr("\"coins\": 1"));

    fs::remove(folder / "save.json.new");
    // Nothing is set again here: the value still waiting in memory is written by a later try.
    run_seconds(1);
    EXPECT_THAT(files::read(file).value(), HasSubstr("\"coins\": 2"));
}

} // namespace
