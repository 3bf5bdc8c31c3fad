#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/handler_frame.h"

namespace {

using tarv::kit::SetFrame;

// A tiny applet for the frame: two cached values, a register file that can be made to fail at its nth
// write, and an access flag a handler changes before its writes.
struct Bench {
    std::int32_t cachedA = 10;
    std::int32_t cachedB = 20;
    std::int32_t access = 7;
    std::vector<std::string> written;
    int failAtWrite = 0;  // 1 = the next write fails
    int limitUpdates = 0;

    void write(const std::string& name) {
        if (failAtWrite > 0 && --failAtWrite == 0) throw static_cast<int>(-2001);
        written.push_back(name);
    }

    // The common shape: check, cache, two writes, limit updater after success.
    std::int32_t setA(std::int32_t v, bool throwOnError) {
        const SetFrame frame(throwOnError);
        if (v < 0) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
        const std::int32_t code = frame.apply(cachedA, v, [&] {
            write("A1");
            write("A2");
        });
        if (code == FG_OK) tarv::kit::updateQuietly([&] { ++limitUpdates; });
        return code;
    }

    // Deviating shape: the partner check comes after caching, the access change before the writes, and
    // the other handler is called with the throw flag set.
    std::int32_t setB(std::int32_t v, bool throwOnError) {
        const SetFrame frame(throwOnError);
        return frame.apply(cachedB, v, [&] {
            if (cachedB <= cachedA) throw static_cast<int>(FG_ERR_VALUE_OUT_OF_RANGE);
            access = 1;
            setA(v - 1, true);
            write("B");
        });
    }
};

// Catches a refusal that caches, writes, or ignores the throw flag.
TEST(SetFrame, RefusalChangesNothingAndThrowsOnlyWhenAsked) {
    Bench bench;
    EXPECT_EQ(bench.setA(-1, false), FG_ERR_VALUE_OUT_OF_RANGE);
    try {
        bench.setA(-1, true);
        ADD_FAILURE() << "no throw";
    } catch (int code) {
        EXPECT_EQ(code, FG_ERR_VALUE_OUT_OF_RANGE);
    }
    EXPECT_EQ(bench.cachedA, 10);
    EXPECT_TRUE(bench.written.empty());
}

// Catches a failed write that leaves the new value cached, unwinds the writes already made, runs the
// limit updater, or loses the code: by both throw flags.
TEST(SetFrame, FailedWriteRestoresTheCacheAndKeepsEarlierWrites) {
    for (bool throwOnError : {false, true}) {
        Bench bench;
        bench.failAtWrite = 2;
        std::int32_t code = FG_OK;
        try {
            code = bench.setA(5, throwOnError);
            EXPECT_FALSE(throwOnError);
        } catch (int thrown) {
            EXPECT_TRUE(throwOnError);
            code = thrown;
        }
        EXPECT_EQ(code, -2001);
        EXPECT_EQ(bench.cachedA, 10);
        EXPECT_EQ(bench.written, std::vector<std::string>{"A1"});
        EXPECT_EQ(bench.limitUpdates, 0);
    }
}

// Catches a success that is not reported, not cached, or skips the updater.
TEST(SetFrame, SuccessCachesWritesInOrderAndRunsTheUpdater) {
    Bench bench;
    EXPECT_EQ(bench.setA(5, false), FG_OK);
    EXPECT_EQ(bench.cachedA, 5);
    EXPECT_EQ(bench.written, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(bench.limitUpdates, 1);
}

// Catches a check after caching that does not see the new value or does not put the old one back.
TEST(SetFrame, CheckAfterCachingSeesTheNewValueAndRestoresOnRefusal) {
    Bench bench;
    EXPECT_EQ(bench.setB(10, false), FG_ERR_VALUE_OUT_OF_RANGE);  // 10 <= cachedA
    EXPECT_EQ(bench.cachedB, 20);
    EXPECT_EQ(bench.access, 7);
    EXPECT_TRUE(bench.written.empty());
}

// Catches a nested handler's failure that is not passed on, an outer cache left changed, or an access
// change made before the writes being undone: the outer frame restores only its own value.
TEST(SetFrame, NestedFailureRestoresOnlyEachHandlersOwnValue) {
    Bench bench;
    bench.failAtWrite = 1;  // the nested handler's first write
    EXPECT_EQ(bench.setB(30, false), -2001);
    EXPECT_EQ(bench.cachedB, 20);
    EXPECT_EQ(bench.cachedA, 10);
    EXPECT_EQ(bench.access, 1);

    // The nested handler succeeded, the outer write fails: the nested value stays.
    Bench later;
    later.failAtWrite = 3;  // A1, A2, then B
    EXPECT_EQ(later.setB(30, false), -2001);
    EXPECT_EQ(later.cachedB, 20);
    EXPECT_EQ(later.cachedA, 29);
    EXPECT_EQ(later.written, (std::vector<std::string>{"A1", "A2"}));
}

// Catches an exception that is not an error code leaving the new value cached or being swallowed.
TEST(SetFrame, OtherExceptionsRestoreAndPassOn) {
    std::string cached = "old";
    const SetFrame frame(false);
    EXPECT_THROW(frame.apply(cached, std::string("new"), [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(cached, "old");
}

// Catches an updater failure that escapes into the handler.
TEST(SetFrame, UpdaterFailuresAreDropped) {
    EXPECT_NO_THROW(tarv::kit::updateQuietly([] { throw static_cast<int>(-1); }));
    EXPECT_NO_THROW(tarv::kit::updateQuietly([] { throw std::logic_error("no node"); }));
}

}  // namespace
