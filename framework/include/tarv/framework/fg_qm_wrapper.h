// FgQmWrapper: the applet object base shared by every applet. The SDK creates one object per board through
// Std_entry and passes it back with every export. The virtual operations below are declared in the order
// of the applet object's slots 0..31; after them come the hooks through which the framework reaches the
// applet (dispatchers and the start-up steps that are the applet's own).
//
// Slots 14, 15 and 16 (configuration save and load, GenApi XML) have their base bodies beside the
// configuration-file parser and the XML writer; they take parameterLock() themselves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "tarv/abi/errors.h"
#include "tarv/abi/exports.h"
#include "tarv/abi/records.h"
#include "tarv/abi/sdk_functions.h"
#include "tarv/abi/zolbin.h"
#include "tarv/framework/flat_id_map.h"
#include "tarv/framework/sdk_binding.h"

namespace tarv::framework {
class Fg_ConfigFileParser;
class ParameterInfoTree;
}  // namespace tarv::framework

namespace tarv::templates::platform {
class CriticalSection;
}

class FgQmWrapper {
  public:
    // Per port: parameter id -> node of the port's parameter-info tree (the tree owns the nodes).
    using PortParameterMap = tarv::framework::FlatIdMap<ParameterNode*>;
    using ParameterMap = std::map<std::int32_t, PortParameterMap>;

    FgQmWrapper(const FgQmWrapper&) = delete;
    FgQmWrapper& operator=(const FgQmWrapper&) = delete;

    // ---- slots 0..5 -----------------------------------------------------------------------------------
    // 0, 1: the applet's part of a camera configuration load and save (one section per port).
    virtual bool readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) = 0;
    virtual void writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) = 0;
    // 2..5: DMA-format operations no applet implements; each throws std::runtime_error.
    virtual void processChannelToDma();
    virtual void mapDmaToFormat();
    virtual void setDmaAlignment();
    virtual void getDmaAlignment();

    // ---- slot 6 ---------------------------------------------------------------------------------------
    // Destroy and free: the applet's members first, then the base (SDK binding: SDK unloaded, hardware
    // applet released, tree freed; then the parameter map and the lock). It may throw (a lock destroyed
    // while held); the memory is freed all the same.
    virtual ~FgQmWrapper() noexcept(false);

    // ---- slot 7 ---------------------------------------------------------------------------------------
    virtual void buildParameterTree() = 0;

    // ---- slots 8, 9: the parameter access entry, one body for every applet ----------------------------
    // Design parameters (id > 2000000) go to the SDK, raw registers (1000000 < id <= 2000000 while direct
    // register access is on) to the board, every other id to the applet's dispatcher. The outcome is
    // returned and stored as the last error. Holds parameterLock() around all of it.
    virtual std::int32_t setParameterWithType(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                              std::int32_t valueType) final;
    virtual std::int32_t getParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                              std::int32_t valueType) final;

    // ---- slots 10..13: parameter registry lookups -----------------------------------------------------
    virtual std::int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(std::int32_t index) = 0;
    virtual std::int32_t getParameterId(std::int32_t index) = 0;
    virtual std::int32_t getNrOfParameter() = 0;

    // ---- slots 14..16 (bodies beside the configuration-file parser and the XML writer) ----------------
    virtual std::int32_t saveConfig(SdkHandle* sdk, const char* fileName);
    virtual std::int32_t loadConfig(SdkHandle* sdk, const char* fileName);
    virtual std::int32_t getParameterInfoXML(FgQmWrapper** handle, std::int32_t port, char* buffer,
                                             std::uint64_t* length);

    // ---- slots 17..25: shading; the base offers no shading object and refuses the rest with -2130 -----
    virtual ShadingAccess* allocShading(std::int32_t set, std::int32_t port, std::int32_t reserved);
    virtual std::int32_t freeShading(ShadingAccess* access);
    virtual std::int32_t setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                         float value);
    virtual std::int32_t setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                          float value);
    virtual std::int32_t setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                                  std::int32_t on);
    virtual std::int32_t getMaxLine(ShadingAccess* access);
    virtual std::int32_t getAccess(ShadingAccess* access);
    virtual std::int32_t freeAccess(ShadingAccess* access);
    virtual std::int32_t writeActLine(ShadingAccess* access, std::int32_t line);

    // ---- slots 26, 27: events; the base scans the hardware applet's events 0..63 ----------------------
    virtual std::uint64_t getEventMask(const char* name);
    virtual const char* getEventName(std::uint64_t mask);

    // ---- slots 28..31 ---------------------------------------------------------------------------------
    virtual const char* getManufacturerName();  // "Tarvolent GmbH"
    virtual const char* getAppletTypeName() = 0;
    virtual const char* getVersion() = 0;
    virtual std::int32_t getLoadAppletId();  // 0

    // ---- hooks of the framework (not slots) -----------------------------------------------------------
    // The applet's dispatchers: select the handler by id and port. Success is a normal return; failure is
    // a thrown int32 code (unknown id or port -2070, read-only id -12, any code of the handler).
    virtual void dispatchSetParameter(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                      std::int32_t valueType) = 0;
    virtual void dispatchGetParameter(std::int32_t id, void* value, std::int32_t dmaIndex,
                                      std::int32_t valueType) = 0;
    // Start-up after the SDK handle exists: the registry, the register handles, the tree (slot 7) and
    // what follows it; then the defaults unless the caller's flags skip them. Empty in the base. A throw
    // from either ends start-up: the SDK handle is freed and the object destroyed.
    virtual void initialise() {}
    virtual void applyDefaultParameters() {}

    // ---- SDK binding (called once each by Std_entry, in this order) -----------------------------------
    // Loads the SDK by file name and looks up its functions; no entry is required here. 0 or -2031.
    std::int32_t loadSdkLibrary(const char* fileName);
    // Creates the SDK handle (slave-aware form first, else the three-argument form). 0 or an error code,
    // also stored as the last error.
    std::int32_t initSdkHandle(const char* hardwareAppletFile, void* boardHandle,
                               HardwareApplet* hardwareApplet, std::int32_t flags);
    // True when the loaded SDK has the name lookup and typed design-parameter access that start-up and
    // every parameter access need.
    bool sdkHasParameterAccess() const;
    // Hands both handles to the object: from here on it releases the hardware applet.
    void setHandles(void* boardHandle, HardwareApplet* hardwareApplet);

    // ---- accessors ------------------------------------------------------------------------------------
    const tarv::framework::SdkFunctionTable& getSdkFunctionTable() const { return binding_->functionTable; }
    SdkHandle* getSdkHandle() const { return binding_->sdkHandle; }
    void* getBoardHandle() const { return binding_->boardHandle; }
    HardwareApplet* getHardwareAppletHandle() const { return binding_->hardwareAppletHandle; }
    tarv::framework::ParameterInfoTree& getParameterInfoTree() const { return *binding_->parameterInfoTree; }
    // Root node of a port's tree; the port is not checked (the Fg_getParameterInfo export checks it).
    ParameterNode* getParameterInfoRoot(std::int32_t port) const;
    tarv::framework::LastErrorHolder& getLastErrorHolder() const { return binding_->lastError; }
    std::int32_t getLastError() const { return binding_->lastError.get(); }
    std::int32_t setLastError(std::int32_t code) { return binding_->lastError.set(code); }
    ParameterMap& parameterMap() { return parameterMap_; }
    const ParameterMap& parameterMap() const { return parameterMap_; }
    bool directRegisterAccess() const { return directRegisterAccess_; }
    // The applet object's parameter lock: held by slots 8 and 9 and by the configuration save and load,
    // the XML writer and the shading operations. Never taken twice by one call.
    tarv::templates::platform::CriticalSection& parameterLock() const { return *parameterLock_; }

    // ---- SDK forwarding (the SDK handle goes first); a missing SDK entry is never called -------------
    // The typed accesses: every register access of a handler is one of these (defined here so that they
    // fold into the register accessors); -12 when missing.
    std::int32_t sdkSetParameterWithType(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                         std::int32_t valueType) const {
        const auto set = binding_->functionTable.Fg_setParameterWithType;
        if (set == nullptr) return FG_ERR_NOT_AVAILABLE;
        return set(binding_->sdkHandle, id, value, dmaIndex, valueType);
    }
    std::int32_t sdkGetParameterWithType(std::int32_t id, void* value, std::int32_t dmaIndex,
                                         std::int32_t valueType) const {
        const auto get = binding_->functionTable.Fg_getParameterWithType;
        if (get == nullptr) return FG_ERR_NOT_AVAILABLE;
        return get(binding_->sdkHandle, id, value, dmaIndex, valueType);
    }
    std::int32_t sdkGetParameterIdByName(const char* name) const;  // 0 when missing
    ParameterNode* sdkGetParameterInfo() const;                    // port 0; null when missing
    std::int32_t sdkGetLastErrorNumber() const;  // -12 when the entry or the SDK handle is missing
    // Hands the SDK handle back to the SDK (its Fg_FreeGrabber); 0 when the entry or the handle is missing.
    std::int32_t sdkFreeGrabber() const;

  protected:
    // Empty binding and tree, empty parameter map, direct register access off, a free parameter lock.
    FgQmWrapper();
    void setDirectRegisterAccess(bool on) { directRegisterAccess_ = on; }

  private:
    std::int32_t writeRawRegister(std::int32_t id, const void* value);
    std::int32_t readRawRegister(std::int32_t id, void* value);

    std::unique_ptr<tarv::framework::SdkBinding> binding_;
    ParameterMap parameterMap_;
    bool directRegisterAccess_ = false;
    std::unique_ptr<tarv::templates::platform::CriticalSection> parameterLock_;
};
