/* The 31 functions every applet library exports, with C linkage. pelcore5 creates the applet object with
 * Std_entry and passes a pointer to the variable that holds it (the applet handle) to every other export
 * but Info. */
#ifndef TARV_ABI_EXPORTS_H
#define TARV_ABI_EXPORTS_H

#include <stdint.h>

#include "records.h"

#ifdef __cplusplus
/* C++ sees an opaque class declaration and C an incomplete struct of the same name, so both
   languages share one handle type in the signatures below. */
class FgQmWrapper;
extern "C" {
#else
typedef struct FgQmWrapper FgQmWrapper;
#endif

/* Only a pointer to it crosses the interface: Fg_AllocShading returns one, and Fg_FreeShading and
   the Shad_ functions take it back. */
typedef struct ShadingAccess ShadingAccess;

#if defined(TARV_BUILDING_APPLET)
/* Only an applet build marks the functions with default visibility, so they stay exported even
   when the rest of the library is built with hidden visibility. Elsewhere the macro is empty and
   these lines are plain declarations. */
#define TARV_APPLET_EXPORT __attribute__((visibility("default")))
#else
#define TARV_APPLET_EXPORT
#endif

TARV_APPLET_EXPORT FgQmWrapper* Std_entry(void* boardHandle, int32_t* errorWord, int32_t flags);
/* Info takes no applet handle, so it can be called before any applet object exists. Its results
   come back through valueOut or textOut. */
TARV_APPLET_EXPORT int32_t Info(int32_t query, uint32_t index, uint32_t subIndex, void* valueOut,
                                const void** textOut);

/* value is untyped; valueType selects how the setter reads it and the getter fills it, so one pair
   of exports serves every value type. */
TARV_APPLET_EXPORT int32_t Fg_setParameterWithType(FgQmWrapper** handle, int32_t id, const void* value,
                                                   int32_t dmaIndex, int32_t valueType);
TARV_APPLET_EXPORT int32_t Fg_getParameterWithType(FgQmWrapper** handle, int32_t id, void* value,
                                                   int32_t dmaIndex, int32_t valueType);
TARV_APPLET_EXPORT int32_t Fg_getNrOfParameter(FgQmWrapper** handle);
TARV_APPLET_EXPORT const char* Fg_getParameterName(FgQmWrapper** handle, int32_t index);
TARV_APPLET_EXPORT int32_t Fg_getParameterId(FgQmWrapper** handle, int32_t index);
TARV_APPLET_EXPORT int32_t Fg_getParameterIdByName(FgQmWrapper** handle, const char* name);
TARV_APPLET_EXPORT ParameterNode* Fg_getParameterInfo(FgQmWrapper** handle, int32_t port);
/* Takes the same parameters as FgQmWrapper::getParameterInfoXML. That member treats a null buffer
   as a size query and otherwise needs *length larger than the document. */
TARV_APPLET_EXPORT int32_t Fg_getParameterInfoXML(FgQmWrapper** handle, int32_t port, char* buffer,
                                                  uint64_t* length);
TARV_APPLET_EXPORT int32_t Fg_saveConfig(FgQmWrapper** handle, const char* fileName);
TARV_APPLET_EXPORT int32_t Fg_loadConfig(FgQmWrapper** handle, const char* fileName);
TARV_APPLET_EXPORT uint64_t Fg_getEventMask(FgQmWrapper** handle, const char* name);
TARV_APPLET_EXPORT const char* Fg_getEventName(FgQmWrapper** handle, uint64_t mask);
TARV_APPLET_EXPORT int32_t Fg_getLastErrorNumber(FgQmWrapper** handle);
TARV_APPLET_EXPORT int32_t Fg_FreeGrabber(FgQmWrapper** handle);

TARV_APPLET_EXPORT int32_t Fg_getAppletId(FgQmWrapper** handle, uint64_t value);
TARV_APPLET_EXPORT int32_t Fg_AcquireEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t pictureCount,
                                        int32_t flags, uint64_t memory);
TARV_APPLET_EXPORT int32_t Fg_stopAcquireEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t memory,
                                            int32_t flags);
TARV_APPLET_EXPORT int64_t Fg_getLastPicNumberEx(FgQmWrapper** handle, int32_t dmaIndex, uint64_t memory);
TARV_APPLET_EXPORT int64_t Fg_getLastPicNumberBlockingEx(FgQmWrapper** handle, uint64_t pictureNumber,
                                                         int32_t dmaIndex, int32_t timeout, uint64_t memory);
TARV_APPLET_EXPORT int64_t Fg_getStatusEx(FgQmWrapper** handle, int32_t param, uint64_t data,
                                          int32_t dmaIndex, uint64_t memory);

/* Shading: Fg_AllocShading takes three arguments after the handle (the superset the shading applets
 * use: an unused selector, the camera port, an unused word). */
TARV_APPLET_EXPORT ShadingAccess* Fg_AllocShading(FgQmWrapper** handle, int32_t set, int32_t port,
                                                  int32_t reserved);
TARV_APPLET_EXPORT int32_t Fg_FreeShading(FgQmWrapper** handle, ShadingAccess* access);
/* The two float setters take a value per pixel x and channel, while the fixed-pattern-noise setter
   takes an int32_t switch instead. */
TARV_APPLET_EXPORT int32_t Shad_SetSubValueLine(FgQmWrapper** handle, ShadingAccess* access, int32_t x,
                                                int32_t channel, float value);
TARV_APPLET_EXPORT int32_t Shad_SetMultValueLine(FgQmWrapper** handle, ShadingAccess* access, int32_t x,
                                                 int32_t channel, float value);
TARV_APPLET_EXPORT int32_t Shad_SetFixedPatternNoiseLine(FgQmWrapper** handle, ShadingAccess* access,
                                                         int32_t x, int32_t channel, int32_t on);
TARV_APPLET_EXPORT int32_t Shad_GetMaxLine(FgQmWrapper** handle, ShadingAccess* access);
TARV_APPLET_EXPORT int32_t Shad_GetAccess(FgQmWrapper** handle, ShadingAccess* access);
TARV_APPLET_EXPORT int32_t Shad_FreeAccess(FgQmWrapper** handle, ShadingAccess* access);
TARV_APPLET_EXPORT int32_t Shad_WriteActLine(FgQmWrapper** handle, ShadingAccess* access, int32_t line);

#ifdef __cplusplus
}
#endif

/* Pointer types of the exports, for hosts that resolve them with dlsym. */
#ifdef __cplusplus
extern "C" {
#endif
/* Only Std_entry and Info have pointer typedefs here. A host that resolves the other exports takes
   their types from the declarations above. */
typedef FgQmWrapper* (*PFN_Std_entry)(void*, int32_t*, int32_t);
typedef int32_t (*PFN_Info)(int32_t, uint32_t, uint32_t, void*, const void**);
#ifdef __cplusplus
}
#endif

/* Matches the declarations above in their four blank-line groups: 2 + 14 + 6 + 9 = 31. */
#define TARV_APPLET_EXPORT_COUNT 31

#endif
