/* Raw board register access. On the target imported by ordinal. 0 means success. */
#ifndef TARV_ABI_TARV_HW_H
#define TARV_ABI_TARV_HW_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ordinal 12: write a 64-bit register. */
int32_t tarv_hw_write_register(void* boardHandle, uint32_t registerNumber, uint64_t value);
/* ordinal 13: read a 64-bit register. */
int32_t tarv_hw_read_register(void* boardHandle, uint32_t registerNumber, uint64_t* value);

#ifdef __cplusplus
}
#endif

#endif
