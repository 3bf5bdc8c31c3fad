/* Simulation-only interface of the image file stand-in: failure injection, a call log and a count of
 * buffers not yet released, for tests. Not part of the library the applets call. */
#ifndef GATRIX_SIM_H
#define GATRIX_SIM_H

#include <stdint.h>

#include "tarv/abi/gatrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Results of gatrix_write_image other than 0. */
#define GATRIX_SIM_INVALID_ARGUMENT (-1) /* null pointer, size, depth or layout not written */
#define GATRIX_SIM_WRITE_FAILED (-2)     /* the file could not be written completely */

/* Operations, for failure injection and the call log. */
#define GATRIX_SIM_READ 1
#define GATRIX_SIM_WRITE 2

/* Makes the n-th (from 1, counted from now) call of `operation` fail once without touching any file:
 * a read answers 0, a write answers `code`. 0 when accepted; nonzero for an unknown operation, n < 1,
 * or a write injection with code 0. */
int32_t gatrix_sim_fail(int32_t operation, int32_t nthCall, int32_t code);

/* Forgets pending injections and the call log (the buffer count stays: it counts real buffers). */
void gatrix_sim_reset(void);

/* Buffers handed out by gatrix_read_image and not yet released. */
int32_t gatrix_sim_live_buffers(void);

/* One read or write call: the image as asked for (write) or as read (read; zeros when it failed), and
 * the result. The file name is cut at 1023 bytes. */
typedef struct GatrixSimCall {
    int32_t operation;       /* 0 */
    int32_t width;           /* 4 */
    int32_t height;          /* 8 */
    int32_t bitsPerSample;   /* 12 */
    int32_t samplesPerPixel; /* 16 */
    int32_t result;          /* 20 */
    char fileName[1024];     /* 24 */
} GatrixSimCall;

/* Number of calls logged since the last reset; entry i from 0 (0 on success, nonzero out of range). */
int32_t gatrix_sim_log_size(void);
int32_t gatrix_sim_log_entry(int32_t index, GatrixSimCall* out);

#ifdef __cplusplus
}
#endif

#endif
