/* The pelcore5 functions an applet looks up by name. The framework's function table and the stand-in SDK
 * both use these types: the stand-in checks each of its definitions against them, so a call through a
 * mistyped pointer cannot happen. The SDK handle is opaque to the applets. */
#ifndef TARV_ABI_SDK_FUNCTIONS_H
#define TARV_ABI_SDK_FUNCTIONS_H

#include <stdint.h>

#include "records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SdkHandle SdkHandle;

/* Handle creation and tear-down. */
typedef SdkHandle* (*PFN_Fg_InitHandleSlaveAware)(const char* hardwareAppletFile, void* boardHandle,
                                                  void* hardwareAppletHandle, int32_t flags);
typedef SdkHandle* (*PFN_Fg_InitHandle)(const char* hardwareAppletFile, void* boardHandle,
                                        void* hardwareAppletHandle);
typedef int32_t (*PFN_Fg_FreeGrabber)(SdkHandle* sdk);
typedef int32_t (*PFN_Fg_getLastErrorNumber)(SdkHandle* sdk);

/* Design-parameter access. */
typedef int32_t (*PFN_Fg_getParameterIdByName)(SdkHandle* sdk, const char* name);
typedef int32_t (*PFN_Fg_setParameterWithType)(SdkHandle* sdk, int32_t id, const void* value,
                                               int32_t dmaIndex, int32_t valueType);
typedef int32_t (*PFN_Fg_getParameterWithType)(SdkHandle* sdk, int32_t id, void* value, int32_t dmaIndex,
                                               int32_t valueType);
typedef int32_t (*PFN_Fg_setParameter)(SdkHandle* sdk, int32_t id, const void* value, int32_t dmaIndex);
typedef int32_t (*PFN_Fg_getParameter)(SdkHandle* sdk, int32_t id, void* value, int32_t dmaIndex);
typedef ParameterNode* (*PFN_Fg_getParameterInfo)(SdkHandle* sdk, int32_t port);

/* Configuration files. */
typedef int32_t (*PFN_Fg_saveConfig)(SdkHandle* sdk, const char* fileName);
typedef int32_t (*PFN_Fg_loadConfig)(SdkHandle* sdk, const char* fileName);

/* Acquisition, picture numbers, status; 64-bit values are passed on as they come. */
typedef int32_t (*PFN_Fg_getAppletId)(SdkHandle* sdk, uint64_t value);
typedef int32_t (*PFN_Fg_Acquire)(SdkHandle* sdk, int32_t dmaIndex, uint64_t pictureCount);
typedef int32_t (*PFN_Fg_stopAcquire)(SdkHandle* sdk, int32_t dmaIndex);
typedef int32_t (*PFN_Fg_AcquireEx)(SdkHandle* sdk, int32_t dmaIndex, uint64_t pictureCount, int32_t flags,
                                    uint64_t memory);
typedef int32_t (*PFN_Fg_stopAcquireEx)(SdkHandle* sdk, int32_t dmaIndex, uint64_t memory, int32_t flags);
typedef int64_t (*PFN_Fg_getLastPicNumberEx)(SdkHandle* sdk, int32_t dmaIndex, uint64_t memory);
typedef int64_t (*PFN_Fg_getLastPicNumberBlockingEx)(SdkHandle* sdk, uint64_t pictureNumber, int32_t dmaIndex,
                                                     int32_t timeout, uint64_t memory);
typedef int64_t (*PFN_Fg_getStatusEx)(SdkHandle* sdk, int32_t param, uint64_t data, int32_t dmaIndex,
                                      uint64_t memory);

/* Shading (looked up and kept; the applets never call them). */
typedef void* (*PFN_Fg_AllocShading)(SdkHandle* sdk, int32_t set, int32_t port, int32_t reserved);
typedef int32_t (*PFN_Fg_FreeShading)(SdkHandle* sdk, void* access);
typedef int32_t (*PFN_Shad_SetSubValueLine)(SdkHandle* sdk, void* access, int32_t x, int32_t channel,
                                            float value);
typedef int32_t (*PFN_Shad_SetMultValueLine)(SdkHandle* sdk, void* access, int32_t x, int32_t channel,
                                             float value);
typedef int32_t (*PFN_Shad_SetFixedPatternNoiseLine)(SdkHandle* sdk, void* access, int32_t x, int32_t channel,
                                                     int32_t on);
typedef int32_t (*PFN_Shad_GetMaxLine)(SdkHandle* sdk, void* access);
typedef int32_t (*PFN_Shad_GetAccess)(SdkHandle* sdk, void* access);
typedef int32_t (*PFN_Shad_FreeAccess)(SdkHandle* sdk, void* access);
typedef int32_t (*PFN_Shad_WriteActLine)(SdkHandle* sdk, void* access, int32_t line);

/* The SDK's own parameter ids that applets forward or read. */
enum SdkParameterId {
    SDK_FG_TIMEOUT = 600,
    SDK_FG_APC_STOP_TIMEOUT = 601,
    SDK_FG_NR_OF_DMAS = 3050,
    SDK_FG_NR_OF_CAMS = 3060,
    SDK_FG_NR_OF_PROCESSES = 3070,
    SDK_FG_DMA_PORT = 3080,
    SDK_FG_CAM_PORT = 3090,
    SDK_FG_TRANSFER_LEN = 5210,
    SDK_FG_DMASTATUS = 24092
};

#ifdef __cplusplus
}
#endif

#endif
