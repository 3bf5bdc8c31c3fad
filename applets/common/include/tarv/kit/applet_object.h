// The applet object every applet is made of: FgQmWrapper plus what the kit builds from the applet's
// tables. Its constructor gives the object its settings ("inspect.conf" beside the library, the section
// named after the library's own file), the direct-register-access switch, an unresolved register table
// and the parameter cache at its start values. initialise() runs the start-up steps after the SDK handle
// exists: the parameter registry, the register handles, the parameter tree (slot 7) and postTreeInit().
// The registry lookups (slots 10..13, 26, 27) answer from the registry and report through the last error.
//
// An applet derives from it, passes its tables and adds what is its own: the tree, the dispatchers, the
// configuration keys, the defaults and its handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/settings_store.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_registry.h"
#include "tarv/kit/register_table.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// Environment variables read at start-up.
constexpr char kDirectRegisterAccessVariable[] = "TARV_ENABLE_DRA";
constexpr char kExportDesignParametersVariable[] = "TARV_ENABLE_DQMA";
// Settings file read from the library's own directory.
constexpr char kSettingsFileName[] = "inspect.conf";
// Module name (and settings section) when the library's own file cannot be found.
constexpr char kUnknownModuleName[] = "none";

struct AppletTables {
    const char* typeName;  // slot 29; the configuration file's applet type
    const char* version;   // slot 30
    int portCount;
    Table<RegisterRow> registers;
    Table<ParameterRow> parameters;
    Table<EventAliasRow> eventAliases;
    Table<CacheRow> cache;
};

class AppletObject : public FgQmWrapper {
  public:
    // ---- slots 10..13, 26, 27: every success sets the last error to 0, every failure to -2070 --------
    std::int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(std::int32_t index) override;
    std::int32_t getParameterId(std::int32_t index) override;
    std::int32_t getNrOfParameter() override;  // leaves the last error alone
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;

    // ---- slots 29, 30 --------------------------------------------------------------------------------
    const char* getAppletTypeName() override { return tables_.typeName; }
    const char* getVersion() override { return tables_.version; }

    // Registry, register handles, tree, then postTreeInit(). The defaults follow from the framework.
    void initialise() override;

    // ---- what components and handlers use ------------------------------------------------------------
    const AppletTables& tables() const { return tables_; }
    const std::string& moduleName() const { return moduleName_; }
    tarv::framework::SettingsStore& settings() { return settings_; }
    const ParameterRegistry& registry() const { return registry_; }
    const RegisterTable& registerHandles() const { return registerHandles_; }
    ParameterCache& cache() { return cache_; }
    const ParameterCache& cache() const { return cache_; }

    // The register accessors of every slot (the contract is in register_table.h).
    void setRegisterSlot(std::size_t slot, const void* value, std::int32_t dmaIndex, std::int32_t valueType,
                         bool throwOnError) const {
        tarv::kit::setRegisterSlot(*this, registerHandles_, slot, value, dmaIndex, valueType, throwOnError);
    }
    void getRegisterSlot(std::size_t slot, void* value, std::int32_t dmaIndex, std::int32_t valueType,
                         bool throwOnError) const {
        tarv::kit::getRegisterSlot(*this, registerHandles_, slot, value, dmaIndex, valueType, throwOnError);
    }

    // Value sources of register writes that clear or set a register.
    static constexpr std::int32_t registerValueZero = 0;
    static constexpr std::int32_t registerValueOne = 1;

  protected:
    explicit AppletObject(const AppletTables& tables);

    // Start-up steps, in initialise()'s order.
    void initParameterRegistry();
    void resolveRegisterHandles() { registerHandles_.resolve(*this); }
    // After the tree: initial limits and access states. Nothing in the kit.
    virtual void postTreeInit() {}

  private:
    void loadSettingsBesideLibrary();

    const AppletTables tables_;
    tarv::framework::SettingsStore settings_;
    std::string moduleName_ = kUnknownModuleName;
    RegisterTable registerHandles_;
    ParameterCache cache_;
    ParameterRegistry registry_;
};

}  // namespace tarv::kit
