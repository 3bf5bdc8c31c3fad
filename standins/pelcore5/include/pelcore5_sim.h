/* Simulation-only interface of the SDK stand-in, for tests and the command-line tool: the trace of every
 * call the SDK received, scripted read values, failure injection and a view of the simulated register
 * files. Exported by pelcore5.so beside the SDK functions; hosts reach it with dlsym on the already loaded
 * "pelcore5.so" (the instance the applet loaded), never by linking.
 *
 * A board argument selects the simulated board by the board handle given to handle creation; null selects
 * the board of the most recently created SDK handle. */
#ifndef PELCORE5_SIM_H
#define PELCORE5_SIM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Design-parameter ids are PELCORE5_SIM_DESIGN_ID_BASE + the register's number in the image (from 1). */
#define PELCORE5_SIM_DESIGN_ID_BASE 10000000
/* DMA indices 0..PELCORE5_SIM_DMA_COUNT-1 have a register file each (board-wide registers have one cell). */
#define PELCORE5_SIM_DMA_COUNT 8
/* Longest text a text register holds (callers read texts into buffers without a size): a temporary
 * coefficient file name (242-character directory and "coef-XXXXXX.tiff"). */
#define PELCORE5_SIM_MAX_TEXT 258

/* X-macro of the SDK functions pelcore5.so exports (the names the applets look up). */
// clang-format off
#define PELCORE5_SDK_FUNCTIONS(X) \
    X(Fg_InitHandleSlaveAware) \
    X(Fg_InitHandle) \
    X(Fg_FreeGrabber) \
    X(Fg_getLastErrorNumber) \
    X(Fg_getParameterIdByName) \
    X(Fg_setParameterWithType) \
    X(Fg_getParameterWithType) \
    X(Fg_setParameter) \
    X(Fg_getParameter) \
    X(Fg_getParameterInfo) \
    X(Fg_saveConfig) \
    X(Fg_loadConfig) \
    X(Fg_getAppletId) \
    X(Fg_Acquire) \
    X(Fg_stopAcquire) \
    X(Fg_AcquireEx) \
    X(Fg_stopAcquireEx) \
    X(Fg_getLastPicNumberEx) \
    X(Fg_getLastPicNumberBlockingEx) \
    X(Fg_getStatusEx) \
    X(Fg_AllocShading) \
    X(Fg_FreeShading) \
    X(Shad_SetSubValueLine) \
    X(Shad_SetMultValueLine) \
    X(Shad_SetFixedPatternNoiseLine) \
    X(Shad_GetMaxLine) \
    X(Shad_GetAccess) \
    X(Shad_FreeAccess) \
    X(Shad_WriteActLine)
// clang-format on

/* Error answered by Fg_getLastPicNumberBlockingEx for a picture that will not arrive. */
#define PELCORE5_SIM_ERR_TIMEOUT (-2120)

/* The calls the trace records. */
typedef enum Pelcore5SimFunction {
    PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE = 0,
    PELCORE5_FN_INIT_HANDLE,
    PELCORE5_FN_FREE_GRABBER,
    PELCORE5_FN_GET_LAST_ERROR_NUMBER,
    PELCORE5_FN_GET_PARAMETER_ID_BY_NAME,
    PELCORE5_FN_SET_PARAMETER_WITH_TYPE,
    PELCORE5_FN_GET_PARAMETER_WITH_TYPE,
    PELCORE5_FN_SET_PARAMETER,
    PELCORE5_FN_GET_PARAMETER,
    PELCORE5_FN_GET_PARAMETER_INFO,
    PELCORE5_FN_SAVE_CONFIG,
    PELCORE5_FN_LOAD_CONFIG,
    PELCORE5_FN_GET_APPLET_ID,
    PELCORE5_FN_ACQUIRE,
    PELCORE5_FN_STOP_ACQUIRE,
    PELCORE5_FN_ACQUIRE_EX,
    PELCORE5_FN_STOP_ACQUIRE_EX,
    PELCORE5_FN_GET_LAST_PIC_NUMBER_EX,
    PELCORE5_FN_GET_LAST_PIC_NUMBER_BLOCKING_EX,
    PELCORE5_FN_GET_STATUS_EX,
    PELCORE5_FN_ALLOC_SHADING,
    PELCORE5_FN_FREE_SHADING,
    PELCORE5_FN_SHAD_SET_SUB_VALUE_LINE,
    PELCORE5_FN_SHAD_SET_MULT_VALUE_LINE,
    PELCORE5_FN_SHAD_SET_FIXED_PATTERN_NOISE_LINE,
    PELCORE5_FN_SHAD_GET_MAX_LINE,
    PELCORE5_FN_SHAD_GET_ACCESS,
    PELCORE5_FN_SHAD_FREE_ACCESS,
    PELCORE5_FN_SHAD_WRITE_ACT_LINE,
    PELCORE5_FN_COUNT
} Pelcore5SimFunction;

/* What a trace entry's value fields hold. */
typedef enum Pelcore5SimValueKind {
    PELCORE5_VALUE_NONE = 0, /* no value moved (refused before decoding, or a call without a value) */
    PELCORE5_VALUE_INT,      /* intValue: the integer moved (types 1..4; int32 sign-extended) */
    PELCORE5_VALUE_DOUBLE,   /* doubleValue (type 5) */
    PELCORE5_VALUE_TEXT,     /* text (type 6; also file names) */
    PELCORE5_VALUE_BLOCK,    /* elementType, index (first), count, blockValues */
    PELCORE5_VALUE_ELEMENT   /* index, intValue (types 4098 and 4101) */
} Pelcore5SimValueKind;

/* One traced call. Its texts and blockValues stay valid until the trace is cleared. */
typedef struct Pelcore5SimTraceEntry {
    int32_t function;    /* Pelcore5SimFunction */
    int32_t parameterId; /* id, or port for Fg_getParameterInfo / Fg_AllocShading */
    int32_t dmaIndex;
    int32_t valueType;
    int64_t result;    /* the call's result (pointer results: 1 for non-null, 0 for null) */
    int32_t valueKind; /* Pelcore5SimValueKind */
    int32_t elementType;
    uint32_t index;
    uint32_t count;
    uint64_t intValue;
    double doubleValue;
    uint64_t argument1; /* further arguments: picture count, picture number, flags, x, ... */
    uint64_t argument2;
    const char* functionName;
    const char* registerName; /* design-parameter or SDK parameter name, or the name looked up; may be null */
    const char* text;
    const uint64_t* blockValues; /* count 64-bit patterns (double bits for element type 5) */
    const void* board;
} Pelcore5SimTraceEntry;

/* ---- trace ---------------------------------------------------------------------------------------- */
int32_t pelcore5_sim_trace_count(void);
/* 0 on success, -1 for an index outside the trace. */
int32_t pelcore5_sim_trace_entry(int32_t index, Pelcore5SimTraceEntry* out);
/* Writes a one-line text form of an entry (snprintf rules); returns the full length, -1 for a bad index. */
int32_t pelcore5_sim_trace_format(int32_t index, char* buffer, size_t size);
void pelcore5_sim_trace_clear(void);
/* Recording is on at load; off keeps the call paths as they are minus the recording. */
void pelcore5_sim_trace_enable(int32_t on);

/* ---- scripted reads and failure injection ----------------------------------------------------------- */
/* The next `times` reads of the named register (exact name; any DMA index) answer this value, given in
 * value type 1..5 (or 6 for a text register) as a write would take it. 0, or the write's refusal code. */
int32_t pelcore5_sim_script_read(const char* registerName, int32_t valueType, const void* value,
                                 int32_t times);
/* The nth call from now (1 = the next) of a set / get of the named register (exact name, any DMA index;
 * SDK parameters by their FG name, e.g. "FG_TIMEOUT") fails with `code` without touching the register. */
void pelcore5_sim_fail_set(const char* registerName, int32_t nth, int32_t code);
void pelcore5_sim_fail_get(const char* registerName, int32_t nth, int32_t code);
/* The nth handle creation from now fails with `code` (also the process-wide last creation error). */
void pelcore5_sim_fail_init(int32_t nth, int32_t code);
/* Fg_getParameterIdByName answers 0 for this name (exact name) from now on. */
void pelcore5_sim_hide_name(const char* registerName);
/* Drops all scripts, injections and hidden names, and clears the trace. */
void pelcore5_sim_reset(void);

/* ---- register state ----------------------------------------------------------------------------------- */
/* Reads a register's current value as Fg_getParameterWithType would (any value type, records included),
 * without tracing, scripts or injections. 0, or the refusal code Fg_getParameterWithType would give;
 * -2001 when there is no such board. */
int32_t pelcore5_sim_read_register(const void* board, const char* registerName, int32_t dmaIndex,
                                   int32_t valueType, void* value);
/* Number of accepted writes to a register cell since the board's register file was made. */
int32_t pelcore5_sim_write_count(const void* board, const char* registerName, int32_t dmaIndex);
/* Text listing of every register cell written since the register file was made, in image order, one
 * line per cell: "<name> <dma or *> <value>" (arrays: all elements, blank-separated; texts quoted).
 * snprintf rules: returns the full length; -1 when there is no such board. */
int64_t pelcore5_sim_dump_written(const void* board, char* buffer, size_t size);
/* ---- shading coefficient loads ----------------------------------------------------------------------- */
/* Writing 1 to a register named "<buffer>LoadCoefficients" makes the board read, through gatrix, the files
 * named in that DMA index's "<buffer>CoefficientFile <k>" registers (also "_<k>"; k = 0, 1, ... while the
 * register exists), as the hardware does; a file that cannot be read fails the write (-2076) and stores
 * nothing. Of each file the board keeps its size and the samples at the spots named here. */
#define PELCORE5_SIM_MAX_SPOTS 16
typedef struct Pelcore5SimSpot {
    int32_t x;
    int32_t y;
} Pelcore5SimSpot;
/* The spots later loads keep (replacing earlier ones; none after pelcore5_sim_reset). 0, or -6000 for a
 * count outside 0..PELCORE5_SIM_MAX_SPOTS or null spots with a count. */
int32_t pelcore5_sim_coefficient_spots(const Pelcore5SimSpot* spots, int32_t count);
typedef struct Pelcore5SimLoadedFile {
    int32_t loads; /* loads that read the file of this register and DMA index */
    int32_t width;
    int32_t height;
    int32_t bitsPerSample;
    int32_t spotCount;
    uint32_t samples[PELCORE5_SIM_MAX_SPOTS]; /* the sample at each spot; 0 outside the image */
    char fileName[PELCORE5_SIM_MAX_TEXT + 1];
} Pelcore5SimLoadedFile;
/* What the latest load read through a coefficient-file register (exact name) of a DMA index: 0; -1 when no
 * load read it; -2070 for an unknown register or a null record; -2001 when there is no such board. */
int32_t pelcore5_sim_loaded_coefficients(const void* board, const char* fileRegisterName, int32_t dmaIndex,
                                         Pelcore5SimLoadedFile* out);

/* SDK handles alive in the process (created and not yet freed). */
int32_t pelcore5_sim_live_handles(void);
/* Acquisition state of a DMA index: 1 while started. */
int32_t pelcore5_sim_acquiring(const void* board, int32_t dmaIndex);

#ifdef __cplusplus
}
#endif

#endif
