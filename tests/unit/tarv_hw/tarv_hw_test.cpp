// Raw register space per board and its failure injection.
#include <gtest/gtest.h>

#include <cstdint>

#include "tarv_hw_sim.h"

namespace {

class RawRegisters : public ::testing::Test {
  protected:
    void SetUp() override { tarv_hw_sim_reset(); }
    void TearDown() override { tarv_hw_sim_reset(); }

    int boardA_ = 0;
    int boardB_ = 0;
    void* a() { return &boardA_; }
    void* b() { return &boardB_; }
};

// Catches boards sharing one register space, values cut to 32 bits, and unwritten registers reading
// garbage.
TEST_F(RawRegisters, KeepsAllSixtyFourBitsPerBoard) {
    ASSERT_EQ(tarv_hw_write_register(a(), 7, 0x123456789ABCDEF0u), 0);
    ASSERT_EQ(tarv_hw_write_register(b(), 7, 5), 0);
    uint64_t value = 1;
    ASSERT_EQ(tarv_hw_read_register(a(), 7, &value), 0);
    EXPECT_EQ(value, 0x123456789ABCDEF0u);
    ASSERT_EQ(tarv_hw_read_register(b(), 7, &value), 0);
    EXPECT_EQ(value, 5u);
    ASSERT_EQ(tarv_hw_read_register(a(), 8, &value), 0);
    EXPECT_EQ(value, 0u);
    ASSERT_EQ(tarv_hw_read_register(a(), UINT32_MAX, &value), 0);
    EXPECT_EQ(value, 0u);
}

// Catches a null board or value pointer being dereferenced or reported as success.
TEST_F(RawRegisters, RefusesNullBoardAndValuePointer) {
    uint64_t value = 9;
    EXPECT_NE(tarv_hw_write_register(nullptr, 1, 1), 0);
    EXPECT_NE(tarv_hw_read_register(nullptr, 1, &value), 0);
    EXPECT_EQ(value, 9u);
    EXPECT_NE(tarv_hw_read_register(a(), 1, nullptr), 0);
}

// Catches an injection that fires on the wrong call, fires twice, counts other registers, or lets a
// failed write change the register or a failed read change the caller's value.
TEST_F(RawRegisters, InjectedFailureHitsOnlyTheNthCallOfItsRegister) {
    ASSERT_EQ(tarv_hw_sim_fail(TARV_HW_SIM_WRITE, 7, 2, -42), 0);
    EXPECT_EQ(tarv_hw_write_register(a(), 7, 1), 0);
    EXPECT_EQ(tarv_hw_write_register(a(), 8, 1), 0);  // another register does not count
    EXPECT_EQ(tarv_hw_write_register(b(), 7, 2), -42);
    EXPECT_EQ(tarv_hw_write_register(a(), 7, 3), 0);
    uint64_t value = 0;
    ASSERT_EQ(tarv_hw_sim_peek(b(), 7, &value), 0);
    EXPECT_EQ(value, 0u) << "failed write changed the register";

    ASSERT_EQ(tarv_hw_sim_fail(TARV_HW_SIM_READ, TARV_HW_SIM_ANY_REGISTER, 1, -7), 0);
    value = 77;
    EXPECT_EQ(tarv_hw_read_register(a(), 7, &value), -7);
    EXPECT_EQ(value, 77u) << "failed read changed the caller's value";
    EXPECT_EQ(tarv_hw_read_register(a(), 7, &value), 0);
    EXPECT_EQ(value, 3u);
}

// Catches injections the library cannot honour being accepted silently.
TEST_F(RawRegisters, RefusesInjectionsItCannotHonour) {
    EXPECT_NE(tarv_hw_sim_fail(3, 1, 1, -1), 0);
    EXPECT_NE(tarv_hw_sim_fail(TARV_HW_SIM_WRITE, 1, 0, -1), 0);
    EXPECT_NE(tarv_hw_sim_fail(TARV_HW_SIM_WRITE, 1, 1, 0), 0);
    EXPECT_EQ(tarv_hw_write_register(a(), 1, 1), 0);
}

// Catches a log that misses calls, misorders them or records the wrong value or result.
TEST_F(RawRegisters, LogsEveryCallInOrder) {
    ASSERT_EQ(tarv_hw_sim_fail(TARV_HW_SIM_READ, 4, 1, -3), 0);
    uint64_t value = 0;
    tarv_hw_write_register(a(), 4, 0xAB);
    tarv_hw_read_register(a(), 4, &value);
    tarv_hw_read_register(a(), 4, &value);
    ASSERT_EQ(tarv_hw_sim_log_size(), 3);
    TarvHwSimCall call{};
    ASSERT_EQ(tarv_hw_sim_log_entry(0, &call), 0);
    EXPECT_EQ(call.board, a());
    EXPECT_EQ(call.operation, TARV_HW_SIM_WRITE);
    EXPECT_EQ(call.registerNumber, 4u);
    EXPECT_EQ(call.value, 0xABu);
    ASSERT_EQ(tarv_hw_sim_log_entry(1, &call), 0);
    EXPECT_EQ(call.operation, TARV_HW_SIM_READ);
    EXPECT_EQ(call.result, -3);
    ASSERT_EQ(tarv_hw_sim_log_entry(2, &call), 0);
    EXPECT_EQ(call.result, 0);
    EXPECT_EQ(call.value, 0xABu);
    EXPECT_NE(tarv_hw_sim_log_entry(3, &call), 0);
    tarv_hw_sim_reset();
    EXPECT_EQ(tarv_hw_sim_log_size(), 0);
    ASSERT_EQ(tarv_hw_sim_peek(a(), 4, &value), 0);
    EXPECT_EQ(value, 0u);
}

}  // namespace
