// Concurrency: threads setting and getting parameters of one applet object while others read its GenApi
// XML, built with ThreadSanitizer (any report ends the run). The nodes Fg_getParameterInfo hands out are
// read by callers outside any lock by the interface's design, so no thread walks them here.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "brelmont_test_support.h"
#include "tarv/kit/fg_ids.h"

namespace {

namespace ids = tarv::kit::fg;

constexpr int kRounds = 1500;
constexpr int kWriters = 4;
constexpr int kReaders = 2;
constexpr int kXmlReaders = 2;

// Catches data races between the parameter path (lock, dispatch, handler, cache, limit updaters), the
// XML writer and the lookups, and writes or reads that fail only under contention.
TEST(BrelmontStress, WritersReadersAndXmlOnOneObject) {
    brelmont_test::board().reset();
    brelmont_test::board().enableTrace(false);
    auto applet = brelmont_test::start();
    ASSERT_NE(applet, nullptr);
    std::atomic<int> failures{0};
    auto check = [&](bool ok) {
        if (!ok) failures.fetch_add(1);
    };

    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kRounds; ++i) {
                const std::int32_t port = (w + i) % 4;  // every port is shared by several writers
                check(applet->set(ids::FG_CXP_TRIGGER_PACKET_MODE, i % 2, port) == 0);
                check(applet->set(ids::FG_WIDTH, 16 * (1 + (i + w) % 64), port) == 0);
                check(applet->set(ids::FG_HEIGHT, 1 + (i * 7 + w) % 1000, port) == 0);
                check(applet->set(ids::FG_TRIGGER_FRAMESPERSECOND, 10.0 + i % 50, port) == 0);
            }
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&, r] {
            for (int i = 0; i < kRounds; ++i) {
                const std::int32_t port = (r + i) % 4;
                std::int32_t mode = -1, width = -1;
                check(applet->get(ids::FG_CXP_TRIGGER_PACKET_MODE, &mode, port) == 0 &&
                      (mode == 0 || mode == 1));
                check(applet->get(ids::FG_WIDTH, &width, port) == 0 && width % 16 == 0 && width >= 16);
                check(applet->parameterIdByName("FG_WIDTH") == ids::FG_WIDTH);
                applet->lastErrorNumber();
            }
        });
    }
    for (int x = 0; x < kXmlReaders; ++x) {
        threads.emplace_back([&, x] {
            std::vector<char> buffer;
            for (int i = 0; i < kRounds / 20; ++i) {
                const std::int32_t port = (x + i) % 4;
                std::uint64_t length = 0;
                check(applet->parameterInfoXml(port, nullptr, &length) == 0 && length > 1);
                // Limits may change between the two calls: room to spare for a longer document.
                length += 4096;
                buffer.assign(length, '\0');
                check(applet->parameterInfoXml(port, buffer.data(), &length) == 0);
                check(std::string(buffer.data()).find("<RegisterDescription") != std::string::npos);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(applet->free(), 0);
    brelmont_test::board().enableTrace(true);
}

}  // namespace
