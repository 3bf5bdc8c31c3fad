// One applet object started on a board through Std_entry, held the way the SDK holds it (a variable with
// the applet handle whose address goes to every export), with thin wrappers of every export. A missing
// export answers -12 (pointers: null). Fg_FreeGrabber runs on destruction unless free() already ran.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tarv/host/applet_library.h"
#include "tarv/host/value_type.h"

namespace tarv::host {

class Applet {
  public:
    // Calls Std_entry(board, errorWord, flags) with the caller's error word (a local one when null), so
    // the word holds exactly what the applet wrote (-12 when the library lacks Std_entry). Null when
    // Std_entry answers null. A null board selects a process-wide default board token.
    static std::unique_ptr<Applet> start(std::shared_ptr<AppletLibrary> library, void* board = nullptr,
                                         int32_t flags = 0, int32_t* errorWord = nullptr);
    // Loads the library at `path` and starts it; null with a message in `error` on failure.
    static std::unique_ptr<Applet> open(const std::string& path, void* board = nullptr, int32_t flags = 0,
                                        std::string* error = nullptr);
    static void* defaultBoard();

    ~Applet();
    Applet(const Applet&) = delete;
    Applet& operator=(const Applet&) = delete;

    FgQmWrapper** handle() { return &object_; }
    FgQmWrapper* object() const { return object_; }
    void* board() const { return board_; }
    const AppletLibrary& library() const { return *library_; }
    const AppletExports& exports() const { return library_->exports(); }
    // Fg_FreeGrabber now; later calls answer what the applet answers for a cleared handle variable.
    int32_t free();

    int32_t setParameterWithType(int32_t id, const void* value, int32_t dma, int32_t type);
    int32_t getParameterWithType(int32_t id, void* value, int32_t dma, int32_t type);
    template <typename T>
    int32_t set(int32_t id, const T& value, int32_t dma = 0) {
        return setParameterWithType(id, &value, dma, valueTypeOf<T>());
    }
    template <typename T>
    int32_t get(int32_t id, T* value, int32_t dma = 0) {
        return getParameterWithType(id, value, dma, valueTypeOf<T>());
    }
    int32_t setText(int32_t id, const char* text, int32_t dma = 0);
    int32_t getText(int32_t id, char* buffer, int32_t dma = 0);

    int32_t nrOfParameter();
    const char* parameterName(int32_t index);
    int32_t parameterId(int32_t index);
    int32_t parameterIdByName(const char* name);
    ParameterNode* parameterInfo(int32_t port);
    int32_t parameterInfoXml(int32_t port, char* buffer, uint64_t* length);
    int32_t saveConfig(const char* fileName);
    int32_t loadConfig(const char* fileName);
    uint64_t eventMask(const char* name);
    const char* eventName(uint64_t mask);
    int32_t lastErrorNumber();

    int32_t appletId(uint64_t value);
    int32_t acquireEx(int32_t dma, uint64_t pictureCount, int32_t flags, uint64_t memory);
    int32_t stopAcquireEx(int32_t dma, uint64_t memory, int32_t flags);
    int64_t lastPicNumberEx(int32_t dma, uint64_t memory);
    int64_t lastPicNumberBlockingEx(uint64_t pictureNumber, int32_t dma, int32_t timeout, uint64_t memory);
    int64_t statusEx(int32_t param, uint64_t data, int32_t dma, uint64_t memory);

    ShadingAccess* allocShading(int32_t set, int32_t port, int32_t reserved);
    int32_t freeShading(ShadingAccess* access);
    int32_t shadSetSubValueLine(ShadingAccess* access, int32_t x, int32_t channel, float value);
    int32_t shadSetMultValueLine(ShadingAccess* access, int32_t x, int32_t channel, float value);
    int32_t shadSetFixedPatternNoiseLine(ShadingAccess* access, int32_t x, int32_t channel, int32_t on);
    int32_t shadGetMaxLine(ShadingAccess* access);
    int32_t shadGetAccess(ShadingAccess* access);
    int32_t shadFreeAccess(ShadingAccess* access);
    int32_t shadWriteActLine(ShadingAccess* access, int32_t line);

  private:
    Applet(std::shared_ptr<AppletLibrary> library, void* board, FgQmWrapper* object);
    // Calls an export with the handle first, or answers `missing` when the library lacks it.
    template <typename Fn, typename R, typename... Args>
    R call(Fn fn, R missing, Args... args) {
        return fn ? fn(&object_, args...) : missing;
    }

    std::shared_ptr<AppletLibrary> library_;
    void* board_;
    FgQmWrapper* object_;
    bool freed_ = false;
};

}  // namespace tarv::host
