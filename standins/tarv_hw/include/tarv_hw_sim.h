/* Simulation-only interface of the board access stand-in: failure injection, a call log and direct
 * access to the simulated registers for tests. Not part of the library the applets call. */
#ifndef TARV_HW_SIM_H
#define TARV_HW_SIM_H

#include <stdint.h>

#include "tarv/abi/tarv_hw.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Code of a call with a null board handle or a null value pointer. */
#define TARV_HW_SIM_INVALID_ARGUMENT (-1)

/* Operations, for failure injection and the call log. */
#define TARV_HW_SIM_WRITE 1
#define TARV_HW_SIM_READ 2
/* Register number that makes an injection count calls to every register. */
#define TARV_HW_SIM_ANY_REGISTER UINT32_MAX

/* Makes the n-th (from 1, counted from now) call of `operation` (to `registerNumber`, or to any
 * register) on any board fail with `code`, once. A failed write changes nothing; a failed read leaves
 * the caller's value untouched. Several injections may be pending. 0 when accepted; nonzero for an
 * unknown operation, n < 1 or code 0. */
int32_t tarv_hw_sim_fail(int32_t operation, uint32_t registerNumber, int32_t nthCall, int32_t code);

/* Forgets every board's registers, pending injections and the call log. */
void tarv_hw_sim_reset(void);

/* One call as it reached the library: the value written, or the value read (0 when the read failed). */
typedef struct TarvHwSimCall {
    void* board;             /* 0 */
    uint32_t registerNumber; /* 8 */
    int32_t operation;       /* 12 */
    uint64_t value;          /* 16 */
    int32_t result;          /* 24 */
    int32_t reserved;        /* 28 */
} TarvHwSimCall;

/* Number of calls logged since the last reset; entry i from 0 (0 on success, nonzero out of range). */
int32_t tarv_hw_sim_log_size(void);
int32_t tarv_hw_sim_log_entry(int32_t index, TarvHwSimCall* out);

/* Reads or sets a simulated register without logging and without injections (0 on success). A
 * register never written reads 0. */
int32_t tarv_hw_sim_peek(void* board, uint32_t registerNumber, uint64_t* value);
int32_t tarv_hw_sim_poke(void* board, uint32_t registerNumber, uint64_t value);

#ifdef __cplusplus
}
#endif

#endif
