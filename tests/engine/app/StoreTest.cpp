/*
 * Checks what a Store leaves on disk after flushes, damaged files, a failed write and a kill.
 * save() and saved() each open a Store of the same name, so the tests compare what one object
 * wrote with what another reads, inside a SaveFolder where files can be planted and inspected.
 */
#include "engine/app/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "support/SaveFolder.h"

namespace {

void save(int number) {
    Store store("s");
    store.set("n", number);
    store.flush();
}

std::optional<int> saved() {
    return Store("s").get("n").integer();
}

/// Counts up in the store until it is killed, and reports each number once it is written.
[[noreturn]] void countForEver(int report) {
    Store store("s");
    // The padding makes each write long enough for a kill to land inside it.
    store.set("padding", std::string(100000, 'x'));
    // Counting resumes from the number that the previous round's process left in the folder.
    for (int n = store.get("n").integer().value_or(0) + 1;; ++n) {
        store.set("n", n);
        store.flush();
        if (write(report, &n, sizeof n) < 0) _exit(1);
    }
}

}  // namespace

TEST(Store, ValuesReachTheDiskWithAFlush) {
    const SaveFolder folder;
    Store store("s");
    store.set("n", 1);
    // The value is set but not flushed, so a second Store finds nothing.
    EXPECT_FALSE(saved());
    Store::flushAll();
    EXPECT_EQ(saved(), 1);
}

TEST(Store, WithoutAFolderNothingIsKept) {
    Store::setFolder("");
    save(1);
    EXPECT_FALSE(saved());
}

TEST(Store, AnUnreadableFileIsSetAsideAndTheBackupTakesItsPlace) {
    const SaveFolder folder;
    save(1);
    int count = 0;
    // A cut-off object, an empty file, and valid JSON that is not an object.
    for (const char* damaged : {"{\"n\":", "", "[2]"}) {
        save(2);
        folder.write("s.json", damaged);
        EXPECT_EQ(saved(), 1);
        const std::string aside = "s.json.bad" + std::to_string(++count);
        EXPECT_TRUE(std::filesystem::exists(folder.file(aside)));
        EXPECT_EQ(folder.read(aside), damaged);
    }
    // Later damaged files took new numbers and left the first as it was.
    EXPECT_EQ(folder.read("s.json.bad1"), "{\"n\":");
}

TEST(Store, WithoutASoundBackupItStartsEmptyAndOverwritesNothing) {
    const SaveFolder folder;
    folder.write("s.json", "first");
    folder.write("s.json.bak", "second");
    EXPECT_FALSE(saved());
    save(1);
    save(2);
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(folder.read("s.json.bad1") + folder.read("s.json.bad2"), "firstsecond");
}

TEST(Store, AFullDiskIsLoggedOnceAndLeavesTheOldFile) {
    const SaveFolder folder;
    save(1);
    Store store("s");
    store.set("padding", std::string(10000, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, so it can be raised again. The 10000 bytes of padding cannot fit
    // in 2000.
    const rlimit full{2000, roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    for (const int n : {2, 3}) {
        store.set("n", n);
        store.flush();
    }
    setrlimit(RLIMIT_FSIZE, &roomy);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, testing::HasSubstr("s.json: cannot be saved"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_EQ(saved(), 1);
    // No value is set again here: the 3 whose flush failed must still be waiting.
    Store::flushAll();
    EXPECT_EQ(saved(), 3);
}

TEST(Store, AProcessKilledWhileItWritesLeavesTheOldOrTheNewContent) {
    const SaveFolder folder;
    for (int round = 0; round < 60; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) countForEver(reports[1]);
        // Without this the reading loop below would never see the pipe end.
        close(reports[1]);

        int written = 0;
        EXPECT_GT(read(reports[0], &written, sizeof written), 0);
        // The kill comes from 0 to 4130 microseconds after the first report, to strike at
        // different points of a write.
        usleep(round * 70);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &written, sizeof written) > 0) continue;
        close(reports[0]);

        // The kill may fall between a flush and its report: with 7 as the last report, the disk
        // holds 7 or 8.
        ASSERT_THAT(saved(), testing::AnyOf(written, written + 1));
        ASSERT_FALSE(std::filesystem::exists(folder.file("s.json.bad1")));
    }
}
