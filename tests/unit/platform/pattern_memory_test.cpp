#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace tarv::platform {
namespace {

// The first offset whose byte is not unit[offset % unit size], or size when there is none.
std::size_t firstOff(const PatternMemory& m, const std::vector<unsigned char>& unit) {
    const auto* bytes = static_cast<const unsigned char*>(m.data());
    for (std::size_t i = 0; i < m.size(); ++i)
        if (bytes[i] != unit[i % unit.size()]) return i;
    return m.size();
}

struct Shape {
    const char* name;
    std::size_t bytes;
    std::vector<unsigned char> unit;
};

// Catches memory that does not start as the pattern (a unit out of phase, a last page short), writes that
// do not stick before a reset, and a reset that misses a byte written (at either end, across a page or a
// view's boundary, a whole page, by another thread, by the system reading a file into it), works only
// once, moves the memory, or lets a write show through at the same place of another view.
TEST(PatternMemory, ResetSetsBackEveryByteWhoeverWroteIt) {
    constexpr std::size_t kPage = 4096, kMiB = 1024 * 1024;
    const Shape shapes[] = {
        {"one byte", 1, {0x00}},
        {"a page and a byte", kPage + 1, {0x40}},
        {"16-bit unit, pages and a bit", 3 * kPage + 10, {0x00, 0x10}},
        {"8-byte unit over several views", 5 * kMiB + 6, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    const std::string file = tempDirectory() + "tarv-pattern-" + std::to_string(processId());
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<unsigned char> sevens(2 * kPage, 0x77);
        ASSERT_EQ(std::fwrite(sevens.data(), 1, sevens.size(), f), sevens.size());
        ASSERT_EQ(std::fclose(f), 0);
    }
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const std::unique_ptr<PatternMemory> m = PatternMemory::make(s.bytes, s.unit.data(), s.unit.size());
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->size(), s.bytes);
        EXPECT_EQ(firstOff(*m, s.unit), s.bytes);
        auto* bytes = static_cast<unsigned char*>(m->data());
        void* const address = m->data();
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            std::vector<std::size_t> written = {0, s.bytes - 1};
            if (s.bytes > kPage) written.insert(written.end(), {kPage - 1, kPage, kPage + 1});
            for (const std::size_t at : written) bytes[at] = static_cast<unsigned char>(0xA0 + round);
            for (const std::size_t at : written) ASSERT_EQ(bytes[at], 0xA0 + round) << at;
            if (s.bytes >= 3 * kMiB) {
                // The same offset of the next view keeps the pattern while this one is written.
                bytes[2 * kMiB + 5] = 0xEE;
                EXPECT_EQ(bytes[5], s.unit[5 % s.unit.size()]);
                EXPECT_EQ(bytes[4 * kMiB + 5], s.unit[5 % s.unit.size()]);
                std::thread([&] { std::fill_n(bytes + kMiB, kPage, 0x5A); }).join();
                std::FILE* f = std::fopen(file.c_str(), "rb");
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(std::fread(bytes + 3 * kMiB + 100, 1, 2 * kPage, f), 2 * kPage);
                std::fclose(f);
                EXPECT_EQ(bytes[3 * kMiB + 100 + kPage], 0x77);
            }
            m->reset();
            EXPECT_EQ(m->data(), address);
            EXPECT_EQ(firstOff(*m, s.unit), s.bytes);
        }
    }
    std::remove(file.c_str());
}

// Catches sizes and units the memory cannot repeat being accepted.
TEST(PatternMemory, RefusesWhatItCannotRepeat) {
    const unsigned char unit[128] = {};
    EXPECT_EQ(PatternMemory::make(0, unit, 1), nullptr);
    EXPECT_EQ(PatternMemory::make(64, nullptr, 1), nullptr);
    EXPECT_EQ(PatternMemory::make(64, unit, 0), nullptr);
    EXPECT_EQ(PatternMemory::make(64, unit, 3), nullptr);
    EXPECT_EQ(PatternMemory::make(256, unit, 128), nullptr);
    EXPECT_NE(PatternMemory::make(64, unit, 64), nullptr);
}

// Catches a reset that costs the memory's size on the systems the project runs on: resets of 256 MiB with
// two pages written before each, against refills of a plain 256 MiB (a reset that refills the whole
// memory costs at least one). In turns, so a load on the machine weighs on both alike: 4 x (one refill,
// 50 resets); a reset must take under half a refill on average (it takes well under a millisecond, a
// refill tens of milliseconds).
TEST(PatternMemory, ResetCostsThePagesWritten) {
    constexpr std::size_t kBytes = 256 * 1024 * 1024;
    const unsigned char unity = 0x40;
    const std::unique_ptr<PatternMemory> m = PatternMemory::make(kBytes, &unity, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->resetCostsWrites());
    auto* bytes = static_cast<unsigned char*>(m->data());
    std::vector<unsigned char> plain(kBytes, 1);
    using Clock = std::chrono::steady_clock;
    Clock::duration refills{}, resets{};
    constexpr int kTurns = 4, kResetsPerTurn = 50;
    for (int turn = 0; turn < kTurns; ++turn) {
        const auto refillStarted = Clock::now();
        std::memset(plain.data(), unity + turn, kBytes);
        const auto resetsStarted = Clock::now();
        refills += resetsStarted - refillStarted;
        for (int i = 0; i < kResetsPerTurn; ++i) {
            const std::size_t at = static_cast<std::size_t>(turn * kResetsPerTurn + i) * 7919 * 4096 % kBytes;
            bytes[at] = 1;
            bytes[kBytes - 1 - at] = 2;
            m->reset();
        }
        resets += Clock::now() - resetsStarted;
        EXPECT_EQ(bytes[0], unity);
        EXPECT_EQ(bytes[kBytes - 1], unity);
    }
    EXPECT_EQ(plain[kBytes / 2], unity + kTurns - 1);
    const auto us = [](Clock::duration d) {
        return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    };
    EXPECT_LT(resets / (kTurns * kResetsPerTurn), refills / kTurns / 2)
        << "a reset " << us(resets) / (kTurns * kResetsPerTurn) << " us, a refill " << us(refills) / kTurns
        << " us";
}

}  // namespace
}  // namespace tarv::platform
