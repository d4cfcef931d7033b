/*
 * These tests split work over a shared pool of threads and check what each range callback is told
 * and does. The thread count is global state, so the fixture saves and restores it around each
 * test.
 */
#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// Leaves the number of threads as the test found it.
class WorkersTest : public testing::Test {
protected:
    void TearDown() override { Workers::SetCount(before); }

    // Read while the fixture is constructed, before a test body can change the count.
    const int before = Workers::Count();
};

TEST_F(WorkersTest, CoverEveryItemOnceFromWorkersOfTheirOwn) {
    for (const int threads : {1, 4}) {
        Workers::SetCount(threads);
        for (const std::size_t count : {0UL, 1UL, 5UL, 1000UL}) {
            std::vector<int> visits(count);
            std::vector<std::atomic<int>> busy(static_cast<std::size_t>(threads));
            std::atomic<bool> shared = false;
            Workers::ForRanges(count, 7, [&](std::size_t begin, std::size_t end, int worker) {
                ASSERT_LT(worker, threads);
                // The old value is above 0 only while another range is still running under the
                // same worker number. The counter drops again when a range ends, so one worker may
                // take many ranges in turn.
                shared = shared || busy[static_cast<std::size_t>(worker)]++ > 0;
                for (std::size_t i = begin; i < end; ++i) {
                    ++visits[i];
                }
                --busy[static_cast<std::size_t>(worker)];
            });
            // Counting the exact ones catches both a skipped item and one visited twice.
            EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), static_cast<long>(count))
                << count << " items on " << threads;
            EXPECT_FALSE(shared) << "two ranges at once had one worker's scratch";
        }
    }
}

TEST_F(WorkersTest, PassOnWhatARangeThrows) {
    Workers::SetCount(4);
    const auto failing = [](std::size_t begin, std::size_t end, int) {
        // Ranges are half-open, so just one of them holds item 500, however the 1000 are split.
        if (begin <= 500 && 500 < end) {
            throw std::runtime_error("item 500");
        }
    };
    EXPECT_THROW(Workers::ForRanges(1000, 10, failing), std::runtime_error);
    std::atomic<std::size_t> covered = 0;
    Workers::ForRanges(10, 1, [&](std::size_t begin, std::size_t end, int) { covered += end - begin; });
    EXPECT_EQ(covered, 10) << "the threads must still work after a failure";
}

TEST_F(WorkersTest, CountAtLeastOne) {
    Workers::SetCount(0);
    EXPECT_EQ(Workers::Count(), 1);
    EXPECT_GE(Workers::DefaultCount(), 1);
    EXPECT_LE(Workers::DefaultCount(), 4);
}

} // namespace
} // namespace Engine
