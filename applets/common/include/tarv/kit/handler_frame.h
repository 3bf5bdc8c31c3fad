// The set-handler frame: the one shape every set handler has.
//
//   check the value           refuse(code): nothing cached, nothing written
//   remember the old value,
//   cache the new one         apply(cached, value, steps)
//   run the steps             writes in their fixed order, and whatever the handler does between them:
//                             checks against partners made after caching, access changes made before the
//                             writes (they stay after a failure), nested handlers called with the throw
//                             flag set
//   on a thrown int code      the old value goes back into the cache (registers already written and the
//                             caches of nested handlers stay as they are); the code is rethrown only when
//                             the caller asked for throws
//   after success             the limit updaters (updateQuietly: their failures are dropped)
//
// Whatever the throw flag, the handler returns FG_OK when the value was accepted and applied, and the
// refusal or failure code otherwise: the configuration load needs to know, and the dispatcher gets the
// thrown code.
#pragma once

#include <cstdint>
#include <utility>

#include "tarv/abi/errors.h"

namespace tarv::kit {

class SetFrame {
  public:
    explicit SetFrame(bool throwOnError) : throwOnError_(throwOnError) {}

    bool throwOnError() const { return throwOnError_; }

    // A refused value: the code, thrown when asked.
    std::int32_t refuse(std::int32_t code) const {
        if (throwOnError_) throw static_cast<int>(code);
        return code;
    }

    // Caches value, runs steps() and puts the old value back when they throw. An int thrown by the steps
    // is the failure code; any other exception also restores the cache and passes on unchanged.
    template <class T, class Steps>
    std::int32_t apply(T& cached, T value, Steps&& steps) const {
        T old = std::move(cached);
        cached = std::move(value);
        try {
            std::forward<Steps>(steps)();
        } catch (int code) {
            cached = std::move(old);
            return refuse(code);
        } catch (...) {
            cached = std::move(old);
            throw;
        }
        return FG_OK;
    }

    // A handler whose value is only cached.
    template <class T>
    std::int32_t store(T& cached, T value) const {
        cached = std::move(value);
        return FG_OK;
    }

  private:
    bool throwOnError_;
};

// Runs a limit or access updater after a successful set; an updater never fails its handler.
template <class Update>
void updateQuietly(Update&& update) noexcept {
    try {
        std::forward<Update>(update)();
    } catch (...) {
    }
}

}  // namespace tarv::kit
