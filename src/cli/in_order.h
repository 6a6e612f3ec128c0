#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace marsline {

// Runs make(i, slot) for i = 0 .. count-1 on `threads` threads, the caller's among
// them, and hands each slot to take(i, slot) on the caller's thread in the order
// of i. At most `window` items are made ahead of the last one taken, so memory
// does not grow with count. Each thread works with its own copy of make (room for
// scratch buffers); make must not throw. Slots are reused: make starts from
// whatever the slot held. If take throws, the other threads finish the item in
// hand and stop, and the exception is passed on.
template <class Slot, class Make, class Take>
void ForEachInOrder(size_t count, int threads, size_t window, Make make, Take&& take) {
    if (window == 0) window = 1;
    std::vector<Slot> slots(window);
    std::vector<char> made(window, 0);
    std::mutex mutex;
    std::condition_variable madeNext, tookSome;
    size_t next = 0;   // the next item to make
    size_t taken = 0;  // items taken; the caller waits for item `taken`
    bool callerWaits = false, stop = false;
    int helpersWaiting = 0;

    auto help = [&, make]() mutable {
        std::unique_lock lock(mutex);
        for (;;) {
            if (stop || next >= count) return;
            if (next >= taken + window) {
                ++helpersWaiting;
                tookSome.wait(lock);
                --helpersWaiting;
                continue;
            }
            const size_t i = next++;
            lock.unlock();
            make(i, slots[i % window]);
            lock.lock();
            made[i % window] = 1;
            if (callerWaits && i == taken) madeNext.notify_one();
        }
    };
    std::vector<std::thread> helpers;
    const auto finish = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        tookSome.notify_all();
        for (std::thread& t : helpers) t.join();
    };
    try {
        for (int t = 1; t < threads && static_cast<size_t>(t) < count; ++t) helpers.emplace_back(help);
        // The caller takes what is ready, makes an item itself when there is room,
        // and waits only when it can do neither.
        std::unique_lock lock(mutex);
        while (taken < count) {
            const size_t i = taken;
            if (made[i % window]) {
                lock.unlock();
                take(i, slots[i % window]);
                lock.lock();
                made[i % window] = 0;
                ++taken;
                if (helpersWaiting > 0) tookSome.notify_all();
            } else if (next < count && next < taken + window) {
                const size_t mine = next++;
                lock.unlock();
                make(mine, slots[mine % window]);
                lock.lock();
                made[mine % window] = 1;
            } else {
                callerWaits = true;
                madeNext.wait(lock, [&] { return made[i % window] != 0; });
                callerWaits = false;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace marsline
