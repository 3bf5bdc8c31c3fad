/*
 * Implements the applet object the framework drives. The constructor wires the definition's tables
 * into settings, register handles, cache, I/O and dispatcher, makes each component and adds it to
 * the dispatcher. initialise then builds the parameter registry, resolves register handles, builds
 * the tree and runs each component's post-tree step. Configuration reads, writes and defaults go
 * through a fresh AppletParameterAccess over the dispatcher. Registry queries set the last error
 * to FG_OK or FG_ERR_INVALID_PARAMETER by whether the registry answered, and shading slots go to
 * the first component offering them, else to the base class.
 */
#include "tarv/kit/applet_object.h"

#include <optional>

#include "tarv/abi/errors.h"
#include "tarv/abi/zolbin.h"
#include "tarv/kit/configuration_keys.h"
#include "tarv/kit/defaults_engine.h"
#include "tarv/kit/switch_words.h"
#include "tarv/platform/platform.h"

namespace tarv::kit {

namespace {

// The registry's view of the SDK (through the applet object's binding) and of the hardware applet.
class AppletRegistrySources final : public RegistrySources {
  public:
    // Holds the applet by reference, so it must not outlive it; every register and event query
    // asks the applet for its current hardware-applet handle instead of keeping one.
    explicit AppletRegistrySources(const FgQmWrapper& applet) : applet_(applet) {}
    const ParameterNode* sdkParameterTree() override { return applet_.sdkGetParameterInfo(); }
    std::int32_t sdkParameterId(const char* name) override { return applet_.sdkGetParameterIdByName(name); }
    std::int32_t registerCount() override { return zolbin_register_count(hardwareApplet()); }
    const char* registerName(std::int32_t number) override {
        return zolbin_register_name(hardwareApplet(), number);
    }
    std::int32_t registerId(const char* name) override { return zolbin_register_id(hardwareApplet(), name); }
    const HardwareAppletEvent* event(std::int32_t index) override {
        return zolbin_event(hardwareApplet(), index);
    }

  private:
    HardwareApplet* hardwareApplet() const { return applet_.getHardwareAppletHandle(); }
    const FgQmWrapper& applet_;
};

// Any address inside this library: it finds the library's own file.
const char kAddressInThisLibrary = 0;

// Sets FG_OK as the last error and returns the answer unchanged, so a query reports success and
// value in one expression.
template <typename T>
T succeed(FgQmWrapper& applet, T answer) {
    applet.setLastError(FG_OK);
    return answer;
}

// The failing counterpart: FG_ERR_INVALID_PARAMETER becomes the last error, and the caller chooses
// the returned value (the error code, 0 or null).
template <typename T>
T fail(FgQmWrapper& applet, T answer) {
    applet.setLastError(FG_ERR_INVALID_PARAMETER);
    return answer;
}

}  // namespace

// parameters_ takes shared_'s tree plan, so shared_ must already be initialised when parameters_
// is.
AppletObject::AppletObject(const AppletDefinition& definition)
    : definition_(definition),
      shared_(SharedTables::of(definition)),
      settings_(true, definition.settingsKeepCase),
      registerHandles_(definition.registers),
      cache_(definition.cache, definition.portCount),
      io_(*this),
      parameters_(*this, definition.dispatch, shared_.treePlan()) {
    // Decided once per object from the environment; initParameterRegistry reads it back through
    // directRegisterAccess().
    setDirectRegisterAccess(environmentSwitchOn(kDirectRegisterAccessVariable));
    // Done here so the settings and moduleName_ are in place before initialise builds the registry
    // from them.
    loadSettingsBesideLibrary();
    // Every component receives the same context: the applet's tables, I/O and cache, the busy-wait
    // function, and pointers to the links and to the shared register slots and operation ids.
    const ComponentContext context{definition.registers,
                                   io_,
                                   cache_,
                                   definition.portCount,
                                   definition.dispatch,
                                   definition.parameters,
                                   &tarv::framework::busyWait,
                                   &links_,
                                   &shared_.registerSlots(),
                                   &shared_.operationIds()};
    components_.reserve(definition.components.size());
    // Components are made and added to the dispatcher in the definition's order.
    for (const ComponentEntry& entry : definition.components) {
        components_.push_back(entry.make(context, entry.config));
        parameters_.add(*components_.back());
        // Only the first component with shading slots is kept; slots offered by later components
        // are ignored.
        if (shading_ == nullptr) shading_ = components_.back()->shadingSlots();
    }
}

// ---- slots 17..25 ---------------------------------------------------------------------------------------
// The framework's shading exports hold the parameter lock around each of these.

ShadingAccess* AppletObject::allocShading(std::int32_t set, std::int32_t port, std::int32_t reserved) {
    // When a component serves shading, set and reserved are dropped and only the port reaches it;
    // they matter only to the base class.
    return shading_ != nullptr ? shading_->allocShading(port)
                               : FgQmWrapper::allocShading(set, port, reserved);
}

std::int32_t AppletObject::freeShading(ShadingAccess* access) {
    return shading_ != nullptr ? shading_->freeShading(access) : FgQmWrapper::freeShading(access);
}

std::int32_t AppletObject::setSubValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                           float value) {
    return shading_ != nullptr ? shading_->setSubValueLine(access, x, channel, value)
                               : FgQmWrapper::setSubValueLine(access, x, channel, value);
}

std::int32_t AppletObject::setMultValueLine(ShadingAccess* access, std::int32_t x, std::int32_t channel,
                                            float value) {
    return shading_ != nullptr ? shading_->setMultValueLine(access, x, channel, value)
                               : FgQmWrapper::setMultValueLine(access, x, channel, value);
}

std::int32_t AppletObject::setFixedPatternNoiseLine(ShadingAccess* access, std::int32_t x,
                                                    std::int32_t channel, std::int32_t on) {
    return shading_ != nullptr ? shading_->setFixedPatternNoiseLine(access, x, channel, on)
                               : FgQmWrapper::setFixedPatternNoiseLine(access, x, channel, on);
}

std::int32_t AppletObject::getMaxLine(ShadingAccess* access) {
    return shading_ != nullptr ? shading_->getMaxLine(access) : FgQmWrapper::getMaxLine(access);
}

std::int32_t AppletObject::getAccess(ShadingAccess* access) {
    return shading_ != nullptr ? shading_->getAccess(access) : FgQmWrapper::getAccess(access);
}

std::int32_t AppletObject::freeAccess(ShadingAccess* access) {
    return shading_ != nullptr ? shading_->freeAccess(access) : FgQmWrapper::freeAccess(access);
}

std::int32_t AppletObject::writeActLine(ShadingAccess* access, std::int32_t line) {
    return shading_ != nullptr ? shading_->writeActLine(access, line)
                               : FgQmWrapper::writeActLine(access, line);
}

// Port by port, every component in creation order; the first exception ends both loops.
void AppletObject::postTreeInit() {
    try {
        for (int port = 0; port < definition_.portCount; ++port) {
            for (const auto& component : components_) component->postTreeInit(port);
        }
    } catch (...) {
        // Start-up goes on; the steps and ports not reached keep the values the constructors gave them.
    }
}

namespace {

// Only keys, tree, port count and closing come from the definition; every other field stays
// value-initialised.
ConfigurationTables configurationTables(const AppletDefinition& definition) {
    ConfigurationTables tables{};
    tables.keys = definition.configKeys;
    tables.tree = definition.tree;
    tables.portCount = definition.portCount;
    tables.closing = definition.configurationClosing;
    return tables;
}

}  // namespace

bool AppletObject::readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) {
    AppletParameterAccess access(*this, parameters_);
    // The kit's reader decides the result; it is returned unchanged.
    return kit::readConfiguration(parser, configurationTables(definition_), access);
}

// Forwarded for one port to each component, in creation order; afterConfigurationLoad does the
// same.
void AppletObject::beforeConfigurationApply(int port) {
    for (const auto& component : components_) component->beforeConfigurationApply(port);
}

void AppletObject::afterConfigurationLoad(int port) {
    for (const auto& component : components_) component->afterConfigurationLoad(port);
}

void AppletObject::writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) {
    AppletParameterAccess access(*this, parameters_);
    kit::writeConfiguration(parser, configurationTables(definition_), access);
}

void AppletObject::applyDefaultParameters() {
    AppletParameterAccess access(*this, parameters_);
    // The defaults routine walks every port with the same rows.
    applyDefaults(definition_.defaults, definition_.portCount, access);
}

// Finds this library's own file through the address of one of its constants and loads the settings
// file of kSettingsFileName from the same directory.
void AppletObject::loadSettingsBesideLibrary() {
    const std::optional<tarv::platform::ModulePath> self =
        tarv::platform::modulePathOf(&kAddressInThisLibrary);
    if (!self) return;
    const std::string name = tarv::platform::stemOf(self->fileName);
    // When the path is unknown, or its directory or stem is empty, moduleName_ and the settings
    // stay as they were.
    if (self->directory.empty() || name.empty()) return;
    moduleName_ = name;
    // A missing or unreadable file leaves the settings empty.
    settings_.load(tarv::platform::joinPath(self->directory, kSettingsFileName), true, true);
}

// postTreeInit comes after the tree is built, and its failures do not stop initialise.
void AppletObject::initialise() {
    initParameterRegistry();
    resolveRegisterHandles();
    buildParameterTree();
    postTreeInit();
}

// The export switch is read from the environment at this call, unlike the direct-access switch set
// in the constructor.
void AppletObject::initParameterRegistry() {
    AppletRegistrySources sources(*this);
    const RegistryInput input{definition_.parameters,
                              definition_.eventAliases,
                              definition_.portCount,
                              directRegisterAccess(),
                              environmentSwitchOn(kExportDesignParametersVariable),
                              definition_.eventAliasesTogether,
                              &shared_.fixedNames()};
    registry_.build(input, sources, settings_, moduleName_);
}

std::int32_t AppletObject::getParameterIdByName(const char* name) {
    const std::optional<std::int32_t> id = registry_.idOfName(name);
    // An unknown name returns FG_ERR_INVALID_PARAMETER as the id as well as setting it as the last
    // error.
    return id ? succeed(*this, *id) : fail(*this, static_cast<std::int32_t>(FG_ERR_INVALID_PARAMETER));
}

const char* AppletObject::getParameterName(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    // Null for an index the registry has no name at.
    return name != nullptr ? succeed(*this, name) : fail<const char*>(*this, nullptr);
}

std::int32_t AppletObject::getParameterId(std::int32_t index) {
    const std::optional<std::int32_t> id = registry_.idAt(index);
    return id ? succeed(*this, *id) : fail(*this, static_cast<std::int32_t>(FG_ERR_INVALID_PARAMETER));
}

// Sets no last error, unlike the other registry queries here.
std::int32_t AppletObject::getNrOfParameter() {
    return registry_.count();
}

std::uint64_t AppletObject::getEventMask(const char* name) {
    const std::optional<std::uint64_t> mask = registry_.eventMask(name);
    // An unknown event name gives mask 0, with the error set.
    return mask ? succeed(*this, *mask) : fail(*this, std::uint64_t{0});
}

const char* AppletObject::getEventName(std::uint64_t mask) {
    const char* name = registry_.eventName(mask);
    return name != nullptr ? succeed(*this, name) : fail<const char*>(*this, nullptr);
}

}  // namespace tarv::kit
