/*
 * Checks the engine's base services one by one: reference counting with the autorelease pool, the
 * queue that carries tasks to the main thread, the replaceable clock, log capture, and file
 * lookup. The pool, queue and file tests work on process-wide instances, so state such as a
 * wake-up callback or queued tasks outlives a test unless it is cleared. Pool and queue share one
 * rule shown here: what is added during a drain waits for the next drain.
 */
#include <gtest/gtest.h>

#include <mutex>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"
#include "engine/testing/ManualClock.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using AutoreleasePoolTest = qor::testing::EngineSuiteTest;
using MainThreadQueueTest = qor::testing::EngineSuiteTest;
using LogTest = qor::testing::EngineSuiteTest;
using FileUtilsTest = qor::testing::EngineSuiteTest;

// Counts its own destruction in an integer owned by the test, so a test can tell when an object
// died without touching the object afterwards.
class Counted : public engine::Ref {
public:
    explicit Counted(int* deaths) : m_deaths(deaths) {}
    ~Counted() override { ++*m_deaths; }

private:
    int* m_deaths;
};

TEST_F(AutoreleasePoolTest, FreesAnUnretainedObjectAtDrainAndKeepsARetainedOne) {
    int deaths = 0;
    auto* loose = new Counted(&deaths);
    loose->autorelease();
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // The count is now 2, one for the pool and one for the test. The drain takes the pool's share,
    // so the count falls to 1 and the release below frees the object.
    kept->retain();

    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(AutoreleasePoolTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int deaths = 0;
    struct Chain : Counted {
        Chain(int* d, int* other) : Counted(d), next(other) {}
        // Runs while the pool is draining and puts a new object into it. That object counts into a
        // separate integer, so its death can be told from that of the chain itself.
        ~Chain() override { (new Counted(next))->autorelease(); }
        int* next;
    };
    int later = 0;
    (new Chain(&deaths, &later))->autorelease();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(later, 0);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(later, 1);
}

TEST_F(MainThreadQueueTest, RunsTasksFromOtherThreadsInOrderAtDrain) {
    auto& queue = engine::MainThreadQueue::instance();
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            queue.post([&order, i] { order.push_back(i); });
        }
    });
    // Joining first makes sure that all three posts are done, so the empty list proves that
    // posting alone runs nothing.
    worker.join();
    EXPECT_TRUE(order.empty());
    // The outer task runs in the first drain, after 0, 1 and 2, and posts the inner one from
    // there. The inner task is left for the second drain, which is why 99 is not yet in the list
    // at the first check.
    queue.post([&] { queue.post([&] { order.push_back(99); }); });
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    queue.drain();
    EXPECT_EQ(order.back(), 99);
}

TEST(MainThreadQueue, EachPostWakesTheWaitingHostFromThePostingThread) {
    auto& queue = engine::MainThreadQueue::instance();
    std::vector<std::thread::id> wokenFrom;
    std::mutex mutex;
    // The callback runs on whichever thread posts, so the shared list is guarded by a mutex.
    queue.setWakeUp([&] {
        std::lock_guard<std::mutex> lock(mutex);
        wokenFrom.push_back(std::this_thread::get_id());
    });
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        queue.post([] {});
    });
    worker.join();
    queue.post([] {});
    // Clears the callback before the locals it captures go out of scope. The post that follows
    // must add no third entry to the list.
    queue.setWakeUp(nullptr);
    queue.post([] {});
    // Empties the shared queue so that no task is left over for a later test.
    queue.drain();
    EXPECT_EQ(wokenFrom, (std::vector<std::thread::id>{workerId, std::this_thread::get_id()}));
}

TEST(Clock, ManualClockReplacesBothReadingsAndTheWallMayGoBack) {
    {
        // The start value is in microseconds, so 10'000'000 reads as 10 s. The manual clock stands
        // in for the real one only until the end of this block.
        engine::testing::ManualClock clock(10'000'000);
        EXPECT_EQ(engine::Clock::wallSeconds(), 10);
        int64_t before = engine::Clock::monotonicMicros();
        clock.advanceSeconds(1.5);
        EXPECT_EQ(engine::Clock::wallMillis(), 11'500);
        EXPECT_EQ(engine::Clock::monotonicMicros() - before, 1'500'000);
        // Only the wall reading jumps back; the monotonic one keeps its 1.5 s of progress, so
        // intervals measured with it survive a change of the wall time.
        clock.setWallMicros(0);
        EXPECT_EQ(engine::Clock::wallSeconds(), 0);
        EXPECT_EQ(engine::Clock::monotonicMicros() - before, 1'500'000);
    }
    EXPECT_GT(engine::Clock::wallSeconds(), 1'600'000'000);
}

TEST_F(LogTest, CaptureKeepsFormattedLines) {
    engine::Log::startCapture();
    engine::Log::format("XML %s %d", "path", 7);
    EXPECT_EQ(engine::Log::captured(), (std::vector<std::string>{"XML path 7"}));
    EXPECT_TRUE(engine::Log::capturedContains("path"));
    engine::Log::stopCapture();
}

TEST_F(LogTest, WriteOnceWritesEachLineOnlyTheFirstTime) {
    engine::Log::startCapture();
    engine::Log::writeOnce("a");
    engine::Log::writeOnce("b");
    engine::Log::writeOnce("a");
    // A plain write does not look at what was written once before, so the captured lines end with
    // a second "a".
    engine::Log::write("a");
    EXPECT_EQ(engine::Log::captured(), (std::vector<std::string>{"a", "b", "a"}));
    engine::Log::stopCapture();
}

}  // namespace

namespace {

TEST_F(FileUtilsTest, FindsFilesThroughSearchPathsInOrderAndMakesTheWritableFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    fs::path root = fs::temp_directory_path() / ("qor-files-" + std::to_string(::getpid()));
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before it is looked up.
    std::ofstream(root / "a" / "x.txt") << "from a";
    std::ofstream(root / "b" / "x.txt") << "from b";
    std::ofstream(root / "b" / "y.txt") << "from b";

    auto& files = engine::FileUtils::instance();
    // One path is given without a trailing slash and one with it; both must work. The file x.txt
    // is in both folders and comes from the first, while y.txt is found only in the second.
    files.setSearchPaths({(root / "a").string(), (root / "b").string() + "/"});
    EXPECT_EQ(files.getStringFromFile("x.txt"), "from a");
    EXPECT_EQ(files.getStringFromFile("y.txt"), "from b");
    EXPECT_FALSE(files.isFileExist("z.txt"));
    EXPECT_EQ(files.fullPathForFilename("z.txt"), "");
    EXPECT_EQ(files.getStringFromFile("z.txt"), "");

    // Neither "w" nor "deep" exists yet, so both levels have to be made. The path is given without
    // a slash and must come back with one, ready for a file name to be appended.
    files.setWritablePath((root / "w" / "deep").string());
    std::string writable = files.getWritablePath();
    EXPECT_EQ(writable.back(), '/');
    EXPECT_TRUE(fs::is_directory(writable));
    fs::remove_all(root);
}

}  // namespace
