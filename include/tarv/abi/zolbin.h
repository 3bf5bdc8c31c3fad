/* The hardware-applet runtime, as the applets and the SDK use it. On the target these functions are
 * imported by ordinal; the ordinal of each is given in its comment. */
#ifndef TARV_ABI_ZOLBIN_H
#define TARV_ABI_ZOLBIN_H

#include <stddef.h>
#include <stdint.h>

#include "records.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HardwareApplet HardwareApplet;

/* Arguments the applets pass with every load (the runtime's interface revision and flag). */
#define ZOLBIN_LOAD_REVISION 2647
#define ZOLBIN_LOAD_FLAGS 1

/* ordinal 37: load a hardware applet from a file; null when unreadable or malformed. */
HardwareApplet* zolbin_load_file(const char* fileName, int32_t revision, int32_t flags);
/* ordinal 143: load a hardware applet from memory; null when malformed. */
HardwareApplet* zolbin_load_memory(const void* data, size_t size, int32_t flags);
/* ordinal 38: release a loaded hardware applet. */
void zolbin_release(HardwareApplet* applet);
/* ordinal 42: number of registers. */
int32_t zolbin_register_count(HardwareApplet* applet);
/* ordinal 43: register name by number from 1; null outside 1..count. */
const char* zolbin_register_name(HardwareApplet* applet, int32_t number);
/* ordinal 45: register id of a name; negative when there is none. */
int32_t zolbin_register_id(HardwareApplet* applet, const char* name);
/* ordinal 46: width in bits of a register id; 0 when unknown. */
int32_t zolbin_register_width(HardwareApplet* applet, int32_t registerId);
/* ordinal 49: nonzero when a register id is writable. */
int32_t zolbin_register_writable(HardwareApplet* applet, int32_t registerId);
/* ordinal 150: event descriptor by index from 0; null for an index without an event. */
const HardwareAppletEvent* zolbin_event(HardwareApplet* applet, int32_t index);

#ifdef __cplusplus
}
#endif

#endif
