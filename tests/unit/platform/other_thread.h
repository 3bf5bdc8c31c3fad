// Test helper: asks another thread to take a lock, for tests of mutual exclusion.
#pragma once

#include <future>

namespace tarv::testing {

// Whether another thread can take the lock now (it releases it again at once).
template <typename Take, typename Release>
bool otherThreadCanTake(Take take, Release release) {
    return std::async(std::launch::async,
                      [&] {
                          bool taken = take();
                          if (taken) release();
                          return taken;
                      })
        .get();
}

}  // namespace tarv::testing
