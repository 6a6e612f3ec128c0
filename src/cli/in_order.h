#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace marsline {

// Runs make(i, slot) for i = 0 .. count-1 on `threads` threads and hands each slot
// to take(i, slot) on the calling thread, in the order of i. At most `window`
// items are made ahead of the last one taken, so memory does not grow with count.
// Each thread works with its own copy of make (room for scratch buffers); make
// must not throw. Slots are reused: make starts from whatever the slot held.
// If take throws, the threads finish the item in hand and stop, then it rethrows.
template <class Slot, class Make, class Take>
void ForEachInOrder(size_t count, int threads, size_t window, Make make, Take&& take) {
    if (threads < 1) threads = 1;
    if (window == 0) window = 1;
    std::vector<Slot> slots(window);
    std::vector<char> made(window, 0);
    std::mutex mutex;
    std::condition_variable madeOne, tookOne;
    size_t next = 0, taken = 0;
    bool stop = false;

    auto work = [&, make]() mutable {
        for (;;) {
            size_t i = 0;
            {
                std::unique_lock lock(mutex);
                tookOne.wait(lock, [&] { return stop || next >= count || next < taken + window; });
                if (stop || next >= count) return;
                i = next++;
            }
            make(i, slots[i % window]);
            {
                std::lock_guard lock(mutex);
                made[i % window] = 1;
            }
            madeOne.notify_one();
        }
    };
    std::vector<std::thread> pool;
    const auto finish = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        tookOne.notify_all();
        for (std::thread& t : pool) t.join();
    };
    try {
        for (int t = 0; t < threads; ++t) pool.emplace_back(work);
        for (size_t i = 0; i < count; ++i) {
            {
                std::unique_lock lock(mutex);
                madeOne.wait(lock, [&] { return made[i % window] != 0; });
            }
            take(i, slots[i % window]);
            {
                std::lock_guard lock(mutex);
                made[i % window] = 0;
                ++taken;
            }
            tookOne.notify_all();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace marsline
