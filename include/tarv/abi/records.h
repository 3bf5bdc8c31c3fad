/* Records that cross the library boundary. Layouts are fixed (64-bit little-endian, pointers 8 bytes,
 * texts NUL-terminated single-byte strings) and pinned by static_assert below. */
#ifndef TARV_ABI_RECORDS_H
#define TARV_ABI_RECORDS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Node kinds of the parameter-info tree. */
enum ParameterNodeKind {
    PARAMETER_NODE_CATEGORY = 0,
    PARAMETER_NODE_INT32 = 1,
    PARAMETER_NODE_ENUM = 3,
    PARAMETER_NODE_STRING = 5,
    PARAMETER_NODE_DOUBLE = 6,
    PARAMETER_NODE_INT32_ARRAY = 7,
    PARAMETER_NODE_DOUBLE_ARRAY = 8,
    PARAMETER_NODE_UINT64 = 9,
    PARAMETER_NODE_SIGNED_INT32 = 11,
    PARAMETER_NODE_INT64 = 12,
    PARAMETER_NODE_INT32_ARRAY_ALT = 13
};

/* One node of a port's parameter-info tree (128 bytes). The value area (bytes 40..79) is read by kind. */
typedef struct ParameterNode {
    int32_t kind;          /* 0 */
    int32_t indexInParent; /* 4: slot in the parent's children array */
    const char* name;      /* 8: display name */
    const char* fgName;    /* 16: FG_ name; null for categories */
    int32_t access;        /* 24: bit 0 readable, bit 1 writable, bit 2 passed to the SDK */
    int32_t attribute;     /* 28 */
    int32_t exported;      /* 32: 0 keeps the node out of the GenApi XML */
    int32_t id;            /* 36 */
    union {                /* 40..79 */
        struct {
            int32_t childCount;              /* 40 */
            int32_t unused44;                /* 44 */
            struct ParameterNode** children; /* 48 */
            int32_t nextChildIndex;          /* 56 */
            int32_t zero60;                  /* 60 */
            int64_t unused64;                /* 64 */
            int64_t zero72;                  /* 72 */
        } category;
        struct {
            int32_t min, max;    /* 40, 44 */
            int32_t inc, zero52; /* 48, 52 */
            int64_t zero56;      /* 56 */
            int64_t unused64;    /* 64 */
            int64_t zero72;      /* 72 */
        } int32Value;            /* kinds 1 and 11 */
        struct {
            int32_t entryCount;        /* 40 */
            int32_t unused44;          /* 44 */
            const char** entryNames;   /* 48 */
            int32_t* entryValues;      /* 56 */
            int64_t unused64;          /* 64 */
            const char** entryFgNames; /* 72 */
        } enumeration;
        struct {
            int32_t zero40, unused44; /* 40, 44 */
            const char* text;         /* 48 */
            int64_t zero56;           /* 56 */
            int64_t unused64;         /* 64 */
            int64_t zero72;           /* 72 */
        } string;
        struct {
            double min, max, inc; /* 40, 48, 56 */
            int64_t unused64;     /* 64 */
            int64_t zero72;       /* 72 */
        } doubleValue;
        struct {
            int32_t min, max;        /* 40, 44 */
            int32_t count, zero52;   /* 48, 52 */
            int32_t minCopy, zero60; /* 56, 60 */
            int64_t unused64;        /* 64 */
            int64_t zero72;          /* 72 */
        } int32Array;                /* kinds 7 and 13 */
        struct {
            double min, max;       /* 40, 48 */
            int32_t count, zero60; /* 56, 60 */
            double minCopy;        /* 64 */
            int64_t zero72;        /* 72 */
        } doubleArray;
        struct {
            uint64_t min, max, inc; /* 40, 48, 56 */
            int64_t unused64;       /* 64 */
            int64_t zero72;         /* 72 */
        } uint64Value;
        struct {
            int64_t min, max, inc; /* 40, 48, 56 */
            int64_t unused64;      /* 64 */
            int64_t zero72;        /* 72 */
        } int64Value;
        unsigned char raw[40];
    } value;
    struct ParameterNode* next;     /* 80: next older root */
    struct ParameterNode* previous; /* 88: next newer root */
    int32_t depth;                  /* 96 */
    int32_t reserved100;            /* 100 */
    const char* parentName;         /* 104 */
    const char* unit;               /* 112 */
    int32_t port;                   /* 120 */
    int32_t reserved124;            /* 124 */
} ParameterNode;

/* Array-access records of array-valued parameters. */
typedef struct BlockAccess {
    int32_t elementType; /* BlockElementType */
    uint32_t firstIndex;
    uint32_t count;
    void* values;
} BlockAccess;

typedef struct ElementAccess32 {
    uint32_t value;
    uint32_t index;
} ElementAccess32;

typedef struct ElementAccess64 {
    uint64_t value;
    uint32_t index;
} ElementAccess64;

/* Event descriptor handed out by the hardware-applet runtime (only the name and kind are read). */
typedef struct HardwareAppletEvent {
    uint64_t eventId;  /* 0 */
    const char* name;  /* 8 */
    uint32_t index;    /* 16 */
    int32_t kind;      /* 20: only kind 1 is reported by name */
    uint64_t reserved; /* 24 */
} HardwareAppletEvent;

/* One pixel and channel of the line a shading access record edits (12 bytes). A valid byte is 1 once
 * its value was set for the pending line. */
typedef struct ShadingLineRecord {
    float subValue;                  /* 0: offset, in the coefficient format's pixel units */
    float multValue;                 /* 4: gain, 1.0 = unity */
    unsigned char fixedPatternNoise; /* 8: 1 marks the pixel dead */
    unsigned char subValid;          /* 9 */
    unsigned char multValid;         /* 10 */
    unsigned char fpnValid;          /* 11 */
} ShadingLineRecord;

/* The shading access record Fg_AllocShading hands out (88 bytes, zero-filled before the fields are set).
 * The applet keeps the records it handed out and works only on its own copy of what they describe: the
 * fields show the record's geometry and formats, the buffers it edits and its state; nothing the applet
 * does goes through the pointers or the upload field of the caller's memory. */
typedef struct ShadingAccess {
    int32_t width;                     /* 0: pixels per line */
    int32_t maxLine;                   /* 4: what Shad_GetMaxLine answers */
    int32_t channels;                  /* 8: values per pixel */
    int32_t subBits;                   /* 12: offset coefficient width */
    int32_t subFractionBits;           /* 16 */
    int32_t multBits;                  /* 20: gain coefficient width */
    int32_t multFractionBits;          /* 24 */
    int32_t reserved28;                /* 28 */
    void* offsetBuffer;                /* 32: the port's offset coefficients (the applet's) */
    void* gainBuffer;                  /* 40: the port's gain coefficients (the applet's) */
    ShadingLineRecord* lineRecords;    /* 48: width x channels records of the pending line */
    unsigned char uploadOperation[24]; /* 56: the upload Shad_FreeAccess runs: the port (int32) */
    unsigned char accessAcquired;      /* 80: 1 between Shad_GetAccess and Shad_FreeAccess */
    unsigned char reserved81[7];       /* 81 */
} ShadingAccess;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#define TARV_ABI_ASSERT static_assert
#else
#define TARV_ABI_ASSERT _Static_assert
#endif

TARV_ABI_ASSERT(sizeof(void*) == 8, "the boundary records assume 64-bit pointers");
TARV_ABI_ASSERT(sizeof(ParameterNode) == 128, "ParameterNode size");
TARV_ABI_ASSERT(offsetof(ParameterNode, kind) == 0, "kind");
TARV_ABI_ASSERT(offsetof(ParameterNode, indexInParent) == 4, "indexInParent");
TARV_ABI_ASSERT(offsetof(ParameterNode, name) == 8, "name");
TARV_ABI_ASSERT(offsetof(ParameterNode, fgName) == 16, "fgName");
TARV_ABI_ASSERT(offsetof(ParameterNode, access) == 24, "access");
TARV_ABI_ASSERT(offsetof(ParameterNode, attribute) == 28, "attribute");
TARV_ABI_ASSERT(offsetof(ParameterNode, exported) == 32, "exported");
TARV_ABI_ASSERT(offsetof(ParameterNode, id) == 36, "id");
TARV_ABI_ASSERT(offsetof(ParameterNode, value) == 40, "value area");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.category.childCount) == 40, "childCount");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.category.children) == 48, "children");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.category.nextChildIndex) == 56, "nextChildIndex");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.int32Value.max) == 44, "int max");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.int32Value.inc) == 48, "int inc");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.enumeration.entryNames) == 48, "entryNames");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.enumeration.entryValues) == 56, "entryValues");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.enumeration.entryFgNames) == 72, "entryFgNames");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.string.text) == 48, "text");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.doubleValue.max) == 48, "double max");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.doubleValue.inc) == 56, "double inc");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.int32Array.count) == 48, "array count");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.int32Array.minCopy) == 56, "array minCopy");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.doubleArray.count) == 56, "double array count");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.doubleArray.minCopy) == 64, "double array minCopy");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.uint64Value.inc) == 56, "uint64 inc");
TARV_ABI_ASSERT(offsetof(ParameterNode, value.int64Value.max) == 48, "int64 max");
TARV_ABI_ASSERT(offsetof(ParameterNode, next) == 80, "next");
TARV_ABI_ASSERT(offsetof(ParameterNode, previous) == 88, "previous");
TARV_ABI_ASSERT(offsetof(ParameterNode, depth) == 96, "depth");
TARV_ABI_ASSERT(offsetof(ParameterNode, parentName) == 104, "parentName");
TARV_ABI_ASSERT(offsetof(ParameterNode, unit) == 112, "unit");
TARV_ABI_ASSERT(offsetof(ParameterNode, port) == 120, "port");

TARV_ABI_ASSERT(sizeof(BlockAccess) == 24, "BlockAccess size");
TARV_ABI_ASSERT(offsetof(BlockAccess, elementType) == 0, "elementType");
TARV_ABI_ASSERT(offsetof(BlockAccess, firstIndex) == 4, "firstIndex");
TARV_ABI_ASSERT(offsetof(BlockAccess, count) == 8, "count");
TARV_ABI_ASSERT(offsetof(BlockAccess, values) == 16, "values");

TARV_ABI_ASSERT(sizeof(ElementAccess32) == 8, "ElementAccess32 size");
TARV_ABI_ASSERT(offsetof(ElementAccess32, value) == 0, "value");
TARV_ABI_ASSERT(offsetof(ElementAccess32, index) == 4, "index");

TARV_ABI_ASSERT(sizeof(ElementAccess64) == 16, "ElementAccess64 size");
TARV_ABI_ASSERT(offsetof(ElementAccess64, value) == 0, "value");
TARV_ABI_ASSERT(offsetof(ElementAccess64, index) == 8, "index");

TARV_ABI_ASSERT(sizeof(ShadingLineRecord) == 12, "ShadingLineRecord size");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, subValue) == 0, "subValue");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, multValue) == 4, "multValue");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, fixedPatternNoise) == 8, "fixedPatternNoise");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, subValid) == 9, "subValid");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, multValid) == 10, "multValid");
TARV_ABI_ASSERT(offsetof(ShadingLineRecord, fpnValid) == 11, "fpnValid");

TARV_ABI_ASSERT(sizeof(ShadingAccess) == 88, "ShadingAccess size");
TARV_ABI_ASSERT(offsetof(ShadingAccess, width) == 0, "width");
TARV_ABI_ASSERT(offsetof(ShadingAccess, maxLine) == 4, "maxLine");
TARV_ABI_ASSERT(offsetof(ShadingAccess, channels) == 8, "channels");
TARV_ABI_ASSERT(offsetof(ShadingAccess, subBits) == 12, "subBits");
TARV_ABI_ASSERT(offsetof(ShadingAccess, subFractionBits) == 16, "subFractionBits");
TARV_ABI_ASSERT(offsetof(ShadingAccess, multBits) == 20, "multBits");
TARV_ABI_ASSERT(offsetof(ShadingAccess, multFractionBits) == 24, "multFractionBits");
TARV_ABI_ASSERT(offsetof(ShadingAccess, offsetBuffer) == 32, "offsetBuffer");
TARV_ABI_ASSERT(offsetof(ShadingAccess, gainBuffer) == 40, "gainBuffer");
TARV_ABI_ASSERT(offsetof(ShadingAccess, lineRecords) == 48, "lineRecords");
TARV_ABI_ASSERT(offsetof(ShadingAccess, uploadOperation) == 56, "uploadOperation");
TARV_ABI_ASSERT(offsetof(ShadingAccess, accessAcquired) == 80, "accessAcquired");

TARV_ABI_ASSERT(offsetof(HardwareAppletEvent, name) == 8, "event name");
TARV_ABI_ASSERT(offsetof(HardwareAppletEvent, kind) == 20, "event kind");

#endif
