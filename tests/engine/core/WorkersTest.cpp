#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

/// Leaves the number of threads as the test found it.
class WorkersTest : public testing::Test {
protected:
    void TearDown() override { Workers::SetCount(before); }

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
                shared = shared || busy[static_cast<std::size_t>(worker)]++ > 0;
                for (std::size_t i = begin; i < end; ++i) {
                    ++visits[i];
                }
                --busy[static_cast<std::size_t>(worker)];
            });
            EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), static_cast<long>(count))
                << count << " items on " << threads;
            EXPECT_FALSE(shared) << "two ranges at once had one worker's scratch";
        }
    }
}

TEST_F(WorkersTest, PassOnWhatARangeThrows) {
    Workers::SetCount(4);
    const auto failing = [](std::size_t begin, std::size_t end, int) {
        if (begin <= 500 && 500 < end) {
            throw std::runtime_error("item 500");
        }
    };
    EXPECT_THROW(Workers::ForRanges(1000, 10, failing), std::runtime_error);
    std::atomic<std::size_t> covered = 0;
    Workers::ForRanges(10, 1, [&](std::size_t begin, std::size_t end, int) { covered += end - begin; });
    EXPECT_EQ(covered, 10) << "the threads must still work after a failure";
}

std::array<std::atomic<int>, 150> jobParts;
std::atomic<bool> jobFails = false;

TEST_F(WorkersTest, RunEachPartOfAJobOnceWhicheverThreadTakesItAndPassOnWhatOneThrows) {
    Workers::Job job([](std::size_t part) {
        ++jobParts.at(part);
        if (jobFails && part == 7) {
            throw std::runtime_error("part 7");
        }
    });
    const auto runs = [](std::size_t parts, int times) {
        return std::all_of(jobParts.begin(), jobParts.begin() + static_cast<std::ptrdiff_t>(parts),
                           [&](const std::atomic<int>& runs) { return runs == times; }) &&
               std::all_of(jobParts.begin() + static_cast<std::ptrdiff_t>(parts), jobParts.end(),
                           [](const std::atomic<int>& runs) { return runs == 0; });
    };
    for (const int threads : {1, 4}) {
        Workers::SetCount(threads);
        for (std::atomic<int>& part : jobParts) {
            part = 0;
        }
        job.Finish();
        for (int round = 1; round <= 50; ++round) {
            job.Begin(150);
            job.Finish();
            ASSERT_TRUE(runs(150, round)) << "round " << round << " on " << threads;
        }
        job.Begin(0);
        job.Finish();
        job.Begin(150);
        job.Begin(150); // Finishes the first.
        job.Finish();
        ASSERT_TRUE(runs(150, 52)) << "on " << threads;

        for (std::atomic<int>& part : jobParts) {
            part = 0;
        }
        jobFails = true;
        job.Begin(20);
        EXPECT_THROW(job.Finish(), std::runtime_error);
        jobFails = false;
        EXPECT_TRUE(runs(20, 1)) << "the other parts still run, on " << threads;
        job.Begin(20);
        job.Finish();
        EXPECT_TRUE(runs(20, 2)) << "a job runs again after a failure, on " << threads;
    }
    job.Begin(150); // Left to the job's end, which waits for the parts taken.
}

TEST_F(WorkersTest, CountAtLeastOne) {
    Workers::SetCount(0);
    EXPECT_EQ(Workers::Count(), 1);
    EXPECT_GE(Workers::DefaultCount(), 1);
    EXPECT_LE(Workers::DefaultCount(), 4);
}

} // namespace
} // namespace Engine
