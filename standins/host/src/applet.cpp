/*
 * Holds one started applet, whose handle variable's address goes as the first argument to every
 * export. start calls Std_entry, and open first loads the library and then starts it. Each wrapper
 * forwards its arguments through call, which answers FG_ERR_NOT_AVAILABLE, zero or null when the
 * library lacks the export. The shared library pointer keeps the library loaded for the applet's
 * whole life, and Fg_FreeGrabber runs once, from free() or else from the destructor.
 */
#include "tarv/host/applet.h"

#include "tarv/abi/errors.h"

namespace tarv::host {
namespace {
constexpr int32_t kMissing = FG_ERR_NOT_AVAILABLE;
}

// A function-local static gives one stable address per process, used only as a token when no board
// is given.
void* Applet::defaultBoard() {
    static char board;
    return &board;
}

std::unique_ptr<Applet> Applet::start(std::shared_ptr<AppletLibrary> library, void* board, int32_t flags,
                                      int32_t* errorWord) {
    int32_t localWord = 0;
    // Std_entry always gets a word to write, even when the caller passed none.
    int32_t* word = errorWord ? errorWord : &localWord;
    if (board == nullptr) board = defaultBoard();
    FgQmWrapper* object = nullptr;
    if (library && library->exports().Std_entry)
        object = library->exports().Std_entry(board, word, flags);
    else
        *word = kMissing;
    // Returning here drops this reference to the library, which unloads it if no other holder
    // remains.
    if (object == nullptr) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Applet>(new Applet(std::move(library), board, object));
}

std::unique_ptr<Applet> Applet::open(const std::string& path, void* board, int32_t flags,
                                     std::string* error) {
    auto library = AppletLibrary::load(path, error);
    if (!library) return nullptr;
    // Starts at zero, so the message shows zero when Std_entry returned null without writing the
    // word.
    int32_t word = 0;
    auto applet = start(library, board, flags, &word);
    if (!applet && error) *error = "Std_entry of " + path + " failed with error word " + std::to_string(word);
    return applet;
}

Applet::Applet(std::shared_ptr<AppletLibrary> library, void* board, FgQmWrapper* object)
    : library_(std::move(library)), board_(board), object_(object) {}

Applet::~Applet() {
    // freed_ keeps the grabber from being freed a second time after an explicit free().
    if (!freed_) free();
}

int32_t Applet::free() {
    // Set before the call, so the destructor skips the export whatever it answers. Later calls
    // still pass &object_, so they see whatever the applet left in the handle variable.
    freed_ = true;
    return call(exports().Fg_FreeGrabber, kMissing);
}

int32_t Applet::setParameterWithType(int32_t id, const void* value, int32_t dma, int32_t type) {
    return call(exports().Fg_setParameterWithType, kMissing, id, value, dma, type);
}
int32_t Applet::getParameterWithType(int32_t id, void* value, int32_t dma, int32_t type) {
    return call(exports().Fg_getParameterWithType, kMissing, id, value, dma, type);
}
int32_t Applet::setText(int32_t id, const char* text, int32_t dma) {
    return setParameterWithType(id, text, dma, FG_PARAM_TYPE_CHAR_PTR);
}
int32_t Applet::getText(int32_t id, char* buffer, int32_t dma) {
    return getParameterWithType(id, buffer, dma, FG_PARAM_TYPE_CHAR_PTR);
}

int32_t Applet::nrOfParameter() {
    return call(exports().Fg_getNrOfParameter, kMissing);
}
const char* Applet::parameterName(int32_t index) {
    // call takes R from its missing argument, so a bare nullptr would make R nullptr_t; the cast
    // makes it the export's pointer type.
    return call(exports().Fg_getParameterName, static_cast<const char*>(nullptr), index);
}
int32_t Applet::parameterId(int32_t index) {
    return call(exports().Fg_getParameterId, kMissing, index);
}
int32_t Applet::parameterIdByName(const char* name) {
    return call(exports().Fg_getParameterIdByName, kMissing, name);
}
ParameterNode* Applet::parameterInfo(int32_t port) {
    return call(exports().Fg_getParameterInfo, static_cast<ParameterNode*>(nullptr), port);
}
int32_t Applet::parameterInfoXml(int32_t port, char* buffer, uint64_t* length) {
    return call(exports().Fg_getParameterInfoXML, kMissing, port, buffer, length);
}
int32_t Applet::saveConfig(const char* fileName) {
    return call(exports().Fg_saveConfig, kMissing, fileName);
}
int32_t Applet::loadConfig(const char* fileName) {
    return call(exports().Fg_loadConfig, kMissing, fileName);
}
uint64_t Applet::eventMask(const char* name) {
    // No export means an empty mask, since a mask has no error code.
    return call(exports().Fg_getEventMask, uint64_t{0}, name);
}
const char* Applet::eventName(uint64_t mask) {
    return call(exports().Fg_getEventName, static_cast<const char*>(nullptr), mask);
}
int32_t Applet::lastErrorNumber() {
    return call(exports().Fg_getLastErrorNumber, kMissing);
}

int32_t Applet::appletId(uint64_t value) {
    return call(exports().Fg_getAppletId, kMissing, value);
}
int32_t Applet::acquireEx(int32_t dma, uint64_t pictureCount, int32_t flags, uint64_t memory) {
    return call(exports().Fg_AcquireEx, kMissing, dma, pictureCount, flags, memory);
}
int32_t Applet::stopAcquireEx(int32_t dma, uint64_t memory, int32_t flags) {
    return call(exports().Fg_stopAcquireEx, kMissing, dma, memory, flags);
}
int64_t Applet::lastPicNumberEx(int32_t dma, uint64_t memory) {
    // Widened to int64_t so that call's return type matches the export's 64-bit result.
    return call(exports().Fg_getLastPicNumberEx, int64_t{kMissing}, dma, memory);
}
int64_t Applet::lastPicNumberBlockingEx(uint64_t pictureNumber, int32_t dma, int32_t timeout,
                                        uint64_t memory) {
    return call(exports().Fg_getLastPicNumberBlockingEx, int64_t{kMissing}, pictureNumber, dma, timeout,
                memory);
}
int64_t Applet::statusEx(int32_t param, uint64_t data, int32_t dma, uint64_t memory) {
    return call(exports().Fg_getStatusEx, int64_t{kMissing}, param, data, dma, memory);
}

ShadingAccess* Applet::allocShading(int32_t set, int32_t port, int32_t reserved) {
    return call(exports().Fg_AllocShading, static_cast<ShadingAccess*>(nullptr), set, port, reserved);
}
int32_t Applet::freeShading(ShadingAccess* access) {
    return call(exports().Fg_FreeShading, kMissing, access);
}
int32_t Applet::shadSetSubValueLine(ShadingAccess* access, int32_t x, int32_t channel, float value) {
    return call(exports().Shad_SetSubValueLine, kMissing, access, x, channel, value);
}
int32_t Applet::shadSetMultValueLine(ShadingAccess* access, int32_t x, int32_t channel, float value) {
    return call(exports().Shad_SetMultValueLine, kMissing, access, x, channel, value);
}
int32_t Applet::shadSetFixedPatternNoiseLine(ShadingAccess* access, int32_t x, int32_t channel, int32_t on) {
    return call(exports().Shad_SetFixedPatternNoiseLine, kMissing, access, x, channel, on);
}
int32_t Applet::shadGetMaxLine(ShadingAccess* access) {
    return call(exports().Shad_GetMaxLine, kMissing, access);
}
int32_t Applet::shadGetAccess(ShadingAccess* access) {
    return call(exports().Shad_GetAccess, kMissing, access);
}
int32_t Applet::shadFreeAccess(ShadingAccess* access) {
    return call(exports().Shad_FreeAccess, kMissing, access);
}
int32_t Applet::shadWriteActLine(ShadingAccess* access, int32_t line) {
    return call(exports().Shad_WriteActLine, kMissing, access, line);
}

}  // namespace tarv::host
