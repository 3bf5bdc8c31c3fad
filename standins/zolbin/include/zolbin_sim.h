/* Simulation-only interface of the hardware-applet runtime stand-in: the full register description
 * the SDK stand-in needs to build its register files and parameter tree, and release counters for
 * tests. Not part of the runtime the applets call. */
#ifndef ZOLBIN_SIM_H
#define ZOLBIN_SIM_H

#include <stdint.h>

#include "tarv/abi/zolbin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Value kinds of a register. */
#define ZOLBIN_SIM_KIND_INT 0
#define ZOLBIN_SIM_KIND_DOUBLE 1
#define ZOLBIN_SIM_KIND_TEXT 2

/* One register as the image describes it. The texts belong to the loaded applet and stay valid
 * until it is released. */
typedef struct ZolbinSimRegister {
    const char* name;
    int32_t id;             /* 1..1000000 */
    int32_t widthBits;      /* 1..64 */
    int32_t writable;       /* 0 or 1 */
    int32_t boardWide;      /* 1: one cell whatever the DMA index */
    int32_t elementCount;   /* 1 for a scalar, more for an array register */
    int32_t valueKind;      /* ZOLBIN_SIM_KIND_* */
    uint64_t startValue;    /* integer, or the bits of a double */
    const char* startText;  /* start value of a text register, "" otherwise */
    const char* attributes; /* free-form text from the image, "" when none */
} ZolbinSimRegister;

/* Register by number from 1 (image order). 0 on success, nonzero outside 1..count or for null. */
int32_t zolbin_sim_register(HardwareApplet* applet, int32_t number, ZolbinSimRegister* out);
/* Register by id. 0 on success, nonzero for an unknown id or null. */
int32_t zolbin_sim_register_by_id(HardwareApplet* applet, int32_t id, ZolbinSimRegister* out);

/* Process-wide counters: releases of loaded applets, and applets loaded but not yet released. */
int32_t zolbin_sim_release_count(void);
int32_t zolbin_sim_live_count(void);
void zolbin_sim_reset_counters(void);

#ifdef __cplusplus
}
#endif

#endif
