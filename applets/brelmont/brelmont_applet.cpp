/*
 * Implements Brelmont's applet object: the kit's AppletObject is built over one shared set of
 * tables. Each override hands its work to the BrelmontParameters member, either straight to its
 * engine or to the configuration and defaults routines that run over that engine.
 */
#include "brelmont_applet.h"

#include "configuration.h"
#include "tables/cache.h"
#include "tables/parameters.h"
#include "tables/registers.h"
#include "tarv/abi/errors.h"

namespace tarv::brelmont {

const kit::AppletTables& appletTables() {
    // A function-local static is built once, on the first call, so every applet object made
    // afterwards shares these same tables.
    static const kit::AppletTables tables{
        "Brelmont", "2.4", kPortCount, registerList, parameterRegistry, eventAliases, cacheStartValues,
    };
    return tables;
}

// Base classes are built before members, so parameters_ is constructed against an AppletObject
// whose tables are already in place.
FgQmWrapperImpl::FgQmWrapperImpl() : AppletObject(appletTables()) {}

bool FgQmWrapperImpl::readConfiguration(tarv::framework::Fg_ConfigFileParser& parser) {
    return loadConfigurationKeys(parser, *this, parameters_.engine());
}

void FgQmWrapperImpl::writeConfiguration(tarv::framework::Fg_ConfigFileParser& parser) {
    saveConfigurationKeys(parser, *this, parameters_.engine());
}

void FgQmWrapperImpl::applyDefaultParameters() {
    applyDefaultValues(*this, parameters_.engine());
}

void FgQmWrapperImpl::buildParameterTree() {
    parameters_.engine().buildTree();
}

void FgQmWrapperImpl::postTreeInit() {
    parameters_.postTreeInit();
}

void FgQmWrapperImpl::dispatchSetParameter(std::int32_t id, const void* value, std::int32_t dmaIndex,
                                           std::int32_t valueType) {
    parameters_.engine().set(id, value, dmaIndex, valueType);
}

void FgQmWrapperImpl::dispatchGetParameter(std::int32_t id, void* value, std::int32_t dmaIndex,
                                           std::int32_t valueType) {
    parameters_.engine().get(id, value, dmaIndex, valueType);
}

}  // namespace tarv::brelmont
