// Acquisition, picture numbers and shading of the simulated board.
#include "sdk_fixture.h"
#include "tarv/abi/errors.h"

namespace {

using BoardTest = SdkTest;

// Catches picture numbers that advance while stopped, pass the requested count, or mix DMA indices.
TEST_F(BoardTest, PictureNumbersAdvanceWhileStarted) {
    // Before any acquisition, DMA index 1 reports picture number 0.
    EXPECT_EQ(sdk.Fg_getLastPicNumberEx(handle, 1, 0), 0);
    ASSERT_EQ(sdk.Fg_AcquireEx(handle, 1, 3, 0, 0), 0);
    EXPECT_TRUE(board->acquiring(1));
    // Starting again on a DMA index that is already acquiring is refused.
    EXPECT_EQ(sdk.Fg_AcquireEx(handle, 1, 3, 0, 0), FG_ERR_NOT_AVAILABLE);
    // While started, each query advances the simulated picture by one, stopping at the requested
    // count of 3, so four reads give 1, 2, 3, 3.
    for (int64_t expected : {1, 2, 3, 3}) EXPECT_EQ(sdk.Fg_getLastPicNumberEx(handle, 1, 0), expected);
    // DMA index 0 was never started, so it stays at 0.
    EXPECT_EQ(sdk.Fg_getLastPicNumberEx(handle, 0, 0), 0);
    // Waiting for picture 2 answers at once with the latest number, 3. Waiting for picture 4, past
    // the count of 3, can only time out.
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(handle, 2, 1, 100, 0), 3);
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(handle, 4, 1, 100, 0), PELCORE5_SIM_ERR_TIMEOUT);
    EXPECT_EQ(sdk.Fg_getStatusEx(handle, 1, 0, 1, 0), 3);
    ASSERT_EQ(sdk.Fg_stopAcquireEx(handle, 1, 0, 0), 0);
    EXPECT_FALSE(board->acquiring(1));

    // Treated as an unbounded count.
    ASSERT_EQ(sdk.Fg_Acquire(handle, 2, ~uint64_t{0}), 0);  // the "infinite" count
    // The wait answers the picture it reached, 100, and the next plain query advances to 101.
    // After the stop, the number holds at 101.
    EXPECT_EQ(sdk.Fg_getLastPicNumberBlockingEx(handle, 100, 2, 100, 0), 100);
    EXPECT_EQ(sdk.Fg_getLastPicNumberEx(handle, 2, 0), 101);
    ASSERT_EQ(sdk.Fg_stopAcquire(handle, 2), 0);
    EXPECT_EQ(sdk.Fg_getLastPicNumberEx(handle, 2, 0), 101);

    // A DMA index equal to the DMA count is one past the last one.
    EXPECT_EQ(sdk.Fg_AcquireEx(handle, PELCORE5_SIM_DMA_COUNT, 1, 0, 0), FG_ERR_INVALID_PARAMETER);
    // The last error keeps the failure until the next successful call resets it to 0.
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(handle), FG_ERR_INVALID_PARAMETER);
    EXPECT_GT(sdk.Fg_getAppletId(handle, 0), 0);
    EXPECT_EQ(sdk.Fg_getLastErrorNumber(handle), 0);
}

// Catches shading calls accepted on an access that was never made or already freed.
TEST_F(BoardTest, ShadingAccessLifecycle) {
    void* access = sdk.Fg_AllocShading(handle, 0, 1, 0);
    ASSERT_NE(access, nullptr);
    // The same allocation with 4 in place of 1 gets null.
    EXPECT_EQ(sdk.Fg_AllocShading(handle, 0, 4, 0), nullptr);
    // Line values are refused until Shad_GetAccess has been called on the access.
    EXPECT_EQ(sdk.Shad_SetSubValueLine(handle, access, 0, 0, 1.0f),
              FG_ERR_VALUE_OUT_OF_RANGE);  // no access yet
    ASSERT_EQ(sdk.Shad_GetAccess(handle, access), 0);
    EXPECT_GT(sdk.Shad_GetMaxLine(handle, access), 0);
    EXPECT_EQ(sdk.Shad_SetMultValueLine(handle, access, 10, 0, 2.0f), 0);
    // Line -1 is out of range.
    EXPECT_EQ(sdk.Shad_SetFixedPatternNoiseLine(handle, access, -1, 0, 1), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(sdk.Shad_WriteActLine(handle, access, 0), 0);
    // The access is released first and the shading afterwards; a second free of the same pointer
    // is refused.
    EXPECT_EQ(sdk.Shad_FreeAccess(handle, access), 0);
    EXPECT_EQ(sdk.Fg_FreeShading(handle, access), 0);
    EXPECT_EQ(sdk.Fg_FreeShading(handle, access), FG_ERR_INVALID_PARAMETER);
    // A pointer the SDK never handed out is refused.
    int stranger = 0;
    EXPECT_EQ(sdk.Shad_GetAccess(handle, &stranger), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
