// The applet object every applet is made of: FgQmWrapper plus what the kit builds from the applet's
// definition (applet_definition.h). Its constructor gives the object its settings ("inspect.conf" beside
// the library, the section named after the library's own file), the direct-register-access switch, an
// unresolved register table, the parameter cache at its start values, and the parameters: the dispatchers
// over the definition's dispatch rows and the components of its component list, made in list order.
// initialise() runs the start-up steps after the SDK handle exists: the parameter registry, the register
// handles, the parameter tree (slot 7) and postTreeInit() (per port, each component's in list order). The
// registry lookups (slots 10..13, 26, 27) answer from the registry and report through the last error; slots 0
// and 1 read and write the definition's configuration keys, slots 8 and 9 dispatch, and the defaults routine
// applies the definition's defaults. An applet may derive from it to override a slot. The definition is a
// constant with static storage: what the kit derives from its tables alone is made once and shared
// (SharedTables).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/settings_store.h"
#include "tarv/kit/applet_core.h"
#include "tarv/kit/applet_definition.h"
#include "tarv/kit/applet_parameters.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/parameter_registry.h"
#include "tarv/kit/register_io.h"
#include "tarv/kit/register_table.h"
#include "tarv/kit/shared_tables.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

// Environment variables read at start-up.
constexpr char kDirectRegisterAccessVariable[] = "TARV_ENABLE_DRA";
constexpr char kExportDesignParametersVariable[] = "TARV_ENABLE_DQMA";
// Settings file read from the library's own directory.
constexpr char kSettingsFileName[] = "inspect.conf";
// Module name (and settings section) when the library's own file cannot be found.
constexpr char kUnknownModuleName[] = "none";

class AppletObject : public FgQmWrapper, public AppletCore {
  public:
    explicit AppletObject(const AppletDefinition& definition);
    AppletObject(const AppletObject&) = delete;
    AppletObject& operator=(const AppletObject&) = delete;

    // ---- slots 0, 1: the port sections of a camera configuration file --------------------------------
    bool readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override;
    void writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) override;
    // Each component's steps before the set handlers of a port's configuration load run, and after the
    // port's load ended.
    void beforeConfigurationApply(int port) override;
    void afterConfigurationLoad(int port) override;

    // ---- slot 7 and the dispatchers of slots 8 and 9 -------------------------------------------------
    void buildParameterTree() override { parameters_.buildTree(); }
    void dispatchSetParameter(std::int32_t id, const void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override {
        parameters_.set(id, value, dmaIndex, valueType);
    }
    void dispatchGetParameter(std::int32_t id, void* value, std::int32_t dmaIndex,
                              std::int32_t valueType) override {
        parameters_.get(id, value, dmaIndex, valueType);
    }

    // The definition's defaults on every port, handlers called with the throw flag clear; never fails.
    void applyDefaultParameters() override;

    // ---- slots 10..13, 26, 27: every success sets the last error to 0, every failure to -2070 --------
    std::int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(std::int32_t index) override;
    std::int32_t getParameterId(std::int32_t index) override;
    std::int32_t getNrOfParameter() override;  // leaves the last error alone
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;

    // ---- slots 17..25: the shading component of the list, else the base's answers -------------------
    ShadingAccess* allocShading(std::int32_t set, std::int32_t port, std::int32_t reserved) override;
    std::int32_t freeShading(ShadingAccess* access) override;
    std::int32_t setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                 float value) override;
    std::int32_t setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                  float value) override;
    std::int32_t setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                          std::int32_t on) override;
    std::int32_t getMaxLine(ShadingAccess* access) override;
    std::int32_t getAccess(ShadingAccess* access) override;
    std::int32_t freeAccess(ShadingAccess* access) override;
    std::int32_t writeActLine(ShadingAccess* access, std::int32_t line) override;

    // ---- slots 29, 30 --------------------------------------------------------------------------------
    const char* getAppletTypeName() override { return definition_.typeName; }
    const char* getVersion() override { return definition_.version; }

    // Registry, register handles, tree, then postTreeInit(). The defaults follow from the framework.
    void initialise() override;

    // ---- what the engines reach (AppletCore) ----------------------------------------------------------
    FgQmWrapper& sdk() override { return *this; }
    const FgQmWrapper& sdk() const override { return *this; }
    int portCount() const override { return definition_.portCount; }
    const ParameterRegistry& registry() const override { return registry_; }
    const RegisterTable& registerHandles() const override { return registerHandles_; }
    ParameterCache& cache() override { return cache_; }

    // ---- what a derived applet object uses -----------------------------------------------------------
    const AppletDefinition& definition() const { return definition_; }
    const std::string& moduleName() const { return moduleName_; }
    tarv::framework::SettingsStore& settings() { return settings_; }
    AppletParameters& parameters() { return parameters_; }
    // The components of the definition's list, in list order.
    ParameterComponent& component(std::size_t index) { return *components_.at(index); }

    // The register accessors of every slot (the contract is in register_table.h).
    void setRegisterSlot(std::size_t slot, const void* value, std::int32_t dmaIndex, std::int32_t valueType,
                         bool throwOnError) const {
        tarv::kit::setRegisterSlot(*this, registerHandles_, slot, value, dmaIndex, valueType, throwOnError);
    }
    void getRegisterSlot(std::size_t slot, void* value, std::int32_t dmaIndex, std::int32_t valueType,
                         bool throwOnError) const {
        tarv::kit::getRegisterSlot(*this, registerHandles_, slot, value, dmaIndex, valueType, throwOnError);
    }

  protected:
    // Start-up steps, in initialise()'s order.
    void initParameterRegistry();
    void resolveRegisterHandles() { registerHandles_.resolve(*this); }
    // After the tree, port by port: every component's postTreeInit, in list order; the first failure ends
    // it.
    virtual void postTreeInit();

  private:
    void loadSettingsBesideLibrary();

    const AppletDefinition& definition_;
    const SharedTables& shared_;  // what is derived from the definition's tables alone
    tarv::framework::SettingsStore settings_;
    std::string moduleName_ = kUnknownModuleName;
    RegisterTable registerHandles_;
    ParameterCache cache_;
    ParameterRegistry registry_;
    AppletRegisterIo io_;
    AppletParameters parameters_;
    ComponentLinks links_;  // declared before the components, which it outlives
    std::vector<std::unique_ptr<ParameterComponent>> components_;
    ShadingSlots* shading_ = nullptr;  // the first component of the list that serves slots 17..25
};

}  // namespace tarv::kit
