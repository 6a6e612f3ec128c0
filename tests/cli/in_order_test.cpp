/*
 * Tests ForEachInOrder, which makes items into Slot values and hands them to a taker in index
 * order. A maker with random delays mixes up the finishing order. A shared atomic count of started
 * items checks two things: work never runs more than the window ahead of what was taken, and a
 * throw from the taker ends the run and reaches the caller.
 */
#include "cli/in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>

namespace marsline {
namespace {

struct Slot {
    size_t item = 0;
    std::string text;
};

// Items take random times, so later ones often finish first.
auto MakeSlowly(std::atomic<size_t>& started) {
    // Seeded with 5, so the delay pattern is the same on every run; each delay is 0 to 299
    // microseconds.
    return [&started, random = std::mt19937(5)](size_t i, Slot& slot) mutable {
        ++started;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
        slot.item = i;
        slot.text = std::to_string(i * i);
    };
}

TEST(ForEachInOrder, TakesEveryItemInOrderWithinTheWindow) {
    struct Row {
        size_t count;
        int threads;
        size_t window;
    };
    // The rows cover a long run with a small window, a window of 1, more threads and a wider
    // window than there are items, a single thread, and zero items, where the taker must never be
    // called.
    for (const Row& row : {Row{200, 3, 5}, Row{50, 2, 1}, Row{3, 8, 32}, Row{30, 1, 4}, Row{0, 2, 8}}) {
        SCOPED_TRACE(std::to_string(row.count) + " items, " + std::to_string(row.threads) + " threads");
        std::atomic<size_t> started{0};
        size_t taken = 0;
        ForEachInOrder<Slot>(row.count, row.threads, row.window, MakeSlowly(started), [&](size_t i, const Slot& slot) {
            EXPECT_EQ(i, taken);
            EXPECT_EQ(slot.item, i);
            EXPECT_EQ(slot.text, std::to_string(i * i));
            // Nothing is started beyond the window ahead of what was taken.
            EXPECT_LE(started.load(), taken + row.window);
            ++taken;
        });
        EXPECT_EQ(taken, row.count);
        // Since every index was taken once in order, a final count equal to count means no item
        // was made twice or skipped.
        EXPECT_EQ(started.load(), row.count);
    }
}

TEST(ForEachInOrder, AFailureWhileTakingStopsTheWorkAndIsPassedOn) {
    std::atomic<size_t> started{0};
    size_t taken = 0;
    EXPECT_THROW(ForEachInOrder<Slot>(1000, 2, 8, MakeSlowly(started),
                                      [&](size_t i, const Slot&) {
                                          if (i == 20) throw std::runtime_error("stop");
                                          ++taken;
                                      }),
                 std::runtime_error);
    // The taker throws on item 20, so only items 0 to 19 were counted, and with a window of 8 at
    // most 28 of the 1000 items were ever started.
    EXPECT_EQ(taken, 20u);
    EXPECT_LE(started.load(), 20u + 8u);
}

}  // namespace
}  // namespace marsline
